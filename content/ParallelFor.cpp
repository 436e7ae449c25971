/*
 * Splits a range into chunks that the calling thread and its helpers claim from an atomic counter.
 * The first exception stops further claims, and the caller rethrows it after joining the helpers.
 */
#include "content/ParallelFor.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace content {

int UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound.
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

int WorkerCount(int requested) {
    if (requested <= 0) return std::min(UsableCores(), 256);
    return std::min(requested, 256);
}

void ParallelFor(int workers, size_t count, size_t chunk,
                 const std::function<void(int worker, size_t begin, size_t end)>& body) {
    if (count == 0) return;
    chunk = std::max<size_t>(1, chunk);
    // Rounded up: 100 items in chunks of 16 make 7, the last being [96, 100).
    const size_t chunks = (count + chunk - 1) / chunk;
    const int threads = static_cast<int>(
        std::min<size_t>(static_cast<size_t>(std::max(1, std::min(workers, 256))), chunks));
    if (threads == 1) {
        for (size_t begin = 0; begin < count; begin += chunk)
            body(0, begin, std::min(count, begin + chunk));
        return;
    }

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto run = [&](int worker) {
        try {
            for (;;) {
                if (failed.load(std::memory_order_relaxed)) return;
                // Relaxed order is enough: the atomic add hands out each number once, and the
                // joins make the helpers' results visible to the caller.
                const size_t c = next.fetch_add(1, std::memory_order_relaxed);
                if (c >= chunks) return;
                const size_t begin = c * chunk;
                body(worker, begin, std::min(count, begin + chunk));
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(errorMutex);
            // Later exceptions from other workers are dropped.
            if (!error) error = std::current_exception();
            failed.store(true, std::memory_order_relaxed);
        }
    };
    std::vector<std::thread> helpers;
    // Reserved before any thread starts, so that growing the vector cannot throw while helpers are
    // still joinable, which would end the program.
    helpers.reserve(static_cast<size_t>(threads - 1));
    for (int w = 1; w < threads; ++w) {
        try {
            helpers.emplace_back(run, w);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the work
        }
    }
    run(0);
    for (std::thread& t : helpers) t.join();
    // After the joins no helper can touch error, so it is read without the mutex.
    if (error) std::rethrow_exception(error);
}

}  // namespace content
