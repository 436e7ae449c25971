#pragma once
// TapArea: the input area over the picture. It keeps the touch state of the colouring
// screen's controller (FirstPos, CurrentPos, Drag: the pointer moved more than 20 screen
// pixels since it went down) and hands every pointer release to ColoringController::OnPointerClick.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace nb {

class ColoringController;

class TapArea : public eng::Component,
                public eng::IPointerDownHandler,
                public eng::IDragHandler,
                public eng::IPointerUpHandler {
  public:
    // Screen pixels a pointer may move between down and up and still be a tap.
    static constexpr float kDragDistance = 20.0f;

    eng::Handle<ColoringController> owner;  // the controller the events go to

    void OnPointerDown(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;

  private:
    // Notes the pointer's position; sets Drag once it is too far from FirstPos.
    void Track(eng::PointerEventData& data);
};

}  // namespace nb
