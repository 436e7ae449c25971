/*
 * Converts sRGB bytes to OKLab and back. The forward way looks up linear light in a table, mixes
 * the channels, takes cube roots and mixes again; the way back undoes these steps in reverse
 * order, ending in Encode.
 */
#include "content/OkLab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {
namespace {

// sRGB transfer function, once per 8-bit value.
const std::array<float, 256>& LinearTable() {
    // Built by the first caller; initialising a local static is synchronised by the language, so
    // parallel callers share one finished table.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<size_t>(i)] =
                static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

std::uint8_t Encode(float linear) {
    // A Lab colour outside the sRGB gamut gives linear values below 0 or above 1, which are cut
    // off here channel by channel.
    const double c = std::clamp(static_cast<double>(linear), 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(s, 0.0, 1.0) * 255.0));
}

}  // namespace

Lab ToOkLab(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8) {
    const auto& lin = LinearTable();
    const float r = lin[r8], g = lin[g8], b = lin[b8];
    // The weights in each of these rows add up to 1, so a grey gives l = m = s, and the last mix
    // then yields a and b of almost 0.
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

eng::Color32 FromOkLab(const Lab& c) {
    const float l = c.L + 0.3963377774f * c.a + 0.2158037573f * c.b;
    const float m = c.L - 0.1055613458f * c.a - 0.0638541728f * c.b;
    const float s = c.L - 0.0894841775f * c.a - 1.2914855480f * c.b;
    const float l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
    return {Encode(4.0767416621f * l3 - 3.3077115913f * m3 + 0.2309699292f * s3),
            Encode(-1.2684380046f * l3 + 2.6097574011f * m3 - 0.3413193965f * s3),
            Encode(-0.0041960863f * l3 - 0.7034186147f * m3 + 1.7076147010f * s3), 255};
}

}  // namespace content
