#pragma once
// The engine's timed calls (Component::Invoke): a call due at a clock time, fired in the
// routine phase of the first frame whose time has reached it (earliest due first, then in the
// order they were made). A call belongs to its component: it is skipped while the component is
// being destroyed and dropped when it is destroyed. Engine internal.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WeakRef.h"

namespace eng {

class Component;
class FrameClock;

class TimedCalls {
  public:
    explicit TimedCalls(const FrameClock& clock) : clock_(clock) {}
    TimedCalls(const TimedCalls&) = delete;
    TimedCalls& operator=(const TimedCalls&) = delete;

    void Add(Component& owner, std::string name, float seconds, std::function<void()> call);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view name);
    bool Pending(const Component& owner, std::string_view name) const;
    bool Pending(const Component& owner) const;

    void FireDue();  // the routine phase, after the routines
    void Clear();

  private:
    struct Call {
        Component* owner = nullptr;
        WeakRef ownerAlive;
        std::string name;
        double due = 0;
        std::uint64_t order = 0;
        std::function<void()> fn;
        bool over = false;
    };
    using CallPtr = std::shared_ptr<Call>;

    const FrameClock& clock_;
    std::vector<CallPtr> calls_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace eng
