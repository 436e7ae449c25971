#pragma once
// Handle<T>: a weak reference to a GameObject, a Component (of any type) or a Transform.
//
// A handle reads as empty once its target's memory is gone, even when a new object is later
// made at the same address: liveness comes from the target's Lifetime token, never from the
// address. Objects and components destroyed with Destroy() stay readable until the end of the
// frame (they are marked as being destroyed meanwhile); DestroyImmediate() empties handles at
// once. Copy handles freely; they never keep anything alive. Main-thread use only.

#include <cstdlib>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"

namespace eng {

namespace detail {

// Dereferencing an empty handle is a programming error: say so and stop.
[[noreturn]] inline void EmptyHandleDereferenced() {
    Log::Error("[Engine] Handle: dereferenced an empty handle; check the handle before use");
    std::abort();
}

}  // namespace detail

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* target) : target_(target), ref_(target ? target->Watch() : WeakRef{}) {}
    Handle(T& target) : Handle(&target) {}

    // A handle to a derived type converts to a handle to its base.
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
        : target_(other.target_), ref_(other.ref_) {}

    // The target, or nullptr once it is gone.
    T* Get() const { return ref_.Expired() ? nullptr : target_; }
    explicit operator bool() const { return !ref_.Expired(); }
    // The target; stops the program when it is gone (check the handle first).
    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            detail::EmptyHandleDereferenced();
        return target;
    }
    T& operator*() const { return *operator->(); }

    // Two handles are equal when they read the same target (two empty handles are equal).
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset() { *this = Handle(); }

  private:
    template <class U>
    friend class Handle;
    T* target_ = nullptr;
    WeakRef ref_;
};

}  // namespace eng
