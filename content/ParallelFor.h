#pragma once
// Running a loop on several threads: the range is cut into chunks of a fixed size, handed
// out in order from a shared counter to the calling thread and its helpers until none is
// left. Chunks depend only on the range and the chunk size, never on the number of threads,
// so work that writes each chunk's results to its own place gives the same output on one
// thread as on many.

#include <cstddef>
#include <functional>

namespace content {

// The cores the calling thread may run on (its CPU affinity, which threads it starts
// inherit), at least 1. A process kept to a few of the machine's cores (a CPU set, taskset)
// counts those, not every core of the machine as std::thread::hardware_concurrency does.
int UsableCores();

// The number of threads a step runs on for a requested count: 0 means one per usable core
// (UsableCores); other values are clamped to 1..256.
int WorkerCount(int requested);

// Calls body(worker, begin, end) for consecutive chunks [begin, end) of [0, count), each
// chunk at most `chunk` long (at least 1), on up to `workers` threads. worker is 0 on the
// calling thread and 1 .. workers - 1 on the helpers, so per-worker scratch can be indexed
// by it. Returns when every chunk is done. An exception thrown by body stops the handing
// out of chunks and is rethrown here once all threads have stopped.
void ParallelFor(int workers, size_t count, size_t chunk,
                 const std::function<void(int worker, size_t begin, size_t end)>& body);

}  // namespace content
