#pragma once
// The engine's scheduler of routines. It owns the coroutine frames of every started routine
// on behalf of their components, resumes them in the routine phase (after "next frame" and
// timed waits) and the end-of-frame phase, and destroys them when they end or are cancelled.
//
// Rules that keep coroutine frames safe:
//   - a resumed handle is never touched again (a finished nested routine may free the frame
//     of the routine that awaited it); only the chain's root frame is inspected afterwards;
//   - nested routines hand over through the runner's resume loop, never by resuming each
//     other, so long runs of nested routines that finish at once keep the stack flat;
//   - a routine is never destroyed from inside itself: cancelling a running routine marks it,
//     and its frame is destroyed once it has suspended;
//   - timed waits compare clock times with a small tolerance, so 0.1 s at 1/60 s per frame is
//     6 frames and not 7.
// Engine internal; game code uses Component::StartRoutine and friends.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"

namespace eng {

class Component;
class FrameClock;

namespace detail {

struct RoutineEntry {
    Routine routine;  // the chain's root frame; destroyed only by the runner
    RoutineWaitState state;
    Component* owner = nullptr;
    WeakRef ownerAlive;
    std::uint64_t frame = 0;  // frame in which it last suspended
    double until = 0;         // a Seconds wait is due at this clock time
    bool running = false;     // being resumed right now (possibly deep in the call stack)
    bool cancelled = false;   // stopped while running: destroyed once it suspends
    bool over = false;        // ended or stopped: its frame is gone
};

}  // namespace detail

class RoutineRunner {
  public:
    // Seconds of tolerance when a timed wait is compared with the clock.
    static constexpr double kTimeTolerance = 1e-4;

    explicit RoutineRunner(const FrameClock& clock) : clock_(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(Component& owner, const RoutineHandle& routine);
    void StopAll(Component& owner);

    void ResumeDue();         // the routine phase
    void ResumeEndOfFrame();  // the end-of-frame phase
    void Clear();             // destroys every routine (engine shutdown)

    std::size_t Count() const;  // routines started and not over

  private:
    using EntryPtr = std::shared_ptr<detail::RoutineEntry>;
    void Resume(const EntryPtr& entry);
    void End(detail::RoutineEntry& entry);
    void Compact();
    bool OwnerCanRun(const detail::RoutineEntry& entry) const;

    const FrameClock& clock_;
    std::vector<EntryPtr> entries_;
};

}  // namespace eng
