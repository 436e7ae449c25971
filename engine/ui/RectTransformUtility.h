#pragma once
// Conversions between screen points, world points and rectangles.
//
// Screen points are pixels with the origin at the bottom-left. A camera of nullptr stands
// for screen space, where world space is screen pixels (screen-space canvases); otherwise
// the point goes through the camera. Only x and y take part: a scale of zero along z (a
// flattened canvas) does not get in the way.

#include <optional>

#include "engine/core/Math.h"

namespace eng {

class Camera;
class RectTransform;
class Transform;

namespace RectTransformUtility {

// A world point in the x-y plane of transform's space; none when the map collapses x or y.
std::optional<Vec2> WorldToLocal(const Transform& transform, Vec2 world);
// The world point under a screen point (x, y only).
Vec2 ScreenToWorld(Vec2 screen, const Camera* camera);
// The screen point of a world point.
Vec2 WorldToScreen(Vec3 world, const Camera* camera);
// The screen point in rect's local space; none when the map collapses.
std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                       const Camera* camera);

}  // namespace RectTransformUtility

}  // namespace eng
