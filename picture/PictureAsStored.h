#pragma once
// Reading a picture file as stored, without the validation every load ends with: for the
// content tool's check, which lists every breach of a picture instead of stopping at the
// first, and for tests of the reader's own layout rules. The game never uses it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "picture/ShapesData.h"

namespace nb {

// The picture exactly as the bytes hold it; fails only where the reader itself fails (the
// bytes end early, a negative palette size, a file too large), with the reader's text.
eng::Result<std::shared_ptr<ShapesData>> ReadPictureAsStored(std::vector<std::uint8_t> bytes);

}  // namespace nb
