#pragma once
// JobPool: the one way work leaves the main thread. A fixed number of worker threads (by
// default one per usable core) take tasks from one queue in the order they were given.
//
//   Job<T> job = pool.Start([](JobContext& context) { ... return value; });
//   job.Progress();   // main thread: how far the body says it is, 0..1
//   job.Cancel();     // asks the body to stop; it sees context.Cancelled()
//   job.Poll();       // main thread: the body's value once, when it has returned
//
// A body runs exactly once, on a pool thread. Its value (or the exception it let escape,
// rethrown by Poll or Wait) waits in the job's state until the owner takes it on its own
// thread: nothing from a job reaches the main thread except through Poll and Wait. A job
// handle can be dropped while its body runs; the body then finishes and its value is freed
// with the last reference.
//
// Threads start as work arrives, up to the pool's size, so that a pool that never runs
// anything costs nothing. Destroying the pool cancels every job it holds, lets the queue
// drain (bodies see the cancel and return early) and joins its threads; work that a body
// posts while the pool closes still runs. Owners whose bodies use what they own Wait for
// their jobs before they let it go.
//
// Post runs a bare task without a handle (ParallelFor's helpers, self-owning workers).

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

// The cores the calling thread may run on (its CPU affinity, which the threads it starts
// inherit), at least 1. A process kept to a few of the machine's cores (a CPU set, taskset)
// counts those, not every core of the machine as std::thread::hardware_concurrency does.
int UsableCores();

// What a job's body sees of its job: the cancel request and a place to report progress.
// Shared between the body's thread and the owner's.
class JobContext {
  public:
    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    // The flag itself, for code that takes a cancel flag rather than a context.
    const std::atomic<bool>& CancelFlag() const { return cancel_; }
    // Moves the progress forward to fraction (clamped to 0..1); a lower value is ignored, so
    // the owner never sees it go back.
    void ReportProgress(float fraction);
    float Progress() const { return progress_.load(std::memory_order_relaxed); }
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }

  private:
    std::atomic<bool> cancel_{false};
    std::atomic<float> progress_{0};
};

namespace detail {

// A job's state: its context, and the body's outcome once it has returned.
template <class T>
struct JobState : JobContext {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;         // under lock
    std::optional<T> value;    // under lock; set before done
    std::exception_ptr error;  // under lock; set before done

    template <class Body>
    void Run(Body& body) {
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            result.emplace(body(static_cast<JobContext&>(*this)));
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard guard(lock);
            value = std::move(result);
            error = failure;
            done = true;
        }
        finished.notify_all();
    }
};

}  // namespace detail

// The owner's handle on one job. Move-only; an empty handle (default-made, or one whose
// value was taken) has no job.
template <class T>
class Job {
  public:
    Job() = default;

    // True while the handle holds a job whose value has not been taken.
    bool Valid() const { return state_ != nullptr; }
    // True once the body has returned (or failed); Poll then gives its value.
    bool Finished() const {
        if (!state_) return false;
        std::lock_guard guard(state_->lock);
        return state_->done;
    }
    void Cancel() {
        if (state_) state_->Cancel();
    }
    bool Cancelled() const { return state_ && state_->Cancelled(); }
    // 0..1 as the body reported it; 0 without a job.
    float Progress() const { return state_ ? state_->Progress() : 0.0f; }

    // The body's value once it has returned, taken by the caller (the handle is empty
    // afterwards); nothing while it runs or without a job. An exception the body let
    // escape is rethrown here.
    std::optional<T> Poll() {
        if (!Finished()) return std::nullopt;
        return Take();
    }
    // Blocks until the body has returned, then takes its value as Poll does. Never call it
    // from a body of the same pool: the job it waits for may be queued behind it.
    T Wait() {
        {
            std::unique_lock guard(state_->lock);
            state_->finished.wait(guard, [&] { return state_->done; });
        }
        return std::move(*Take());
    }

  private:
    friend class JobPool;
    explicit Job(std::shared_ptr<detail::JobState<T>> state) : state_(std::move(state)) {}

    std::optional<T> Take() {
        std::shared_ptr<detail::JobState<T>> state = std::move(state_);
        std::lock_guard guard(state->lock);
        if (state->error) std::rethrow_exception(state->error);
        return std::move(state->value);
    }

    std::shared_ptr<detail::JobState<T>> state_;
};

class JobPool {
  public:
    // threads: the pool's size; 0 or less means one per usable core (UsableCores).
    explicit JobPool(int threads = 0);
    // Cancels every job, runs what is queued and joins the threads.
    ~JobPool();
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

    // The most threads the pool runs at once.
    int Size() const { return size_; }

    // Runs body(JobContext&) on a pool thread; its value waits in the returned handle. Throws
    // std::system_error when the pool has no thread and none can be started.
    template <class Body>
    auto Start(Body body) -> Job<std::invoke_result_t<Body&, JobContext&>> {
        using T = std::invoke_result_t<Body&, JobContext&>;
        static_assert(!std::is_void_v<T>, "a job's body returns its value");
        auto state = std::make_shared<detail::JobState<T>>();
        Enqueue(state, [state, body = std::move(body)]() mutable { state->Run(body); });
        return Job<T>(std::move(state));
    }

    // Runs task on a pool thread, with no handle; the task owns whatever it needs. Throws
    // std::system_error when the pool has no thread and none can be started.
    void Post(std::function<void()> task) { Enqueue(nullptr, std::move(task)); }

  private:
    struct Task {
        std::shared_ptr<JobContext> context;  // cancelled when the pool closes; may be none
        std::function<void()> run;
    };

    void Enqueue(std::shared_ptr<JobContext> context, std::function<void()> run);
    void Serve(size_t slot);  // the loop of the pool thread in that slot

    const int size_;
    std::mutex lock_;  // guards everything below
    std::condition_variable wake_;
    std::deque<Task> queue_;
    std::vector<std::thread> threads_;
    // Per thread, the job it runs now (none between tasks): cancelled when the pool closes.
    std::vector<std::shared_ptr<JobContext>> running_;
    int idle_ = 0;  // threads waiting for a task
    bool closing_ = false;
};

}  // namespace eng
