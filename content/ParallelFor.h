#pragma once
// The compiler's loops run on the engine's ParallelFor (engine/core/ParallelFor.h): chunks
// fixed by the range alone, so a step gives the same output on any number of threads. A
// step takes the threads it may share as eng::Workers (a count, and the pool of the job it
// runs in when there is one).

#include "engine/core/JobPool.h"
#include "engine/core/ParallelFor.h"

namespace content {

using eng::ParallelFor;
using eng::UsableCores;
using eng::Workers;

// The number of threads a step runs on for a requested count: 0 means one per usable core
// (UsableCores); other values are clamped to 1..256.
int WorkerCount(int requested);

}  // namespace content
