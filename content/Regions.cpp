#include "content/Regions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "content/DistanceField.h"
#include "content/OkLab.h"

namespace content {

int LabelRegions(const IndexedImage& image, std::vector<int>& labels) {
    const int w = image.width, h = image.height;
    labels.assign(image.PixelCount(), -1);
    std::vector<int> stack;
    int count = 0;
    for (size_t start = 0; start < labels.size(); ++start) {
        if (labels[start] >= 0) continue;
        const std::int16_t colour = image.index[start];
        labels[start] = count;
        stack.push_back(static_cast<int>(start));
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % w, y = p / w;
            auto visit = [&](int q) {
                const auto u = static_cast<size_t>(q);
                if (labels[u] < 0 && image.index[u] == colour) {
                    labels[u] = count;
                    stack.push_back(q);
                }
            };
            if (x > 0) visit(p - 1);
            if (x + 1 < w) visit(p + 1);
            if (y > 0) visit(p - w);
            if (y + 1 < h) visit(p + w);
        }
        ++count;
    }
    return count;
}

std::vector<float> RegionWidths(const std::vector<int>& labels, int count, int width, int height) {
    // Edge pixels: on the picture's edge, or with a 4-neighbour of another region.
    std::vector<std::uint8_t> edge(labels.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            const int l = labels[i];
            edge[i] = x == 0 || y == 0 || x + 1 == width || y + 1 == height || labels[i - 1] != l ||
                      labels[i + 1] != l || labels[i - static_cast<size_t>(width)] != l ||
                      labels[i + static_cast<size_t>(width)] != l;
        }
    }
    const std::vector<float> d2 = SquaredDistanceToFeatures(edge, width, height);
    std::vector<float> deepest(static_cast<size_t>(count), 0.0f);
    for (size_t i = 0; i < labels.size(); ++i) {
        float& m = deepest[static_cast<size_t>(labels[i])];
        m = std::max(m, d2[i]);
    }
    for (float& m : deepest) m = 2 * std::sqrt(m) + 1;
    return deepest;
}

std::vector<bool> RegionsHoldingSquare(const std::vector<int>& labels, int count, int width,
                                       int height, double side) {
    // The square centred on a pixel centre spans that pixel and k more on every side.
    const int k = std::max(0, static_cast<int>(std::ceil(side / 2 - 0.5)));
    const auto w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    // Along each row: the pixel has k more of its region on its left and on its right.
    std::vector<std::uint8_t> row(labels.size(), 0);
    std::vector<int> left(w);
    for (size_t y = 0; y < h; ++y) {
        const int* line = &labels[y * w];
        for (size_t x = 0; x < w; ++x)
            left[x] = x > 0 && line[x - 1] == line[x] ? left[x - 1] + 1 : 0;
        int right = 0;
        for (size_t x = w; x-- > 0;) {
            right = x + 1 < w && line[x + 1] == line[x] ? right + 1 : 0;
            row[y * w + x] = left[x] >= k && right >= k;
        }
    }
    // Down each column: k more such pixels of the region above and below.
    std::vector<bool> holds(static_cast<size_t>(count), false);
    std::vector<int> up(h);
    for (size_t x = 0; x < w; ++x) {
        for (size_t y = 0; y < h; ++y) {
            const size_t i = y * w + x;
            up[y] = !row[i]                                             ? -1
                    : y > 0 && row[i - w] && labels[i - w] == labels[i] ? up[y - 1] + 1
                                                                        : 0;
        }
        int down = -1;
        for (size_t y = h; y-- > 0;) {
            const size_t i = y * w + x;
            down = !row[i]                                                 ? -1
                   : y + 1 < h && row[i + w] && labels[i + w] == labels[i] ? down + 1
                                                                           : 0;
            if (up[y] >= k && down >= k) holds[static_cast<size_t>(labels[i])] = true;
        }
    }
    return holds;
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
void GrowInto(IndexedImage& image, std::vector<int> owner, const ColourDistances& distance) {
    const int w = image.width, h = image.height;
    const std::vector<std::int16_t> colour = image.index;  // the pixels' own colours
    auto neighbours = [w, h](size_t i, auto&& visit) {
        const int x = static_cast<int>(i % static_cast<size_t>(w));
        const int y = static_cast<int>(i / static_cast<size_t>(w));
        if (x > 0) visit(i - 1);
        if (x + 1 < w) visit(i + 1);
        if (y > 0) visit(i - static_cast<size_t>(w));
        if (y + 1 < h) visit(i + static_cast<size_t>(w));
    };
    std::vector<size_t> ring;
    std::vector<std::uint8_t> queued(owner.size(), 0);
    for (size_t i = 0; i < owner.size(); ++i) {
        if (owner[i] >= 0) continue;
        bool reached = false;
        neighbours(i, [&](size_t q) { reached = reached || owner[q] >= 0; });
        if (reached) {
            ring.push_back(i);
            queued[i] = 1;
        }
    }
    std::vector<std::pair<size_t, size_t>> chosen;  // pixel, the neighbour it follows
    std::vector<size_t> next;
    while (!ring.empty()) {
        chosen.clear();
        for (const size_t i : ring) {
            size_t best = i;
            float bestDistance = 0;
            neighbours(i, [&](size_t q) {
                if (owner[q] < 0) return;
                const float d = distance(colour[i], image.index[q]);
                if (best == i || d < bestDistance ||
                    (d == bestDistance && owner[q] < owner[best])) {
                    best = q;
                    bestDistance = d;
                }
            });
            chosen.emplace_back(i, best);
        }
        next.clear();
        for (const auto& [i, from] : chosen) {
            owner[i] = owner[from];
            image.index[i] = image.index[from];
        }
        for (const auto& [i, from] : chosen) {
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
void DissolveThinParts(IndexedImage& image, double radius, const ColourDistances& distance) {
    const int w = image.width, h = image.height;
    std::vector<int> labels;
    const int count = LabelRegions(image, labels);
    std::vector<std::uint8_t> edge(labels.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            const int l = labels[i];
            edge[i] = x == 0 || y == 0 || x + 1 == w || y + 1 == h || labels[i - 1] != l ||
                      labels[i + 1] != l || labels[i - static_cast<size_t>(w)] != l ||
                      labels[i + static_cast<size_t>(w)] != l;
        }
    }
    const std::vector<float> d2 = SquaredDistanceToFeatures(edge, w, h);
    // Deep pixels: as wide as 2 x radius around them (2 d + 1 >= 2 radius).
    const double deepFrom = std::max(0.0, radius - 0.5);
    const auto deep = [&](size_t i) { return d2[i] >= deepFrom * deepFrom; };
    std::vector<int> owner(labels.size(), -1);
    const int reach = static_cast<int>(std::floor(radius));
    const double r2 = radius * radius;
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
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= w || v >= h || dx * dx + dy * dy > r2) continue;
                    const size_t q =
                        static_cast<size_t>(v) * static_cast<size_t>(w) + static_cast<size_t>(u);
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
    GrowInto(image, std::move(owner), distance);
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
    if (options.thinParts > 0) DissolveThinParts(image, options.thinParts / 2, distance);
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
            widthsNeeded ? RegionWidths(labels, count, w, h) : std::vector<float>();
        if (cancelled()) return stats;
        const std::vector<bool> roomy =
            options.labelRoom > 0 ? RegionsHoldingSquare(labels, count, w, h, options.labelRoom)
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
        GrowInto(image, std::move(owner), distance);
        // The regions that stayed only grew, so none of them fails now: with none waiting,
        // this was the last round.
        if (!anyStays || !anyWaits) {
            stats.regionsAfter = LabelRegions(image, labels);
            return stats;
        }
    }
}

}  // namespace content
