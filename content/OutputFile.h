#pragma once
// Writing output files whole or not at all: the bytes go to a temporary file beside the
// target, which is renamed over it only once everything is written. A failed or
// interrupted write leaves no partial file behind.

#include <cstdint>
#include <span>
#include <string>

namespace content {

// Writes bytes to path. On failure returns false, sets error to one line naming the file
// and the reason, and removes the temporary file.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                       std::string& error);

}  // namespace content
