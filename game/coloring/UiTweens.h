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
struct TweenTiming {
    float seconds = 0;                    // how long the change takes
    float delay = 0;                      // how long it waits first
    eng::Ease ease = eng::Ease::OutQuad;  // the tweening library's default ease
    std::function<void()> then;           // runs when the end value is reached

    TweenTiming& After(float wait) {
        delay = wait;
        return *this;
    }
    TweenTiming& With(eng::Ease curve) {
        ease = curve;
        return *this;
    }
    TweenTiming& Then(std::function<void()> action) {
        then = std::move(action);
        return *this;
    }
};

// A tween of that many seconds.
inline TweenTiming Over(float seconds) {
    TweenTiming timing;
    timing.seconds = seconds;
    return timing;
}

// The local scale, all three axes to scale ("localScale").
void ScaleTo(eng::Engine& engine, eng::Transform& transform, float scale, TweenTiming timing);
// The anchored position's y ("anchoredPosition.y").
void AnchoredYTo(eng::Engine& engine, eng::RectTransform& rect, float y, TweenTiming timing);
// An image's fill amount ("fillAmount").
void FillTo(eng::Engine& engine, eng::UIImage& image, float amount, TweenTiming timing);
// A graphic colour's alpha ("color.a").
void AlphaTo(eng::Engine& engine, eng::Graphic& graphic, float alpha, TweenTiming timing);

}  // namespace nb
