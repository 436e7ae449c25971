#pragma once
// A list of listeners that can be notified together. Connecting returns a Connection that
// disconnects when it is destroyed, so a registration never outlives its listener.
// Listeners may disconnect (themselves or others) while the signal is being emitted.
// Main-thread use only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            disconnect_ = std::exchange(o.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, nullptr)();
    }
    bool Connected() const { return disconnect_ != nullptr; }

  private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
        slots_->push_back(slot);
        std::weak_ptr<Slots> list = slots_;
        std::weak_ptr<Slot> weak = slot;
        return Connection([list, weak] {
            auto l = list.lock();
            auto s = weak.lock();
            if (!l || !s) return;
            s->live = false;
            std::erase(*l, s);
        });
    }

    void Emit(Args... args) {
        auto snapshot = *slots_;  // listeners may connect or disconnect while we emit
        for (auto& s : snapshot)
            if (s->live) s->fn(args...);
    }

    size_t ListenerCount() const { return slots_->size(); }

  private:
    struct Slot {
        Listener fn;
        bool live;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace eng
