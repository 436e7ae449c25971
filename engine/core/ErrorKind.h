#pragma once
// ErrorKind: what sort of failure an eng::Error reports. Callers decide on the kind (offer
// to free space, go back quietly after a cancel, call a file damaged) and never on the text,
// which stays the one line for the log or the dialog and may change wording freely.
//
// The kind is set where the error is made. File operations take it from errno
// (ErrorKindOfErrno); decoders and validation say kDamaged; a stop on request says
// kCancelled. A failure passed up keeps its kind (NB_TRY in Result.h, or
// eng::Error(result.kind(), more text)).

#include <cstdint>
#include <string_view>
#include <system_error>

namespace eng {

enum class ErrorKind : std::uint8_t {
    kIo,         // the catch-all: a read, a write, a device or a library failed otherwise
    kNotFound,   // the file, folder or resource is not there
    kNoSpace,    // the disk or the user's quota is full
    kTooLarge,   // over a limit: a file larger than may be written or read, an image too big
    kCancelled,  // stopped because it was asked to stop
    kDamaged,    // the bytes are there but do not decode, or break their format's rules
    kRefused,    // not allowed: permissions, a read-only filesystem, a value never accepted
};

// A short lower-case name ("no space", "not found", ...) for log lines and test messages.
std::string_view ErrorKindName(ErrorKind kind);

// The kind of a failed system call's errno: ENOSPC and EDQUOT no space, EFBIG too large,
// ENOENT not found, EACCES, EPERM and EROFS refused, anything else io.
ErrorKind ErrorKindOfErrno(int code);

// The same for a std::error_code of the generic or system category (the filesystem
// library's); io for any other category.
ErrorKind ErrorKindOf(const std::error_code& code);

}  // namespace eng
