#pragma once
// Delivering an event to handler components: on one object, or bubbling from an object up
// to the nearest ancestor that handles it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng::ExecuteEvents {

// The active, enabled components of object implementing Handler.
template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> found;
    if (!object.ActiveInHierarchy()) return found;
    for (Handler* h : object.GetComponents<Handler>()) {
        const auto* component = dynamic_cast<const Component*>(h);
        if (component && component->IsActiveAndEnabled()) found.push_back(h);
    }
    return found;
}

// The nearest object from start upward with a Handler; nullptr when none.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent())
        if (!HandlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

// Calls call(handler) on every Handler of target; false when it has none.
template <class Handler, class Call>
bool Execute(GameObject* target, Call&& call) {
    if (!target) return false;
    const std::vector<Handler*> handlers = HandlersOn<Handler>(*target);
    for (Handler* h : handlers) call(*h);
    return !handlers.empty();
}

// Execute on the nearest object from start upward that has a Handler; returns that object.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace eng::ExecuteEvents
