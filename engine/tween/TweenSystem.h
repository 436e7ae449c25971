#pragma once
// Ties a Tweener to an Engine: it advances in the engine's tween phase by the frame's delta
// time and is registered as the engine's Tweener system, so components reach it with
// `engine().GetSystem<Tweener>()` (or TweenSystem::Of). Lives as long as the engine runs.

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tweener.h"

namespace eng {

class TweenSystem {
  public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    Tweener& tweener() { return tweener_; }
    // The tweener registered with engine; nullptr when there is none.
    static Tweener* Of(const Engine& engine) { return engine.GetSystem<Tweener>(); }

  private:
    Engine& engine_;
    Tweener tweener_;
    Connection hook_;
};

}  // namespace eng
