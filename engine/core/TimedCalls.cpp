/*
 * Keeps delayed calls on behalf of components and runs those whose clock time has come. Add stores
 * a call with its due time and a running number, and FireDue runs the due ones in that order. The
 * over flag links the methods: Cancel sets it before erasing, so a FireDue pass already holding
 * the call skips it.
 */
#include "engine/core/TimedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/FrameClock.h"
#include "engine/core/RoutineRunner.h"

namespace eng {

namespace {

// A call of owner (a stale call of a freed component at the same address does not count).
template <class CallPtr>
bool Owns(const CallPtr& c, const Component& owner) {
    return c->owner == &owner && !c->ownerAlive.Expired();
}

}  // namespace

void TimedCalls::Add(Component& owner, std::string name, float seconds,
                     std::function<void()> call) {
    if (!call) return;
    auto c = std::make_shared<Call>();
    c->owner = &owner;
    c->ownerAlive = owner.Watch();
    c->name = std::move(name);
    // A negative delay counts as zero: -1 at clock time 5 is due at 5.
    c->due = clock_.Time() + std::max(0.0f, seconds);
    c->order = nextOrder_++;
    c->fn = std::move(call);
    calls_.push_back(std::move(c));
}

void TimedCalls::Cancel(const Component& owner) {
    for (auto& c : calls_)
        if (Owns(c, owner)) c->over = true;
    std::erase_if(calls_, [](const CallPtr& c) { return c->over; });
}

void TimedCalls::Cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (Owns(c, owner) && c->name == name) c->over = true;
    std::erase_if(calls_, [](const CallPtr& c) { return c->over; });
}

bool TimedCalls::Pending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const CallPtr& c) {
        return !c->over && Owns(c, owner) && c->name == name;
    });
}

bool TimedCalls::Pending(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const CallPtr& c) { return !c->over && Owns(c, owner); });
}

void TimedCalls::FireDue() {
    const double now = clock_.Time() + RoutineRunner::kTimeTolerance;
    std::vector<CallPtr> due;
    for (auto& c : calls_)
        if (!c->over && c->due <= now) due.push_back(c);
    // Calls due at the same time run in the order they were added: with due times 3, 2, 3 and
    // orders 0, 1, 2 they run as 1, 0, 2.
    std::stable_sort(due.begin(), due.end(), [](const CallPtr& x, const CallPtr& y) {
        return x->due != y->due ? x->due < y->due : x->order < y->order;
    });
    for (auto& c : due) {
        if (c->over) continue;  // cancelled by an earlier call of this pass
        if (c->ownerAlive.Expired()) {
            c->over = true;
            continue;
        }
        Component& owner = *c->owner;
        if (owner.IsBeingDestroyed()) continue;
        // Set before the call runs, so that inside it Pending no longer counts this call and the
        // same name can be added again. A call added now is not in the due list and waits for the
        // next pass.
        c->over = true;
        auto fn = std::move(c->fn);
        Component::CallGuard guard(owner);
        fn();
    }
    std::erase_if(calls_, [](const CallPtr& c) { return c->over; });
}

void TimedCalls::Clear() {
    // Moved out first, so destructors of captured objects that call back in find an empty list.
    auto all = std::move(calls_);
    calls_.clear();
}

}  // namespace eng
