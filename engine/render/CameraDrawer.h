#pragma once
// What draws a camera's view: the part of the engine that knows which objects a camera sees
// (the interface toolkit's canvases) implements it and hands itself to the cameras, so that
// Camera::Render can draw at once.

namespace eng {

class Camera;

class CameraDrawer {
  public:
    virtual ~CameraDrawer() = default;
    // Draws what camera sees into its output (its target texture, or the frame): clears to
    // its background when it asks for that, then draws the objects it shows.
    virtual void DrawCamera(Camera& camera) = 0;
};

}  // namespace eng
