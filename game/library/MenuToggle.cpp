#include "game/library/MenuToggle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace nb {

void MenuToggle::Start() {
    toggle_ = GetComponent<eng::Toggle>();
    if (!toggle_) return;
    toggle_->onValueChanged.AddListener(Watch(), [this](bool on) { ShowState(on); });
    // The look as the tab starts out: a tab selected before it started is shown at once.
    Apply(toggle_->IsOn(), false);
}

void MenuToggle::ShowState(bool isOn) {
    Apply(isOn, true);
}

void MenuToggle::Apply(bool isOn, bool animated) {
    if (kind == BarKind::TopBanner) {
        if (label) label->SetColor(isOn ? onColour : offColour);
        if (isOn) ScrollIntoView(animated);
        return;
    }
    if (!toggle_) return;
    eng::Graphic* check = toggle_->OnGraphic();
    if (check) {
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

float MenuToggle::ShiftToShow(Span tab, Span view, Span content, float margin) {
    // Half a unit of slack: a tab that sits exactly at an edge is in view.
    constexpr float kSlack = 0.5f;
    if (tab.min >= view.min - kSlack && tab.max <= view.max + kSlack) return 0;
    // The margin never pushes the tab's other edge out of the view.
    const float room = (view.max - view.min) - (tab.max - tab.min);
    margin = std::clamp(margin, 0.0f, std::max(room / 2, 0.0f));
    const float shift =
        tab.min < view.min ? view.min + margin - tab.min : view.max - margin - tab.max;
    // The content keeps covering the view; content narrower than it rests at its start.
    const float most = view.min - content.min;
    const float least = std::min(view.max - content.max, most);
    return std::clamp(shift, least, most);
}

namespace {

// The extent along x of rect in the space of view.
MenuToggle::Span SpanIn(const eng::RectTransform& rect, const eng::RectTransform& view) {
    MenuToggle::Span span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const eng::Vec3& corner : rect.WorldCorners()) {
        const auto local = eng::RectTransformUtility::WorldToLocal(view, corner.xy());
        if (!local) continue;
        span.min = std::min(span.min, local->x);
        span.max = std::max(span.max, local->x);
    }
    return span;
}

}  // namespace

void MenuToggle::ScrollIntoView(bool animated) {
    auto* tab = GetComponent<eng::RectTransform>();
    auto* scroll = gameObject().GetComponentInParent<eng::ScrollRect>();
    eng::RectTransform* container = scroll ? scroll->Content() : nullptr;
    if (!tab || !container) return;
    const eng::RectTransform& view = scroll->ViewRect();
    const eng::Rect viewRect = view.LocalRect();
    const Span tabSpan = SpanIn(*tab, view);
    const Span contentSpan = SpanIn(*container, view);
    if (tabSpan.min > tabSpan.max || contentSpan.min > contentSpan.max) return;
    // Half a tab to spare: the neighbour on that side peeks out, so the bar reads as one
    // that scrolls.
    const float shift = ShiftToShow(tabSpan, {viewRect.x, viewRect.xMax()}, contentSpan,
                                    (tabSpan.max - tabSpan.min) / 2);
    if (shift == 0) return;
    // The shift is measured in the view's space, the content's parent's.
    const float target = container->AnchoredPosition().x + shift;
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    scroll->StopMovement();
    if (!animated || !tweener) {
        if (tweener) tweener->Kill(container, "anchoredPosition.x");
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
