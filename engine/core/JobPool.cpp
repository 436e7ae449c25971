#include "engine/core/JobPool.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <system_error>

namespace eng {

int UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

void JobContext::ReportProgress(float fraction) {
    const float to = std::clamp(fraction, 0.0f, 1.0f);
    float now = progress_.load(std::memory_order_relaxed);
    while (to > now && !progress_.compare_exchange_weak(now, to, std::memory_order_relaxed)) {
    }
}

JobPool::JobPool(int threads) : size_(threads > 0 ? threads : UsableCores()) {}

JobPool::~JobPool() {
    {
        std::lock_guard guard(lock_);
        closing_ = true;
        for (Task& task : queue_)
            if (task.context) task.context->Cancel();
        for (const auto& context : running_)
            if (context) context->Cancel();
    }
    wake_.notify_all();
    // No thread starts once the pool is closing, so the list only shrinks to nothing here.
    for (std::thread& thread : threads_) thread.join();
}

void JobPool::Enqueue(std::shared_ptr<JobContext> context, std::function<void()> run) {
    {
        std::lock_guard guard(lock_);
        // A thread is started only when no idle one is left for the task (tasks already queued
        // have the idle ones): a pool that is given a job at a time keeps one thread.
        if (!closing_ && static_cast<int>(queue_.size()) >= idle_ &&
            static_cast<int>(threads_.size()) < size_) {
            try {
                running_.emplace_back();
                threads_.emplace_back([this, slot = threads_.size()] { Serve(slot); });
            } catch (const std::system_error&) {
                running_.resize(threads_.size());
                if (threads_.empty()) throw;  // nothing would ever run the task
            }
        }
        if (closing_ && context) context->Cancel();
        queue_.push_back({std::move(context), std::move(run)});
    }
    wake_.notify_one();
}

void JobPool::Serve(size_t slot) {
    std::unique_lock guard(lock_);
    for (;;) {
        ++idle_;
        wake_.wait(guard, [&] { return !queue_.empty() || closing_; });
        --idle_;
        if (queue_.empty()) return;  // closing, and nothing left to run
        Task task = std::move(queue_.front());
        queue_.pop_front();
        running_[slot] = task.context;
        guard.unlock();
        task.run();
        task = Task();  // what the task held goes before the next one starts
        guard.lock();
        running_[slot].reset();
    }
}

}  // namespace eng
