#pragma once
// ToggleGroup: keeps at most one of its toggles on -- exactly one when switching off is not
// allowed (once any toggle is registered; the first one is switched on when none is).
// Toggles join with Toggle::SetGroup.
// Main-thread use only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // toggle was switched on: every other toggle of the group goes off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // Switches the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    Toggle* FirstActiveToggle() const;
    // The toggles taking part now, in the order they joined.
    std::vector<Toggle*> Toggles() const;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace eng
