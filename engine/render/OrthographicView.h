#pragma once
// The maths of an orthographic camera, as a plain value: where the camera is, how much of
// the world it shows, and the size in pixels of what it draws into.
//
// The camera looks along +z at the x-y plane, x to the right and y up, without rotation of
// the view unless `rotation` is set. It shows a world rectangle centred on its position,
// 2 * size high and 2 * size * aspect wide, aspect = pixel width / pixel height.
//
// Screen points are pixels of the output with the origin at its bottom-left corner, x to
// the right and y up (the engine's screen convention); a screen point's z is the distance
// in world units in front of the camera.

#include <optional>

#include "engine/core/Affine.h"
#include "engine/core/Math.h"

namespace eng {

struct OrthographicView {
    Vec3 position{0, 0, -10};  // the camera's world position
    float rotation = 0;        // the camera's rotation about z, degrees counter-clockwise
    float size = 5;            // half the visible world height
    float pixelWidth = 1;      // output size in pixels
    float pixelHeight = 1;

    float Aspect() const { return pixelHeight > 0 ? pixelWidth / pixelHeight : 1.0f; }
    // Pixels per world unit.
    float PixelsPerUnit() const { return size > 0 ? pixelHeight / (2 * size) : 0.0f; }
    // The world rectangle in view (for an unrotated camera).
    Rect VisibleWorld() const;

    // World point to screen point (z: distance in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen point to world point (z of the result: camera z + screen z).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The x-y part of WorldToScreenPoint as a map: world to output pixels (y up).
    Affine WorldToPixels() const;
    // Its inverse; none for a size of 0.
    std::optional<Affine> PixelsToWorld() const;
};

}  // namespace eng
