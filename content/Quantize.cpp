/*
 * Reduces an image to a palette of at most maxColors colours and one palette index per pixel.
 * Quantize first tries QuantizeFlat, which counts exact colours, merges those that form solid
 * areas and folds the blends between them into their neighbours. When that answers kNotFlat,
 * QuantizePhoto smooths the image, clusters its colour histogram and cleans up the index map. Both
 * paths fill the same IndexedImage, whose size Quantize sets beforehand, and mark pixels without a
 * colour by negative indices. The cancel flag is polled along the way and ends up in the result's
 * cancelled field.
 */
#include "content/Quantize.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

#include <atomic>
#include <cmath>

#include "content/Kuwahara.h"
#include "content/LabImage.h"
#include "content/NarrowStrips.h"
#include "content/OkLab.h"
#include "content/ParallelFor.h"

namespace content {
namespace {

// KeyOf fills only the low 24 bits, so no colour, not even white at 0x00FFFFFF, equals this value.
constexpr std::uint32_t kNoKey = 0xFFFFFFFFu;   // a transparent pixel
constexpr std::int16_t kUnassigned = -2;        // a pixel still to be given a colour
constexpr std::int64_t kMinInteriorPixels = 4;  // a colour with fewer is an edge blend
constexpr size_t kMaxFlatColours = 256;         // more distinct flat colours: a photo
constexpr double kFlatCoverage = 0.85;          // share of pixels the flat colours must cover
constexpr size_t kChunkRows = 16;               // rows per chunk of the parallel passes
constexpr int kStripPasses = 3;                 // passes of the one-pixel strip clean-up
constexpr int kSmoothingPasses = 2;             // passes of the edge-preserving smoothing

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}
// Whether a parallel pass is to stop: cancelled now, or already stopping.
bool Stop(const std::atomic<bool>* cancel, std::atomic<bool>& stopped) {
    // The pass's own flag lets the caller tell, once the loop is over, a complete pass from one
    // whose chunks returned early; a cancel that arrives after the last check leaves the finished
    // pass valid.
    if (Cancelled(cancel)) stopped = true;
    return stopped.load(std::memory_order_relaxed);
}

// Packs red, green and blue as 0xRRGGBB, so (255, 128, 0) becomes 0xFF8000. ColourOf undoes it and
// sets alpha to 255, since alpha is not part of the key.
std::uint32_t KeyOf(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
}
eng::Color32 ColourOf(std::uint32_t key) {
    return {static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
            static_cast<std::uint8_t>(key), 255};
}

// Palette index of the colour nearest to lab.
std::int16_t Nearest(const std::vector<Lab>& palette, const Lab& lab) {
    // The strict comparison below leaves a tie with the lower index, a rule NearestCentre has to
    // reproduce. An empty palette would give 0.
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

// How often an exact colour occurs, and how much of that lies inside solid areas. The second
// number separates drawn colours from anti-aliasing blends, which can be frequent yet seldom have
// neighbours of exactly their own colour.
struct ColourStat {
    std::int64_t count = 0;
    std::int64_t interior = 0;  // pixels whose four neighbours share the exact colour
};

// A group of exact colours merged into one palette entry.
struct Group {
    // The mean only steers further merging. The palette gets the representative, so a flat image
    // keeps colours that really occur in it instead of averages.
    Lab mean;
    double weight = 0;
    std::uint32_t representative = 0;  // the most frequent exact colour of the group
    double repWeight = 0;
};

// Merges the closest groups (Ward's criterion: the increase in squared error) until at most
// maxColors remain.
void MergeGroups(std::vector<Group>& groups, std::vector<int>& groupOfCandidate, int maxColors) {
    // alias[i] is i while group i lives, and the group that absorbed it afterwards. A group is
    // always absorbed by one of lower index, so following the links ends at a survivor.
    std::vector<int> alias(groups.size());
    for (size_t i = 0; i < alias.size(); ++i) alias[i] = static_cast<int>(i);
    std::vector<bool> alive(groups.size(), true);
    size_t count = groups.size();
    // Each round compares all living pairs. QuantizeFlat passes in at most kMaxFlatColours groups,
    // which bounds a round at 256 * 255 / 2 = 32640 pairs.
    while (count > static_cast<size_t>(maxColors)) {
        double best = std::numeric_limits<double>::max();
        size_t bi = 0, bj = 0;
        for (size_t i = 0; i < groups.size(); ++i) {
            if (!alive[i]) continue;
            for (size_t j = i + 1; j < groups.size(); ++j) {
                if (!alive[j]) continue;
                const double wi = groups[i].weight, wj = groups[j].weight;
                // The weight factor makes small groups cheap to absorb: at equal distance, weights
                // 1000 and 10 give a factor of about 9.9, while 1000 and 1000 give 500, so a rare
                // shade goes before two large areas are joined.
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
        // Uses the old a.weight, so it has to come before the weight is updated. Lightness 0.5 at
        // weight 300 and 0.9 at weight 100 give 0.6.
        a.mean = {static_cast<float>((a.mean.L * a.weight + b.mean.L * b.weight) / w),
                  static_cast<float>((a.mean.a * a.weight + b.mean.a * b.weight) / w),
                  static_cast<float>((a.mean.b * a.weight + b.mean.b * b.weight) / w)};
        // This compares single colours, not group totals: a group of 60 + 50 pixels, represented
        // by the colour with 60, switches to the colour of an absorbed group with 80 pixels.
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
    // Follows chains such as 4 to 2 to 0, then renumbers without gaps: if only groups 0, 1 and 3
    // survive, they become 0, 1 and 2. The end of a chain is alive, so its compact entry is not
    // -1.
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
bool FoldEdgePixels(const eng::Image& image, const std::vector<Lab>& paletteLab,
                    std::vector<std::int16_t>& index, const std::atomic<bool>* cancel) {
    const int w = image.width, h = image.height;
    // Set when a pixel enters a ring and left set, so that no pixel is queued twice, even when
    // several pixels of the ring before it touch it.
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
    // The picks of one ring are held here until all of them are made. Written straight into index,
    // they would be seen by later pixels of the same ring, and the result would depend on the scan
    // order.
    std::vector<std::int16_t> choice;
    std::vector<int> next;
    while (!frontier.empty()) {
        if (Cancelled(cancel)) return false;
        choice.assign(frontier.size(), kUnassigned);
        for (size_t i = 0; i < frontier.size(); ++i) {
            const int p = frontier[i];
            const int x = p % w, y = p / w;
            const Lab lab = ToOkLab(image.rgba[static_cast<size_t>(p) * 4],
                                    image.rgba[static_cast<size_t>(p) * 4 + 1],
                                    image.rgba[static_cast<size_t>(p) * 4 + 2]);
            // Each pixel in the ring has an assigned neighbour: the first ring was chosen that
            // way, and later ones were queued by pixels that had just received a colour. So
            // choice[i] gets a palette index here.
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
        // Runs after the ring has been written, so its own pixels no longer count as unassigned
        // and only the next ring outwards is collected. The loop ends when no unassigned pixel
        // touches a coloured one; those left over stay kUnassigned for the caller.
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
    return true;
}

// kNotFlat is no failure: it is returned before anything is written to the output, and sends
// Quantize on to the photo path. kCancelled ends the whole run.
enum class FlatOutcome { kFlat, kNotFlat, kCancelled };

// The flat-art path, when the image is flat art.
FlatOutcome QuantizeFlat(const eng::Image& image, int maxColors, IndexedImage& out,
                         const std::atomic<bool>* cancel) {
    const int w = image.width, h = image.height;
    const size_t n = out.PixelCount();
    std::vector<std::uint32_t> keys(n);
    std::int64_t opaque = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        keys[i] = p[3] >= kOpaqueAlpha ? KeyOf(p) : kNoKey;
        if (keys[i] != kNoKey) ++opaque;
    }
    // A fully transparent image goes the photo way too, where the empty histogram leaves the index
    // map for Quantize to fill.
    if (opaque == 0) return FlatOutcome::kNotFlat;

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
            // The image border counts as a matching neighbour, so areas cut off by it are not
            // penalised. Away from the border a 4 x 4 block has 2 x 2 = 4 interior pixels and just
            // meets kMinInteriorPixels, while a line two pixels wide has none. Half-transparent
            // pixels add to the count but not to the interior.
            if (solid && (x == 0 || keys[i - 1] == k) && (x + 1 == w || keys[i + 1] == k) &&
                (y == 0 || keys[i - static_cast<size_t>(w)] == k) &&
                (y + 1 == h || keys[i + static_cast<size_t>(w)] == k)) {
                ++s.interior;
            }
        }
        // Spares a photo the rest of the count once there are more than 64 * 256 = 16384 exact
        // colours and over an eighth of the rows has been read: from row 101 on in an image 800
        // rows high.
        if (stats.size() > 64 * kMaxFlatColours && y > h / 8)
            return FlatOutcome::kNotFlat;  // clearly a photo
        if (y % 64 == 0 && Cancelled(cancel)) return FlatOutcome::kCancelled;
    }

    std::vector<std::pair<std::uint32_t, ColourStat>> candidates;
    std::int64_t covered = 0;
    for (const auto& [key, s] : stats) {
        if (s.interior >= kMinInteriorPixels) {
            candidates.emplace_back(key, s);
            // All pixels of the colour count as covered, not just the interior ones.
            covered += s.count;
        }
    }
    // With 100000 opaque pixels the candidates must cover at least 85000. Below that too much of
    // the image would be left to folding, which suits thin edges, not gradients or texture.
    if (candidates.empty() || candidates.size() > kMaxFlatColours ||
        static_cast<double>(covered) < kFlatCoverage * static_cast<double>(opaque)) {
        return FlatOutcome::kNotFlat;
    }
    // The map's iteration order is unspecified. Sorting by count, then key, fixes which pair wins
    // a tie in MergeGroups and the order of the palette, so equal input gives equal output.
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count
                                                : a.first < b.first;
    });

    std::vector<Group> groups;
    std::vector<int> groupOfCandidate;
    for (const auto& [key, s] : candidates) {
        groupOfCandidate.push_back(static_cast<int>(groups.size()));
        // Every candidate starts as a group of its own, represented by itself, so both weights are
        // its pixel count.
        groups.push_back({ToOkLab(ColourOf(key)), static_cast<double>(s.count), key,
                          static_cast<double>(s.count)});
    }
    MergeGroups(groups, groupOfCandidate, maxColors);

    // Only candidate colours are entered. Pixels of any other colour find nothing below and stay
    // kUnassigned, which is what FoldEdgePixels looks for.
    std::unordered_map<std::uint32_t, std::int16_t> groupOfKey;
    for (size_t i = 0; i < candidates.size(); ++i) {
        groupOfKey[candidates[i].first] = static_cast<std::int16_t>(groupOfCandidate[i]);
    }
    std::vector<Lab> paletteLab;
    for (const Group& g : groups) {
        out.palette.push_back(ColourOf(g.representative));
        // Taken from the representative and not from the group's mean, so that edge pixels are
        // matched against the colour that will be shown.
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
    if (!FoldEdgePixels(image, paletteLab, out.index, cancel)) return FlatOutcome::kCancelled;
    // Pixels cut off from every flat area (islands of blends among transparency).
    for (size_t i = 0; i < n; ++i) {
        if (out.index[i] == kUnassigned) {
            out.index[i] = Nearest(paletteLab, ToOkLab(image.rgba[i * 4], image.rgba[i * 4 + 1],
                                                       image.rgba[i * 4 + 2]));
        }
    }
    return FlatOutcome::kFlat;
}

// Replaces each opaque pixel's index by the most frequent one among its opaque 3 x 3
// neighbours when that one is held by at least five of them. Rows run in parallel, each
// reading the unfiltered copy.
bool MajorityFilter(IndexedImage& img, Workers workers, const std::atomic<bool>* cancel) {
    const int w = img.width, h = img.height;
    const int colours = static_cast<int>(img.palette.size());
    const std::vector<std::int16_t> src = img.index;
    const auto sw = static_cast<size_t>(w);
    std::atomic<bool> stopped{false};
    ParallelFor(workers, static_cast<size_t>(h), kChunkRows, [&](int, size_t begin, size_t end) {
        if (Stop(cancel, stopped)) return;
        // One tally per chunk, reused for each pixel. It has to be all zero when a pixel starts,
        // which the loop at the pixel's end restores by touching only the colours seen, however
        // long the palette is.
        std::vector<int> votes(static_cast<size_t>(colours), 0);
        for (int y = static_cast<int>(begin); y < static_cast<int>(end); ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t i =
                    static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                if (src[i] < 0) continue;
                // Inside an area of one colour nothing changes.
                if (x > 0 && x + 1 < w && y > 0 && y + 1 < h && src[i - 1] == src[i] &&
                    src[i + 1] == src[i] && src[i - sw] == src[i] && src[i + sw] == src[i] &&
                    src[i - sw - 1] == src[i] && src[i - sw + 1] == src[i] &&
                    src[i + sw - 1] == src[i] && src[i + sw + 1] == src[i]) {
                    continue;
                }
                // Nine entries are enough, because the window holds at most nine pixels, the
                // centre included.
                std::array<std::int16_t, 9> seen{};
                int seenCount = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                    const std::int16_t* row =
                        &src[static_cast<size_t>(ny) * static_cast<size_t>(w)];
                    for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                        const std::int16_t c = row[nx];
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
                // Five of at most nine votes is a strict majority, so no other colour can tie and
                // the scan order does not matter. The centre's own vote counts as well. In a
                // corner the window has just four pixels, so corner pixels keep their index.
                if (bestVotes >= 5) img.index[i] = best;
                for (int s = 0; s < seenCount; ++s)
                    votes[static_cast<size_t>(seen[static_cast<size_t>(s)])] = 0;
            }
        }
    });
    return !stopped;
}

// The colour histogram of the smoothed photo: 32 levels per OKLab channel, each bin with its
// pixel count and the sum of its pixels' packed colours (integers, so the sums do not
// depend on the order the threads add them in).
constexpr int kLevels = 32;
constexpr size_t kBins = kLevels * kLevels * kLevels;
constexpr float kAbRange = 0.32f;  // OKLab a and b of sRGB colours lie within +-0.32

// Four 64-bit numbers, 32 bytes, so a full histogram of 32768 bins takes 1 MiB; Histogram holds
// one per chunk.
struct Bin {
    std::int64_t count = 0;
    std::int64_t L = 0, a = 0, b = 0;
};

// Lightness 0.5 with a and b at 0 falls in level 16 of each channel, giving bin (16 * 32 + 16) *
// 32 + 16 = 16912. Lightness 1 would come out as level 32, so the clamp puts it in 31, and values
// just outside the range land in the end bins.
size_t BinOf(PackedLab p) {
    auto level = [](float v) { return std::clamp(static_cast<int>(v * kLevels), 0, kLevels - 1); };
    const int l = level(p.L / kLabScale);
    const int a = level((p.a / kLabScale + kAbRange) / (2 * kAbRange));
    const int b = level((p.b / kLabScale + kAbRange) / (2 * kAbRange));
    return static_cast<size_t>((l * kLevels + a) * kLevels + b);
}

// The mean colour of one occupied bin, weighted by its number of pixels; KMeans works on these
// instead of on single pixels.
struct Sample {
    Lab lab;
    double weight = 0;
};

// Empty when cancelled.
std::vector<Sample> Histogram(const eng::Image& image, const LabImage& lab, Workers workers,
                              const std::atomic<bool>* cancel) {
    const int w = image.width, h = image.height;
    // Each chunk fills a histogram of its own, so the threads share no counters; the limit of 16
    // bounds the memory. Rounding the rows up keeps begin / rowsPerChunk within the array: 1000
    // rows in 16 chunks make 63 rows each, and the last chunk starts at row 945, index 15.
    const size_t chunks = static_cast<size_t>(std::max(1, std::min(workers.threads, 16)));
    const size_t rowsPerChunk = (static_cast<size_t>(h) + chunks - 1) / chunks;
    std::vector<std::vector<Bin>> partial(chunks);
    std::atomic<bool> stopped{false};
    ParallelFor(workers, static_cast<size_t>(h), rowsPerChunk, [&](int, size_t begin, size_t end) {
        std::vector<Bin>& bins = partial[begin / rowsPerChunk];
        bins.assign(kBins, Bin{});
        for (size_t y = begin; y < end; ++y) {
            if (y % 16 == 0 && Stop(cancel, stopped)) return;
            for (size_t x = 0; x < static_cast<size_t>(w); ++x) {
                const size_t i = y * static_cast<size_t>(w) + x;
                if (image.rgba[i * 4 + 3] < kOpaqueAlpha) continue;
                const PackedLab p = lab.pixels[i];
                Bin& bin = bins[BinOf(p)];
                ++bin.count;
                bin.L += p.L;
                bin.a += p.a;
                bin.b += p.b;
            }
        }
    });
    if (stopped) return {};
    std::vector<Bin> total(kBins);
    // A chunk that received no rows left its vector empty, and the inner loop passes over it.
    for (const std::vector<Bin>& bins : partial) {
        for (size_t i = 0; i < bins.size(); ++i) {
            total[i].count += bins[i].count;
            total[i].L += bins[i].L;
            total[i].a += bins[i].a;
            total[i].b += bins[i].b;
        }
    }
    std::vector<Sample> samples;
    for (const Bin& bin : total) {
        if (bin.count == 0) continue;
        // Divides by the count and undoes the fixed-point scale in one step: two pixels with L
        // stored as 8000 and 8384 sum to 16384, and 16384 / (2 * 16384) is 0.5.
        const double n = static_cast<double>(bin.count) * kLabScale;
        samples.push_back({{static_cast<float>(bin.L / n), static_cast<float>(bin.a / n),
                            static_cast<float>(bin.b / n)},
                           static_cast<double>(bin.count)});
    }
    return samples;
}

// k-means over the histogram's samples (weighted by pixel count), seeded deterministically
// in the manner of k-means++: the heaviest colour first, then each time the colour with the
// largest weight x squared distance to the centres so far. Assignments run in parallel;
// the sums are made in sample order, so the centres do not depend on the thread count.
std::vector<Lab> KMeans(const std::vector<Sample>& samples, size_t k, Workers workers,
                        const std::atomic<bool>* cancel) {
    // Needs at least one sample, which QuantizePhoto makes sure of. An uncancelled run then
    // returns at least one centre, so an empty result can stand for cancelled.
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
            // nearestD already holds the minimum over the earlier centres, so only the newest one
            // needs comparing. A sample of weight 10 at squared distance 0.04 scores 0.4 and beats
            // one of weight 1000 at 0.0001, which scores 0.1.
            nearestD[i] = std::min(
                nearestD[i], static_cast<double>(DistanceSquared(samples[i].lab, centres.back())));
            const double score = samples[i].weight * nearestD[i];
            if (score > pickScore) {
                pickScore = score;
                pick = i;
            }
        }
        // Every sample coincides with a centre, so further ones would be duplicates; the result
        // then has fewer than k.
        if (pickScore <= 0) break;
        centres.push_back(samples[pick].lab);
    }

    std::vector<std::int16_t> cluster(samples.size(), 0);
    for (int iteration = 0; iteration < 40; ++iteration) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return {};
        std::atomic<bool> changed{false};
        ParallelFor(workers, samples.size(), 2048, [&](int, size_t begin, size_t end) {
            bool moved = false;
            for (size_t i = begin; i < end; ++i) {
                const std::int16_t c = Nearest(centres, samples[i].lab);
                if (c != cluster[i]) moved = true;
                cluster[i] = c;
            }
            if (moved) changed = true;
        });
        std::vector<double> sL(centres.size(), 0), sa(centres.size(), 0), sb(centres.size(), 0),
            sw(centres.size(), 0);
        for (size_t i = 0; i < samples.size(); ++i) {
            const auto c = static_cast<size_t>(cluster[i]);
            sL[c] += samples[i].lab.L * samples[i].weight;
            sa[c] += samples[i].lab.a * samples[i].weight;
            sb[c] += samples[i].lab.b * samples[i].weight;
            sw[c] += samples[i].weight;
        }
        // A centre that attracted no sample keeps its place, which avoids dividing by zero.
        for (size_t c = 0; c < centres.size(); ++c) {
            if (sw[c] > 0) {
                centres[c] = {static_cast<float>(sL[c] / sw[c]), static_cast<float>(sa[c] / sw[c]),
                              static_cast<float>(sb[c] / sw[c])};
            }
        }
        // In the first round "unchanged" only means equal to the initial zeros, not to an earlier
        // assignment. From the second round on it means the sums, and so the centres, would
        // repeat.
        if (!changed && iteration > 0) break;
    }
    // Only centres some sample is nearest to stay.
    std::vector<bool> used(centres.size(), false);
    // Searched afresh, because the centres may have moved since the last assignment. Dropping
    // unused ones keeps colours no sample needs out of the palette.
    for (const Sample& s : samples) used[static_cast<size_t>(Nearest(centres, s.lab))] = true;
    std::vector<Lab> kept;
    for (size_t c = 0; c < centres.size(); ++c) {
        if (used[c]) kept.push_back(centres[c]);
    }
    return kept;
}

// Nearest(centres, lab) for many pixels, sped up by the pixel before: a centre nearer to
// the pixel than the previous pixel's centre h lies within twice the pixel's distance to h
// of h (by the triangle inequality), so only those centres, kept sorted by their distance
// to h, are tried. The answer is the full search's, ties to the lower index included.
class NearestCentre {
  public:
    explicit NearestCentre(const std::vector<Lab>& centres) : centres_(centres) {
        const size_t n = centres.size();
        near_.resize(n);
        for (size_t c = 0; c < n; ++c) {
            for (size_t o = 0; o < n; ++o) {
                if (o == c) continue;
                // Half the distance is stored so that the search can compare it directly with the
                // pixel's distance to the hint.
                const float half = 0.5f * std::sqrt(DistanceSquared(centres[c], centres[o]));
                near_[c].push_back({half, static_cast<std::int16_t>(o)});
            }
            std::sort(near_[c].begin(), near_[c].end(), [](const Other& x, const Other& y) {
                return x.halfDistance != y.halfDistance ? x.halfDistance < y.halfDistance
                                                        : x.index < y.index;
            });
        }
    }

    std::int16_t operator()(const Lab& p) const { return Nearest(centres_, p); }

    // hint: the centre of a pixel close by.
    std::int16_t operator()(const Lab& p, std::int16_t hint) const {
        // The hint affects only the speed, not the answer, but it must be a valid index into the
        // centres.
        std::int16_t best = hint;
        float bestD = DistanceSquared(centres_[static_cast<size_t>(hint)], p);
        // A little slack, so that rounding never leaves out a centre at the limit.
        const float reach = std::sqrt(bestD) * 1.001f + 1e-6f;
        // With the pixel 0.01 from the hint, reach is about 0.01001. A centre 0.05 from the hint
        // has half distance 0.025, so it and everything after it in the sorted list can be left
        // out.
        for (const Other& o : near_[static_cast<size_t>(hint)]) {
            if (o.halfDistance > reach) break;
            const float d = DistanceSquared(centres_[static_cast<size_t>(o.index)], p);
            // Centres come in order of distance here, not of index, so the tie rule of Nearest has
            // to be spelled out.
            if (d < bestD || (d == bestD && o.index < best)) {
                bestD = d;
                best = o.index;
            }
        }
        return best;
    }

  private:
    struct Other {
        float halfDistance;
        std::int16_t index;
    };
    // Held by reference: the vector must outlive this object and stay unchanged, or the sorted
    // lists no longer fit it.
    const std::vector<Lab>& centres_;
    std::vector<std::vector<Other>> near_;  // per centre, the others nearest first
};

// The photo path; false when cancelled.
bool QuantizePhoto(const eng::Image& image, const QuantizeOptions& options, IndexedImage& out) {
    const Workers workers = options.workers;
    const std::atomic<bool>* cancel = options.cancel;
    const LabImage lab = KuwaharaFilter(image, PhotoSmoothingRadius(image.width, image.height),
                                        kSmoothingPasses, workers, cancel);
    if (lab.Empty()) return false;
    const std::vector<Sample> samples = Histogram(image, lab, workers, cancel);
    // Checked apart from the samples, since an empty histogram also comes from an image without
    // opaque pixels. That case is a success, with the index map left empty for Quantize to fill.
    if (Cancelled(cancel)) return false;
    if (samples.empty()) return true;
    const size_t k = std::min(static_cast<size_t>(options.maxColors), samples.size());
    const std::vector<Lab> centres = KMeans(samples, k, workers, cancel);
    if (centres.empty()) return false;
    // Kept in the order of the centres, because the indices found below are used for the palette
    // as they are.
    for (const Lab& c : centres) out.palette.push_back(FromOkLab(c));

    // Every pixel to its nearest centre.
    const NearestCentre nearest(centres);
    const size_t w = static_cast<size_t>(image.width);
    // Starting from kTransparent lets the loop simply skip pixels that are not opaque.
    out.index.assign(out.PixelCount(), kTransparent);
    std::atomic<bool> stopped{false};
    ParallelFor(workers, static_cast<size_t>(image.height), kChunkRows,
                [&](int, size_t begin, size_t end) {
                    if (Stop(cancel, stopped)) return;
                    for (size_t row = begin; row < end; ++row) {
                        // Starts over in each row, so that no row needs a result from another,
                        // perhaps computed by a different thread. The first opaque pixel takes the
                        // full search, and later ones use the last opaque pixel's centre, even
                        // across a transparent gap.
                        std::int16_t hint = -1;
                        for (size_t i = row * w; i < (row + 1) * w; ++i) {
                            if (image.rgba[i * 4 + 3] < kOpaqueAlpha) continue;
                            const Lab c = Unpack(lab.pixels[i]);
                            hint = hint < 0 ? nearest(c) : nearest(c, hint);
                            out.index[i] = hint;
                        }
                    }
                });
    if (stopped) return false;
    // The second pass works on the result of the first, and is not started if that was cancelled.
    // Specks go before the strip clean-up, which looks along rows and columns only.
    if (!MajorityFilter(out, workers, cancel) || !MajorityFilter(out, workers, cancel))
        return false;
    CleanNarrowStrips(out, kStripPasses, workers, cancel);
    // CleanNarrowStrips reports nothing when it stops early, so the flag itself has to be asked
    // whether the map is complete.
    return !(cancel && cancel->load(std::memory_order_relaxed));
}

}  // namespace

int PhotoSmoothingRadius(int width, int height) {
    // The radius grows with the shorter side: 2048 x 1536 gives 1536 / 512 = 3, 800 x 600 rounds
    // to 1 and is raised to 2, and 4000 x 4000 rounds to 8 and is held at 6.
    return std::clamp(static_cast<int>(std::lround(std::min(width, height) / 512.0)), 2, 6);
}

QuantizeResult Quantize(const eng::Image& image, int maxColors) {
    QuantizeOptions options;
    options.maxColors = maxColors;
    return Quantize(image, options);
}

QuantizeResult Quantize(const eng::Image& image, const QuantizeOptions& options) {
    QuantizeResult result;
    IndexedImage& out = result.indexed;
    out.width = image.width;
    out.height = image.height;
    // At least one colour is needed: MergeGroups cannot go below one group, and QuantizePhoto
    // converts the number to an unsigned type, where a negative one would turn huge.
    const int maxColors = std::max(1, options.maxColors);
    if (image.Empty()) return result;
    if (Cancelled(options.cancel)) {
        result.cancelled = true;
        return result;
    }
    const FlatOutcome flat = QuantizeFlat(image, maxColors, out, options.cancel);
    if (flat == FlatOutcome::kFlat) {
        result.flat = true;
        return result;
    }
    if (flat == FlatOutcome::kCancelled) {
        // Drops the half-filled palette and index map, so that a caller does not get a partial
        // picture.
        result.indexed = {};
        result.cancelled = true;
        return result;
    }
    // QuantizePhoto appends to the palette, so it has to start empty.
    out.palette.clear();
    out.index.clear();
    QuantizeOptions photo = options;
    // Passes on the clamped count in place of the one in options.
    photo.maxColors = maxColors;
    if (!QuantizePhoto(image, photo, out)) {
        result.indexed = {};
        result.cancelled = true;
        return result;
    }
    // Reached with an empty map when no pixel was opaque: the result has no palette, but still an
    // index for each pixel.
    if (out.index.empty()) out.index.assign(out.PixelCount(), kTransparent);
    return result;
}

}  // namespace content
