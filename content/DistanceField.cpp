#include "content/DistanceField.h"

#include <algorithm>
#include <limits>

namespace content {
namespace {

constexpr float kFar = 1e20f;

// One row or column: out[i] = min over j of (i - j)^2 + f[j] (n entries each). Entries of f
// at kFar take no part. v and z are scratch space of n and n + 1 entries.
void Transform1D(const float* f, int n, float* out, int* v, double* z) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    int k = -1;
    for (int q = 0; q < n; ++q) {
        if (f[q] >= kFar) continue;
        double s = 0;
        while (k >= 0) {
            const int p = v[k];
            s = ((f[q] + static_cast<double>(q) * q) - (f[p] + static_cast<double>(p) * p)) /
                (2.0 * (q - p));
            if (s > z[k]) break;
            --k;
        }
        ++k;
        v[k] = q;
        z[k] = k == 0 ? -kInf : s;
        z[k + 1] = kInf;
    }
    if (k < 0) {
        std::fill(out, out + n, kFar);
        return;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const double d = q - v[k];
        out[q] = static_cast<float>(d * d + f[v[k]]);
    }
}

}  // namespace

std::vector<float> SquaredDistanceToFeatures(const std::vector<std::uint8_t>& feature, int width,
                                             int height) {
    const auto w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    std::vector<float> d(w * h);
    for (size_t i = 0; i < d.size(); ++i) d[i] = feature[i] ? 0.0f : kFar;
    const size_t n = std::max(w, h);
    std::vector<float> out(n);
    std::vector<double> z(n + 1);
    std::vector<int> v(n);
    for (size_t y = 0; y < h; ++y) {
        Transform1D(&d[y * w], width, out.data(), v.data(), z.data());
        std::copy(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(w), &d[y * w]);
    }
    // Columns a block at a time: each row's block is read and written as one run, which
    // keeps the column pass from missing the cache on every pixel.
    constexpr size_t kBlock = 16;
    std::vector<float> block(kBlock * h);
    for (size_t x0 = 0; x0 < w; x0 += kBlock) {
        const size_t bw = std::min(kBlock, w - x0);
        for (size_t y = 0; y < h; ++y)
            for (size_t k = 0; k < bw; ++k) block[k * h + y] = d[y * w + x0 + k];
        for (size_t k = 0; k < bw; ++k) {
            Transform1D(&block[k * h], height, out.data(), v.data(), z.data());
            std::copy(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(h), &block[k * h]);
        }
        for (size_t y = 0; y < h; ++y)
            for (size_t k = 0; k < bw; ++k) d[y * w + x0 + k] = block[k * h + y];
    }
    return d;
}

}  // namespace content
