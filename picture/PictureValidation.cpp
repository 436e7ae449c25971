/*
 * Collects the rule breaches of a picture as lines of text, until a limit is reached. Each shape
 * goes through the same sequence of checks, and one breach does not stop the later ones. For
 * vertices and indices a scan without branches decides whether anything is wrong, and only then
 * does a second loop look for the position to report. ValidatePicture asks for a single line and
 * turns it into a damaged-data error.
 */
#include "picture/PictureValidation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nb {
namespace {

// The largest inclusive span, max - min + 1, that fits in 32 bits: 0..2147483646 just passes,
// 0..2147483647 does not.
constexpr std::int64_t kMaxSpan = std::numeric_limits<std::int32_t>::max();

std::string ShapeName(std::size_t position) {
    return "shape " + std::to_string(position) + ": ";
}

std::string BoundsText(const Shape::ShapeBounds& b) {
    return "(" + std::to_string(b.minX) + ".." + std::to_string(b.maxX) + ", " +
           std::to_string(b.minY) + ".." + std::to_string(b.maxY) + ")";
}

// The fast passes over every vertex and index: fixed-size blocks without an early exit, so
// that the compiler turns them into vector code. The slow search for the first offender
// runs only for a picture that is refused.
constexpr std::size_t kBlock = 16;

bool AllFinite(const std::vector<eng::Vec2>& vertices) {
    // The vertices are read as one flat run of floats, which holds only while Vec2 is two floats
    // without padding.
    static_assert(sizeof(eng::Vec2) == 2 * sizeof(float));
    constexpr std::uint32_t kExponent = 0x7f800000u;  // all ones: infinite or not a number
    const std::size_t n = vertices.size() * 2;
    const auto* bytes = reinterpret_cast<const unsigned char*>(vertices.data());
    std::uint32_t block[kBlock];
    std::uint32_t bad = 0;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        std::memcpy(block, bytes + i * 4, sizeof block);
        for (std::size_t k = 0; k < kBlock; ++k) bad |= (block[k] & kExponent) == kExponent;
    }
    // Takes the floats left after the last full block: 10 vertices give 20 floats, so 4 are tested
    // here.
    for (; i < n; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, bytes + i * 4, 4);
        bad |= (bits & kExponent) == kExponent;
    }
    return bad == 0;
}

bool AllBelow(const std::vector<std::uint16_t>& indices, std::size_t count) {
    // A 16-bit index cannot exceed 65535, so the cap changes no result and keeps the cast in
    // range. Without vertices the limit is 0 and any index fails; an empty index list passes.
    const auto limit = static_cast<std::int32_t>(std::min<std::size_t>(count, 65536));
    const std::size_t n = indices.size();
    std::int32_t bad = 0;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (std::size_t k = 0; k < kBlock; ++k)
            bad |= static_cast<std::int32_t>(indices[i + k]) >= limit;
    for (; i < n; ++i) bad |= static_cast<std::int32_t>(indices[i]) >= limit;
    return bad == 0;
}

// Appends the breaches of one shape; stops adding once out holds limit lines.
void ShapeBreaches(const Shape& s, std::size_t position, std::int64_t paletteSize,
                   std::size_t limit, std::vector<std::string>& out) {
    auto add = [&](std::string text) {
        if (out.size() < limit) out.push_back(ShapeName(position) + std::move(text));
    };
    // Both sides are signed, so a negative index passes; against an unsigned size it would convert
    // to a huge value and be refused.
    if (s.colorIndex >= paletteSize) {
        add("colour index " + std::to_string(s.colorIndex) + " is not below the palette size " +
            std::to_string(paletteSize));
    }
    const auto& b = s.bounds;
    // Spans are computed in 64 bits because -2147483648..2147483647 would overflow in 32.
    if (b.minX > b.maxX || b.minY > b.maxY) {
        add("bounds are inverted " + BoundsText(b));
    } else if (std::int64_t(b.maxX) - b.minX + 1 > kMaxSpan ||
               std::int64_t(b.maxY) - b.minY + 1 > kMaxSpan) {
        add("bounds wrap around " + BoundsText(b));
    }
    if (!AllFinite(s.vertices)) {
        for (std::size_t v = 0; v < s.vertices.size(); ++v) {
            if (!std::isfinite(s.vertices[v].x) || !std::isfinite(s.vertices[v].y)) {
                add("vertex " + std::to_string(v) + " is not a finite point");
                break;
            }
        }
    }
    if (s.triangles.size() % 3 != 0) {
        add("index count " + std::to_string(s.triangles.size()) + " is not a multiple of 3");
    }
    const std::size_t vertexCount = s.vertices.size();
    // The index rule must stay last: this return would skip any rule placed after it.
    if (AllBelow(s.triangles, vertexCount)) return;
    for (std::size_t t = 0; t < s.triangles.size(); ++t) {
        if (s.triangles[t] >= vertexCount) {
            add("index " + std::to_string(t) + " is " + std::to_string(s.triangles[t]) +
                ", not below the vertex count " + std::to_string(vertexCount));
            break;
        }
    }
}

}  // namespace

std::vector<std::string> PictureBreaches(const ShapesData& picture, std::size_t limit) {
    std::vector<std::string> out;
    // The size line is pushed without consulting limit, so zero has to leave here.
    if (limit == 0) return out;
    const std::int32_t w = picture.imageWidth;
    const std::int32_t h = picture.imageHeight;
    const std::string size = "picture size " + std::to_string(w) + " x " + std::to_string(h);
    if (w <= 0 || h <= 0) {
        out.push_back(size + " is not positive");
    } else if (w > kMaxPictureSide || h > kMaxPictureSide) {
        out.push_back(size + " is larger than " + std::to_string(kMaxPictureSide) + " a side");
    }
    const auto paletteSize = static_cast<std::int64_t>(picture.colors.size());
    for (std::size_t i = 0; i < picture.shapes.size() && out.size() < limit; ++i)
        ShapeBreaches(picture.shapes[i], i, paletteSize, limit, out);
    return out;
}

eng::Status ValidatePicture(const ShapesData& picture) {
    std::vector<std::string> first = PictureBreaches(picture, 1);
    if (first.empty()) return eng::Ok();
    return eng::Error(eng::ErrorKind::kDamaged, std::move(first.front()));
}

}  // namespace nb
