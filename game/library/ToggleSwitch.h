#pragma once
// ToggleSwitch: the look of a switch: when its toggle changes, the knob slides to MaxX (on) or
// MinX (off) and the track's fill grows to 1 or shrinks to 0, both over 0.2 s.

#include "engine/core/Component.h"

namespace eng {
class RectTransform;
class Toggle;
class UIImage;
}  // namespace eng

namespace nb {

class ToggleSwitch : public eng::Component {
  public:
    static constexpr float kSeconds = 0.2f;

    eng::RectTransform* Circle = nullptr;  // the knob
    eng::UIImage* Fill = nullptr;          // the track's fill
    float MinX = 0;
    float MaxX = 0;

    eng::Toggle* MyToggle() const { return toggle_; }
    void Call(bool isOn);

  protected:
    void Start() override;

  private:
    eng::Toggle* toggle_ = nullptr;
};

}  // namespace nb
