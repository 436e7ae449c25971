#include "content/Regions.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>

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

namespace {

struct Region {
    std::int64_t size = 0;
    std::int16_t colour = 0;
    bool alive = true;
    std::unordered_map<int, int> borders;  // neighbour region -> shared border length
};

class Absorber {
  public:
    Absorber(const IndexedImage& image, int regionCount, const std::vector<int>& labels)
        : regions_(static_cast<size_t>(regionCount)), parent_(static_cast<size_t>(regionCount)) {
        for (const eng::Color32& c : image.palette) lab_.push_back(ToOkLab(c));
        for (size_t i = 0; i < parent_.size(); ++i) parent_[i] = static_cast<int>(i);
        const int w = image.width, h = image.height;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t i =
                    static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                Region& r = regions_[static_cast<size_t>(labels[i])];
                ++r.size;
                r.colour = image.index[i];
                if (x + 1 < w && labels[i + 1] != labels[i]) AddBorder(labels[i], labels[i + 1]);
                if (y + 1 < h && labels[i + static_cast<size_t>(w)] != labels[i]) {
                    AddBorder(labels[i], labels[i + static_cast<size_t>(w)]);
                }
            }
        }
    }

    void Run(std::int64_t minRegion) {
        using Entry = std::pair<std::int64_t, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        for (size_t i = 0; i < regions_.size(); ++i) {
            if (regions_[i].size < minRegion) queue.emplace(regions_[i].size, static_cast<int>(i));
        }
        while (!queue.empty()) {
            const auto [size, id] = queue.top();
            queue.pop();
            Region& r = regions_[static_cast<size_t>(id)];
            if (!r.alive || r.size != size || r.size >= minRegion) continue;
            const int into = BestNeighbour(id);
            if (into < 0) continue;
            MergeWithCascade(id, into);
            const Region& target = regions_[static_cast<size_t>(into)];
            if (target.size < minRegion) queue.emplace(target.size, into);
        }
    }

    int Find(int id) {
        while (parent_[static_cast<size_t>(id)] != id) {
            parent_[static_cast<size_t>(id)] =
                parent_[static_cast<size_t>(parent_[static_cast<size_t>(id)])];
            id = parent_[static_cast<size_t>(id)];
        }
        return id;
    }
    std::int16_t ColourOf(int id) { return regions_[static_cast<size_t>(Find(id))].colour; }
    int AliveCount() const {
        return static_cast<int>(std::count_if(regions_.begin(), regions_.end(),
                                              [](const Region& r) { return r.alive; }));
    }

  private:
    void AddBorder(int a, int b) {
        ++regions_[static_cast<size_t>(a)].borders[b];
        ++regions_[static_cast<size_t>(b)].borders[a];
    }

    float ColourDistance(std::int16_t a, std::int16_t b) const {
        if (a < 0 || b < 0) return a == b ? 0.0f : std::numeric_limits<float>::max();
        return DistanceSquared(lab_[static_cast<size_t>(a)], lab_[static_cast<size_t>(b)]);
    }

    int BestNeighbour(int id) const {
        const Region& r = regions_[static_cast<size_t>(id)];
        int best = -1, bestBorder = 0;
        float bestDistance = 0;
        for (const auto& [n, border] : r.borders) {
            const float d = ColourDistance(r.colour, regions_[static_cast<size_t>(n)].colour);
            const bool better =
                border > bestBorder ||
                (border == bestBorder && (d < bestDistance || (d == bestDistance && n < best)));
            if (best < 0 || better) {
                best = n;
                bestBorder = border;
                bestDistance = d;
            }
        }
        return best;
    }

    // Merges `from` into `into`, then every neighbour of `from` that has into's colour,
    // since they now touch one region of their own colour.
    void MergeWithCascade(int from, int into) {
        std::vector<int> work{from};
        const std::int16_t colour = regions_[static_cast<size_t>(into)].colour;
        while (!work.empty()) {
            const int r = work.back();
            work.pop_back();
            if (!regions_[static_cast<size_t>(r)].alive || r == into) continue;
            for (const auto& [n, border] : regions_[static_cast<size_t>(r)].borders) {
                if (n != into && regions_[static_cast<size_t>(n)].colour == colour)
                    work.push_back(n);
            }
            Merge(r, into);
        }
    }

    void Merge(int from, int into) {
        Region& f = regions_[static_cast<size_t>(from)];
        Region& t = regions_[static_cast<size_t>(into)];
        for (const auto& [n, border] : f.borders) {
            Region& nr = regions_[static_cast<size_t>(n)];
            nr.borders.erase(from);
            if (n == into) continue;
            t.borders[n] += border;
            nr.borders[into] += border;
        }
        t.size += f.size;
        f.borders.clear();
        f.alive = false;
        f.size = 0;
        parent_[static_cast<size_t>(from)] = into;
    }

    std::vector<Region> regions_;
    std::vector<int> parent_;
    std::vector<Lab> lab_;
};

}  // namespace

AbsorbStats AbsorbSmallRegions(IndexedImage& image, int minRegion) {
    AbsorbStats stats;
    std::vector<int> labels;
    const int count = LabelRegions(image, labels);
    stats.regionsBefore = count;
    stats.regionsAfter = count;
    if (minRegion <= 1 || count <= 1) return stats;
    Absorber absorber(image, count, labels);
    absorber.Run(minRegion);
    std::vector<std::int16_t> colourOf(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) colourOf[static_cast<size_t>(i)] = absorber.ColourOf(i);
    for (size_t i = 0; i < labels.size(); ++i)
        image.index[i] = colourOf[static_cast<size_t>(labels[i])];
    stats.regionsAfter = absorber.AliveCount();
    return stats;
}

}  // namespace content
