/*
 * Turns pointer presses and interactability into a colour on a target graphic. Input handlers and
 * setters change a flag and then call ApplyState, which derives the state, compares it with shown_
 * and recolours the graphic on a difference or when forced. LateUpdate makes the same call, so
 * changes that reach no setter, such as those of a CanvasGroup, show up too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    // A press ends here; otherwise switching back on would show the pressed colour without a new
    // press.
    if (!interactable_) pressed_ = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = targetGraphic_.Get(); old && old != graphic)
        old->SetRendererColor(Color::White());
    targetGraphic_ = Handle<Graphic>(graphic);
    // Set even for a null graphic, which keeps ApplyState from falling back to the object's own
    // Graphic.
    targetChosen_ = true;
    ApplyState(true);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    pressed_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pressed_ = false;
    ApplyState(false);
}

void Selectable::Awake() {
    if (!targetChosen_) targetGraphic_ = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic_.Get(); g && transition_ == Transition::ColorTint)
        g->SetRendererColor(Color::White());
    shown_ = State::Normal;
}

void Selectable::LateUpdate() {
    ApplyState(false);
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::ApplyState(bool force) {
    if (!IsActiveAndEnabled()) return;
    // Picks up a Graphic added after Awake. It has to be forced, since shown_ may already equal a
    // state that this graphic was never given.
    if (!targetChosen_ && !targetGraphic_) {
        targetGraphic_ = Handle<Graphic>(GetComponent<Graphic>());
        if (targetGraphic_) force = true;
    }
    const State state = CurrentState();
    if (state == shown_ && !force) return;
    shown_ = state;
    Graphic* g = targetGraphic_.Get();
    if (!g || transition_ != Transition::ColorTint) return;
    switch (state) {
        case State::Normal:
            g->SetRendererColor(colors_.normal);
            break;
        case State::Pressed:
            g->SetRendererColor(colors_.pressed);
            break;
        case State::Disabled:
            g->SetRendererColor(colors_.disabled);
            break;
    }
}

}  // namespace eng
