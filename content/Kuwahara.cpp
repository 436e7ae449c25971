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

// The OKLab colour of every pixel of one source row, with the opaque flag as n.
void RowMoments(const eng::Image& image, int y, std::vector<Moments>& out) {
    const std::uint8_t* p =
        &image.rgba[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4];
    for (int x = 0; x < image.width; ++x, p += 4) {
        if (p[3] < kOpaqueAlpha) {
            out[static_cast<size_t>(x)] = {};
            continue;
        }
        const Lab c = ToOkLab(p[0], p[1], p[2]);
        out[static_cast<size_t>(x)] = {1, c.L, c.a, c.b, c.L * c.L + c.a * c.a + c.b * c.b};
    }
}

void FilterBand(const eng::Image& image, int r, int y0, int y1, LabImage& out) {
    const int w = image.width, h = image.height;
    // Window origins run from -r to w - 1 (x) and y0 - r to y1 - 1 (y); a window keeps only
    // the pixels inside the image.
    const int cols = w + r;
    const int firstRow = std::max(0, y0 - r), lastRow = std::min(h - 1, y1 - 1 + r);
    std::vector<Moments> pixels(static_cast<size_t>(w));
    // horizontal[sy - firstRow][x + r]: sums of row sy over x .. x + r.
    std::vector<Moments> horizontal(static_cast<size_t>(lastRow - firstRow + 1) *
                                    static_cast<size_t>(cols));
    for (int sy = firstRow; sy <= lastRow; ++sy) {
        RowMoments(image, sy, pixels);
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
    std::vector<Moments> square(static_cast<size_t>(squareRows) * static_cast<size_t>(cols));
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
        PackedLab* dst = &out.pixels[static_cast<size_t>(y) * static_cast<size_t>(w)];
        const std::uint8_t* src = &image.rgba[static_cast<size_t>(y) * static_cast<size_t>(w) * 4];
        for (int x = 0; x < w; ++x) {
            if (src[x * 4 + 3] < kOpaqueAlpha) {
                const std::uint8_t* p = &src[x * 4];
                dst[x] = Pack(ToOkLab(p[0], p[1], p[2]));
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

LabImage KuwaharaFilter(const eng::Image& image, int radius, int workers,
                        const std::atomic<bool>* cancel) {
    LabImage out;
    out.width = image.width;
    out.height = image.height;
    out.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    const int r = std::max(1, radius);
    const size_t bands = static_cast<size_t>((image.height + kBandRows - 1) / kBandRows);
    std::atomic<bool> stopped{false};
    ParallelFor(workers, bands, 1, [&](int, size_t begin, size_t end) {
        for (size_t band = begin; band < end; ++band) {
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            const int y0 = static_cast<int>(band) * kBandRows;
            FilterBand(image, r, y0, std::min(image.height, y0 + kBandRows), out);
        }
    });
    if (stopped) return {};
    return out;
}

}  // namespace content
