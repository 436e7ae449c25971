/*
 * Turns pointer events into the press state kept on the controller: a press resets it, and moves
 * and the release update it before the click is handed on. A drag therefore stays a drag even if
 * the pointer returns to its start.
 */
#include "game/coloring/TapArea.h"

#include <cmath>

#include "engine/ui/EventData.h"
#include "game/coloring/ColoringController.h"

namespace nb {

void TapArea::OnPointerDown(eng::PointerEventData& data) {
    if (!owner) return;
    owner->FirstPos = data.position;
    owner->CurrentPos = data.position;
    owner->dragged = false;
}

void TapArea::OnDrag(eng::PointerEventData& data) {
    Track(data);
}

void TapArea::OnPointerUp(eng::PointerEventData& data) {
    if (!owner) return;
    Track(data);
    owner->OnPointerClick(data);
}

void TapArea::Track(eng::PointerEventData& data) {
    if (!owner) return;
    owner->CurrentPos = data.position;
    const float dx = data.position.x - owner->FirstPos.x;
    const float dy = data.position.y - owner->FirstPos.y;
    // The comparison is strict: a move of 12 by 16 pixels measures exactly 20 and still counts as
    // a tap.
    if (std::sqrt(dx * dx + dy * dy) > kDragDistance) owner->dragged = true;
}

}  // namespace nb
