#include "content/NarrowStrips.h"

#include <limits>
#include <vector>

#include "content/ParallelFor.h"

namespace content {
namespace {

constexpr size_t kChunkRows = 16;

}  // namespace

void CleanNarrowStrips(IndexedImage& image, int passes, int workers,
                       const std::atomic<bool>* cancel) {
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || image.palette.empty()) return;
    std::vector<Lab> lab;
    for (const eng::Color32 c : image.palette) lab.push_back(ToOkLab(c));
    std::vector<std::int16_t>& index = image.index;
    auto at = [&](int x, int y) {
        return index[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (int parity = 0; parity < 2; ++parity) {
            if (cancel && cancel->load(std::memory_order_relaxed)) return;
            // Pixels of one parity only read pixels of the other, so rows can run in any
            // order and on any thread.
            ParallelFor(
                workers, static_cast<size_t>(h), kChunkRows, [&](int, size_t begin, size_t end) {
                    for (int y = static_cast<int>(begin); y < static_cast<int>(end); ++y) {
                        for (int x = (y + parity) & 1; x < w; x += 2) {
                            const std::int16_t own = at(x, y);
                            if (own < 0) continue;
                            std::int16_t candidates[4];
                            int count = 0;
                            if (x > 0 && x + 1 < w) {
                                const std::int16_t l = at(x - 1, y), r = at(x + 1, y);
                                if (l != own && r != own) {
                                    candidates[count++] = l;
                                    candidates[count++] = r;
                                }
                            }
                            if (y > 0 && y + 1 < h) {
                                const std::int16_t u = at(x, y - 1), d = at(x, y + 1);
                                if (u != own && d != own) {
                                    candidates[count++] = u;
                                    candidates[count++] = d;
                                }
                            }
                            std::int16_t best = own;
                            float bestD = std::numeric_limits<float>::max();
                            const Lab& mine = lab[static_cast<size_t>(own)];
                            for (int i = 0; i < count; ++i) {
                                const std::int16_t c = candidates[i];
                                if (c < 0) continue;
                                const float d = DistanceSquared(lab[static_cast<size_t>(c)], mine);
                                if (d < bestD) {
                                    bestD = d;
                                    best = c;
                                }
                            }
                            index[static_cast<size_t>(y) * static_cast<size_t>(w) +
                                  static_cast<size_t>(x)] = best;
                        }
                    }
                });
        }
    }
}

}  // namespace content
