#pragma once
// The OKLab perceptual colour space: Euclidean distances between OKLab colours follow how
// different two colours look, which plain RGB distances do not.

#include <cstdint>

#include "engine/core/Math.h"

namespace content {

struct Lab {
    float L = 0;  // lightness, 0..1
    float a = 0;  // green-red
    float b = 0;  // blue-yellow
};

// sRGB (8-bit, gamma encoded) to OKLab.
Lab ToOkLab(std::uint8_t r, std::uint8_t g, std::uint8_t b);
inline Lab ToOkLab(eng::Color32 c) {
    return ToOkLab(c.r, c.g, c.b);
}
// OKLab back to 8-bit sRGB (rounded, clamped; alpha 255).
eng::Color32 FromOkLab(const Lab& lab);

inline float DistanceSquared(const Lab& p, const Lab& q) {
    const float dL = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
    return dL * dL + da * da + db * db;
}

}  // namespace content
