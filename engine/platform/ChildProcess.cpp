/*
 * Runs a program with its output captured through a pipe, and looks programs up in PATH. Run
 * starts the process, reads until the pipe has no writer left, then waits for the exit and reaps
 * it. Kill may come from another thread meanwhile: pid_ and killed_ are shared under lock_, which
 * Run releases while it reads and waits.
 */
#include "engine/platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace eng {

namespace {

// Closes descriptors when they go out of scope.
struct Pipe {
    int read = -1;
    int write = -1;
    ~Pipe() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
    }
};

}  // namespace

Result<ProcessOutput> ChildProcess::Run(const std::filesystem::path& program,
                                        const std::vector<std::string>& args) {
    Pipe out;
    int fds[2];
    // O_CLOEXEC keeps both ends out of the started program; the copy dup2 makes on its standard
    // output does not carry the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return Error(std::string("cannot make a pipe: ") + std::strerror(errno));
    out.read = fds[0];
    out.write = fds[1];

    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    {
        // One lock spans the killed_ check and the spawn, so Kill either prevents the start or
        // finds pid_ set.
        std::lock_guard guard(lock_);
        if (killed_) {
            posix_spawn_file_actions_destroy(&actions);
            return Error(ErrorKind::kCancelled, "stopped before it started");
        }
        const int spawned =
            ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            pid_ = 0;
            return Error(ErrorKindOfErrno(spawned),
                         "cannot start " + program.string() + ": " + std::strerror(spawned));
        }
    }
    ::close(out.write);
    // With our write end closed, read can reach end of file once the program's side closes; -1
    // keeps ~Pipe from closing the number again.
    out.write = -1;

    ProcessOutput result;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(out.read, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.output.append(chunk, static_cast<size_t>(n));
    }

    // Wait for the end without reaping, so that Kill never signals a reused id.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 &&
           errno == EINTR) {
    }
    int status = 0;
    {
        // Reaping and zeroing pid_ under one lock means Kill sees either an id still reserved or
        // 0.
        std::lock_guard guard(lock_);
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = 0;
    }
    // Exit status 3 gives 3; death by SIGTERM gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

void ChildProcess::Kill() {
    std::lock_guard guard(lock_);
    killed_ = true;
    if (pid_ > 0) ::kill(pid_, SIGTERM);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty()) return std::nullopt;
    std::string_view folders(path);
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        // An empty entry, as in "/bin::/usr/bin", is skipped, not taken as the current folder.
        if (folder.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace eng
