/*
 * Caps thread counts at 256, whether requested or taken from UsableCores.
 */
#include "content/ParallelFor.h"

#include <algorithm>

namespace content {

int WorkerCount(int requested) {
    if (requested <= 0) return std::min(UsableCores(), 256);
    return std::min(requested, 256);
}

}  // namespace content
