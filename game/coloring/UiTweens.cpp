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
             std::function<void(float)> set, float end, TweenSpec spec) {
    eng::Tweener* tweener = engine.GetSystem<eng::Tweener>();
    if (!tweener) {
        set(end);
        if (spec.then) spec.then();
        return;
    }
    eng::TweenHandle tween = tweener->To<float>(target->Watch(), target, property, std::move(get),
                                                std::move(set), end, spec.seconds);
    tween.SetEase(spec.ease).SetDelay(spec.delay);
    if (spec.then) tween.OnComplete(std::move(spec.then));
}

}  // namespace

void ScaleTo(eng::Engine& engine, eng::Transform& transform, float scale, TweenSpec spec) {
    eng::Transform* t = &transform;
    const eng::Vec3 end{scale, scale, scale};
    eng::Tweener* tweener = engine.GetSystem<eng::Tweener>();
    if (!tweener) {
        t->SetLocalScale(end);
        if (spec.then) spec.then();
        return;
    }
    eng::TweenHandle tween = tweener->To<eng::Vec3>(
        t->Watch(), t, "localScale", [t] { return t->LocalScale(); },
        [t](eng::Vec3 v) { t->SetLocalScale(v); }, end, spec.seconds);
    tween.SetEase(spec.ease).SetDelay(spec.delay);
    if (spec.then) tween.OnComplete(std::move(spec.then));
}

void AnchoredYTo(eng::Engine& engine, eng::RectTransform& rect, float y, TweenSpec spec) {
    eng::RectTransform* r = &rect;
    FloatTo(
        engine, r, "anchoredPosition.y", [r] { return r->AnchoredPosition().y; },
        [r](float v) {
            r->SetAnchoredPosition({r->AnchoredPosition().x, v});
        },
        y, std::move(spec));
}

void FillTo(eng::Engine& engine, eng::UIImage& image, float amount, TweenSpec spec) {
    eng::UIImage* i = &image;
    FloatTo(
        engine, i, "fillAmount", [i] { return i->FillAmount(); },
        [i](float v) { i->SetFillAmount(v); }, amount, std::move(spec));
}

void AlphaTo(eng::Engine& engine, eng::Graphic& graphic, float alpha, TweenSpec spec) {
    eng::Graphic* g = &graphic;
    FloatTo(
        engine, g, "color.a", [g] { return g->GetColor().a; },
        [g](float v) {
            eng::Color c = g->GetColor();
            c.a = v;
            g->SetColor(c);
        },
        alpha, std::move(spec));
}

}  // namespace nb
