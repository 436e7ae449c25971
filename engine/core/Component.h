#pragma once
// Component: behaviour attached to a GameObject; the base of every script of the game.
//
// The engine calls the virtual callbacks below at these points of an object's life:
//   Awake        once, when the component is added to an object that is active in the
//                hierarchy, or else when its object first becomes active in the hierarchy
//                (whether or not the component is enabled).
//   OnEnable     each time it becomes active-and-enabled (object activated, a parent
//                activated, SetEnabled(true)); right after Awake the first time.
//   Start        once, in the first start phase after it first became active-and-enabled,
//                before its first Update.
//   Update       every frame while active-and-enabled (and started).
//   LateUpdate   every frame while active-and-enabled, after tweens.
//   OnDisable    each time it stops being active-and-enabled (deactivation of the object or
//                a parent, SetEnabled(false), destruction).
//   OnDestroy    once, when it is destroyed, if it had woken.
//   OnTransformParentChanged    its object (or an ancestor) moved to another parent.
//   OnTransformChildrenChanged  a child was added to, removed from or reordered in its
//                object.
// The last two, like Update, reach only active-and-enabled components. A component that is
// being destroyed (Destroy) leaves updates at once and gets OnDisable and OnDestroy at the end
// of the frame.
//
// Components are made with GameObject::AddComponent<T>(args...): the constructor gets only
// args; gameObject() and engine() are available from Awake on. Destructors run after every
// callback, when the world may be half gone: release world state in OnDestroy instead.
//
// Routines and timed calls belong to their component: routines are cancelled when it stops
// being active-and-enabled, timed calls when it is destroyed.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"

namespace eng {

class Engine;
class GameObject;
class Transform;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }  // the object it is attached to
    Transform& transform() const;                            // that object's transform
    Engine& engine() const;                                  // the engine of that object

    // Kept beside its setter: reads the setting back.
    bool Enabled() const { return enabled_; }  // the component's own flag (default true)
    void SetEnabled(bool enabled);             // calls OnEnable / OnDisable as needed
    // Enabled, its object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    // Destroy() was called on it or on its object (or an ancestor); it is freed at frame end.
    bool IsBeingDestroyed() const;

    WeakRef Watch() const { return lifetime_.Watch(); }  // expires when the memory goes

    // The first / every component of type T on the same object (see GameObject).
    template <class T>
    T* GetComponent() const;

    // Runs routine at once up to its first wait and keeps it until it ends. Refused (a
    // warning in the log, empty handle) while the component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    // Cancels one routine of this component; a routine may stop itself (it ends at its next
    // wait, never resumed again).
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();  // cancels every routine of this component

    // Calls call once, in the routine phase of the first frame whose time is at least now +
    // seconds. Timed calls fire whether or not the component is enabled and die with it.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke();                       // cancels every pending timed call
    void CancelInvoke(std::string_view name);  // cancels the pending calls of that name
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;  // any timed call pending

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

  private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Destroyer;
    friend class RoutineRunner;
    friend class TimedCalls;

    // Marks the component as running an engine callback (or one of its routines): while it
    // is, DestroyImmediate of it or its object falls back to Destroy.
    class CallGuard {
      public:
        explicit CallGuard(Component& c) : c_(c) { ++c_.busy_; }
        ~CallGuard() { --c_.busy_; }
        CallGuard(const CallGuard&) = delete;
        CallGuard& operator=(const CallGuard&) = delete;

      private:
        Component& c_;
    };

    GameObject* gameObject_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable was called and OnDisable not since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    bool destroyCalled_ = false;
    int busy_ = 0;
    int routineCount_ = 0;
    std::ptrdiff_t updateSlot_ = -1;  // index in the engine's list of active components
};

}  // namespace eng
