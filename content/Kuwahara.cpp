#include "content/Kuwahara.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "content/ParallelFor.h"
#include "content/Quantize.h"

namespace content {
namespace {

// Rows of output computed together; the band's first rows need `radius` rows above it
// again, so bands are kept large against that overlap.
constexpr int kBandRows = 32;

// Sums over a window of opaque pixels: their count, OKLab channels and squared length.
struct Moments {
    float n = 0, L = 0, a = 0, b = 0, sq = 0;
    void Add(const Moments& o) {
        n += o.n;
        L += o.L;
        a += o.a;
        b += o.b;
        sq += o.sq;
    }
};

// The colour of every pixel of one row, with the opaque flag as n.
// alpha: the source's alpha channel (every fourth byte).
void RowMoments(const LabImage& image, const std::uint8_t* alpha, int y,
                std::vector<Moments>& out) {
    const size_t start = static_cast<size_t>(y) * static_cast<size_t>(image.width);
    for (size_t x = 0; x < static_cast<size_t>(image.width); ++x) {
        if (alpha[(start + x) * 4] < kOpaqueAlpha) {
            out[x] = {};
            continue;
        }
        const Lab c = Unpack(image.pixels[start + x]);
        out[x] = {1, c.L, c.a, c.b, c.L * c.L + c.a * c.a + c.b * c.b};
    }
}

// The buffers of one band, kept by each worker from band to band.
struct BandScratch {
    std::vector<Moments> pixels, horizontal, square;
};

void FilterBand(const LabImage& image, const std::uint8_t* alpha, int r, int y0, int y1,
                BandScratch& scratch, LabImage& out) {
    const int w = image.width, h = image.height;
    // Window origins run from -r to w - 1 (x) and y0 - r to y1 - 1 (y); a window keeps only
    // the pixels inside the image.
    const int cols = w + r;
    const int firstRow = std::max(0, y0 - r), lastRow = std::min(h - 1, y1 - 1 + r);
    std::vector<Moments>& pixels = scratch.pixels;
    pixels.resize(static_cast<size_t>(w));
    // horizontal[sy - firstRow][x + r]: sums of row sy over x .. x + r.
    std::vector<Moments>& horizontal = scratch.horizontal;
    horizontal.resize(static_cast<size_t>(lastRow - firstRow + 1) * static_cast<size_t>(cols));
    for (int sy = firstRow; sy <= lastRow; ++sy) {
        RowMoments(image, alpha, sy, pixels);
        Moments* row = &horizontal[static_cast<size_t>(sy - firstRow) * static_cast<size_t>(cols)];
        for (int x = -r; x < w; ++x) {
            Moments m;
            for (int i = std::max(0, x); i <= std::min(w - 1, x + r); ++i)
                m.Add(pixels[static_cast<size_t>(i)]);
            row[x + r] = m;
        }
    }
    // square[oy - (y0 - r)][x + r]: sums over x .. x + r, oy .. oy + r.
    const int squareRows = y1 - y0 + r;
    std::vector<Moments>& square = scratch.square;
    square.assign(static_cast<size_t>(squareRows) * static_cast<size_t>(cols), Moments{});
    for (int oy = y0 - r; oy < y1; ++oy) {
        Moments* row = &square[static_cast<size_t>(oy - (y0 - r)) * static_cast<size_t>(cols)];
        for (int sy = std::max(firstRow, oy); sy <= std::min(lastRow, oy + r); ++sy) {
            const Moments* src =
                &horizontal[static_cast<size_t>(sy - firstRow) * static_cast<size_t>(cols)];
            for (int c = 0; c < cols; ++c) row[c].Add(src[c]);
        }
    }
    for (int y = y0; y < y1; ++y) {
        const Moments* above =
            &square[static_cast<size_t>(y - r - (y0 - r)) * static_cast<size_t>(cols)];
        const Moments* below =
            &square[static_cast<size_t>(y - (y0 - r)) * static_cast<size_t>(cols)];
        const size_t start = static_cast<size_t>(y) * static_cast<size_t>(w);
        PackedLab* dst = &out.pixels[start];
        for (int x = 0; x < w; ++x) {
            if (alpha[(start + static_cast<size_t>(x)) * 4] < kOpaqueAlpha) {
                dst[x] = image.pixels[start + static_cast<size_t>(x)];
                continue;
            }
            // The squares left-above, right-above, left-below and right-below of the pixel.
            const Moments* quadrants[4] = {&above[x], &above[x + r], &below[x], &below[x + r]};
            const Moments* best = quadrants[0];
            float bestSpread = std::numeric_limits<float>::max();
            for (const Moments* q : quadrants) {
                const float inv = 1.0f / q->n;  // every square holds the opaque pixel itself
                const float spread =
                    q->sq * inv - (q->L * q->L + q->a * q->a + q->b * q->b) * inv * inv;
                if (spread < bestSpread) {
                    bestSpread = spread;
                    best = q;
                }
            }
            const float inv = 1.0f / best->n;
            dst[x] = Pack({best->L * inv, best->a * inv, best->b * inv});
        }
    }
}

}  // namespace

LabImage KuwaharaFilter(const eng::Image& image, int radius, int passes, Workers workers,
                        const std::atomic<bool>* cancel) {
    auto stop = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    const auto w = static_cast<size_t>(image.width);
    LabImage current(image.width, image.height);
    std::atomic<bool> stopped{false};
    ParallelFor(workers, static_cast<size_t>(image.height), kBandRows,
                [&](int, size_t begin, size_t end) {
                    if (stop()) {
                        stopped = true;
                        return;
                    }
                    for (size_t i = begin * w; i < end * w; ++i) {
                        const std::uint8_t* p = &image.rgba[i * 4];
                        current.pixels[i] = Pack(ToOkLab(p[0], p[1], p[2]));
                    }
                });
    if (stopped) return {};

    const int r = std::max(1, radius);
    const std::uint8_t* alpha = image.rgba.data() + 3;
    const size_t bands = static_cast<size_t>((image.height + kBandRows - 1) / kBandRows);
    LabImage next(image.width, image.height);  // every pixel is written by each pass
    std::vector<BandScratch> scratch(static_cast<size_t>(std::max(1, workers.threads)));
    for (int pass = 0; pass < passes; ++pass) {
        ParallelFor(workers, bands, 1, [&](int worker, size_t begin, size_t end) {
            for (size_t band = begin; band < end; ++band) {
                if (stop()) {
                    stopped = true;
                    return;
                }
                const int y0 = static_cast<int>(band) * kBandRows;
                FilterBand(current, alpha, r, y0, std::min(image.height, y0 + kBandRows),
                           scratch[static_cast<size_t>(worker)], next);
            }
        });
        if (stopped) return {};
        std::swap(current, next);
    }
    return current;
}

}  // namespace content
