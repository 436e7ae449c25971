#pragma once
// UIEvent: the listener list of a control's event (a button's click, a toggle's or a scroll
// view's value change), which code can also invoke.
//
// Listeners come in three kinds:
//   AddListener(fn)          kept until RemoveAllListeners (for listeners that live as long
//                            as the control, such as a screen's own wiring);
//   AddListener(owner, fn)   dropped as soon as owner's WeakRef expires, so a listener never
//                            runs after the object it belongs to is gone;
//   Connect(fn)              kept while the returned Connection lives.
// Listeners run in the order they were added. Listeners may add or remove listeners while
// the event is being invoked: the ones added run from the next Invoke on.
// Main-thread use only.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"

namespace eng {

template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // A listener kept until RemoveAllListeners.
    void AddListener(Listener listener) { Keep(WeakRef{}, false, std::move(listener)); }
    // A listener that goes when owner's lifetime ends.
    void AddListener(WeakRef owner, Listener listener) {
        Keep(std::move(owner), true, std::move(listener));
    }
    // A listener kept while the Connection lives.
    [[nodiscard]] Connection Connect(Listener listener) {
        return signal_.Connect(std::move(listener));
    }
    // Drops every listener added with AddListener (connections stay).
    // Kept: the documented way to drop the listeners AddListener keeps.
    void RemoveAllListeners() { kept_.clear(); }

    // Calls every live listener.
    void Invoke(Args... args) {
        std::erase_if(kept_, [](const Kept& k) { return k.watched && k.owner.Expired(); });
        signal_.Emit(args...);
    }

    // Listeners that would run now.
    std::size_t ListenerCount() const {
        std::size_t expired = 0;
        for (const Kept& k : kept_)
            if (k.watched && k.owner.Expired()) ++expired;
        return signal_.ListenerCount() - expired;
    }

  private:
    struct Kept {
        WeakRef owner;
        bool watched = false;
        Connection connection;
    };

    void Keep(WeakRef owner, bool watched, Listener listener) {
        // The wrapper checks the owner too, for an owner that dies while the event runs.
        Connection c = signal_.Connect([owner, watched, fn = std::move(listener)](Args... args) {
            if (watched && owner.Expired()) return;
            fn(args...);
        });
        kept_.push_back(Kept{std::move(owner), watched, std::move(c)});
    }

    Signal<Args...> signal_;
    std::vector<Kept> kept_;
};

}  // namespace eng
