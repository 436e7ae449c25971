/*
 * Keeps a list of toggle handles and switches the others off when one goes on. The work goes
 * through the toggles' own setters, so their graphics and events follow, and Toggle::Set asks back
 * through AnyTogglesOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

// The caller's isOn_ is already true, so each toggle switched off here finds one still on and
// stays off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : Toggles())
        if (other != &toggle && other->IsOn()) {
            if (notify)
                other->SetIsOn(false);
            else
                other->SetIsOnWithoutNotify(false);
        }
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    const std::vector<Toggle*> toggles = Toggles();
    if (!toggles.empty()) toggles.front()->SetIsOn(true);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Toggle* t : Toggles())
        if (t->IsOn()) return true;
    return false;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return t;
    return nullptr;
}

// Returns a fresh list, so listeners that register or unregister toggles do not disturb a loop
// over it.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* t = h.Get(); t && !t->IsBeingDestroyed()) live.push_back(t);
    return live;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const Handle<Toggle>& h : toggles_)
        if (h.Get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Handles whose toggle is gone are swept out in the same pass.
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace eng
