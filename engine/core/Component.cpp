/*
 * Connects a component to its object and to the engine's lifecycle, routine and timer services,
 * handing itself over as the owner of each routine or timed call. The state kept here is flags;
 * the services do the work.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Transform& Component::transform() const {
    return gameObject_->transform();
}

Engine& Component::engine() const {
    return gameObject_->engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored first because Refresh works from the component's current state. Before
    // attachment there is no engine to tell, so only the flag changes.
    if (gameObject_) engine().lifecycle_.Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return gameObject_ && enabled_ && !destroyRequested_ && gameObject_->ActiveInHierarchy();
}

bool Component::IsBeingDestroyed() const {
    return destroyRequested_ || (gameObject_ && gameObject_->IsBeingDestroyed());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return engine().routines_.Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    engine().routines_.Stop(*this, routine);
}

void Component::StopAllRoutines() {
    engine().routines_.StopAll(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    // Dropped silently once the component, or its object, is being destroyed.
    if (IsBeingDestroyed()) return;
    engine().timers_.Add(*this, std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke() {
    engine().timers_.Cancel(*this);
}

void Component::CancelInvoke(std::string_view name) {
    engine().timers_.Cancel(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return engine().timers_.Pending(*this, name);
}

bool Component::IsInvoking() const {
    return engine().timers_.Pending(*this);
}

}  // namespace eng
