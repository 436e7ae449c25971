#pragma once
// Checks for misuse of the engine's interfaces.
//
// A broken rule of use is a programming error. Debug builds stop at once with a message that
// names the fix; release builds write that message to the log as one error line and let the
// caller skip the harmful step:
//
//   if (!NB_CHECK(index < count, "SetSiblingIndex: index out of range")) return;

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace eng::detail {

// Reports a failed check; returns false so that the caller can back out in release builds.
[[nodiscard]] inline bool MisuseDetected(const char* message, const char* file, int line) {
    Log::Error(std::string("[Engine] ") + message + " (" + file + ":" + std::to_string(line) + ")");
#ifndef NDEBUG
    std::abort();
#else
    return false;
#endif
}

}  // namespace eng::detail

// True when cond holds; otherwise reports message (aborting in debug builds) and is false.
#define NB_CHECK(cond, message) \
    ((cond) ? true : ::eng::detail::MisuseDetected(message, __FILE__, __LINE__))
