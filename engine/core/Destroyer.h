#pragma once
// Destruction of objects and components. Engine internal; game code calls Engine::Destroy /
// DestroyImmediate or the free functions of Destroy.h.
//
// Deferred (Request): the target is marked at once, so it leaves updates, routines, timed
// calls, lookups and input immediately (it is no longer active in the hierarchy); in the
// destruction phase at the end of the frame it gets OnDisable and OnDestroy and its memory
// goes. Requesting twice is harmless.
//
// Immediate (Now): the same callbacks, then the memory goes before Now returns. When that is
// not safe it falls back to a deferred request: while the target (or anything below it) is
// running an engine callback or a routine, or while another destruction is in progress (a
// callback of a dying object cannot free what is being torn down around it).
//
// Order for a subtree: OnDisable parents first (like deactivation), then OnDestroy children
// before their parent and later siblings before earlier ones (the exact reverse of the
// OnDisable order; the subtree's root last). Routines and timed calls of
// every dying component are cancelled before its memory goes; objects and components made
// by the callbacks inside the dying subtree go with it, without callbacks.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Component;
class GameObject;
class Lifecycle;
class RoutineRunner;
class TimedCalls;

class Destroyer {
  public:
    Destroyer(Lifecycle& lifecycle, RoutineRunner& routines, TimedCalls& timers)
        : lifecycle_(lifecycle), routines_(routines), timers_(timers) {}
    Destroyer(const Destroyer&) = delete;
    Destroyer& operator=(const Destroyer&) = delete;

    void Request(GameObject& object);
    void Request(Component& component);
    void Now(GameObject& object);
    void Now(Component& component);

    // The destruction phase: every request, including those made by the callbacks it runs.
    void Flush();

    // Tears down whole engine trees (parentless engine roots) with callbacks and frees them.
    void DestroyTrees(std::vector<std::unique_ptr<GameObject>*> roots);

    bool InProgress() const { return depth_ > 0; }

  private:
    void Teardown(const std::vector<GameObject*>& roots);
    void TeardownComponent(Component& c);
    void EndLifetimes(GameObject& root);
    void Release(GameObject& object);  // object has a parent
    void ReleaseComponentNow(Component& c);
    static bool SubtreeBusy(GameObject& object);

    Lifecycle& lifecycle_;
    RoutineRunner& routines_;
    TimedCalls& timers_;
    std::vector<Handle<GameObject>> objects_;
    std::vector<Handle<Component>> components_;
    int depth_ = 0;
};

}  // namespace eng
