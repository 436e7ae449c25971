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

DissolveStats DissolveSmallRegions(IndexedImage& image, const DissolveOptions& options) {
    DissolveStats stats;
    const int w = image.width, h = image.height;
    std::vector<int> labels;
    const int count = LabelRegions(image, labels);
    stats.regionsBefore = stats.regionsAfter = count;
    if (count <= 1) return stats;

    std::vector<std::int64_t> size(static_cast<size_t>(count), 0);
    for (const int l : labels) ++size[static_cast<size_t>(l)];
    const std::vector<float> widths =
        options.minWidth > 0 ? RegionWidths(labels, count, w, h) : std::vector<float>();
    std::vector<bool> stays(static_cast<size_t>(count), true);
    bool any = false, all = true;
    for (size_t r = 0; r < stays.size(); ++r) {
        if (size[r] < options.minRegion) {
            stays[r] = false;
            ++stats.small;
        } else if (!widths.empty() && widths[r] < options.minWidth) {
            stays[r] = false;
            ++stats.slivers;
        }
        any = any || stays[r];
        all = all && stays[r];
    }
    if (all) return stats;
    if (!any) {
        const auto largest = std::max_element(size.begin(), size.end()) - size.begin();
        stays[static_cast<size_t>(largest)] = true;
    }

    // Grow the regions that stay into the dissolved pixels one ring at a time. A pixel
    // reached from several regions in the same ring takes the one whose colour is nearest
    // its own; the choices of a ring are made before any of them is applied.
    const ColourDistances distance(image.palette);
    std::vector<std::int16_t> colour = image.index;  // the pixels' own colours
    std::vector<int> owner(labels.size(), -1);       // region a pixel ends in
    for (size_t i = 0; i < labels.size(); ++i)
        if (stays[static_cast<size_t>(labels[i])]) owner[i] = labels[i];
    auto neighbours = [w, h](size_t i, auto&& visit) {
        const int x = static_cast<int>(i % static_cast<size_t>(w));
        const int y = static_cast<int>(i / static_cast<size_t>(w));
        if (x > 0) visit(i - 1);
        if (x + 1 < w) visit(i + 1);
        if (y > 0) visit(i - static_cast<size_t>(w));
        if (y + 1 < h) visit(i + static_cast<size_t>(w));
    };
    std::vector<size_t> ring;
    std::vector<std::uint8_t> queued(labels.size(), 0);
    for (size_t i = 0; i < labels.size(); ++i) {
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
    stats.regionsAfter = LabelRegions(image, labels);
    return stats;
}

}  // namespace content
