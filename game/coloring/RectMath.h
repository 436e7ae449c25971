#pragma once
// RectMath: the two geometry tests of region hit testing, in float32 picture pixels.

#include "engine/core/Math.h"
#include "picture/ShapesData.h"

namespace nb {

struct RectMath {
    // The point lies in the triangle or on its border, whatever the winding of the corners.
    static bool TriangleContainsPoint(eng::Vec2 point, eng::Vec2 triPoint1, eng::Vec2 triPoint2,
                                      eng::Vec2 triPoint3);
    // The Euclidean distance from the point to the rectangle minX..maxX by minY..maxY (the
    // far edges are maxX and maxY themselves); 0 inside or on the border.
    static float DistancePointToRectangle(eng::Vec2 point, const Shape::ShapeBounds& rect);
    // The Euclidean distance from the point to the triangle; 0 inside or on the border.
    static float DistancePointToTriangle(eng::Vec2 point, eng::Vec2 triPoint1, eng::Vec2 triPoint2,
                                         eng::Vec2 triPoint3);
};

}  // namespace nb
