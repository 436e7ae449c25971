/*
 * Paints small pictures pixel by pixel. Each shape is a signed distance taken at pixel centres,
 * which is turned into an alpha that falls off across the edge. A plain rounded rectangle stores
 * that alpha directly, while the switch and the colour field lay several shapes over one another
 * through Blend, so the order of the calls is the order of the layers. No state is kept between
 * calls.
 */
#include "game/screens/ShapeArt.h"

#include <algorithm>
#include <cmath>

namespace nb {
namespace {

// Coverage of a pixel by a shape whose signed distance at the pixel's centre is d (negative
// inside): a one-pixel ramp across the edge.
float Coverage(float d) {
    // An edge through the pixel's centre (d = 0) gives 0.5; from half a pixel inside it is 1, from
    // half a pixel outside 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Signed distance from (x, y) to a rounded rectangle centred on (cx, cy).
float RoundedRectDistance(float x, float y, float cx, float cy, float halfW, float halfH,
                          float radius) {
    // qx and qy are measured from the inner rectangle that remains once the radius is taken off
    // each side. Past a corner of it the square root gives the distance, inside it the larger
    // negative value does. With halves 10 and 5 and radius 5, the centre has qx = -5 and qy = 0,
    // so the result is -5: five pixels inside.
    const float qx = std::fabs(x - cx) - (halfW - radius);
    const float qy = std::fabs(y - cy) - (halfH - radius);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

std::uint8_t Byte(float v) {
    // The clamp comes before the cast because converting an out-of-range float to an integer is
    // undefined. Adding 0.5 rounds to nearest: 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Source-over of colour c (straight alpha, 0..1 channels) with coverage a onto pixel p.
void Blend(eng::Image& image, int x, int y, eng::Color c, float a) {
    if (a <= 0) return;
    const eng::Color32 d = image.At(x, y);
    const float da = d.a / 255.0f;
    const float sa = c.a * a;
    // The image holds straight alpha, so the weighted colours are divided by the resulting alpha.
    // Over an empty pixel this gives back colour s itself; the oa > 0 test avoids 0/0 when both
    // sides are transparent.
    const float oa = sa + da * (1 - sa);
    auto mix = [&](float s, std::uint8_t dst) {
        return oa > 0 ? (s * sa + dst / 255.0f * da * (1 - sa)) / oa : 0.0f;
    };
    image.Set(x, y, {Byte(mix(c.r, d.r)), Byte(mix(c.g, d.g)), Byte(mix(c.b, d.b)), Byte(oa)});
}

eng::Color ToColor(eng::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

eng::Image RoundedRectImage(int width, int height, float radius) {
    eng::Image image(width, height, {255, 255, 255, 0});
    const float halfW = width / 2.0f;
    const float halfH = height / 2.0f;
    // A larger radius would turn the inner rectangle negative: 40 x 20 with radius 30 is held to
    // 10, a pill.
    radius = std::min({radius, halfW, halfH});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float d =
                RoundedRectDistance(x + 0.5f, y + 0.5f, halfW, halfH, halfW, halfH, radius);
            image.Set(x, y, {255, 255, 255, Byte(Coverage(d))});
        }
    return image;
}

eng::Image SwitchImage(int width, int height, eng::Color32 track, bool on) {
    eng::Image image(width, height, {0, 0, 0, 0});
    const float halfW = width / 2.0f;
    const float halfH = height / 2.0f;
    // The margin round the knob is a tenth of the height but at least 2 pixels: height 40 gives
    // radius 20 - 4 = 16.
    const float knobRadius = halfH - std::max(2.0f, height * 0.1f);
    // The knob shares its centre with the pill's round end, so the margin is even around that end.
    const float knobX = on ? width - halfH : halfH;
    const eng::Color trackColour = ToColor(track);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            Blend(image, x, y, trackColour,
                  Coverage(RoundedRectDistance(px, py, halfW, halfH, halfW, halfH, halfH)));
            // The shadow is the knob's disc moved 1.5 pixels down, fading out over 2.5 pixels
            // beyond its edge. It must be blended before the knob, which then covers all but the
            // rim.
            const float shadow = std::hypot(px - knobX, py - halfH - 1.5f) - knobRadius;
            Blend(image, x, y, {0, 0, 0, 0.18f}, std::clamp(1.0f - shadow / 2.5f, 0.0f, 1.0f));
            const float knob = std::hypot(px - knobX, py - halfH) - knobRadius;
            Blend(image, x, y, eng::Color::White(), Coverage(knob));
        }
    return image;
}

eng::Color ColourFromHsv(float hue, float saturation, float value) {
    // Taking off the floor wraps negative hues too: -0.25 becomes 0.75.
    hue = hue - std::floor(hue);
    const float h = hue * 6.0f;
    // A tiny negative hue can round to exactly 1 after wrapping, making h 6; the remainder brings
    // it back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    // f is the position within the sector, along which one channel rises (t) or falls (q). Hue 0.5
    // at full saturation and value gives sector 3, f = 0, p = 0 and q = 1: cyan.
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

eng::Image ColourFieldImage(int size) {
    eng::Image image(size, size);
    const float centre = size / 2.0f;
    const float ringRadius = size * 0.22f;
    const float ringWidth = std::max(1.5f, size * 0.035f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size;
            const float up = 1.0f - (y + 0.5f) / size;  // rows are top-down
            // Dark and saturated at the bottom, pale at the top.
            const float saturation = 1.0f - 0.65f * up;
            const float value = 0.55f + 0.45f * up;
            const eng::Color c = ColourFromHsv(u, saturation, value);
            image.Set(x, y, eng::Color32::From(c));
            // Distance to a circle line, less half its width, makes a band: at size 200 it runs
            // from 40.5 to 47.5 pixels from the centre.
            const float ring =
                std::fabs(std::hypot(x + 0.5f - centre, y + 0.5f - centre) - ringRadius) -
                ringWidth / 2;
            Blend(image, x, y, eng::Color::White(), Coverage(ring));
        }
    return image;
}

}  // namespace nb
