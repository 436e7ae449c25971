#pragma once
// Canvas: the root of a tree of interface objects, and how that tree reaches the screen.
//
// Screen space (overlay): the canvas covers the screen and is drawn on top of everything the
// cameras draw. Its rectangle is driven from the screen: with a reference width w (600 by
// default) the scale factor is screen width / w, the rectangle is screen size / scale factor
// units large, and world space below the canvas is screen pixels (origin bottom-left). A
// reference width of 0 keeps one unit per pixel. Put screen-space canvases at a root of the
// object tree (their parents must not move them).
//
// World space: the rectangle is laid out by whoever builds it, in world units; the cameras
// that show the canvas's layer draw it (see UISystem). Raycasts reach it through its world
// camera, or else through the front-most camera that draws to the screen and shows its layer.
//
// Drawing follows hierarchy order inside a canvas. Screen-space canvases are drawn in
// increasing sorting order, then hierarchy order. A canvas below another canvas is part of
// that canvas's tree (its own settings are not used).
// Main-thread use only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
  public:
    static constexpr float kDefaultReferenceWidth = 600.0f;

    RenderMode Mode() const { return mode_; }
    void SetRenderMode(RenderMode mode);

    // Screen space: the layout width the screen's width maps to (0: one unit per pixel).
    // Kept beside its setter: reads the setting back.
    float ReferenceWidth() const { return referenceWidth_; }
    void SetReferenceWidth(float width);
    // Screen pixels per canvas unit from the scaler (screen space); 1 in world space.
    float ScaleFactor() const;
    // Screen pixels per unit of the canvas's own rectangle as it is drawn now: the scale
    // factor in screen space, the camera's pixels per world unit times the canvas's world
    // scale in world space (1 without a camera).
    float PixelsPerUnit() const;

    int SortingOrder() const { return sortingOrder_; }
    // Kept beside its getter: the one way to change what the engine reads there.
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World space: the camera raycasts go through (none: chosen as described above).
    // Kept beside its setter: reads the setting back.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    // The camera that raycasts at this canvas go through; nullptr in screen space.
    Camera* EventCamera() const;

    // No active canvas above it.
    bool IsRootCanvas() const;
    RectTransform& rectTransform() const;

    // Screen space root canvases: sets the rectangle from the screen size. The interface
    // system calls it at the start of every frame (before new components start) and before
    // every layout phase; it changes nothing when nothing changed.
    void UpdateScreenRect();

  protected:
    void Awake() override;

  private:
    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    float referenceWidth_ = kDefaultReferenceWidth;
    int sortingOrder_ = 0;
    Handle<Camera> worldCamera_;
};

}  // namespace eng
