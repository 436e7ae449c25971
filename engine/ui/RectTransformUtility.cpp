/*
 * Converts points with the x-y part of a transform's matrix, inverted by hand, and with a camera
 * where one is given. The screen-to-rectangle conversion chains the two: screen to world, then
 * world to local.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace eng::RectTransformUtility {

std::optional<Vec2> WorldToLocal(const Transform& transform, Vec2 world) {
    const Affine m = transform.LocalToWorld();
    const float det = m.Determinant();
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    const float x = world.x - m.tx;
    const float y = world.y - m.ty;
    // Applies the inverse of the 2 x 2 part after the translation is taken off: with a = d = 2, b
    // = c = 0 and tx = 10, world x 30 becomes 2 * 20 / 4 = 10.
    return Vec2{(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

Vec2 ScreenToWorld(Vec2 screen, const Camera* camera) {
    if (!camera) return screen;
    return camera->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0}).xy();
}

Vec2 WorldToScreen(Vec3 world, const Camera* camera) {
    if (!camera) return world.xy();
    return camera->WorldToScreenPoint(world).xy();
}

std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                       const Camera* camera) {
    return WorldToLocal(rect, ScreenToWorld(screen, camera));
}

}  // namespace eng::RectTransformUtility
