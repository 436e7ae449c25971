#pragma once
// The platform's low-memory notification. Parts of the engine and the game subscribe to
// give back what they can (cached resources, loaded pictures); the window layer calls
// Notify when the system reports that memory runs short, and tests call it directly.
// Main-thread use only.

#include <functional>

#include "engine/core/Signal.h"

namespace eng {

class LowMemory {
  public:
    // Calls handler on every notification until the returned Connection ends; the
    // Connection may outlive this object.
    [[nodiscard]] Connection Subscribe(std::function<void()> handler);

    // Calls every subscribed handler once, in subscription order.
    void Notify();

    // How many subscriptions are live.
    size_t SubscriberCount() const { return signal_.ListenerCount(); }

  private:
    Signal<> signal_;
};

// Asks the C library to return free heap memory to the system (glibc's malloc_trim(0));
// a request with no result, and nothing where the library offers no such call.
void ReclaimFreeMemory();

}  // namespace eng
