/*
 * Hooks its tweener into the engine's frame and undoes that on destruction.
 */
#include "engine/tween/TweenSystem.h"

namespace eng {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
    engine_.RegisterSystem<Tweener>(&tweener_);
    hook_ = engine_.AddFrameHook(FramePhase::Tweens,
                                 [this] { tweener_.Update(engine_.clock().DeltaTime()); });
}

TweenSystem::~TweenSystem() {
    hook_.Disconnect();
    // A different tweener registered since then stays in place.
    if (engine_.GetSystem<Tweener>() == &tweener_) engine_.RegisterSystem<Tweener>(nullptr);
}

}  // namespace eng
