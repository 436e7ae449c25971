#pragma once
// Button: a control that reports clicks.
//
// A click of the left button or a tap on it (or on a child without a click handler of its
// own) invokes onClick while the button is interactable. Code may invoke onClick itself
// (onClick.Invoke()), which runs the listeners whatever the button's state.
// Main-thread use only.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace eng
