#pragma once
// Selectable: the base of controls the player presses (buttons, toggles).
//
// A control is interactable when its own flag is set and the group faders above it allow
// interaction. Its target graphic (by default the graphic on the same object) shows its
// state through the graphic's renderer colour: normal, pressed (while a pointer that went
// down on it is held) or disabled (not interactable). Presses count only from the left
// button or a touch, and only while interactable.
// Main-thread use only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.784f, 0.784f, 0.784f, 1.0f};
        Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
    };

    bool Interactable() const { return interactable_; }
    // Kept beside its getter: the one way to change what the engine reads there.
    void SetInteractable(bool interactable);
    // Interactable and allowed by the group faders above, active and enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    // Kept beside its setter: reads the setting back.
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the group faders above.
    void LateUpdate() override;

  private:
    enum class State { Normal, Pressed, Disabled };
    State CurrentState() const;
    void ApplyState(bool force);

    Handle<Graphic> targetGraphic_;
    ColorBlock colors_;
    Transition transition_ = Transition::ColorTint;
    State shown_ = State::Normal;
    bool interactable_ = true;
    bool pressed_ = false;
    bool targetChosen_ = false;  // a target graphic was set explicitly
};

}  // namespace eng
