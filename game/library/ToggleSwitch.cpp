/*
 * Listens to the toggle on its own object and turns the value into a knob position and a track
 * fill, tweened where the engine has a Tweener and set at once where it has none.
 */
#include "game/library/ToggleSwitch.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

namespace nb {

void ToggleSwitch::Start() {
    toggle_ = GetComponent<eng::Toggle>();
    if (toggle_) toggle_->onValueChanged.AddListener(Watch(), [this](bool on) { Call(on); });
    // Brings the look in line with the toggle's starting value, which the listener would not
    // report; with no toggle the switch shows off.
    Call(toggle_ && toggle_->IsOn());
}

void ToggleSwitch::Call(bool isOn) {
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    const float fill = isOn ? 1.0f : 0.0f;
    const float x = isOn ? maxX : minX;
    if (trackFill) {
        eng::UIImage* f = trackFill;
        if (tweener)
            tweener->To<float>(
                f->Watch(), f, "fillAmount", [f] { return f->FillAmount(); },
                [f](float v) { f->SetFillAmount(v); }, fill, kSeconds);
        else
            f->SetFillAmount(fill);
    }
    if (circle) {
        eng::RectTransform* c = circle;
        if (tweener)
            tweener->To<float>(
                c->Watch(), c, "anchoredPosition.x", [c] { return c->AnchoredPosition().x; },
                [c](float v) {
                    // y is read again at each step, so the tween moves the knob only sideways.
                    c->SetAnchoredPosition({v, c->AnchoredPosition().y});
                },
                x, kSeconds);
        else
            c->SetAnchoredPosition({x, c->AnchoredPosition().y});
    }
}

}  // namespace nb
