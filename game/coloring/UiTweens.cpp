/*
 * Turns a request such as "scale to 0 over 0.3 s" into a tween on the engine's Tweener. Float
 * properties go through FloatTo, which is given a getter, a setter and a property name; the scale
 * has its own path because its value is a Vec3. The getters and setters hold raw pointers, so the
 * target's Watch() goes to the tweener with them. The timing is taken by value, and its action is
 * moved into the tween.
 */
#include "game/coloring/UiTweens.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace nb {
namespace {

// Tweens one float property of target (identity and liveness), or sets it at once.
template <class Target>
void FloatTo(eng::Engine& engine, Target* target, const char* property, std::function<float()> get,
             std::function<void(float)> set, float end, TweenTiming timing) {
    eng::Tweener* tweener = engine.GetSystem<eng::Tweener>();
    // Delay and ease play no part here: the end value is set and the action runs before the caller
    // gets control back.
    if (!tweener) {
        set(end);
        if (timing.then) timing.then();
        return;
    }
    eng::TweenHandle tween = tweener->To<float>(target->Watch(), target, property, std::move(get),
                                                std::move(set), end, timing.seconds);
    tween.SetEase(timing.ease).SetDelay(timing.delay);
    // Registered only when there is an action, as calling an empty std::function throws.
    if (timing.then) tween.OnComplete(std::move(timing.then));
}

}  // namespace

void ScaleTo(eng::Engine& engine, eng::Transform& transform, float scale, TweenTiming timing) {
    eng::Transform* t = &transform;
    const eng::Vec3 end{scale, scale, scale};
    eng::Tweener* tweener = engine.GetSystem<eng::Tweener>();
    if (!tweener) {
        t->SetLocalScale(end);
        if (timing.then) timing.then();
        return;
    }
    eng::TweenHandle tween = tweener->To<eng::Vec3>(
        t->Watch(), t, "localScale", [t] { return t->LocalScale(); },
        [t](eng::Vec3 v) { t->SetLocalScale(v); }, end, timing.seconds);
    tween.SetEase(timing.ease).SetDelay(timing.delay);
    if (timing.then) tween.OnComplete(std::move(timing.then));
}

void AnchoredYTo(eng::Engine& engine, eng::RectTransform& rect, float y, TweenTiming timing) {
    eng::RectTransform* r = &rect;
    FloatTo(
        engine, r, "anchoredPosition.y", [r] { return r->AnchoredPosition().y; },
        [r](float v) {
            // x is read afresh at each step, so a change of x made while the tween runs is kept.
            r->SetAnchoredPosition({r->AnchoredPosition().x, v});
        },
        y, std::move(timing));
}

void FillTo(eng::Engine& engine, eng::UIImage& image, float amount, TweenTiming timing) {
    eng::UIImage* i = &image;
    FloatTo(
        engine, i, "fillAmount", [i] { return i->FillAmount(); },
        [i](float v) { i->SetFillAmount(v); }, amount, std::move(timing));
}

void AlphaTo(eng::Engine& engine, eng::Graphic& graphic, float alpha, TweenTiming timing) {
    eng::Graphic* g = &graphic;
    FloatTo(
        engine, g, "color.a", [g] { return g->GetColor().a; },
        [g](float v) {
            // Only alpha is replaced, so a red, green or blue set by other code meanwhile stays.
            eng::Color c = g->GetColor();
            c.a = v;
            g->SetColor(c);
        },
        alpha, std::move(timing));
}

}  // namespace nb
