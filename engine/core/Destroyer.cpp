/*
 * Removes objects and components from the world, either at once through Now or queued by Request
 * until Flush. Both ways disable first, then call OnDestroy, cancel routines and timed calls, end
 * the lifetimes and free the memory last. depth_ is above zero during a teardown and turns nested
 * Now calls into requests. Handles are held across callbacks, since a callback may change the
 * tree.
 */
#include "engine/core/Destroyer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/TimedCalls.h"

namespace eng {

namespace {

constexpr const char* kRootMessage =
    "Destroy: the engine's roots (screen root, persistent root, a screen being built) cannot "
    "be destroyed; destroy their children instead";

}  // namespace

void Destroyer::Request(GameObject& object) {
    if (!NB_CHECK(!object.engineRoot_, kRootMessage)) return;
    // The flag keeps a second request from queueing the object twice.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    objects_.emplace_back(object);
}

void Destroyer::Request(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    components_.emplace_back(component);
}

// True while a component in the subtree is inside an engine callback or routine; freeing it then
// would destroy the object whose code is still running.
bool Destroyer::SubtreeBusy(GameObject& object) {
    if (std::any_of(object.components_.begin(), object.components_.end(),
                    [](const auto& c) { return c->busy_ > 0; }))
        return true;
    return std::any_of(object.children_.begin(), object.children_.end(),
                       [](const auto& child) { return SubtreeBusy(*child); });
}

void Destroyer::Now(GameObject& object) {
    if (!NB_CHECK(!object.engineRoot_, kRootMessage)) return;
    if (depth_ > 0 || SubtreeBusy(object)) {
        Request(object);
        return;
    }
    ++depth_;
    object.destroyRequested_ = true;
    Teardown({&object});
    // Taken before Release, after which object no longer exists.
    Handle<GameObject> parent(object.parent_);
    Release(object);
    --depth_;
    // Sent after depth_ is restored, so this teardown no longer forces a Now call made in the
    // callback to be queued.
    if (GameObject* p = parent.Get(); p && !p->IsBeingDestroyed()) p->NotifyChildrenChanged();
}

void Destroyer::Now(Component& component) {
    if (depth_ > 0 || component.busy_ > 0) {
        Request(component);
        return;
    }
    ++depth_;
    component.destroyRequested_ = true;
    // With destroyRequested_ set the component no longer counts as active, so OnDisable comes
    // before OnDestroy.
    lifecycle_.Refresh(component);
    TeardownComponent(component);
    ReleaseComponentNow(component);
    --depth_;
}

// Two passes, so that components in all the given trees are disabled before the first OnDestroy
// runs. The second pass goes through the collected objects in reverse.
void Destroyer::Teardown(const std::vector<GameObject*>& roots) {
    std::vector<Handle<GameObject>> all;
    for (GameObject* root : roots) {
        root->destroyRequested_ = true;
        auto tree = Lifecycle::CollectTree(*root);
        all.insert(all.end(), tree.begin(), tree.end());
    }
    for (auto& handle : all) {
        if (GameObject* o = handle.Get())
            for (auto& c : Lifecycle::CollectComponents(*o))
                if (c) lifecycle_.Refresh(*c);
    }
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (GameObject* o = it->Get())
            for (auto& c : Lifecycle::CollectComponents(*o))
                if (c) TeardownComponent(*c);
    }
}

void Destroyer::TeardownComponent(Component& c) {
    if (c.awoken_ && !c.destroyCalled_) {
        // Set before the call, so that re-entering cannot run OnDestroy twice.
        c.destroyCalled_ = true;
        Lifecycle::Call(c, &Component::OnDestroy);
    }
    routines_.StopAll(c);
    timers_.Cancel(c);
}

void Destroyer::EndLifetimes(GameObject& root) {
    // The tree is collected afresh, so objects and components added by teardown callbacks are also
    // forgotten, cancelled and expired before their memory goes.
    for (auto& handle : Lifecycle::CollectTree(root)) {
        GameObject* o = handle.Get();
        if (!o) continue;
        for (auto& c : o->components_) {
            lifecycle_.Forget(*c);
            routines_.StopAll(*c);
            timers_.Cancel(*c);
            c->lifetime_.End();
        }
        o->transform_->lifetime_.End();
        o->lifetime_.End();
    }
}

// Needs an object with a parent, because the parent owns it and hands over the pointer.
void Destroyer::Release(GameObject& object) {
    EndLifetimes(object);
    std::unique_ptr<GameObject> owned = object.parent_->ReleaseChild(object);
    owned.reset();
}

void Destroyer::ReleaseComponentNow(Component& c) {
    lifecycle_.Forget(c);
    routines_.StopAll(c);
    timers_.Cancel(c);
    c.lifetime_.End();
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    // Ownership leaves the list before the destructor runs, so the list holds no half-destroyed
    // entry.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

void Destroyer::Flush() {
    ++depth_;
    // Callbacks may request more destruction, so rounds repeat until both queues are empty.
    // Exchanging each queue for an empty one keeps such additions out of the list being walked.
    while (!objects_.empty() || !components_.empty()) {
        for (auto& handle : std::exchange(components_, {})) {
            Component* c = handle.Get();
            if (!c) continue;
            lifecycle_.Refresh(*c);
            TeardownComponent(*c);
            ReleaseComponentNow(*c);
        }
        for (auto& handle : std::exchange(objects_, {})) {
            GameObject* o = handle.Get();
            // A child queued along with its parent may already be gone, which leaves its handle
            // empty.
            if (!o) continue;
            Teardown({o});
            Handle<GameObject> parent(o->parent_);
            Release(*o);
            if (GameObject* p = parent.Get(); p && !p->IsBeingDestroyed())
                p->NotifyChildrenChanged();
        }
    }
    --depth_;
}

// Destroys trees through the slots that own them, without the root check or a parent notification.
// All live trees are torn down together before the first is freed, so OnDestroy in one can still
// reach another.
void Destroyer::DestroyTrees(std::vector<std::unique_ptr<GameObject>*> roots) {
    ++depth_;
    std::vector<GameObject*> live;
    for (auto* slot : roots)
        if (*slot) live.push_back(slot->get());
    Teardown(live);
    for (auto* slot : roots) {
        if (!*slot) continue;
        EndLifetimes(**slot);
        slot->reset();
    }
    --depth_;
}

}  // namespace eng
