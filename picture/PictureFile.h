#pragma once
// Writing picture files: the exact inverse of the reader (LoadWorker), used by the content
// tool and by tests. Palette channels are written as round(channel x 255), clamped to 0..255;
// shape bounds as minX, minY, width, height; triangle indices as int32.

#include <cstdint>
#include <vector>

#include "picture/ShapesData.h"

namespace nb {

std::vector<std::uint8_t> WritePictureFile(const ShapesData& picture);

// Appends little-endian values; the building blocks of WritePictureFile, handy for tests
// that need deliberately broken files.
void AppendInt(std::vector<std::uint8_t>& out, std::int32_t value);
void AppendFloat(std::vector<std::uint8_t>& out, float value);

}  // namespace nb
