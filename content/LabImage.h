#pragma once
// An image held in OKLab, each channel a 16-bit fixed-point number (1/16384 steps): half
// the memory of floats, and far finer than any difference the eye or the quantiser sees.

#include <cstdint>
#include <memory>

#include "content/OkLab.h"

namespace content {

inline constexpr float kLabScale = 16384.0f;

// Left uninitialised by default: large buffers of them are filled by parallel loops, and
// touching the memory once beforehand (to zero it) would cost as much as filling it.
struct PackedLab {
    std::int16_t L;
    std::int16_t a;
    std::int16_t b;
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
    std::unique_ptr<PackedLab[]> pixels;  // width * height, rows top-down; null when empty

    LabImage() = default;
    // An image of that size whose pixels are still to be written.
    LabImage(int w, int h)
        : width(w),
          height(h),
          pixels(new PackedLab[static_cast<size_t>(w) * static_cast<size_t>(h)]) {}
    bool Empty() const { return !pixels; }
};

}  // namespace content
