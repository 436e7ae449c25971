/*
 * Turns a ShapesData into the bytes LoadWorker reads. The total size is added up first, then the
 * header, palette and shape records are appended in the reader's order, all of them through
 * AppendInt. Each list follows its own count, which is all that tells the reader where the list
 * ends.
 */
#include "picture/PictureFile.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace nb {

// Low byte first on any machine: -2 is written as FE FF FF FF.
void AppendInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 24));
}

void AppendFloat(std::vector<std::uint8_t>& out, float value) {
    // Stores the bit pattern, not the converted number, so 1.0 goes out as 0x3F800000 and reads
    // back exactly.
    AppendInt(out, static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

namespace {

// max - min + 1 as the file stores it: in 32-bit wrapping arithmetic, the inverse of the
// reader's min + width - 1, so that any bounds (hostile ones too) survive a round trip.
std::int32_t StoredSpan(std::int32_t min, std::int32_t max) {
    // For min 10 and max 14 this is 5, from which the reader gets 10 + 5 - 1 = 14 again.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(max) -
                                     static_cast<std::uint32_t>(min) + 1u);
}

}  // namespace

std::vector<std::uint8_t> WritePictureFile(const ShapesData& picture) {
    // 16 bytes are the width, the height and two counts; the 40 per shape below are eight header
    // values and two counts.
    size_t size = 16 + 12 * picture.colors.size();
    for (const Shape& s : picture.shapes)
        size += 40 + 8 * s.vertices.size() + 4 * s.triangles.size();
    std::vector<std::uint8_t> out;
    out.reserve(size);

    auto channel = [](float c) {
        // Rounding recovers the stored channel after the reader's division by 255, where
        // truncation could land one too low.
        return static_cast<std::int32_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    AppendInt(out, picture.imageWidth);
    AppendInt(out, picture.imageHeight);
    AppendInt(out, static_cast<std::int32_t>(picture.colors.size()));
    for (const eng::Color& c : picture.colors) {
        AppendInt(out, channel(c.r));
        AppendInt(out, channel(c.g));
        AppendInt(out, channel(c.b));
    }
    AppendInt(out, static_cast<std::int32_t>(picture.shapes.size()));
    for (const Shape& s : picture.shapes) {
        AppendInt(out, s.colorIndex);
        AppendInt(out, s.bounds.minX);
        AppendInt(out, s.bounds.minY);
        AppendInt(out, StoredSpan(s.bounds.minX, s.bounds.maxX));
        AppendInt(out, StoredSpan(s.bounds.minY, s.bounds.maxY));
        AppendInt(out, s.numberX);
        AppendInt(out, s.numberY);
        AppendInt(out, s.numberSize);
        AppendInt(out, static_cast<std::int32_t>(s.vertices.size()));
        for (const eng::Vec2& v : s.vertices) {
            AppendFloat(out, v.x);
            AppendFloat(out, v.y);
        }
        AppendInt(out, static_cast<std::int32_t>(s.triangles.size()));
        for (std::uint16_t i : s.triangles) AppendInt(out, i);
    }
    return out;
}

}  // namespace nb
