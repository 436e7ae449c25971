#pragma once
// One running tween: the clock, ease and completion action of the animation of one property
// of one target. A Tweener owns and advances its tweens; code outside the Tweener holds a
// TweenHandle instead.
//
// Life of a tween: waiting (its delay runs) -> playing (the start value was read, the value
// is written every step) -> done (ended, killed or dropped). A playing tween can be
// superseded by a newer tween of the same property: it keeps its clock and its completion
// action but writes no more.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class Tween {
  public:
    Tween(WeakRef target, const void* identity, std::string property, float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- set-up (meant for the frame that creates the tween) -----------------------------
    void SetDelay(float seconds);  // ignored, with a warning, once the tween plays
    void SetEase(Ease ease) { ease_ = ease; }
    void SetSnapping(bool snap) { snapping_ = snap; }
    void SetOnComplete(std::function<void()> action) { onComplete_ = std::move(action); }

    // --- identity and state ----------------------------------------------------------------
    const void* Identity() const { return identity_; }
    const std::string& Property() const { return property_; }
    bool TargetAlive() const { return !target_.Expired(); }
    bool Done() const { return done_; }
    bool Playing() const { return playing_ && !done_; }
    bool Superseded() const { return superseded_; }
    WeakRef Watch() const { return lifetime_.Watch(); }  // expires when the tween is freed

    // --- stepping (the Tweener's side) -----------------------------------------------------
    void AddTime(double dt) { elapsed_ += dt; }
    bool DelayOver() const;  // the delay has run out
    void Begin();            // reads the start value; the tween plays from now on
    void Supersede() { superseded_ = true; }
    bool TimeUp() const;  // the playing time has reached the duration
    void WriteCurrent();  // writes the eased value of now, or the end value once up
    // Marks the tween done and hands out its completion action (empty if none).
    std::function<void()> Finish();
    void Kill() { done_ = true; }  // done, without completion

  protected:
    virtual void ReadStart() = 0;
    virtual void WriteEased(float easedProgress, bool snap) = 0;
    virtual void WriteEnd() = 0;

  private:
    Lifetime lifetime_;
    WeakRef target_;
    const void* identity_ = nullptr;
    std::string property_;
    float duration_ = 0;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool snapping_ = false;
    std::function<void()> onComplete_;
    double elapsed_ = 0;  // seconds since creation, delay included
    bool playing_ = false;
    bool superseded_ = false;
    bool done_ = false;
};

// A tween of a value of type T, read and written through a getter and a setter.
template <TweenValue T>
class TypedTween final : public Tween {
  public:
    TypedTween(WeakRef target, const void* identity, std::string property, std::function<T()> get,
               std::function<void(T)> set, T end, float duration)
        : Tween(std::move(target), identity, std::move(property), duration),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end) {}

  protected:
    void ReadStart() override { start_ = get_(); }
    void WriteEased(float e, bool snap) override {
        const T v = Interpolate(start_, end_, e);
        set_(snap ? Snap(v) : v);
    }
    // The last write is the end value itself, so no rounding error and no snapping can
    // leave the property short of it.
    void WriteEnd() override { set_(end_); }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

}  // namespace eng
