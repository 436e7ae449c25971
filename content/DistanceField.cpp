#include "content/DistanceField.h"

#include <algorithm>
#include <limits>

#include "content/ParallelFor.h"

namespace content {
namespace {

constexpr float kFar = 1e20f;
constexpr size_t kRowChunk = 32;  // rows per chunk of the row pass
constexpr size_t kBlock = 16;     // columns per chunk of the column pass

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
                                             int height, Workers workers) {
    const auto w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    std::vector<float> d(w * h);
    // Scratch for each worker: one line's result and the envelope's parabolas.
    struct Scratch {
        std::vector<float> out, block;
        std::vector<double> z;
        std::vector<int> v;
    };
    const size_t n = std::max(w, h);
    std::vector<Scratch> scratch(static_cast<size_t>(std::max(1, workers.threads)));
    for (Scratch& s : scratch) {
        s.out.resize(n);
        s.z.resize(n + 1);
        s.v.resize(n);
    }
    ParallelFor(workers, h, kRowChunk, [&](int worker, size_t begin, size_t end) {
        Scratch& s = scratch[static_cast<size_t>(worker)];
        for (size_t y = begin; y < end; ++y) {
            float* line = &d[y * w];
            const std::uint8_t* set = &feature[y * w];
            for (size_t x = 0; x < w; ++x) line[x] = set[x] ? 0.0f : kFar;
            Transform1D(line, width, s.out.data(), s.v.data(), s.z.data());
            std::copy(s.out.begin(), s.out.begin() + static_cast<std::ptrdiff_t>(w), line);
        }
    });
    // Columns a block at a time: each row's block is read and written as one run, which
    // keeps the column pass from missing the cache on every pixel.
    const size_t blocks = (w + kBlock - 1) / kBlock;
    ParallelFor(workers, blocks, 1, [&](int worker, size_t begin, size_t end) {
        Scratch& s = scratch[static_cast<size_t>(worker)];
        s.block.resize(kBlock * h);
        for (size_t b = begin; b < end; ++b) {
            const size_t x0 = b * kBlock;
            const size_t bw = std::min(kBlock, w - x0);
            for (size_t y = 0; y < h; ++y)
                for (size_t k = 0; k < bw; ++k) s.block[k * h + y] = d[y * w + x0 + k];
            for (size_t k = 0; k < bw; ++k) {
                Transform1D(&s.block[k * h], height, s.out.data(), s.v.data(), s.z.data());
                std::copy(s.out.begin(), s.out.begin() + static_cast<std::ptrdiff_t>(h),
                          &s.block[k * h]);
            }
            for (size_t y = 0; y < h; ++y)
                for (size_t k = 0; k < bw; ++k) d[y * w + x0 + k] = s.block[k * h + y];
        }
    });
    return d;
}

}  // namespace content
