/*
 * Converts points between world units and output pixels with one affine map and its inverse; z
 * passes beside the map, as an offset from the camera.
 */
#include "engine/render/OrthographicView.h"

namespace eng {

Rect OrthographicView::VisibleWorld() const {
    const float halfW = size * Aspect();
    return {position.x - halfW, position.y - size, 2 * halfW, 2 * size};
}

Affine OrthographicView::WorldToPixels() const {
    // world -> camera space (undo the camera's position and rotation) -> pixels.
    const Affine cameraToWorld = Affine::TRS({position.x, position.y, 0}, rotation, Vec3::One());
    const Affine worldToCamera = cameraToWorld.Inverse().value_or(Affine{});
    const float k = PixelsPerUnit();
    Affine toPixels;
    toPixels.a = k;
    toPixels.d = k;
    // Puts the camera at the middle of the output. With 800 x 600 pixels and size 5, k is 600 / 10
    // = 60, so a point 2 units to its right lands at x = 400 + 120 = 520.
    toPixels.tx = pixelWidth / 2;
    toPixels.ty = pixelHeight / 2;
    return toPixels * worldToCamera;
}

std::optional<Affine> OrthographicView::PixelsToWorld() const {
    if (size <= 0 || pixelHeight <= 0) return std::nullopt;
    return WorldToPixels().Inverse();
}

Vec3 OrthographicView::WorldToScreenPoint(Vec3 world) const {
    const Vec2 p = WorldToPixels().Apply(world.xy());
    return {p.x, p.y, world.z - position.z};
}

Vec3 OrthographicView::ScreenToWorldPoint(Vec3 screen) const {
    const auto toWorld = PixelsToWorld();
    // Without an inverse, each screen point maps to the camera's own x-y.
    const Vec2 p = toWorld ? toWorld->Apply(screen.xy()) : position.xy();
    return {p.x, p.y, position.z + screen.z};
}

}  // namespace eng
