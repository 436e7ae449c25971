#pragma once
// ChildProcess: runs a helper program of the desktop (a file chooser) and collects what it
// prints. The program is started directly from an argument list (posix_spawn); no shell
// ever sees, splits or expands any of the arguments.
//
// Run blocks its thread until the program ends; Kill, from any other thread, ends it early
// (the process is only signalled while it is known to be this one's, never after it has
// been reaped, so its id cannot have been reused by then).

#include <sys/types.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

// What a finished program left: its exit status and everything it wrote to its output.
struct ProcessOutput {
    int exitCode = -1;  // -1: ended by a signal
    std::string output;
};

class ChildProcess {
  public:
    // Runs program with args (args[0] is the name it sees) and waits for it; its input is
    // /dev/null, its errors go where ours go. An error when it cannot be started, or when
    // Kill came first.
    Result<ProcessOutput> Run(const std::filesystem::path& program,
                              const std::vector<std::string>& args);
    // Ends the running program (SIGTERM), or keeps the next Run from starting one.
    void Kill();

  private:
    std::mutex lock_;
    pid_t pid_ = 0;
    bool killed_ = false;
};

// The first executable file called name in the folders of PATH, or nothing.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

}  // namespace eng
