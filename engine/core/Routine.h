#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//   Routine Blink(Image& image) {          // a member function of a component is typical
//       for (int i = 0; i < 3; ++i) {
//           image.SetEnabled(false);
//           co_await Seconds{0.1f};         // resumes in the routine phase once 0.1 s passed
//           image.SetEnabled(true);
//           co_await NextFrame{};           // resumes in the next frame's routine phase
//       }
//       co_await EndOfFrame{};              // resumes after this frame's draw phase
//       co_await FadeOut(image);            // runs another routine to its end, then goes on
//   }
//
//   RoutineHandle h = component.StartRoutine(Blink(image));
//
// A Routine is lazy: nothing runs until a component starts it (it then runs at once up to its
// first wait) or another routine awaits it. Started routines belong to their component and
// are cancelled (their frames destroyed, never resumed again) when the component stops being
// active and enabled or is destroyed. Every wait lasts at least until the next frame, except
// EndOfFrame awaited before this frame's end-of-frame phase.
//
// A lambda coroutine must not capture: its captures die with the lambda object, before the
// routine resumes. Pass what it needs as parameters (by value or as handles).
//
// An exception that leaves a routine is passed to the routine that awaits it; one that leaves
// a started routine is written to the log and ends that routine.

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace eng {

// Resumes the routine in the routine phase of the next frame.
struct NextFrame;
// Resumes the routine in the routine phase once this many seconds of the frame clock passed.
struct Seconds;
// Resumes the routine in the end-of-frame phase (after drawing) of this frame.
struct EndOfFrame;

namespace detail {

// Handover is no wait: a nested routine starts or ends, and the runner resumes the next
// routine of the chain at once. Control goes back to the runner for each handover instead of
// jumping from frame to frame, so the stack stays flat however many nested routines run in a
// row (without optimisation g++ 12 does not turn such jumps into tail calls).
enum class RoutineWait { None, Handover, NextFrame, Seconds, EndOfFrame };

// What a started routine is waiting for; shared by every routine of one nested chain.
struct RoutineWaitState {
    std::coroutine_handle<> leaf;  // the innermost suspended routine: the one to resume
    RoutineWait wait = RoutineWait::None;
    float seconds = 0;  // the requested wait of a Seconds
};

struct RoutineEntry;

}  // namespace detail

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineWaitState* state = nullptr;  // set when started or awaited
        std::coroutine_handle<> continuation;       // the awaiting routine, if any
        std::exception_ptr error;

        Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        // At its end a routine hands control back to the routine that awaited it (if any).
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(CoroutineHandle self) const noexcept {
                promise_type& p = self.promise();
                if (!p.continuation) return;
                p.state->leaf = p.continuation;
                p.state->wait = detail::RoutineWait::Handover;
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Runs a nested routine to its end; the awaiting routine goes on afterwards.
    struct Awaiter {
        CoroutineHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(CoroutineHandle parent) const noexcept {
            detail::RoutineWaitState* state = parent.promise().state;
            child.promise().state = state;
            child.promise().continuation = parent;
            state->leaf = child;
            state->wait = detail::RoutineWait::Handover;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // A routine made by a coroutine (a default-constructed one is empty).
    bool Valid() const { return static_cast<bool>(handle_); }

    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

  private:
    friend class RoutineRunner;
    explicit Routine(CoroutineHandle h) : handle_(h) {}
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    CoroutineHandle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle h) const noexcept {
        h.promise().state->leaf = h;
        h.promise().state->wait = detail::RoutineWait::NextFrame;
    }
    void await_resume() const noexcept {}
};

struct Seconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle h) const noexcept {
        h.promise().state->leaf = h;
        h.promise().state->wait = detail::RoutineWait::Seconds;
        h.promise().state->seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle h) const noexcept {
        h.promise().state->leaf = h;
        h.promise().state->wait = detail::RoutineWait::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

// Names one started routine, for StopRoutine; reads as not running once it ended or stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool Running() const;
    explicit operator bool() const { return Running(); }

  private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)) {}
    std::weak_ptr<detail::RoutineEntry> entry_;
};

}  // namespace eng
