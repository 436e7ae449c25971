/*
 * Passes a low-memory notice to the handlers connected to a signal, and separately trims the C
 * heap.
 */
#include "engine/platform/LowMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

Connection LowMemory::Subscribe(std::function<void()> handler) {
    return signal_.Connect(std::move(handler));
}

void LowMemory::Notify() {
    signal_.Emit();
}

void ReclaimFreeMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace eng
