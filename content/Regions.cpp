#include "content/Regions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "content/DistanceField.h"
#include "content/OkLab.h"
#include "content/ParallelFor.h"

namespace content {

int LabelRegions(const IndexedImage& image, std::vector<int>& labels) {
    // One raster scan gives each pixel a provisional label (its left or upper neighbour's
    // when that has its colour, else a new one) and joins the labels of neighbours of one
    // colour; a set's root is its smallest label, the one made at the region's first pixel.
    // Numbering the roots in order then numbers the regions by their first pixel.
    const auto w = static_cast<size_t>(image.width), h = static_cast<size_t>(image.height);
    labels.resize(image.PixelCount());
    std::vector<int> parent;
    auto find = [&parent](int a) {
        while (parent[static_cast<size_t>(a)] != a) {
            const int up = parent[static_cast<size_t>(parent[static_cast<size_t>(a)])];
            parent[static_cast<size_t>(a)] = up;
            a = up;
        }
        return a;
    };
    const std::int16_t* colour = image.index.data();
    int* label = labels.data();
    for (size_t y = 0; y < h; ++y) {
        for (size_t x = 0; x < w; ++x) {
            const size_t i = y * w + x;
            const bool left = x > 0 && colour[i - 1] == colour[i];
            const bool up = y > 0 && colour[i - w] == colour[i];
            if (left && up) {
                label[i] = label[i - 1];
                if (label[i - w] != label[i - 1]) {
                    const int a = find(label[i - 1]), b = find(label[i - w]);
                    if (a != b) parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
                }
            } else if (left) {
                label[i] = label[i - 1];
            } else if (up) {
                label[i] = label[i - w];
            } else {
                label[i] = static_cast<int>(parent.size());
                parent.push_back(label[i]);
            }
        }
    }
    std::vector<int> id(parent.size());
    int count = 0;
    for (size_t p = 0; p < parent.size(); ++p)
        id[p] = parent[p] == static_cast<int>(p)
                    ? count++
                    : id[static_cast<size_t>(find(static_cast<int>(p)))];
    for (size_t i = 0; i < labels.size(); ++i) label[i] = id[static_cast<size_t>(label[i])];
    return count;
}

namespace {

constexpr size_t kChunkRows = 32;        // rows per chunk of the passes over the whole image
constexpr size_t kColumnBlock = 64;      // columns per chunk of the passes down the columns
constexpr size_t kParallelRing = 16384;  // rings of fewer pixels are decided on one thread
constexpr size_t kRingChunk = 4096;

// Edge pixels: on the picture's edge, or with a 4-neighbour of another region.
std::vector<std::uint8_t> EdgePixels(const std::vector<int>& labels, int width, int height,
                                     Workers workers) {
    const auto w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    std::vector<std::uint8_t> edge(labels.size(), 0);
    ParallelFor(workers, h, kChunkRows, [&](int, size_t begin, size_t end) {
        for (size_t y = begin; y < end; ++y) {
            for (size_t x = 0; x < w; ++x) {
                const size_t i = y * w + x;
                const int l = labels[i];
                edge[i] = x == 0 || y == 0 || x + 1 == w || y + 1 == h || labels[i - 1] != l ||
                          labels[i + 1] != l || labels[i - w] != l || labels[i + w] != l;
            }
        }
    });
    return edge;
}

}  // namespace

std::vector<float> RegionWidths(const std::vector<int>& labels, int count, int width, int height,
                                Workers workers) {
    const std::vector<float> d2 = SquaredDistanceToFeatures(
        EdgePixels(labels, width, height, workers), width, height, workers);
    std::vector<float> deepest(static_cast<size_t>(count), 0.0f);
    for (size_t i = 0; i < labels.size(); ++i) {
        float& m = deepest[static_cast<size_t>(labels[i])];
        m = std::max(m, d2[i]);
    }
    for (float& m : deepest) m = 2 * std::sqrt(m) + 1;
    return deepest;
}

std::vector<bool> RegionsHoldingSquare(const std::vector<int>& labels, int count, int width,
                                       int height, double side, Workers workers) {
    // The square centred on a pixel centre spans that pixel and k more on every side.
    const int k = std::max(0, static_cast<int>(std::ceil(side / 2 - 0.5)));
    const auto w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    // Along each row: the pixel has k more of its region on its left and on its right.
    std::vector<std::uint8_t> row(labels.size(), 0);
    ParallelFor(workers, h, kChunkRows, [&](int, size_t begin, size_t end) {
        std::vector<int> left(w);
        for (size_t y = begin; y < end; ++y) {
            const int* line = &labels[y * w];
            for (size_t x = 0; x < w; ++x)
                left[x] = x > 0 && line[x - 1] == line[x] ? left[x - 1] + 1 : 0;
            int right = 0;
            for (size_t x = w; x-- > 0;) {
                right = x + 1 < w && line[x + 1] == line[x] ? right + 1 : 0;
                row[y * w + x] = left[x] >= k && right >= k;
            }
        }
    });
    // Down each column: k more such pixels of the region above and below. Columns go a
    // block at a time, row by row within the block, so that every read is of a run.
    std::vector<std::vector<std::uint8_t>> holds(
        static_cast<size_t>(std::max(1, workers.threads)),
        std::vector<std::uint8_t>(static_cast<size_t>(count), 0));
    const size_t blocks = (w + kColumnBlock - 1) / kColumnBlock;
    ParallelFor(workers, blocks, 1, [&](int worker, size_t begin, size_t end) {
        std::vector<std::uint8_t>& held = holds[static_cast<size_t>(worker)];
        std::vector<int> up(kColumnBlock * h);
        std::vector<int> down(kColumnBlock);
        for (size_t b = begin; b < end; ++b) {
            const size_t x0 = b * kColumnBlock, bw = std::min(kColumnBlock, w - x0);
            for (size_t y = 0; y < h; ++y) {
                for (size_t c = 0; c < bw; ++c) {
                    const size_t i = y * w + x0 + c;
                    int& u = up[y * kColumnBlock + c];
                    u = !row[i] ? -1
                        : y > 0 && row[i - w] && labels[i - w] == labels[i]
                            ? up[(y - 1) * kColumnBlock + c] + 1
                            : 0;
                }
            }
            std::fill(down.begin(), down.end(), -1);
            for (size_t y = h; y-- > 0;) {
                for (size_t c = 0; c < bw; ++c) {
                    const size_t i = y * w + x0 + c;
                    int& d = down[c];
                    d = !row[i]                                                 ? -1
                        : y + 1 < h && row[i + w] && labels[i + w] == labels[i] ? d + 1
                                                                                : 0;
                    if (up[y * kColumnBlock + c] >= k && d >= k)
                        held[static_cast<size_t>(labels[i])] = 1;
                }
            }
        }
    });
    std::vector<bool> result(static_cast<size_t>(count), false);
    for (const std::vector<std::uint8_t>& held : holds)
        for (size_t r = 0; r < held.size(); ++r)
            if (held[r]) result[r] = true;
    return result;
}

namespace {

// How far apart two palette entries look; a transparent entry is as far as can be from any
// colour, so a coloured neighbour wins a tie against a transparent one.
class ColourDistances {
  public:
    explicit ColourDistances(const std::vector<eng::Color32>& palette) {
        for (const eng::Color32& c : palette) lab_.push_back(ToOkLab(c));
    }
    float operator()(std::int16_t a, std::int16_t b) const {
        if (a < 0 || b < 0) return a == b ? 0.0f : std::numeric_limits<float>::max();
        return DistanceSquared(lab_[static_cast<size_t>(a)], lab_[static_cast<size_t>(b)]);
    }

  private:
    std::vector<Lab> lab_;
};

}  // namespace

namespace {

// Grows the regions that stay into the pixels of the others one ring at a time. A pixel
// reached from several regions in the same ring takes the one whose colour is nearest its
// own; the choices of a ring are made before any of them is applied.
// owner: per pixel, the region it stays in, or -1 for a pixel to hand to the nearest one.
void GrowInto(IndexedImage& image, std::vector<int> owner, const ColourDistances& distance,
              Workers workers) {
    const int w = image.width, h = image.height;
    const auto uw = static_cast<size_t>(w);
    auto neighbours = [w, h, uw](size_t i, auto&& visit) {
        const int x = static_cast<int>(i % uw);
        const int y = static_cast<int>(i / uw);
        if (x > 0) visit(i - 1);
        if (x + 1 < w) visit(i + 1);
        if (y > 0) visit(i - uw);
        if (y + 1 < h) visit(i + uw);
    };
    // The first ring: pixels to hand on with a neighbour that stays, in row order.
    std::vector<size_t> ring;
    std::vector<std::uint8_t> queued(owner.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * uw + static_cast<size_t>(x);
            if (owner[i] >= 0) continue;
            if ((x > 0 && owner[i - 1] >= 0) || (x + 1 < w && owner[i + 1] >= 0) ||
                (y > 0 && owner[i - uw] >= 0) || (y + 1 < h && owner[i + uw] >= 0)) {
                ring.push_back(i);
                queued[i] = 1;
            }
        }
    }
    // A pixel not yet handed on still has its own colour in the image.
    std::vector<size_t> chosen;  // per pixel of the ring, the neighbour it follows
    std::vector<size_t> next;
    while (!ring.empty()) {
        chosen.resize(ring.size());
        const Workers ringWorkers = ring.size() >= kParallelRing ? workers : Workers(1);
        ParallelFor(ringWorkers, ring.size(), kRingChunk, [&](int, size_t begin, size_t end) {
            for (size_t k = begin; k < end; ++k) {
                const size_t i = ring[k];
                size_t best = i;
                float bestDistance = 0;
                neighbours(i, [&](size_t q) {
                    if (owner[q] < 0) return;
                    const float d = distance(image.index[i], image.index[q]);
                    if (best == i || d < bestDistance ||
                        (d == bestDistance && owner[q] < owner[best])) {
                        best = q;
                        bestDistance = d;
                    }
                });
                chosen[k] = best;
            }
        });
        next.clear();
        for (size_t k = 0; k < ring.size(); ++k) {
            owner[ring[k]] = owner[chosen[k]];
            image.index[ring[k]] = image.index[chosen[k]];
        }
        for (const size_t i : ring) {
            neighbours(i, [&](size_t q) {
                if (owner[q] < 0 && !queued[q]) {
                    queued[q] = 1;
                    next.push_back(q);
                }
            });
        }
        ring.swap(next);
    }
}

// Hands the pixels of every region's parts narrower than 2 x radius to the regions around
// them: a pixel stays when it lies within radius of a pixel at least radius deep in its
// region (an opening by a disc).
void DissolveThinParts(IndexedImage& image, double radius, const ColourDistances& distance,
                       Workers workers) {
    const int w = image.width, h = image.height;
    std::vector<int> labels;
    const int count = LabelRegions(image, labels);
    const std::vector<float> d2 =
        SquaredDistanceToFeatures(EdgePixels(labels, w, h, workers), w, h, workers);
    // Deep pixels: as wide as 2 x radius around them (2 d + 1 >= 2 radius).
    const double deepFrom = std::max(0.0, radius - 0.5);
    const auto deep = [&](size_t i) { return d2[i] >= deepFrom * deepFrom; };
    std::vector<int> owner(labels.size(), -1);
    const int reach = static_cast<int>(std::floor(radius));
    const double r2 = radius * radius;
    // The disc of radius around a pixel, row by row: how far it reaches left and right.
    std::vector<int> span(static_cast<size_t>(2 * reach + 1));
    for (int dy = -reach; dy <= reach; ++dy) {
        int half = 0;
        while (half + 1 <= reach && (half + 1) * (half + 1) + dy * dy <= r2) ++half;
        span[static_cast<size_t>(dy + reach)] = half;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (!deep(i)) continue;
            owner[i] = labels[i];
            // Only deep pixels on the rim of the deep area reach pixels that are not deep.
            const bool rim = x == 0 || y == 0 || x + 1 == w || y + 1 == h || !deep(i - 1) ||
                             !deep(i + 1) || !deep(i - static_cast<size_t>(w)) ||
                             !deep(i + static_cast<size_t>(w));
            if (!rim) continue;
            for (int dy = std::max(-reach, -y); dy <= std::min(reach, h - 1 - y); ++dy) {
                const int half = span[static_cast<size_t>(dy + reach)];
                const size_t line = static_cast<size_t>(y + dy) * static_cast<size_t>(w);
                const int u1 = std::min(w - 1, x + half);
                for (int u = std::max(0, x - half); u <= u1; ++u) {
                    const size_t q = line + static_cast<size_t>(u);
                    if (labels[q] == labels[i]) owner[q] = labels[q];
                }
            }
        }
    }
    // A region without a deep pixel is left whole: the other rules decide about it.
    std::vector<bool> hasDeep(static_cast<size_t>(count), false);
    for (size_t i = 0; i < owner.size(); ++i)
        if (owner[i] >= 0) hasDeep[static_cast<size_t>(labels[i])] = true;
    for (size_t i = 0; i < owner.size(); ++i)
        if (!hasDeep[static_cast<size_t>(labels[i])]) owner[i] = labels[i];
    GrowInto(image, std::move(owner), distance, workers);
}

// Rounds of dissolving before every region still failing goes at once.
constexpr int kDissolveRounds = 6;

enum class Failing : std::uint8_t { kNo, kSmall, kSliver, kCramped };

}  // namespace

DissolveStats DissolveSmallRegions(IndexedImage& image, const DissolveOptions& options) {
    DissolveStats stats;
    auto cancelled = [&] {
        stats.cancelled = options.cancel && options.cancel->load(std::memory_order_relaxed);
        return stats.cancelled;
    };
    const int w = image.width, h = image.height;
    const ColourDistances distance(image.palette);
    const Workers workers = options.workers;
    if (options.thinParts > 0) DissolveThinParts(image, options.thinParts / 2, distance, workers);
    std::vector<int> labels;
    for (int round = 0;; ++round) {
        if (cancelled()) return stats;
        const int count = LabelRegions(image, labels);
        if (round == 0) stats.regionsBefore = count;
        stats.regionsAfter = count;
        if (count <= 1) return stats;

        const auto n = static_cast<size_t>(count);
        std::vector<std::int64_t> size(n, 0);
        std::vector<std::int16_t> regionColour(n);
        for (size_t i = 0; i < labels.size(); ++i) {
            ++size[static_cast<size_t>(labels[i])];
            regionColour[static_cast<size_t>(labels[i])] = image.index[i];
        }
        // A region that holds a square is at least as wide as the square, so the room rule,
        // when it asks for more, settles the width of every coloured region.
        const bool anyTransparent = std::any_of(regionColour.begin(), regionColour.end(),
                                                [](std::int16_t c) { return c < 0; });
        const bool widthsNeeded =
            options.minWidth > 0 && (options.labelRoom < options.minWidth || anyTransparent);
        const std::vector<float> widths =
            widthsNeeded ? RegionWidths(labels, count, w, h, workers) : std::vector<float>();
        if (cancelled()) return stats;
        const std::vector<bool> roomy =
            options.labelRoom > 0
                ? RegionsHoldingSquare(labels, count, w, h, options.labelRoom, workers)
                : std::vector<bool>();
        if (cancelled()) return stats;
        std::vector<Failing> failing(n, Failing::kNo);
        bool any = false;
        for (size_t r = 0; r < n; ++r) {
            if (size[r] < options.minRegion)
                failing[r] = Failing::kSmall;
            else if (!widths.empty() && widths[r] < options.minWidth &&
                     (regionColour[r] < 0 || options.labelRoom < options.minWidth))
                failing[r] = Failing::kSliver;
            else if (!roomy.empty() && !roomy[r] && regionColour[r] >= 0)
                failing[r] = Failing::kCramped;
            any = any || failing[r] != Failing::kNo;
        }
        if (!any) return stats;

        // Smallest first: a region goes this round unless a smaller failing region touches
        // it, which may yet make it large enough. In the last round every failing one goes.
        std::vector<bool> stays(n, true);
        std::vector<bool> waits(n, false);
        if (round + 1 < kDissolveRounds) {
            auto compare = [&](int a, int b) {
                const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
                if (failing[ua] == Failing::kNo || failing[ub] == Failing::kNo) return;
                const bool aSmaller = size[ua] < size[ub] || (size[ua] == size[ub] && a < b);
                waits[aSmaller ? ub : ua] = true;
            };
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const size_t i =
                        static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                    if (x + 1 < w && labels[i + 1] != labels[i]) compare(labels[i], labels[i + 1]);
                    if (y + 1 < h && labels[i + static_cast<size_t>(w)] != labels[i])
                        compare(labels[i], labels[i + static_cast<size_t>(w)]);
                }
            }
        }
        bool anyStays = false, anyWaits = false;
        for (size_t r = 0; r < n; ++r) {
            anyWaits = anyWaits || (failing[r] != Failing::kNo && waits[r]);
            if (failing[r] == Failing::kNo || waits[r]) {
                anyStays = true;
                continue;
            }
            stays[r] = false;
            stats.small += failing[r] == Failing::kSmall ? 1 : 0;
            stats.slivers += failing[r] == Failing::kSliver ? 1 : 0;
            stats.cramped += failing[r] == Failing::kCramped ? 1 : 0;
        }
        if (!anyStays) {
            const auto largest = std::max_element(size.begin(), size.end()) - size.begin();
            stays[static_cast<size_t>(largest)] = true;
        }
        std::vector<int> owner(labels.size(), -1);
        for (size_t i = 0; i < labels.size(); ++i)
            if (stays[static_cast<size_t>(labels[i])]) owner[i] = labels[i];
        GrowInto(image, std::move(owner), distance, workers);
        // The regions that stayed only grew, so none of them fails now: with none waiting,
        // this was the last round.
        if (!anyStays || !anyWaits) {
            stats.regionsAfter = LabelRegions(image, labels);
            return stats;
        }
    }
}

}  // namespace content
