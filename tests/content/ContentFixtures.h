#pragma once
// Small source images for the compiler's tests, drawn in code.

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/platform/Image.h"

namespace content::testing {

inline constexpr eng::Color32 kWhite{255, 255, 255, 255};
inline constexpr eng::Color32 kBlue{30, 60, 200, 255};
inline constexpr eng::Color32 kRed{220, 40, 40, 255};
inline constexpr eng::Color32 kGreen{40, 170, 60, 255};
inline constexpr eng::Color32 kClear{0, 0, 0, 0};

// An image whose pixel (x, y) (rows top-down) is colourAt(x + 0.5, y + 0.5), averaged over
// 4 x 4 samples when antiAlias is set (as a renderer anti-aliases edges).
inline eng::Image Draw(int w, int h, const std::function<eng::Color32(double, double)>& colourAt,
                       bool antiAlias = false) {
    eng::Image image(w, h);
    const int n = antiAlias ? 4 : 1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (int s = 0; s < n * n; ++s) {
                const eng::Color32 c = colourAt(x + (s % n + 0.5) / n, y + (s / n + 0.5) / n);
                acc[0] += c.r;
                acc[1] += c.g;
                acc[2] += c.b;
                acc[3] += c.a;
            }
            auto q = [&](double v) { return static_cast<std::uint8_t>(std::lround(v / (n * n))); };
            image.Set(x, y, {q(acc[0]), q(acc[1]), q(acc[2]), q(acc[3])});
        }
    }
    return image;
}

// 64 x 64: white, with a blue square ring (outer 12..52, inner 24..40) whose hole is
// white again: two colours, three regions.
inline eng::Image RingWithHole() {
    return Draw(64, 64, [](double x, double y) {
        const bool outer = x >= 12 && x < 52 && y >= 12 && y < 52;
        const bool inner = x >= 24 && x < 40 && y >= 24 && y < 40;
        return outer && !inner ? kBlue : kWhite;
    });
}

// 80 x 80: a red disc of radius 28 on white, its edge anti-aliased.
inline eng::Image AntiAliasedDisc() {
    return Draw(
        80, 80, [](double x, double y) { return std::hypot(x - 40, y - 40) <= 28 ? kRed : kWhite; },
        true);
}

// 60 x 40: the left third transparent, the rest green with a red bar.
inline eng::Image TransparentLeft() {
    return Draw(60, 40, [](double x, double y) {
        if (x < 20) return kClear;
        return y >= 10 && y < 30 && x >= 35 && x < 50 ? kRed : kGreen;
    });
}

// 48 x 48: blue, with a 3 x 3 red dot at (20, 20) and a 12 x 12 white square at (30, 30).
inline eng::Image TinyDot() {
    return Draw(48, 48, [](double x, double y) {
        if (x >= 20 && x < 23 && y >= 20 && y < 23) return kRed;
        if (x >= 30 && x < 42 && y >= 30 && y < 42) return kWhite;
        return kBlue;
    });
}

}  // namespace content::testing
