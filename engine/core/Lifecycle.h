#pragma once
// The component state machine of the engine: brings each component's callbacks in line with
// its state (Awake, OnEnable, OnDisable), keeps the start queue and the list of
// active-and-enabled components, and runs the start, update and late-update phases.
//
// Iteration never sees changes made while it runs: the start phase works on the queue as it
// was when the phase began, the update phases on the components that were active when the
// phase began (components that leave meanwhile are skipped). Update order is the order in
// which components became active-and-enabled. Engine internal.

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Component;
class GameObject;
class RoutineRunner;

class Lifecycle {
  public:
    explicit Lifecycle(RoutineRunner& routines) : routines_(routines) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // Calls Awake, OnEnable or OnDisable as the component's state now requires.
    void Refresh(Component& c);
    // Refresh for every component of root's subtree, parents first, in child order.
    void RefreshTree(GameObject& root);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    // The component is about to be freed.
    void Forget(Component& c);
    // Drops the holes left by components that stopped; only between phases.
    void Compact();

    // Every object of root's subtree, parents first (as handles: callbacks may free them).
    static std::vector<Handle<GameObject>> CollectTree(GameObject& root);
    static std::vector<Handle<Component>> CollectComponents(GameObject& object);

    // Calls one callback with the component marked busy.
    static void Call(Component& c, void (Component::*callback)());

  private:
    void Register(Component& c);
    void Unregister(Component& c);
    void RunUpdatePhase(void (Component::*callback)());

    RoutineRunner& routines_;
    std::vector<Component*> active_;  // active-and-enabled; nullptr where one left
    std::size_t holes_ = 0;
    int iterating_ = 0;
    std::vector<Handle<Component>> startQueue_;
};

}  // namespace eng
