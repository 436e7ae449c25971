#pragma once
// EventSystem: turns pointers into interface events, once per frame.
//
// Pointers: the input's touches (finger id = pointer id); when there are none, the mouse's
// left button (pointer id kMouseLeftId) and its wheel. Each pointer down is raycast through
// every raycaster; the front-most hit is the object under it.
//
// Dispatch, for each pointer:
//   goes down   pointer down bubbles from the object under it to the nearest handler (that
//               object takes the press; else the nearest click handler does); the nearest
//               click handler and drag handler are noted, the drag handler gets initialize
//               potential drag
//   moves       once it is further than the drag threshold (10 pixels) from where it went
//               down, begin drag goes to the drag handler; from then on every move is a drag.
//               A drag taken by another object than the pressed one sends that object
//               pointer up and rules the click out.
//   released    pointer up to the pressed object; pointer click when the nearest click
//               handler under the pointer now is the one noted at the press and no other
//               object took a drag; end drag to the drag handler after a drag
//   wheel       scroll bubbles from the object under the mouse
// A cancelled touch ends like a release but never clicks.
//
// Handlers may destroy objects, their own included: everything is held by handle.
// Main-thread use only.

#include <map>
#include <span>
#include <vector>

#include "engine/ui/EventData.h"

namespace eng {

class Input;
class UISystem;

// One pointer's state in a frame, as the event system consumes it.
struct PointerSample {
    int pointerId = kMouseLeftId;
    Vec2 position;
    bool pressed = false;    // went down in this frame
    bool released = false;   // went up in this frame
    bool cancelled = false;  // went away without a release (no click)
    bool held = false;       // down (also in the frame it went down)
    Vec2 scrollDelta;        // wheel steps in this frame
};

class EventSystem {
  public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    explicit EventSystem(UISystem& system) : system_(system) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Reads the frame's pointers from input and dispatches them.
    void Process(const Input& input);
    // Dispatches a frame of pointers given directly.
    void Process(std::span<const PointerSample> samples);
    // The pointers the input shows in this frame: its touches on the screen, else the mouse
    // (fingers on a trackpad only move the mouse).
    static std::vector<PointerSample> SamplesFrom(const Input& input);

    // Raycasts data.position through every raycaster; results front-most first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(const PointerEventData& data) const;
    std::vector<RaycastResult> RaycastAt(Vec2 screenPosition) const;
    // Some hit under screenPosition lies on layer (the interface layer by default).
    bool IsOverLayer(Vec2 screenPosition, int layer = kInterfaceLayer) const;

  private:
    void ProcessOne(const PointerSample& sample);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);
    void Scroll(const PointerSample& sample);
    RaycastResult FrontHit(const PointerEventData& data) const;

    UISystem& system_;
    float dragThreshold_ = kDefaultDragThreshold;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace eng
