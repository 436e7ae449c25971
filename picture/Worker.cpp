/*
 * Runs a job's steps in a loop on a pool thread, with exceptions turned into error text. Both
 * flags are guarded by one mutex, and a stop request is noticed only between steps.
 */
#include "picture/Worker.h"

#include <exception>

#include "engine/core/JobPool.h"

namespace nb {

void Worker::StartWorker(eng::JobPool& jobs) {
    // The task holds its own reference: the worker outlives an owner that drops it.
    jobs.Post([self = shared_from_this()] { self->Run(); });
}

void Worker::SetStopped() {
    std::lock_guard lock(stopLock);
    stopped = true;
}

void Worker::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

bool Worker::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

void Worker::Run() {
    try {
        // Runs even when Stop was called earlier, as the flag is first read afterwards.
        Begin();
        while (!Stopping()) DoWork();
    } catch (const std::exception& e) {
        error = std::string(e.what()) + "\n";
    } catch (...) {
        error = "unknown failure\n";
    }
    SetStopped();
}

}  // namespace nb
