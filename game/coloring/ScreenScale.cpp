/*
 * Projects the ends of a unit step along local x to the screen and measures their distance in both
 * screen axes, so a rotated object still measures right.
 */
#include "game/coloring/ScreenScale.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace nb {

float ScreenPixelsPerUnit(const eng::Camera& camera, const eng::Transform& transform) {
    const eng::Vec3 a = camera.WorldToScreenPoint(transform.TransformPoint({0, 0, 0}));
    const eng::Vec3 b = camera.WorldToScreenPoint(transform.TransformPoint({1, 0, 0}));
    const float perUnit = std::hypot(b.x - a.x, b.y - a.y);
    return std::isfinite(perUnit) ? perUnit : 0;
}

}  // namespace nb
