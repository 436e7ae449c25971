#pragma once
// ScreenScale: how many screen pixels one local unit of an object spans through a camera.

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace nb {

// Screen pixels per unit along the local x axis of transform, seen through camera; 0 when
// it cannot be measured.
float ScreenPixelsPerUnit(const eng::Camera& camera, const eng::Transform& transform);

}  // namespace nb
