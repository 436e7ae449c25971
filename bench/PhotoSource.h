#pragma once
// A generated photograph-like image of any size for the compiler's benchmarks: a sky
// gradient with a sun's glow, hills with a soft horizon, a shaded oval "face" with eyes,
// trees, striped fields, low-frequency mottling and per-pixel sensor grain. Drawn in
// picture-relative coordinates (0..1 both ways), so every size shows the same scene; edges are a
// pixel or two soft, as a lens draws them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/platform/Image.h"

namespace nb::bench {

namespace photo {

inline std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
inline double Unit(std::uint32_t seed) {
    return (Hash(seed) & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth value noise on a lattice of `cells` cells per unit.
inline double Noise(double u, double v, double cells, std::uint32_t seed) {
    const double x = u * cells, y = v * cells;
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    auto at = [&](int i, int j) {
        return Unit(seed ^ (std::uint32_t(i) * 73856093U) ^ (std::uint32_t(j) * 19349663U));
    };
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

// Coverage of an edge at signed distance d (in pixels; negative inside), softened over
// about two pixels.
inline double Cover(double dPixels) {
    return 1.0 / (1.0 + std::exp(dPixels * 2.2));
}

struct Rgb {
    double r, g, b;
};
inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Scene(double u, double v, double pixel) {
    // Sky, top-down, with a sun's glow.
    Rgb c{80 + 120 * v, 140 + 90 * v, 230 - 25 * v};
    const double sun = std::exp(-((u - 0.78) * (u - 0.78) + (v - 0.16) * (v - 0.16)) * 70);
    c = Mix(c, {255, 240, 190}, std::min(1.0, 1.3 * sun));
    const double cloud = Noise(u, v, 6, 11) * Noise(u, v, 17, 12);
    c = Mix(c, {240, 242, 248}, std::clamp((cloud - 0.25) * 2.5, 0.0, 0.8) * (v < 0.45));

    // Hills with a soft horizon and fields with rows.
    const double hill = 0.52 + 0.07 * std::sin(u * 6.3) + 0.03 * std::sin(u * 19.0 + 1.3);
    const double shade = 0.55 + 0.45 * std::sin(u * 40 + v * 15) * std::sin(v * 30);
    const Rgb field{70 + 60 * shade + 30 * std::sin(u * 5), 115 + 70 * shade, 45 + 25 * shade};
    c = Mix(c, field, Cover((hill - v) / pixel));
    const double far = 0.47 + 0.05 * std::sin(u * 9 + 2) + 0.02 * Noise(u, 0, 30, 5);
    c = Mix(c, {95, 120, 140}, 0.85 * Cover((far - v) / pixel) * Cover((v - hill) / pixel));

    // Trees: dark green crowns on trunks, shaded from the upper right.
    for (int k = 0; k < 7; ++k) {
        const double tx = 0.06 + 0.13 * k + 0.04 * Unit(300 + k);
        const double ty = 0.50 + 0.12 * Unit(400 + k), tr = 0.035 + 0.03 * Unit(500 + k);
        const double trunk = std::max(std::abs(u - tx) - tr * 0.15, std::max(ty - v, v - ty - 0.1));
        c = Mix(c, {90, 60, 35}, Cover(trunk / pixel));
        const double d = std::hypot((u - tx) / 0.8, v - ty + tr * 0.3) - tr;
        const double light = 0.6 + 0.4 * ((u - tx) - (v - ty)) / tr;
        const double leaves = 0.7 + 0.3 * Noise(u, v, 180, 600 + std::uint32_t(k));
        c = Mix(c, {40 * light * leaves, (85 + 20 * k % 3) * light * leaves, 35 * light},
                Cover(d / pixel));
    }

    // A face: a shaded oval, hair, eyes and a mouth.
    const double fx = (u - 0.42) / 0.13, fy = (v - 0.70) / 0.17;
    const double face = (std::hypot(fx, fy) - 1) * 0.15;
    const double hair = (std::hypot(fx, (fy + 0.25) * 0.9) - 1.08) * 0.15;
    c = Mix(c, {70, 45, 30}, Cover(hair / pixel) * (fy < 0.1 ? 1.0 : 0.0));
    const double skinShade = 0.75 + 0.25 * std::clamp(0.6 - fx * 0.5 - fy * 0.3, 0.0, 1.0);
    c = Mix(c, {230 * skinShade, 180 * skinShade, 150 * skinShade}, Cover(face / pixel));
    for (const double ex : {-0.4, 0.4}) {
        const double eye = (std::hypot((fx - ex) / 1.6, fy + 0.15) - 0.09) * 0.13;
        c = Mix(c, {35, 30, 40}, Cover(eye / pixel));
    }
    const double mouth = std::max(std::abs(fy - 0.45) - 0.04, std::abs(fx) - 0.35) * 0.15;
    c = Mix(c, {170, 70, 70}, Cover(mouth / pixel));

    // Low-frequency mottling, as light and surfaces vary.
    const double mottle = 0.92 + 0.16 * Noise(u, v, 40, 77);
    return {c.r * mottle, c.g * mottle, c.b * mottle};
}

}  // namespace photo

inline eng::Image PhotoLike(int width, int height) {
    eng::Image image(width, height);
    const double pixel = 1.0 / std::min(width, height);
    const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < workers; ++t) {
        threads.emplace_back([&, t] {
            for (int y = int(t); y < height; y += int(workers)) {
                for (int x = 0; x < width; ++x) {
                    const photo::Rgb c = photo::Scene((x + 0.5) / width, (y + 0.5) / height, pixel);
                    const auto seed = std::uint32_t(y) * 40503U + std::uint32_t(x);
                    const double grain = (photo::Unit(seed) - 0.5) * 18;
                    auto q = [&](double ch) {
                        return std::uint8_t(std::clamp(std::lround(ch + grain), 0L, 255L));
                    };
                    image.Set(x, y, {q(c.r), q(c.g), q(c.b), 255});
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();
    return image;
}

}  // namespace nb::bench
