#pragma once
// PanAndZoom: the camera controller of the colouring screen. One finger (or the mouse)
// pans, two fingers pinch, the mouse wheel, a trackpad pinch and the + / - keys zoom about
// the pointer (the keys about the screen's centre), and 0 returns to the full view. In the
// late-frame update the bounds step keeps the view inside the full view (size
// maxOrthographicSize centred on the origin), hands the view's scale to the number labels
// (pixelsPerUnit) and shows the Maximize control while the view is zoomed in below size 3.
//
// Gesture states: idle, panning (isTouching: a press or touch that began away from the
// interface, or a two-finger pinch) and suspended (CancelCamera: pans and zooms do nothing,
// the bounds step still runs); a finished gesture lifts the suspension. Once the picture is
// finished (ColoringController::uncoloredShape reaches 0) both updates do nothing.
//
// A pan moves the camera only once the controller's drag detector has seen a real drag
// (ColoringController::Drag), so a tap never nudges the picture. Screen pixels have the origin at
// the bottom-left (eng::Input). Main-thread use only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class GameObject;
class Input;
}  // namespace eng

namespace nb {

class RegionNumbers;
class ColoringController;
class FinishSequence;

class PanAndZoom : public eng::Component {
  public:
    // Orthographic sizes a pinch or a wheel step stays within (the bounds step caps only the
    // largest, so a hint may frame a region closer than kMinPinchSize).
    static constexpr float kMinPinchSize = 0.2f;
    static constexpr float kMaxPinchSize = 6.0f;
    // Below this size the Maximize control is shown.
    static constexpr float kMaximizeBelow = 3.0f;
    // Zoom factor of one + / - key press.
    static constexpr float kKeyZoomFactor = 1.5f;

    eng::Handle<ColoringController> test;     // the screen's controller; none: no pan or zoom
    eng::Handle<RegionNumbers> colorNumbers;  // the number labels
    eng::Handle<FinishSequence> mm;  // its Maximize control is shown and scaled by the bounds step
    bool useMouse = true;            // use the mouse path where a mouse is usable
    float mouseScrollSpeed = 2;      // zoom factor of one wheel step
    bool controlCamera = true;       // pan, zoom and bounds act only when set
    eng::Handle<eng::Camera> cam;    // the screen's main camera
    bool ignoreUI = false;           // when false, a press over the interface starts no pan
    bool useBounds = false;          // enables the bounds step
    eng::Vec2 touch0LastPosition{};
    bool cameraControlEnabled = true;  // cleared by CancelCamera until the gesture ends
    bool canUseMouse = false;          // computed at start
    bool isTouching = false;           // a pan gesture is in progress
    float maxOrthographicSize = 6;     // the start size and the base of the bounds

    // Pans the camera by a pointer movement in screen pixels (the picture follows it).
    void OnSwipe(eng::Vec2 deltaPosition);
    // Zooms by oldDistance / newDistance about a screen point, which keeps its world point.
    void OnPinch(eng::Vec2 center, float oldDistance, float newDistance);
    // Clamps the camera into the full view, passes the view's scale to the labels, toggles
    // Maximize.
    void CameraInBounds();
    // Screen pixels per unit of the labels' rectangle through the camera; 0 without either.
    float LabelPixelsPerUnit() const;
    // The pointer (the first touch on the touch path) is over an interface element.
    bool IsPointerOverUIObject() const;
    // Suspends pans and zooms until the current gesture ends.
    void CancelCamera() { cameraControlEnabled = false; }

    void UpdateWithTouch(const eng::Input& input);
    void UpdateWithMouse(const eng::Input& input);
    // The keys: + (or =) and - zoom about the centre, 0 returns to the full view.
    void UpdateWithKeys(const eng::Input& input);

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    // The camera to drive: cam, else (stored in cam) the main camera; nullptr when none.
    eng::Camera* Camera();
    // The picture is finished, or there is no controller: the camera stays as it is.
    bool PictureFinished() const;
    // Logs the view (size, position) and the number of labels shown once a pan or zoom has
    // settled: the first frame without a change of view and without fingers down.
    void LogSettledZoom();

    eng::Vec3 lastView_{0, 0, -1};  // x, y and size of the camera at the last late update
    bool unsettled_ = false;        // the view changed since the last line
};

}  // namespace nb
