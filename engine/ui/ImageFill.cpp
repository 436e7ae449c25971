/*
 * Builds the mesh for the visible part of a quad. AddFilledQuad deals with the empty and full
 * cases first, then emits either a two-triangle strip or, through AddRadial, a fan of triangles
 * around the centre. Both work in unit-square coordinates, and Mapper turns these into positions
 * and UVs at the moment a vertex is added.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

namespace {

// A point of the unit square (0..1 both ways) in rect, with its UV.
struct Mapper {
    Rect rect, uv;
    Color32 colour;
    // Position and UV come from the same unit point, so a partial fill crops the texture instead
    // of squeezing it.
    void Add(MeshBuilder& vh, Vec2 unit) const {
        vh.AddVert({rect.x + unit.x * rect.width, rect.y + unit.y * rect.height, 0}, colour,
                   {uv.x + unit.x * uv.width, uv.y + unit.y * uv.height});
    }
};

// Where the ray from the square's centre at degrees meets its edge.
Vec2 EdgePoint(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    // Stretches the direction until its larger component reaches 0.5, the distance from centre to
    // edge. At 45 degrees both are about 0.707, so t is about 0.707 and the point is the corner
    // (1, 1). The larger component can't be 0, because sine and cosine never vanish together.
    const float t = 0.5f / std::max(std::abs(c), std::abs(s));
    return {std::clamp(0.5f + c * t, 0.0f, 1.0f), std::clamp(0.5f + s * t, 0.0f, 1.0f)};
}

void AddRadial(MeshBuilder& vh, const Mapper& map, int origin, float amount, bool clockwise) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    const float direction = clockwise ? -1.0f : 1.0f;
    const float end = start + direction * sweep;

    std::vector<Vec2> rim{EdgePoint(start)};
    // Corners passed on the way: at 45 + 90k degrees.
    const float lo = std::min(start, end), hi = std::max(start, end);
    std::vector<float> corners;
    // A straight line between two rim points would cut off a corner, so each corner passed becomes
    // a rim point. A quarter counterclockwise from the bottom runs from -90 to 0 and picks up -45.
    // The strict comparisons leave out a corner that coincides with an end, which would make an
    // empty triangle.
    for (float a = std::ceil((lo - 45) / 90) * 90 + 45; a < hi; a += 90)
        if (a > lo) corners.push_back(a);
    // The corners were gathered by rising angle, but a clockwise rim runs from high to low.
    if (clockwise) std::reverse(corners.begin(), corners.end());
    for (float a : corners) rim.push_back(EdgePoint(a));
    rim.push_back(EdgePoint(end));

    const int centre = vh.currentVertCount();
    map.Add(vh, {0.5f, 0.5f});
    for (Vec2 p : rim) map.Add(vh, p);
    for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i)
        vh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

}  // namespace

void AddFilledQuad(MeshBuilder& vh, Rect rect, Rect uv, Color32 colour, FillMethod method,
                   int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (amount >= 1) {
        AddQuad(vh, rect, colour, uv);
        return;
    }
    const Mapper map{rect, uv, colour};
    if (method == FillMethod::Radial360) {
        AddRadial(vh, map, origin, amount, clockwise);
        return;
    }
    // The strip in unit-square terms.
    Vec2 lo{0, 0}, hi{1, 1};
    // An origin of 1 moves the near edge and any other value the far one: 0.25 from the right
    // covers x from 0.75 to 1.
    if (method == FillMethod::Horizontal) {
        if (origin == 1)
            lo.x = 1 - amount;
        else
            hi.x = amount;
    } else {
        if (origin == 1)
            lo.y = 1 - amount;
        else
            hi.y = amount;
    }
    // The builder may already hold vertices, so the indices count from here.
    const int base = vh.currentVertCount();
    map.Add(vh, {lo.x, lo.y});
    map.Add(vh, {lo.x, hi.y});
    map.Add(vh, {hi.x, hi.y});
    map.Add(vh, {hi.x, lo.y});
    vh.AddTriangle(base, base + 1, base + 2);
    vh.AddTriangle(base + 2, base + 3, base);
}

}  // namespace eng
