/*
 * Plain float geometry with no shared state, built so that the triangle distance rests on the
 * containment test. A point inside answers 0 at once; for a point outside, the nearest spot of the
 * triangle lies on its border, so the smallest of the three edge distances is the answer. The
 * rectangle distance stands apart and works axis by axis.
 */
#include "game/coloring/RectMath.h"

#include <algorithm>
#include <cmath>

namespace nb {

bool RectMath::TriangleContainsPoint(eng::Vec2 point, eng::Vec2 triPoint1, eng::Vec2 triPoint2,
                                     eng::Vec2 triPoint3) {
    // Bounding-box rejection first: most triangles of a region are far from the tap.
    const float minX = std::min({triPoint1.x, triPoint2.x, triPoint3.x});
    const float minY = std::min({triPoint1.y, triPoint2.y, triPoint3.y});
    const float maxX = std::max({triPoint1.x, triPoint2.x, triPoint3.x});
    const float maxY = std::max({triPoint1.y, triPoint2.y, triPoint3.y});
    // The box is also needed for the result: corners in one line make all three values below zero
    // along that whole line, far beyond the corners.
    if (point.x < minX || point.y < minY || point.x > maxX || point.y > maxY) return false;

    // Each value tells by its sign on which side of one edge the point lies. For corners (0,0),
    // (4,0), (0,4), point (1,1) gives 8, 4, 4 and is inside; (3,3) gives -8, 12, 12 and is
    // outside.
    const float d1 = (point.x - triPoint3.x) * (triPoint2.y - triPoint3.y) -
                     (triPoint2.x - triPoint3.x) * (point.y - triPoint3.y);
    const float d2 = (point.x - triPoint2.x) * (triPoint1.y - triPoint2.y) -
                     (triPoint1.x - triPoint2.x) * (point.y - triPoint2.y);
    const float d3 = (point.x - triPoint1.x) * (triPoint3.y - triPoint1.y) -
                     (point.y - triPoint1.y) * (triPoint3.x - triPoint1.x);
    const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNegative && hasPositive);
}

float RectMath::DistancePointToRectangle(eng::Vec2 point, const Shape::ShapeBounds& rect) {
    const float minX = static_cast<float>(rect.minX);
    const float maxX = static_cast<float>(rect.maxX);
    const float minY = static_cast<float>(rect.minY);
    const float maxY = static_cast<float>(rect.maxY);
    // Per axis, how far the point lies outside the rectangle's range (0 within it).
    const float dx = point.x < minX ? minX - point.x : (point.x > maxX ? point.x - maxX : 0.0f);
    const float dy = point.y < minY ? minY - point.y : (point.y > maxY ? point.y - maxY : 0.0f);
    // Off a corner both axes count: 3 beside and 4 above gives 5.
    if (dx == 0.0f) return dy;
    if (dy == 0.0f) return dx;
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

// Projects p onto the line and clamps the fraction t, so a point past an end is measured to that
// end. With a (0,0), b (10,0) and p (13,4), t is 1.3, cut to 1, and the distance is 5.
float DistancePointToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float lengthSquared = ex * ex + ey * ey;
    float t = 0;
    // Two equal corners would divide by zero; t stays 0 and the distance is taken to a.
    if (lengthSquared > 0)
        t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / lengthSquared, 0.0f, 1.0f);
    const float dx = p.x - (a.x + t * ex);
    const float dy = p.y - (a.y + t * ey);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

float RectMath::DistancePointToTriangle(eng::Vec2 point, eng::Vec2 triPoint1, eng::Vec2 triPoint2,
                                        eng::Vec2 triPoint3) {
    if (TriangleContainsPoint(point, triPoint1, triPoint2, triPoint3)) return 0;
    return std::min({DistancePointToSegment(point, triPoint1, triPoint2),
                     DistancePointToSegment(point, triPoint2, triPoint3),
                     DistancePointToSegment(point, triPoint3, triPoint1)});
}

}  // namespace nb
