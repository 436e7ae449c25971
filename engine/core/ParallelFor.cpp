#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace eng {

namespace {

// What the caller and its helpers share. Helpers hold it by shared_ptr: one that starts
// after the caller has returned finds the loop closed and never touches body.
struct Loop {
    const std::function<void(int, size_t, size_t)>* body;
    size_t count;
    size_t chunk;
    size_t chunks;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};

    std::mutex lock;  // guards the fields below
    std::condition_variable idle;
    int active = 0;       // helpers inside Work
    bool closed = false;  // set by the caller once it has run out of chunks
    std::exception_ptr error;

    void Work(int worker) {
        try {
            for (;;) {
                if (failed.load(std::memory_order_relaxed)) return;
                const size_t c = next.fetch_add(1, std::memory_order_relaxed);
                if (c >= chunks) return;
                const size_t begin = c * chunk;
                (*body)(worker, begin, std::min(count, begin + chunk));
            }
        } catch (...) {
            std::lock_guard guard(lock);
            if (!error) error = std::current_exception();
            failed.store(true, std::memory_order_relaxed);
        }
    }

    void Help(int worker) {
        {
            std::lock_guard guard(lock);
            if (closed) return;
            ++active;
        }
        Work(worker);
        {
            std::lock_guard guard(lock);
            --active;
        }
        idle.notify_all();
    }
};

}  // namespace

void ParallelFor(Workers workers, size_t count, size_t chunk,
                 const std::function<void(int worker, size_t begin, size_t end)>& body) {
    if (count == 0) return;
    chunk = std::max<size_t>(1, chunk);
    const size_t chunks = (count + chunk - 1) / chunk;
    const int threads = static_cast<int>(
        std::min<size_t>(static_cast<size_t>(std::clamp(workers.threads, 1, 256)), chunks));
    if (threads == 1) {
        for (size_t begin = 0; begin < count; begin += chunk)
            body(0, begin, std::min(count, begin + chunk));
        return;
    }

    // Declared before the loop's state: when it closes, helpers that never started run
    // with nothing left to do, and its threads are joined before the state goes.
    std::optional<JobPool> own;
    JobPool* pool = workers.pool;
    if (!pool) pool = &own.emplace(threads - 1);

    auto loop = std::make_shared<Loop>();
    loop->body = &body;
    loop->count = count;
    loop->chunk = chunk;
    loop->chunks = chunks;
    for (int w = 1; w < threads; ++w) {
        try {
            pool->Post([loop, w] { loop->Help(w); });
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the work
        }
    }
    loop->Work(0);
    {
        std::unique_lock guard(loop->lock);
        loop->closed = true;
        loop->idle.wait(guard, [&] { return loop->active == 0; });
    }
    if (loop->error) std::rethrow_exception(loop->error);
}

}  // namespace eng
