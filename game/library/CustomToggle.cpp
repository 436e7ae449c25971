/*
 * Restyles a tab or menu button whenever its toggle changes, and once at Start for the initial
 * state. Custom splits by no3: a top tab recolours its caption and, when on, calls NewMethod to
 * scroll the parent container, while a bottom button switches its two graphics. Animations fall
 * back to setting the end value when there is no tweener.
 */
#include "game/library/CustomToggle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace nb {

void CustomToggle::Start() {
    toggle_ = GetComponent<eng::Toggle>();
    if (!toggle_) return;
    toggle_->onValueChanged.AddListener(Watch(), [this](bool on) { Custom(on); });
    Custom(toggle_->IsOn());
}

void CustomToggle::Custom(bool isOn) {
    if (no3 == No3::TopBanner) {
        if (Label) Label->SetColor(isOn ? OnColour : OffColour);
        if (isOn) NewMethod();
        return;
    }
    // The top-bar branch above works without a toggle, but from here on both graphics come from
    // it.
    if (!toggle_) return;
    eng::Graphic* check = toggle_->OnGraphic();
    if (check) {
        // The scale drops to zero before the object is activated, so the mark never shows at full
        // size before its pop, and the tween starts from zero.
        check->transform().SetLocalScale({0, 0, 0});
        check->gameObject().SetActive(isOn);
    }
    if (eng::Graphic* background = toggle_->TargetGraphic()) background->SetEnabled(!isOn);
    if (isOn && check) {
        eng::Transform* t = &check->transform();
        if (eng::Tweener* tweener = engine().GetSystem<eng::Tweener>()) {
            tweener
                ->To<eng::Vec3>(
                    t->Watch(), t, "localScale", [t] { return t->LocalScale(); },
                    [t](eng::Vec3 v) { t->SetLocalScale(v); }, eng::Vec3{1, 1, 1}, kPopSeconds)
                .SetEase(eng::Ease::OutBack);
        } else {
            t->SetLocalScale({1, 1, 1});
        }
    }
}

bool CustomToggle::IsVisible(const eng::RectTransform& listContainer,
                             const eng::RectTransform& placeholder) {
    const float s = std::abs(listContainer.AnchoredPosition().x);
    const float px = placeholder.AnchoredPosition().x;
    const float w = placeholder.Size().x;
    // With s = 300 and a tab 200 wide, a centre at 450 spans 350 to 550 and is visible within 300
    // to 900; a centre at 350 starts at 250 and is not. The comparisons are strict, so a tab flush
    // with either edge counts as out of view.
    return std::abs(px - 0.5f * w) > s && std::abs(px + 0.5f * w) < s + kVisibleWindow;
}

void CustomToggle::NewMethod() {
    eng::GameObject* parent = gameObject().Parent();
    auto* tab = GetComponent<eng::RectTransform>();
    if (!parent || !tab) return;
    auto* container = parent->GetComponent<eng::RectTransform>();
    auto* grid = parent->GetComponent<eng::GridLayoutGroup>();
    if (!container || !grid) return;
    const float px = tab->AnchoredPosition().x;
    const float cw = grid->CellSize().x;
    const float l = grid->Padding().left, r = grid->Padding().right;
    const float dw = container->SizeDelta().x;
    // Leaves about two cells before the tab, clamped to the scroll range. With cw = 200, l = r =
    // 10 and dw = 1000 the lower limit is -690: px = 900 gives -480, px = 1300 gives -880 and is
    // held at -690, and px = 100 gives 320 and is held at 0.
    const float target = std::max(std::min(2 * cw - px + l + r, 0.0f), -(cw + 0.5f * dw - r));
    if (IsVisible(*container, *tab)) return;
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    if (!tweener) {
        container->SetAnchoredPosition({target, container->AnchoredPosition().y});
        return;
    }
    tweener->To<float>(
        container->Watch(), container, "anchoredPosition.x",
        [container] { return container->AnchoredPosition().x; },
        [container](float x) {
            container->SetAnchoredPosition({x, container->AnchoredPosition().y});
        },
        target, kScrollSeconds);
}

}  // namespace nb
