#pragma once
// Liveness tokens: the building block of every handle to something that may die.
//
// An object that others may refer to owns a Lifetime. A WeakRef taken from it reads as
// expired once the Lifetime has ended (the owner was destroyed or called End()), even if
// a new object is later created at the same address: the token, not the address, decides.
// Main-thread use only.

#include <memory>

namespace eng {

class WeakRef;

class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    ~Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    WeakRef Watch() const;
    bool Ended() const { return token_ == nullptr; }
    void End() { token_.reset(); }  // every WeakRef taken so far expires now

  private:
    std::shared_ptr<char> token_;
};

class WeakRef {
  public:
    WeakRef() = default;
    bool Expired() const { return token_.expired(); }
    explicit operator bool() const { return !Expired(); }

  private:
    friend class Lifetime;
    explicit WeakRef(std::weak_ptr<char> t) : token_(std::move(t)) {}
    std::weak_ptr<char> token_;
};

inline WeakRef Lifetime::Watch() const {
    return WeakRef(token_);
}

}  // namespace eng
