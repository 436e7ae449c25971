/*
 * Runs started coroutines in steps, from one wait to the next. Start wraps a routine in a shared
 * entry, runs it to its first wait and keeps the entry in a list; ResumeDue and ResumeEndOfFrame
 * pick the entries that are due and hand them to Resume. The awaiters write the frame to resume
 * next and the kind of wait into the entry's state, which Resume reads after each step. End
 * destroys the frames and marks the entry over, but the entry stays listed until Compact or Clear
 * takes it out.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"

namespace eng {

using detail::RoutineEntry;
using detail::RoutineWait;

// A routine stopped from inside itself reads as not running at once, although its code goes on to
// its next suspension.
bool RoutineHandle::Running() const {
    auto entry = entry_.lock();
    return entry && !entry->over && !entry->cancelled;
}

RoutineRunner::~RoutineRunner() {
    Clear();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning(
            "[Routine] StartRoutine refused: the component is not active and enabled (start "
            "routines from Awake, OnEnable, Start or later)");
        return {};
    }
    auto entry = std::make_shared<RoutineEntry>();
    entry->routine = std::move(routine);
    entry->owner = &owner;
    entry->ownerAlive = owner.Watch();
    // The awaiters write their wait through this pointer, so it must be set before the first
    // resume.
    entry->routine.handle_.promise().state = &entry->state;
    entry->state.leaf = entry->routine.handle_;
    ++owner.routineCount_;
    entries_.push_back(entry);
    Resume(entry);
    return RoutineHandle(entry);
}

void RoutineRunner::Resume(const EntryPtr& entry) {
    RoutineEntry& e = *entry;
    e.running = true;
    {
        Component::CallGuard guard(*e.owner);
        do {
            // The awaiter that suspends the chain fills leaf and wait again during resume(). As
            // both are cleared first, a wait still None afterwards means that the root ended or
            // that something suspended it without setting a wait.
            std::coroutine_handle<> leaf = std::exchange(e.state.leaf, {});
            e.state.wait = RoutineWait::None;
            leaf.resume();  // `leaf` may be gone now: only the entry and the root are read
        } while (e.state.wait == RoutineWait::Handover && !e.cancelled);
    }
    e.running = false;

    Routine::CoroutineHandle root = e.routine.handle_;
    if (root.done()) {
        if (std::exception_ptr error = root.promise().error) {
            std::string what = "unknown exception";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            Log::Error("[Routine] A routine ended with an exception: " + what);
        }
        End(e);
        return;
    }
    if (e.cancelled) {
        End(e);
        return;
    }
    if (e.state.wait == RoutineWait::None) {
        Log::Error("[Routine] A routine awaited something that is not a routine wait; stopped");
        End(e);
        return;
    }
    e.frame = clock_.FrameCount();
    // The time counts from this suspension: Seconds{0.5f} awaited at clock time 2.0 is due at 2.5.
    if (e.state.wait == RoutineWait::Seconds) e.until = clock_.Time() + e.state.seconds;
}

void RoutineRunner::End(RoutineEntry& e) {
    if (e.over) return;
    e.over = true;
    // The owner may be gone already, so its count is touched only while the watch has not expired.
    if (!e.ownerAlive.Expired()) --e.owner->routineCount_;
    // Destroying the frames runs the destructors of the routine's locals, which may call back
    // into the runner: the entry is already marked over.
    Routine dying = std::move(e.routine);
}

void RoutineRunner::Stop(Component& owner, const RoutineHandle& routine) {
    auto entry = routine.entry_.lock();
    if (!entry || entry->over) return;
    if (entry->owner != &owner) {
        Log::Warning("[Routine] StopRoutine: the routine belongs to another component");
        return;
    }
    if (entry->running) {
        entry->cancelled = true;
    } else {
        End(*entry);
    }
}

void RoutineRunner::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    // The copy keeps the loop valid and the entries alive when destructors run by End start or
    // stop routines.
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
        if (entry->owner != &owner || entry->over || entry->ownerAlive.Expired()) continue;
        if (entry->running) {
            entry->cancelled = true;
        } else {
            End(*entry);
        }
    }
}

bool RoutineRunner::OwnerCanRun(const RoutineEntry& e) const {
    return !e.ownerAlive.Expired() && e.owner->IsActiveAndEnabled();
}

void RoutineRunner::ResumeDue() {
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
        RoutineEntry& e = *entry;
        if (e.over || e.running || e.cancelled) continue;
        if (e.state.wait != RoutineWait::NextFrame && e.state.wait != RoutineWait::Seconds)
            continue;
        if (e.ownerAlive.Expired()) {
            End(e);
            continue;
        }
        // With an inactive owner the entry is left waiting, not ended. The frame test makes even
        // Seconds{0} last a frame: suspended in frame 7, it is passed over while the count is 7
        // and can resume at 8.
        if (!OwnerCanRun(e) || clock_.FrameCount() <= e.frame) continue;
        if (e.state.wait == RoutineWait::Seconds && clock_.Time() + kTimeTolerance < e.until)
            continue;
        Resume(entry);
    }
    Compact();
}

void RoutineRunner::ResumeEndOfFrame() {
    // Collected before anything resumes, so a routine that awaits EndOfFrame again during this
    // pass is not resumed twice; it waits for the next pass.
    std::vector<EntryPtr> waiting;
    for (auto& entry : entries_)
        if (!entry->over && entry->state.wait == RoutineWait::EndOfFrame) waiting.push_back(entry);
    for (auto& entry : waiting) {
        RoutineEntry& e = *entry;
        if (e.over || e.running || e.cancelled || e.state.wait != RoutineWait::EndOfFrame) continue;
        if (e.ownerAlive.Expired()) {
            End(e);
            continue;
        }
        if (!OwnerCanRun(e)) continue;
        Resume(entry);
    }
    Compact();
}

void RoutineRunner::Compact() {
    std::erase_if(entries_, [](const EntryPtr& e) { return e->over; });
}

void RoutineRunner::Clear() {
    auto all = std::move(entries_);
    entries_.clear();
    for (auto& entry : all) End(*entry);
}

// Entries that are over stay listed until Compact, so the size of the list could be too high.
std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const EntryPtr& e) { return !e->over; }));
}

}  // namespace eng
