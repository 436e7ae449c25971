#pragma once
// A weak handle to a tween, returned by Tweener::To. It reads as inactive once the tween
// has ended, was killed or dropped, or its Tweener is gone; every call on such a handle
// does nothing. Copies refer to the same tween. The setters return the handle, so set-up
// reads as one chain:
//
//   tweener.To(life, this, "fillAmount", get, set, 1.0f, 0.2f)
//       .SetDelay(2).SetEase(Ease::InBack).OnComplete([] { ... });

#include <functional>

#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"

namespace eng {

class Tween;

class TweenHandle {
  public:
    TweenHandle() = default;  // refers to no tween
    explicit TweenHandle(Tween& tween);

    TweenHandle& SetDelay(float seconds);  // wait before playing; set it before the first update
    TweenHandle& SetEase(Ease ease);       // the curve (default OutQuad)
    TweenHandle& SetSnapping(bool snap = true);             // round values in flight to whole units
    TweenHandle& OnComplete(std::function<void()> action);  // runs after the end value is written

    // Stops the tween where it is: nothing more is written and its completion action
    // does not run.
    void Kill();
    // The tween is waiting for its delay or running (a superseded tween that still waits
    // to run its completion action counts as active).
    bool IsActive() const;

  private:
    Tween* Get() const;  // the tween while it is active, else null

    WeakRef alive_;
    Tween* tween_ = nullptr;
};

}  // namespace eng
