#pragma once
// ToggleSwitch: the look of a switch: when its toggle changes, the knob slides to maxX (on) or
// minX (off) and the track's fill grows to 1 or shrinks to 0, both over 0.2 s.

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

    eng::RectTransform* circle = nullptr;  // the knob
    eng::UIImage* trackFill = nullptr;     // the track's fill
    float minX = 0;
    float maxX = 0;

    eng::Toggle* MyToggle() const { return toggle_; }
    void Call(bool isOn);

  protected:
    void Start() override;

  private:
    eng::Toggle* toggle_ = nullptr;
};

}  // namespace nb
