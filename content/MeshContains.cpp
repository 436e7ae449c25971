/*
 * Accepts a point by the signs of three edge cross products, after a bounding-box test, and
 * searches a shape's triangle list until one triangle holds the point.
 */
#include "content/MeshContains.h"

#include <algorithm>

namespace content {

bool TriangleContains(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b, eng::Vec2 c) {
    // The box matters for triangles without area: with three equal corners every product below is
    // zero, so the sign test alone would accept any point.
    if (p.x < std::min({a.x, b.x, c.x}) || p.y < std::min({a.y, b.y, c.y}) ||
        p.x > std::max({a.x, b.x, c.x}) || p.y > std::max({a.y, b.y, c.y})) {
        return false;
    }
    const float d1 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
    const float d2 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
    const float d3 = (p.x - a.x) * (c.y - a.y) - (p.y - a.y) * (c.x - a.x);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean the point lies outside some edge; a zero counts for neither side, which
    // keeps edges and corners inside.
    return !(negative && positive);
}

bool ShapeContains(const nb::Shape& shape, float x, float y) {
    const eng::Vec2 q{x - static_cast<float>(shape.bounds.minX),
                      y - static_cast<float>(shape.bounds.minY)};
    const size_t n = shape.vertices.size();
    for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const size_t a = shape.triangles[i], b = shape.triangles[i + 1], c = shape.triangles[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        if (TriangleContains(q, shape.vertices[a], shape.vertices[b], shape.vertices[c]))
            return true;
    }
    return false;
}

}  // namespace content
