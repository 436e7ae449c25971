/*
 * Sorts failures into ErrorKind values and names them: a std::error_code is narrowed to its errno
 * value, which one switch then maps.
 */
#include "engine/core/ErrorKind.h"

#include <cerrno>

namespace eng {

std::string_view ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::kIo:
            return "io";
        case ErrorKind::kNotFound:
            return "not found";
        case ErrorKind::kNoSpace:
            return "no space";
        case ErrorKind::kTooLarge:
            return "too large";
        case ErrorKind::kCancelled:
            return "cancelled";
        case ErrorKind::kDamaged:
            return "damaged";
        case ErrorKind::kRefused:
            return "refused";
    }
    // Reached only by a value outside the enumerators, such as a cast 9; an enumerator added
    // without a case would also read "io".
    return "io";
}

ErrorKind ErrorKindOfErrno(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT:
            return ErrorKind::kNoSpace;
        case EFBIG:
            return ErrorKind::kTooLarge;
        case ENOENT:
            return ErrorKind::kNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return ErrorKind::kRefused;
        default:
            // Zero lands here too, so a success code still yields kIo: call this only after a
            // failure.
            return ErrorKind::kIo;
    }
}

ErrorKind ErrorKindOf(const std::error_code& code) {
    // On POSIX the system category's values are errno values, as are the generic ones.
    if (code.category() == std::generic_category() || code.category() == std::system_category())
        return ErrorKindOfErrno(code.value());
    // Other categories number their values differently: std::io_errc::stream is 1, which the errno
    // switch would take for EPERM and call refused.
    return ErrorKind::kIo;
}

}  // namespace eng
