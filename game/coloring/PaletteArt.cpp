// The palette's shapes: the disc, the selection ring and the tick.

#include "game/coloring/PaletteArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/coloring/PaletteInk.h"

namespace nb {

eng::Image DiscImage(int size) {
    size = std::max(1, size);
    eng::Image image(size, size, {255, 255, 255, 0});
    const float centre = static_cast<float>(size) / 2.0f;
    // The half-pixel inset leaves room for the soft edge. At size 8 the centre is 4 and the radius
    // 3.5, so coverage falls from 1 at distance 3 to 0 at distance 4, the image's border.
    const float radius = centre - 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 measures from the middle of the pixel, which keeps the disc symmetrical.
            const float dx = static_cast<float>(x) + 0.5f - centre;
            const float dy = static_cast<float>(y) + 0.5f - centre;
            // Coverage of the pixel by the disc, from its distance to the edge.
            const float cover =
                std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(cover * 255.0f + 0.5f)});
        }
    }
    return image;
}

namespace {

std::uint8_t Byte(float v) {
    // Adding 0.5 rounds to the nearest step where the cast alone would cut off: 0.5 becomes 128,
    // not 127. The clamp keeps the cast in range.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// inner over outer by the share t of inner, channel by channel, at alpha `alpha`.
eng::Color32 Mix(eng::Color inner, eng::Color outer, float t, float alpha) {
    return {Byte(outer.r + (inner.r - outer.r) * t), Byte(outer.g + (inner.g - outer.g) * t),
            Byte(outer.b + (inner.b - outer.b) * t), Byte(alpha)};
}

// The distance from p to the segment a-b.
float SegmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
    // This is the squared length, so the division below gives p's projection as a share of the
    // segment, 0 at a and 1 at b. Clamping the share rounds the stroke's ends; if a equals b, the
    // distance to a is used.
    const float length = ab.x * ab.x + ab.y * ab.y;
    const float t = length > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length, 0.0f, 1.0f) : 0;
    const float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

eng::Image RingImage(int size, float band, float gap) {
    size = std::max(1, size);
    eng::Image image(size, size, {255, 255, 255, 0});
    const float centre = static_cast<float>(size) / 2.0f;
    // The radii go from the outside in: size 100, band 6 and gap 4 give 49.5, 43.5 and 39.5.
    const float outer = centre - 0.5f, middle = outer - band, inner = middle - gap;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre;
            const float dy = static_cast<float>(y) + 0.5f - centre;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The product of both edges is the alpha: it is full only inside the outer radius and
            // outside the inner one.
            const float inRing =
                std::clamp(outer - r + 0.5f, 0.0f, 1.0f) * std::clamp(r - inner + 0.5f, 0.0f, 1.0f);
            // Chooses the colour, 1 for the band and 0 for the gap, blending over the one pixel
            // where they meet.
            const float inBand = std::clamp(r - middle + 0.5f, 0.0f, 1.0f);
            image.Set(x, y, Mix(kRingInk, kRingGap, inBand, inRing));
        }
    return image;
}

eng::Image TickImage(int size, float stroke, float halo) {
    size = std::max(1, size);
    eng::Image image(size, size, {255, 255, 255, 0});
    const auto s = static_cast<float>(size);
    // The tick's three points, rows counted from the top.
    const eng::Vec2 a{0.24f * s, 0.52f * s}, b{0.42f * s, 0.70f * s}, c{0.77f * s, 0.33f * s};
    const float half = stroke / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const eng::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Taking the nearer of the two strokes joins them at b with a rounded corner and no
            // seam.
            const float d = std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c));
            const float ink = std::clamp(half - d + 0.5f, 0.0f, 1.0f);
            // Covers stroke and halo together and serves as alpha, while ink picks the colour.
            // With stroke 4 and halo 2, a pixel at distance 3 has ink 0 and all 1, so it is opaque
            // halo.
            const float all = std::clamp(half + halo - d + 0.5f, 0.0f, 1.0f);
            image.Set(x, y, Mix(kTickInk, kTickHalo, ink, all));
        }
    return image;
}

}  // namespace nb
