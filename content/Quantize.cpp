#include "content/Quantize.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

#include "content/OkLab.h"

namespace content {
namespace {

constexpr std::uint32_t kNoKey = 0xFFFFFFFFu;   // a transparent pixel
constexpr std::int16_t kUnassigned = -2;        // a pixel still to be given a colour
constexpr std::int64_t kMinInteriorPixels = 4;  // a colour with fewer is an edge blend
constexpr size_t kMaxFlatColours = 256;         // more distinct flat colours: a photo
constexpr double kFlatCoverage = 0.85;          // share of pixels the flat colours must cover

std::uint32_t KeyOf(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
}
eng::Color32 ColourOf(std::uint32_t key) {
    return {static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
            static_cast<std::uint8_t>(key), 255};
}

// Palette index of the colour nearest to lab.
std::int16_t Nearest(const std::vector<Lab>& palette, const Lab& lab) {
    std::int16_t best = 0;
    float bestD = std::numeric_limits<float>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const float d = DistanceSquared(palette[i], lab);
        if (d < bestD) {
            bestD = d;
            best = static_cast<std::int16_t>(i);
        }
    }
    return best;
}

struct ColourStat {
    std::int64_t count = 0;
    std::int64_t interior = 0;  // pixels whose four neighbours share the exact colour
};

// A group of exact colours merged into one palette entry.
struct Group {
    Lab mean;
    double weight = 0;
    std::uint32_t representative = 0;  // the most frequent exact colour of the group
    double repWeight = 0;
};

// Merges the closest groups (Ward's criterion: the increase in squared error) until at most
// maxColors remain.
void MergeGroups(std::vector<Group>& groups, std::vector<int>& groupOfCandidate, int maxColors) {
    std::vector<int> alias(groups.size());
    for (size_t i = 0; i < alias.size(); ++i) alias[i] = static_cast<int>(i);
    std::vector<bool> alive(groups.size(), true);
    size_t count = groups.size();
    while (count > static_cast<size_t>(maxColors)) {
        double best = std::numeric_limits<double>::max();
        size_t bi = 0, bj = 0;
        for (size_t i = 0; i < groups.size(); ++i) {
            if (!alive[i]) continue;
            for (size_t j = i + 1; j < groups.size(); ++j) {
                if (!alive[j]) continue;
                const double wi = groups[i].weight, wj = groups[j].weight;
                const double cost =
                    wi * wj / (wi + wj) * DistanceSquared(groups[i].mean, groups[j].mean);
                if (cost < best) {
                    best = cost;
                    bi = i;
                    bj = j;
                }
            }
        }
        Group& a = groups[bi];
        const Group& b = groups[bj];
        const double w = a.weight + b.weight;
        a.mean = {static_cast<float>((a.mean.L * a.weight + b.mean.L * b.weight) / w),
                  static_cast<float>((a.mean.a * a.weight + b.mean.a * b.weight) / w),
                  static_cast<float>((a.mean.b * a.weight + b.mean.b * b.weight) / w)};
        if (b.repWeight > a.repWeight) {
            a.representative = b.representative;
            a.repWeight = b.repWeight;
        }
        a.weight = w;
        alive[bj] = false;
        alias[bj] = static_cast<int>(bi);
        --count;
    }
    // Compact the surviving groups and point every candidate at its final group.
    std::vector<int> compact(groups.size(), -1);
    std::vector<Group> kept;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (alive[i]) {
            compact[i] = static_cast<int>(kept.size());
            kept.push_back(groups[i]);
        }
    }
    for (int& g : groupOfCandidate) {
        int r = g;
        while (alias[static_cast<size_t>(r)] != r) r = alias[static_cast<size_t>(r)];
        g = compact[static_cast<size_t>(r)];
    }
    groups = std::move(kept);
}

// Gives every unassigned opaque pixel the colour of an assigned neighbour (8-neighbourhood),
// the one nearest to its own colour, one ring of pixels at a time: anti-aliased edge pixels
// thus join the flat areas beside them.
void FoldEdgePixels(const eng::Image& image, const std::vector<Lab>& paletteLab,
                    std::vector<std::int16_t>& index) {
    const int w = image.width, h = image.height;
    std::vector<std::uint8_t> queued(index.size(), 0);
    std::vector<int> frontier;
    auto hasAssignedNeighbour = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx | dy) == 0 || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                if (index[static_cast<size_t>(ny * w + nx)] >= 0) return true;
            }
        }
        return false;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int p = y * w + x;
            if (index[static_cast<size_t>(p)] == kUnassigned && hasAssignedNeighbour(x, y)) {
                frontier.push_back(p);
                queued[static_cast<size_t>(p)] = 1;
            }
        }
    }
    std::vector<std::int16_t> choice;
    std::vector<int> next;
    while (!frontier.empty()) {
        choice.assign(frontier.size(), kUnassigned);
        for (size_t i = 0; i < frontier.size(); ++i) {
            const int p = frontier[i];
            const int x = p % w, y = p / w;
            const Lab lab = ToOkLab(image.rgba[static_cast<size_t>(p) * 4],
                                    image.rgba[static_cast<size_t>(p) * 4 + 1],
                                    image.rgba[static_cast<size_t>(p) * 4 + 2]);
            float bestD = std::numeric_limits<float>::max();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if ((dx | dy) == 0 || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::int16_t c = index[static_cast<size_t>(ny * w + nx)];
                    if (c < 0) continue;
                    const float d = DistanceSquared(paletteLab[static_cast<size_t>(c)], lab);
                    if (d < bestD) {
                        bestD = d;
                        choice[i] = c;
                    }
                }
            }
        }
        next.clear();
        for (size_t i = 0; i < frontier.size(); ++i) {
            index[static_cast<size_t>(frontier[i])] = choice[i];
        }
        for (const int p : frontier) {
            const int x = p % w, y = p / w;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const auto q = static_cast<size_t>(ny * w + nx);
                    if (index[q] == kUnassigned && !queued[q]) {
                        queued[q] = 1;
                        next.push_back(static_cast<int>(q));
                    }
                }
            }
        }
        frontier.swap(next);
    }
}

// The flat-art path; false when the image is not flat art.
bool QuantizeFlat(const eng::Image& image, int maxColors, IndexedImage& out) {
    const int w = image.width, h = image.height;
    const size_t n = out.PixelCount();
    std::vector<std::uint32_t> keys(n);
    std::int64_t opaque = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        keys[i] = p[3] >= kOpaqueAlpha ? KeyOf(p) : kNoKey;
        if (keys[i] != kNoKey) ++opaque;
    }
    if (opaque == 0) return false;

    std::unordered_map<std::uint32_t, ColourStat> stats;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            const std::uint32_t k = keys[i];
            if (k == kNoKey) continue;
            ColourStat& s = stats[k];
            ++s.count;
            const bool solid = image.rgba[i * 4 + 3] == 255;
            if (solid && (x == 0 || keys[i - 1] == k) && (x + 1 == w || keys[i + 1] == k) &&
                (y == 0 || keys[i - static_cast<size_t>(w)] == k) &&
                (y + 1 == h || keys[i + static_cast<size_t>(w)] == k)) {
                ++s.interior;
            }
        }
        if (stats.size() > 64 * kMaxFlatColours && y > h / 8) return false;  // clearly a photo
    }

    std::vector<std::pair<std::uint32_t, ColourStat>> candidates;
    std::int64_t covered = 0;
    for (const auto& [key, s] : stats) {
        if (s.interior >= kMinInteriorPixels) {
            candidates.emplace_back(key, s);
            covered += s.count;
        }
    }
    if (candidates.empty() || candidates.size() > kMaxFlatColours ||
        static_cast<double>(covered) < kFlatCoverage * static_cast<double>(opaque)) {
        return false;
    }
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count
                                                : a.first < b.first;
    });

    std::vector<Group> groups;
    std::vector<int> groupOfCandidate;
    for (const auto& [key, s] : candidates) {
        groupOfCandidate.push_back(static_cast<int>(groups.size()));
        groups.push_back({ToOkLab(ColourOf(key)), static_cast<double>(s.count), key,
                          static_cast<double>(s.count)});
    }
    MergeGroups(groups, groupOfCandidate, maxColors);

    std::unordered_map<std::uint32_t, std::int16_t> groupOfKey;
    for (size_t i = 0; i < candidates.size(); ++i) {
        groupOfKey[candidates[i].first] = static_cast<std::int16_t>(groupOfCandidate[i]);
    }
    std::vector<Lab> paletteLab;
    for (const Group& g : groups) {
        out.palette.push_back(ColourOf(g.representative));
        paletteLab.push_back(ToOkLab(ColourOf(g.representative)));
    }

    out.index.assign(n, kUnassigned);
    for (size_t i = 0; i < n; ++i) {
        if (keys[i] == kNoKey) {
            out.index[i] = kTransparent;
        } else if (auto it = groupOfKey.find(keys[i]); it != groupOfKey.end()) {
            out.index[i] = it->second;
        }
    }
    FoldEdgePixels(image, paletteLab, out.index);
    // Pixels cut off from every flat area (islands of blends among transparency).
    for (size_t i = 0; i < n; ++i) {
        if (out.index[i] == kUnassigned) {
            out.index[i] = Nearest(paletteLab, ToOkLab(image.rgba[i * 4], image.rgba[i * 4 + 1],
                                                       image.rgba[i * 4 + 2]));
        }
    }
    return true;
}

// Replaces each opaque pixel's index by the most frequent one among its opaque 3 x 3
// neighbours when that one is held by at least five of them.
void MajorityFilter(IndexedImage& img) {
    const int w = img.width, h = img.height;
    const int colours = static_cast<int>(img.palette.size());
    std::vector<std::int16_t> src = img.index;
    std::vector<int> votes(static_cast<size_t>(colours), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (src[i] < 0) continue;
            std::array<std::int16_t, 9> seen{};
            int seenCount = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::int16_t c = src[static_cast<size_t>(ny * w + nx)];
                    if (c < 0) continue;
                    if (votes[static_cast<size_t>(c)]++ == 0)
                        seen[static_cast<size_t>(seenCount++)] = c;
                }
            }
            std::int16_t best = src[i];
            int bestVotes = 0;
            for (int s = 0; s < seenCount; ++s) {
                const std::int16_t c = seen[static_cast<size_t>(s)];
                if (votes[static_cast<size_t>(c)] > bestVotes) {
                    bestVotes = votes[static_cast<size_t>(c)];
                    best = c;
                }
            }
            if (bestVotes >= 5) img.index[i] = best;
            for (int s = 0; s < seenCount; ++s)
                votes[static_cast<size_t>(seen[static_cast<size_t>(s)])] = 0;
        }
    }
}

// A separable box blur of the colour channels (alpha kept), radius r, edges clamped.
eng::Image BoxBlur(const eng::Image& src, int r) {
    const int w = src.width, h = src.height;
    eng::Image tmp = src, dst = src;
    const int span = 2 * r + 1;
    auto pass = [&](const eng::Image& in, eng::Image& out, bool horizontal) {
        const int lines = horizontal ? h : w, length = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) {
                const int c = std::clamp(i, 0, length - 1);
                const int x = horizontal ? c : line, y = horizontal ? line : c;
                return &in.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) +
                                 static_cast<size_t>(x)) *
                                4];
            };
            int sum[3] = {0, 0, 0};
            for (int i = -r; i <= r; ++i) {
                for (int k = 0; k < 3; ++k) sum[k] += at(i)[k];
            }
            for (int i = 0; i < length; ++i) {
                const int x = horizontal ? i : line, y = horizontal ? line : i;
                std::uint8_t* o = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) +
                                             static_cast<size_t>(x)) *
                                            4];
                for (int k = 0; k < 3; ++k) {
                    o[k] = static_cast<std::uint8_t>((sum[k] + span / 2) / span);
                    sum[k] += at(i + r + 1)[k] - at(i - r)[k];
                }
            }
        }
    };
    pass(src, tmp, true);
    pass(tmp, dst, false);
    return dst;
}

// The photo path: the image smoothed (grain and texture would otherwise fray every region
// boundary), then k-means in OKLab over a 15-bit colour histogram.
void QuantizePhoto(const eng::Image& original, int maxColors, IndexedImage& out) {
    const eng::Image image = BoxBlur(BoxBlur(original, 2), 2);
    const size_t n = out.PixelCount();
    constexpr size_t kBins = 1 << 15;
    struct Bin {
        std::int64_t count = 0;
        std::int64_t r = 0, g = 0, b = 0;
    };
    std::vector<Bin> bins(kBins);
    std::vector<std::uint16_t> binOfPixel(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        if (p[3] < kOpaqueAlpha) continue;
        const auto bin =
            static_cast<std::uint16_t>(((p[0] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[2] >> 3));
        binOfPixel[i] = bin;
        Bin& b = bins[bin];
        ++b.count;
        b.r += p[0];
        b.g += p[1];
        b.b += p[2];
    }
    struct Sample {
        Lab lab;
        double weight = 0;
        std::uint16_t bin = 0;
    };
    std::vector<Sample> samples;
    for (size_t i = 0; i < kBins; ++i) {
        const Bin& b = bins[i];
        if (b.count == 0) continue;
        const auto mean = [&](std::int64_t s) {
            return static_cast<std::uint8_t>((s + b.count / 2) / b.count);
        };
        samples.push_back({ToOkLab(mean(b.r), mean(b.g), mean(b.b)), static_cast<double>(b.count),
                           static_cast<std::uint16_t>(i)});
    }
    if (samples.empty()) return;
    const size_t k = std::min(static_cast<size_t>(maxColors), samples.size());

    // Deterministic k-means++ seeding: the heaviest colour first, then each time the colour
    // with the largest weight x squared distance to the centres so far.
    std::vector<Lab> centres;
    std::vector<double> nearestD(samples.size(), std::numeric_limits<double>::max());
    size_t first = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].weight > samples[first].weight) first = i;
    }
    centres.push_back(samples[first].lab);
    while (centres.size() < k) {
        size_t pick = 0;
        double pickScore = -1;
        for (size_t i = 0; i < samples.size(); ++i) {
            nearestD[i] = std::min(
                nearestD[i], static_cast<double>(DistanceSquared(samples[i].lab, centres.back())));
            const double score = samples[i].weight * nearestD[i];
            if (score > pickScore) {
                pickScore = score;
                pick = i;
            }
        }
        if (pickScore <= 0) break;
        centres.push_back(samples[pick].lab);
    }

    std::vector<std::int16_t> cluster(samples.size(), 0);
    for (int iteration = 0; iteration < 40; ++iteration) {
        bool changed = false;
        for (size_t i = 0; i < samples.size(); ++i) {
            const std::int16_t c = Nearest(centres, samples[i].lab);
            if (c != cluster[i]) changed = true;
            cluster[i] = c;
        }
        std::vector<double> sL(centres.size(), 0), sa(centres.size(), 0), sb(centres.size(), 0),
            sw(centres.size(), 0);
        for (size_t i = 0; i < samples.size(); ++i) {
            const auto c = static_cast<size_t>(cluster[i]);
            sL[c] += samples[i].lab.L * samples[i].weight;
            sa[c] += samples[i].lab.a * samples[i].weight;
            sb[c] += samples[i].lab.b * samples[i].weight;
            sw[c] += samples[i].weight;
        }
        for (size_t c = 0; c < centres.size(); ++c) {
            if (sw[c] > 0) {
                centres[c] = {static_cast<float>(sL[c] / sw[c]), static_cast<float>(sa[c] / sw[c]),
                              static_cast<float>(sb[c] / sw[c])};
            }
        }
        if (!changed && iteration > 0) break;
    }

    // Drop clusters that ended up empty and map histogram bins to palette entries.
    std::vector<double> used(centres.size(), 0);
    for (size_t i = 0; i < samples.size(); ++i)
        used[static_cast<size_t>(cluster[i])] += samples[i].weight;
    std::vector<std::int16_t> compact(centres.size(), -1);
    for (size_t c = 0; c < centres.size(); ++c) {
        if (used[c] > 0) {
            compact[c] = static_cast<std::int16_t>(out.palette.size());
            out.palette.push_back(FromOkLab(centres[c]));
        }
    }
    std::vector<std::int16_t> paletteOfBin(kBins, 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        paletteOfBin[samples[i].bin] = compact[static_cast<size_t>(cluster[i])];
    }
    out.index.assign(n, kTransparent);
    for (size_t i = 0; i < n; ++i) {
        if (image.rgba[i * 4 + 3] >= kOpaqueAlpha) out.index[i] = paletteOfBin[binOfPixel[i]];
    }
    MajorityFilter(out);
    MajorityFilter(out);
}

}  // namespace

QuantizeResult Quantize(const eng::Image& image, int maxColors) {
    QuantizeResult result;
    IndexedImage& out = result.indexed;
    out.width = image.width;
    out.height = image.height;
    maxColors = std::max(1, maxColors);
    if (image.Empty()) return result;
    if (QuantizeFlat(image, maxColors, out)) {
        result.flat = true;
        return result;
    }
    out.palette.clear();
    out.index.clear();
    QuantizePhoto(image, maxColors, out);
    if (out.index.empty()) out.index.assign(out.PixelCount(), kTransparent);
    return result;
}

}  // namespace content
