/*
 * Holds an on/off value, shows it through a graphic's alpha and settles it with an optional group.
 * Clicks and setters meet in Set, which lets the group act before the graphic and the event
 * follow. Group membership follows enabling and disabling, with joined_ guarding against
 * registering twice.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::SetOnGraphic(Graphic* graphic) {
    if (Graphic* old = onGraphic_.Get(); old && old != graphic) {
        Color c = old->RendererColor();
        c.a = 1;
        old->SetRendererColor(c);
    }
    onGraphic_ = Handle<Graphic>(graphic);
    ShowOnGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Must come before group_ is replaced, because LeaveGroup unregisters from the group that
    // group_ still names.
    LeaveGroup();
    group_ = Handle<ToggleGroup>(group);
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowOnGraphic();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    const bool was = isOn_;
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && joined_ && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // isOn_ already holds the new value, so AnyTogglesOn counts it. Switching off the last
        // toggle that is on finds none, puts isOn_ back to true and ends below without an event.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    if (isOn_ == was) return;
    ShowOnGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::JoinGroup() {
    ToggleGroup* group = group_.Get();
    if (!group || joined_) return;
    group->RegisterToggle(*this);
    joined_ = true;
    if (isOn_ && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::LeaveGroup() {
    if (!joined_) return;
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
    joined_ = false;
}

void Toggle::ShowOnGraphic() {
    Graphic* g = onGraphic_.Get();
    if (!g) return;
    Color c = g->RendererColor();
    c.a = isOn_ ? 1.0f : 0.0f;
    g->SetRendererColor(c);
}

}  // namespace eng
