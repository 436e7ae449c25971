#pragma once
// Running a loop on several threads: the range is cut into chunks of a fixed size, handed
// out in order from a shared counter to the calling thread and to helpers on a JobPool until
// none is left. Chunks depend only on the range and the chunk size, never on the number of
// threads or on which thread takes which, so work that writes each chunk's results to its
// own place gives the same output on one thread as on many.
//
// The caller never waits for a helper that has not started: a loop whose pool is busy (all
// its threads in other loops, or in this loop's caller) runs on the threads it has, and a
// helper that starts after the last chunk was handed out does nothing. A loop run from a
// pool's own job may therefore use that pool.

#include <cstddef>
#include <functional>

#include "engine/core/JobPool.h"

namespace eng {

// The threads a loop may share: the calling thread and up to threads - 1 helpers on pool.
// Without a pool, a loop of more than one thread runs its helpers on a pool made for it.
// A bare number (implicitly) means that many threads and no pool.
struct Workers {
    Workers(int count = 1, JobPool* on = nullptr) : threads(count), pool(on) {}

    int threads = 1;          // in all, the caller included; below 1 counts as 1
    JobPool* pool = nullptr;  // the helpers' pool, or none
};

// Calls body(worker, begin, end) for consecutive chunks [begin, end) of [0, count), each
// chunk at most `chunk` long (at least 1), on up to workers.threads threads (at most 256).
// worker is 0 on the calling thread and 1 .. workers.threads - 1 on the helpers, so per-worker
// scratch can be indexed by it. Returns when every chunk is done. An exception thrown by
// body stops the handing out of chunks and is rethrown here once every thread has stopped.
void ParallelFor(Workers workers, size_t count, size_t chunk,
                 const std::function<void(int worker, size_t begin, size_t end)>& body);

}  // namespace eng
