#pragma once
// What pointer events carry: the raycast hit under a pointer, and the state of one pointer
// (a finger, or the mouse) while it is down.
//
// Positions are screen pixels with the origin at the bottom-left corner.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace eng {

class GraphicRaycaster;

// The layer interface objects live on; "is the pointer over the interface" asks whether a
// raycast hit lies on it.
inline constexpr int kInterfaceLayer = 5;

// Which button a pointer event comes from; touches count as the left button.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// One object under a pointer.
struct RaycastResult {
    Handle<GameObject> gameObject;  // the graphic's object
    Handle<Camera> eventCamera;     // the camera the ray went through (none: screen space)
    Vec2 screenPosition;
    Vec3 worldPosition;  // the point in world space (screen space: screen pixels)
    // Ordering, front-most first: screen space before world space, then the higher sorting
    // order (screen space) or camera depth (world space), then the later raycaster in the
    // hierarchy, then the later graphic in drawing order.
    int sortLayer = 0;     // 1 screen space, 0 world space
    int sortingOrder = 0;  // the canvas's sorting order, or the camera's depth
    int moduleIndex = 0;   // the raycaster's place among all raycasters
    int depth = 0;         // the graphic's place in its canvas's drawing order

    GameObject* Object() const { return gameObject.Get(); }
};

// A finger id for touches; the mouse buttons use these ids.
inline constexpr int kMouseLeftId = -1;
inline constexpr int kMouseRightId = -2;
inline constexpr int kMouseMiddleId = -3;

class PointerEventData {
  public:
    int pointerId = kMouseLeftId;  // the touch's finger id, or a mouse id
    Vec2 position;                 // where the pointer is now
    Vec2 pressPosition;            // where it went down
    Vec2 delta;                    // movement since the last frame
    Vec2 scrollDelta;              // wheel steps in this frame (y > 0: away from the user)
    PointerButton button = PointerButton::Left;
    bool dragging = false;          // a drag began and has not ended
    bool eligibleForClick = false;  // a release over the pressed object will click it
    bool useDragThreshold = true;   // a drag begins only past the event system's threshold
    bool used = false;              // a handler marked the event as handled

    RaycastResult pointerCurrentRaycast;  // front-most hit under the pointer now
    RaycastResult pointerPressRaycast;    // front-most hit where it went down
    Handle<GameObject> pointerPress;      // the object that took the press
    Handle<GameObject> rawPointerPress;   // the object hit at the press
    Handle<GameObject> pointerClick;      // the object a release may click
    Handle<GameObject> pointerDrag;       // the object that takes the drag

    // The camera of the press's raycast (none for screen space canvases).
    Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

}  // namespace eng
