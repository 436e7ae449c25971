/*
 * Turns an indexed image into polygons, one colour at a time. TraceRegions packs the pixels of
 * each colour present into a one-bit map, potrace fits closed curves to it, and CollectRegions
 * walks the resulting path tree, flattening each curve into points. Rows are flipped while
 * packing, so everything after that step is already in y-up picture coordinates.
 */
#include "content/Trace.h"

#include <potracelib.h>

#include <cmath>
#include <memory>
#include <string>

namespace content {
namespace {

constexpr int kWordBits = static_cast<int>(sizeof(potrace_word) * 8);

struct StateDeleter {
    void operator()(potrace_state_t* s) const { potrace_state_free(s); }
};
struct ParamDeleter {
    void operator()(potrace_param_t* p) const { potrace_param_free(p); }
};

// The cross product over the chord's length: p (1,3) against (0,0)-(4,0) gives |1*0 - 3*4| / 4 =
// 3. When a and b coincide there is no line to divide by, so the distance to a is used.
double DistanceToLine(XY p, XY a, XY b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len < 1e-12) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
}

void Subdivide(XY p0, XY p1, XY p2, XY p3, double flatness, int depth, std::vector<XY>& out) {
    // The curve lies within the hull of its control points, so control points close to the
    // chord bound the flattening error.
    if (depth >= 12 ||
        std::max(DistanceToLine(p1, p0, p3), DistanceToLine(p2, p0, p3)) <= flatness) {
        // Only the end point is added, so adjoining pieces share no duplicate. The depth limit
        // caps one curve at 2^12 = 4096 points.
        out.push_back(p3);
        return;
    }
    auto mid = [](XY a, XY b) { return XY{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    const XY p01 = mid(p0, p1), p12 = mid(p1, p2), p23 = mid(p2, p3);
    const XY p012 = mid(p01, p12), p123 = mid(p12, p23);
    const XY m = mid(p012, p123);
    // The left half goes first to keep the points in order along the curve.
    Subdivide(p0, p01, p012, m, flatness, depth + 1, out);
    Subdivide(m, p123, p23, p3, flatness, depth + 1, out);
}

std::vector<XY> Flatten(const potrace_curve_t& curve) {
    std::vector<XY> out;
    if (curve.n <= 0) return out;
    // The curve is closed, so its first segment starts where the last one ends. The check above
    // keeps the index n - 1 valid.
    XY current{curve.c[curve.n - 1][2].x, curve.c[curve.n - 1][2].y};
    for (int i = 0; i < curve.n; ++i) {
        const potrace_dpoint_t* c = curve.c[i];
        // A corner is two straight lines, through c[1] to c[2]; potrace leaves c[0] unset for it.
        if (curve.tag[i] == POTRACE_CORNER) {
            out.push_back({c[1].x, c[1].y});
            out.push_back({c[2].x, c[2].y});
        } else {
            FlattenCubic(current, {c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y},
                         kCurveFlatness, out);
        }
        current = {c[2].x, c[2].y};
    }
    return out;
}

// Walks potrace's path tree: each '+' path is a region, its children its holes, and the
// children of a hole are regions inside it.
void CollectRegions(const potrace_path_t* path, std::int16_t colour,
                    std::vector<TracedRegion>& regions) {
    for (const potrace_path_t* p = path; p; p = p->sibling) {
        TracedRegion region;
        region.colour = colour;
        region.outer = Flatten(p->curve);
        region.pixelArea = p->area;
        for (const potrace_path_t* hole = p->childlist; hole; hole = hole->sibling) {
            region.holes.push_back(Flatten(hole->curve));
            // Islands inside a hole are not added back: a 100-pixel outline with a 16-pixel hole
            // counts 84, and an island in that hole is a region of its own.
            region.pixelArea -= hole->area;
        }
        regions.push_back(std::move(region));
        for (const potrace_path_t* hole = p->childlist; hole; hole = hole->sibling) {
            CollectRegions(hole->childlist, colour, regions);
        }
    }
}

}  // namespace

void FlattenCubic(XY p0, XY p1, XY p2, XY p3, double flatness, std::vector<XY>& out) {
    Subdivide(p0, p1, p2, p3, flatness, 0, out);
}

eng::Result<std::vector<TracedRegion>> TraceRegions(const IndexedImage& image) {
    const int w = image.width, h = image.height;
    // Words per row, rounded up: 100 pixels in 64-bit words take (100 + 63) / 64 = 2.
    const int dy = (w + kWordBits - 1) / kWordBits;
    const size_t colours = image.palette.size() + 1;  // slot 0 is transparent
    std::vector<std::vector<potrace_word>> maps(colours);
    std::vector<bool> present(colours, false);
    for (int row = 0; row < h; ++row) {
        const int line = h - 1 - row;  // potrace line = picture y
        for (int x = 0; x < w; ++x) {
            const auto slot = static_cast<size_t>(image.At(x, row) + 1);
            // A map is allocated at the first pixel of its colour, so unused palette entries cost
            // no bitmap.
            if (!present[slot]) {
                present[slot] = true;
                maps[slot].assign(static_cast<size_t>(dy) * static_cast<size_t>(h), 0);
            }
            // The leftmost pixel is a word's highest bit: with 64-bit words, x = 65 sets bit 62 of
            // word 1. The 1 must be a potrace_word, as an int would be too narrow for the shift.
            maps[slot][static_cast<size_t>(line) * static_cast<size_t>(dy) +
                       static_cast<size_t>(x / kWordBits)] |= potrace_word{1}
                                                              << (kWordBits - 1 - x % kWordBits);
        }
    }

    std::vector<TracedRegion> regions;
    std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
    if (!param) return eng::Error("potrace could not start (out of memory)");
    param->turdsize = 0;                           // small regions were absorbed before
    param->turnpolicy = POTRACE_TURNPOLICY_WHITE;  // regions are 4-connected
    for (size_t k = 1; k <= colours; ++k) {
        // With three palette colours the slots run 1, 2, 3, 0.
        const size_t slot = k % colours;  // palette colours first, transparent last
        if (!present[slot]) continue;
        potrace_bitmap_t bitmap{w, h, dy, maps[slot].data()};
        std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(param.get(), &bitmap));
        // potrace can also return a state that holds an incomplete trace, so the status is checked
        // besides the pointer.
        if (!state || state->status != POTRACE_STATUS_OK)
            return eng::Error("potrace failed to trace the regions (out of memory)");
        CollectRegions(state->plist, static_cast<std::int16_t>(static_cast<int>(slot) - 1),
                       regions);
        // clear() alone keeps the capacity; the shrink asks for the memory back before the next
        // colour is traced.
        maps[slot].clear();
        maps[slot].shrink_to_fit();
    }
    return regions;
}

}  // namespace content
