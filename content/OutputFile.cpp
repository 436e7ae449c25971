/*
 * Writes a byte buffer to a temporary file with POSIX calls, then renames it over the target; each
 * failure goes through Failure, which turns errno into the returned error.
 */
#include "content/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace content {

namespace {

// "<path>: <what> (<errno's reason>)", of errno's kind.
eng::Error Failure(const std::string& path, const char* what) {
    // Read first, because building the message may change errno.
    const int code = errno;
    return eng::Error(eng::ErrorKindOfErrno(code),
                      path + ": " + what + " (" + std::strerror(code) + ")");
}

}  // namespace

eng::Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return Failure(path, "cannot write");
    // The error is made before close and unlink, which may set errno themselves.
    auto fail = [&](const char* what) -> eng::Status {
        eng::Error failure = Failure(path, what);
        close(fd);
        unlink(name.data());
        return failure;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        // write may take fewer bytes than asked, so the loop goes on from done.
        done += static_cast<size_t>(n);
    }
    // mkstemp makes the file private; outputs are ordinary files.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0) return fail("cannot set permissions");
    // fail() is not used here, as it would close fd a second time.
    if (close(fd) != 0 || std::rename(name.data(), path.c_str()) != 0) {
        eng::Error failure = Failure(path, "cannot write");
        unlink(name.data());
        return failure;
    }
    return eng::Ok();
}

}  // namespace content
