#pragma once
// Toggle: an on/off control, optionally one of a ToggleGroup.
//
// A click (while interactable) flips it. Its on-graphic (the check mark) is shown when on
// and hidden when off, through the graphic's renderer alpha. onValueChanged runs with the
// new value whenever the value changes (SetIsOn, a click, its group switching it off);
// SetIsOnWithoutNotify changes the value silently.
//
// In a group that does not allow switching off, the toggle that is on cannot be switched
// off by itself (a click on it keeps it on); switching another one on switches it off.
// A toggle takes part in its group while it is active and enabled.
// Main-thread use only.

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // The check mark shown while on (not owned).
    // Kept beside its setter: reads the setting back.
    Graphic* OnGraphic() const { return onGraphic_.Get(); }
    void SetOnGraphic(Graphic* graphic);

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void JoinGroup();
    void LeaveGroup();
    void ShowOnGraphic();

    Handle<Graphic> onGraphic_;
    Handle<ToggleGroup> group_;
    bool isOn_ = false;
    bool joined_ = false;  // registered with group_
};

}  // namespace eng
