#include "content/NarrowStrips.h"

#include <cstddef>
#include <vector>

#include "content/OkLab.h"
#include "content/ParallelFor.h"

namespace content {
namespace {

constexpr size_t kChunkRows = 16;
constexpr size_t kChunkColumns = 256;

// The colour a pixel of colour own between neighbours a and b takes.
struct StripRule {
    std::vector<Lab> lab;

    std::int16_t operator()(std::int16_t own, std::int16_t a, std::int16_t b) const {
        if (own < 0 || a == own || b == own) return own;
        if (a < 0) return b < 0 ? own : b;
        if (b < 0) return a;
        const Lab& mine = lab[static_cast<size_t>(own)];
        return DistanceSquared(lab[static_cast<size_t>(b)], mine) <
                       DistanceSquared(lab[static_cast<size_t>(a)], mine)
                   ? b
                   : a;
    }
};

// One step of a sweep at p, whose neighbours along the sweep lie `step` apart: a strip one
// or two pixels wide starting at p, between two other colours (two coloured ones for a strip
// two pixels wide), takes one of theirs. `room`
// is the number of pixels after p on the line (at least 1).
void SweepAt(const StripRule& rule, std::int16_t* p, std::ptrdiff_t step, int room) {
    const std::int16_t own = p[0], before = p[-step], after = p[step];
    if (own < 0 || before == own) return;
    if (after != own) {
        p[0] = rule(own, before, after);
    } else if (room >= 2 && p[2 * step] != own && before >= 0 && p[2 * step] >= 0) {
        p[0] = p[step] = rule(own, before, p[2 * step]);
    }
}

}  // namespace

void CleanNarrowStrips(IndexedImage& image, int passes, Workers workers,
                       const std::atomic<bool>* cancel) {
    const int w = image.width, h = image.height;
    if (w < 3 && h < 3) return;
    StripRule rule;
    for (const eng::Color32 c : image.palette) rule.lab.push_back(ToOkLab(c));
    std::int16_t* index = image.index.data();
    const auto stride = static_cast<std::ptrdiff_t>(w);
    auto stop = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    for (int pass = 0; pass < passes; ++pass) {
        if (stop()) return;
        // Each row reads and writes only itself.
        ParallelFor(workers, static_cast<size_t>(h), kChunkRows,
                    [&](int, size_t begin, size_t end) {
                        for (size_t y = begin; y < end; ++y) {
                            std::int16_t* row = index + static_cast<std::ptrdiff_t>(y) * stride;
                            for (int x = 1; x + 1 < w; ++x) SweepAt(rule, row + x, 1, w - 1 - x);
                        }
                    });
        if (stop()) return;
        // Each column reads and writes only itself; the sweep goes down the rows so that the
        // pixels it touches lie side by side in memory.
        ParallelFor(workers, static_cast<size_t>(w), kChunkColumns,
                    [&](int, size_t begin, size_t end) {
                        for (int y = 1; y + 1 < h; ++y) {
                            std::int16_t* row = index + y * stride;
                            for (size_t x = begin; x < end; ++x)
                                SweepAt(rule, row + x, stride, h - 1 - y);
                        }
                    });
    }
}

}  // namespace content
