#pragma once
// The interface tweens of the colouring screen, each keyed by its object and property as
// every tween of the game is, so that a newer tween of the same property takes over from
// an older one (Tweener.h). Without a tweener registered with the engine the end value is
// set at once and `then` runs at once.

#include <functional>
#include <utility>

#include "engine/tween/Ease.h"

namespace eng {
class Engine;
class Graphic;
class RectTransform;
class Transform;
class UIImage;
}  // namespace eng

namespace nb {

// How a tween runs, written as Over(0.3f).After(0.35f).Then(action).
struct TweenSpec {
    float seconds = 0;                    // how long the change takes
    float delay = 0;                      // how long it waits first
    eng::Ease ease = eng::Ease::OutQuad;  // the tweening library's default ease
    std::function<void()> then;           // runs when the end value is reached

    TweenSpec& After(float wait) {
        delay = wait;
        return *this;
    }
    TweenSpec& With(eng::Ease curve) {
        ease = curve;
        return *this;
    }
    TweenSpec& Then(std::function<void()> action) {
        then = std::move(action);
        return *this;
    }
};

// A tween of that many seconds.
inline TweenSpec Over(float seconds) {
    TweenSpec spec;
    spec.seconds = seconds;
    return spec;
}

// The local scale, all three axes to scale ("localScale").
void ScaleTo(eng::Engine& engine, eng::Transform& transform, float scale, TweenSpec spec);
// The anchored position's y ("anchoredPosition.y").
void AnchoredYTo(eng::Engine& engine, eng::RectTransform& rect, float y, TweenSpec spec);
// An image's fill amount ("fillAmount").
void FillTo(eng::Engine& engine, eng::UIImage& image, float amount, TweenSpec spec);
// A graphic colour's alpha ("color.a").
void AlphaTo(eng::Engine& engine, eng::Graphic& graphic, float alpha, TweenSpec spec);

}  // namespace nb
