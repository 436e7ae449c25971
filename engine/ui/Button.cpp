/*
 * Runs the onClick listeners for left-button clicks while the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/EventData.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
