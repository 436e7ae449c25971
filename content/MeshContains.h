#pragma once
// Point-in-mesh tests done exactly as the game's tap test does them (float arithmetic; a
// point on an edge or a corner is inside), so that what the compiler places and the checker
// accepts is what a tap will hit.

#include "engine/core/Math.h"
#include "picture/ShapesData.h"

namespace content {

// The point in the triangle (either winding).
bool TriangleContains(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b, eng::Vec2 c);

// The picture point (x, y) in some triangle of the shape (vertices taken relative to the
// shape's bounds). Indices out of range are skipped.
bool ShapeContains(const nb::Shape& shape, float x, float y);

}  // namespace content
