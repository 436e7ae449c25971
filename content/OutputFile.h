#pragma once
// Writing output files whole or not at all: the bytes go to a temporary file beside the
// target, which is renamed over it only once everything is written. A failed or
// interrupted write leaves no partial file behind.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Result.h"

namespace content {

// Writes bytes to path. On failure removes the temporary file; the error is one line naming
// the file and the reason.
eng::Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace content
