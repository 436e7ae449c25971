#pragma once
// An image held in OKLab, each channel a 16-bit fixed-point number (1/16384 steps): half
// the memory of floats, and far finer than any difference the eye or the quantiser sees.

#include <cstdint>
#include <vector>

#include "content/OkLab.h"

namespace content {

inline constexpr float kLabScale = 16384.0f;

struct PackedLab {
    std::int16_t L = 0;
    std::int16_t a = 0;
    std::int16_t b = 0;
};

inline PackedLab Pack(const Lab& c) {
    auto q = [](float v) {
        const float s = v * kLabScale;
        return static_cast<std::int16_t>(s < 0 ? s - 0.5f : s + 0.5f);
    };
    return {q(c.L), q(c.a), q(c.b)};
}
inline Lab Unpack(PackedLab p) {
    return {p.L / kLabScale, p.a / kLabScale, p.b / kLabScale};
}

struct LabImage {
    int width = 0;
    int height = 0;
    std::vector<PackedLab> pixels;  // width * height, rows top-down
};

}  // namespace content
