#pragma once
// The tweens of a world, advanced once per frame by Update(dt) in the engine's tween phase.
//
// Rules:
// - A tween waits for its delay, then begins playing: it reads its start value through its
//   getter and writes its eased value through its setter on every update until its duration
//   has passed; the last write is exactly the end value (also for zero duration, on the
//   first update after the delay, and for a frame time far longer than the tween).
// - One writer per property. When a tween begins playing, every playing tween with the same
//   identity and the same property key (compared exactly) is superseded: it writes no more,
//   but keeps its clock and still runs its completion action when its own time ends, so a
//   chain of follow-up tweens started from completion actions is never stranded. Each
//   update first begins every tween that is due (in creation order, so of two tweens
//   beginning together the later-created prevails), then writes: the newcomer starts from
//   the value written last, and the superseded tween does not write in that update.
// - A tween whose target has died (its WeakRef expired) is dropped silently: its getter,
//   setter and completion action are not called again.
// - The completion action runs right after the tween's final write. Tweens ending in the
//   same update complete in the order they were created. Completion actions (and any code
//   called from a getter or setter) may create and kill tweens: tweens created during an
//   update first advance on the next update; kills take effect at once.
// - Killing stops a tween without a final write and without its completion action.
// Main-thread use only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class Tweener {
  public:
    Tweener() = default;
    ~Tweener() = default;  // drops every tween; no completion action runs
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Starts a tween of one property of a target to `end` over `duration` seconds (default
    // ease OutQuad, no delay, no snapping; chain the handle's setters to change them).
    //   target:   liveness of the object that owns the property
    //   identity: the object, for Kill / KillAll and for superseding
    //   property: the key of the property on that object, e.g. "anchoredPosition.x"
    // A missing getter or setter is an error: it is logged and an empty handle returned.
    template <TweenValue T>
    TweenHandle To(WeakRef target, const void* identity, std::string property,
                   std::type_identity_t<std::function<T()>> get,
                   std::type_identity_t<std::function<void(T)>> set, T end, float duration);

    // Advances every tween by dt seconds (negative counts as 0).
    void Update(float dt);

    // Kills the tweens of one property of an object, superseded ones included.
    void Kill(const void* identity, std::string_view property);
    // Kills every tween of an object.
    void KillAll(const void* identity);

    // The number of active tweens (waiting, playing or superseded; not yet done).
    std::size_t Count() const;

  private:
    TweenHandle Add(std::unique_ptr<Tween> tween);
    bool DropIfDead(Tween& tween);          // true when the tween is done (now or before)
    void Advance(Tween& tween, double dt);  // runs the clock; begins the tween when due
    void Write(Tween& tween);               // writes the value; completes the tween when up
    void SupersedeOthers(const Tween& beginner);
    template <class Fn>
    void KillWhere(Fn matches);

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;  // created during Update; join after it
    bool updating_ = false;
};

template <TweenValue T>
TweenHandle Tweener::To(WeakRef target, const void* identity, std::string property,
                        std::type_identity_t<std::function<T()>> get,
                        std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    if (!get || !set) {
        Log::Error("[Tweener] To: the tween of '" + property +
                   "' needs both a getter and a setter; nothing is animated");
        return {};
    }
    return Add(std::make_unique<TypedTween<T>>(std::move(target), identity, std::move(property),
                                               std::move(get), std::move(set), end, duration));
}

}  // namespace eng
