/*
 * Drives component callbacks from flags kept on each component: Refresh compares them with what
 * the object tree now calls for and fires the callbacks that are due. Enabling puts a component in
 * active_ and, until it has started, in startQueue_; RunStarts then sets started_, without which
 * the update phases pass it by. A component that leaves only has its slot in active_ blanked, so
 * indices hold during a phase, and Compact closes the gaps afterwards.
 */
#include "engine/core/Lifecycle.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineRunner.h"

namespace eng {

void Lifecycle::Call(Component& c, void (Component::*callback)()) {
    Component::CallGuard guard(c);
    (c.*callback)();
}

void Lifecycle::Refresh(Component& c) {
    const GameObject& object = c.gameObject();
    auto live = [&] { return object.ActiveInHierarchy() && !c.destroyRequested_; };
    if (!c.awoken_ && live()) {
        c.awoken_ = true;
        Call(c, &Component::Awake);
    }
    // Tested afresh, because Awake may have disabled, deactivated or destroyed the component;
    // OnEnable is then skipped.
    const bool want = live() && c.enabled_ && c.awoken_;
    if (want && !c.enabledState_) {
        // State and slot are set before the callback, so a nested Refresh from OnEnable doesn't
        // enable it twice.
        c.enabledState_ = true;
        Register(c);
        if (!c.started_ && !c.startQueued_) {
            // Keeps a component that is toggled off and on before its Start from being queued
            // twice.
            c.startQueued_ = true;
            startQueue_.emplace_back(c);
        }
        Call(c, &Component::OnEnable);
    } else if (!want) {
        // Routines started from Awake count too, before OnEnable ever ran.
        if (c.routineCount_ > 0) routines_.StopAll(c);
        if (c.enabledState_) {
            c.enabledState_ = false;
            Unregister(c);
            Call(c, &Component::OnDisable);
        }
    }
}

std::vector<Handle<GameObject>> Lifecycle::CollectTree(GameObject& root) {
    std::vector<Handle<GameObject>> objects;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        objects.emplace_back(o);
        // Pushed in reverse so that the first child is popped first: with children A and B, A's
        // whole subtree is listed before B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    return objects;
}

std::vector<Handle<Component>> Lifecycle::CollectComponents(GameObject& object) {
    std::vector<Handle<Component>> components;
    components.reserve(object.components_.size());
    for (auto& c : object.components_) components.emplace_back(c.get());
    return components;
}

void Lifecycle::RefreshTree(GameObject& root) {
    for (auto& o : CollectTree(root)) {
        GameObject* object = o.Get();
        if (!object) continue;
        for (auto& handle : CollectComponents(*object))
            if (Component* c = handle.Get(); c && &c->gameObject() == object) Refresh(*c);
    }
}

void Lifecycle::RunStarts() {
    auto queue = std::exchange(startQueue_, {});
    for (auto& handle : queue) {
        Component* c = handle.Get();
        if (!c) continue;
        c->startQueued_ = false;
        // The entry is dropped here, but startQueued_ is already clear, so a later enable queues
        // the component again.
        if (c->started_ || !c->enabledState_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Call(*c, &Component::Start);
    }
}

void Lifecycle::RunUpdatePhase(void (Component::*callback)()) {
    ++iterating_;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index, since a callback that enables a component can make active_ reallocate.
        Component* c = active_[i];
        if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
        Call(*c, callback);
    }
    --iterating_;
}

void Lifecycle::RunUpdates() {
    RunUpdatePhase(&Component::Update);
}
void Lifecycle::RunLateUpdates() {
    RunUpdatePhase(&Component::LateUpdate);
}

void Lifecycle::Register(Component& c) {
    if (c.updateSlot_ >= 0) return;
    c.updateSlot_ = static_cast<std::ptrdiff_t>(active_.size());
    active_.push_back(&c);
}

void Lifecycle::Unregister(Component& c) {
    if (c.updateSlot_ < 0) return;
    active_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    ++holes_;
}

void Lifecycle::Forget(Component& c) {
    Unregister(c);
}

void Lifecycle::Compact() {
    // Moving slots during a phase would make its loop skip components. Otherwise [A, null, B]
    // becomes [A, B] and B's slot goes from 2 to 1.
    if (iterating_ > 0 || holes_ == 0) return;
    std::size_t out = 0;
    for (Component* c : active_) {
        if (!c) continue;
        c->updateSlot_ = static_cast<std::ptrdiff_t>(out);
        active_[out++] = c;
    }
    active_.resize(out);
    holes_ = 0;
}

}  // namespace eng
