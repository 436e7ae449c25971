#pragma once
// Result<T>: the one way the engine, the game and the content tool return a recoverable
// error. It holds either a value or an error text (one line, fit for the log or a dialog).
//
//   eng::Result<Image> DecodePng(bytes);           // producer
//   if (!decoded) return eng::Error(decoded.error());   // pass the failure on
//   Image image = std::move(decoded).value();       // consumer, after the check
//
// Reading the value of a failed result, or the error of a good one, is misuse: NB_CHECK
// reports it (aborting in debug builds) and returns a default-constructed value or empty
// text in release builds. Result<void> carries no value: `return eng::Ok();` or an error.
//
// A failure is made with eng::Error(text), which converts to a Result of any type, so one
// helper can pass a failure up through functions that return different values.

#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Assert.h"

namespace eng {

// The failure half of a Result, convertible to Result<T> for every T.
struct Error {
    std::string text;
    explicit Error(std::string message) : text(std::move(message)) {}
};

// The success of a Result<void>.
struct Ok {};

template <typename T>
class [[nodiscard]] Result {
    static_assert(!std::is_reference_v<T>, "Result holds values, not references");

  public:
    using value_type = T;

    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}               // NOLINT
    Result(Error failure) : state_(std::in_place_index<1>, std::move(failure.text)) {}  // NOLINT

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        if (!NB_CHECK(ok(), "Result::value: the result is an error")) return Fallback();
        return std::get<0>(state_);
    }
    const T& value() const& {
        if (!NB_CHECK(ok(), "Result::value: the result is an error")) return Fallback();
        return std::get<0>(state_);
    }
    T&& value() && {
        if (!NB_CHECK(ok(), "Result::value: the result is an error")) return std::move(Fallback());
        return std::get<0>(std::move(state_));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // The value, or `otherwise` when the result is an error.
    T value_or(T otherwise) const& { return ok() ? std::get<0>(state_) : std::move(otherwise); }
    T value_or(T otherwise) && {
        return ok() ? std::get<0>(std::move(state_)) : std::move(otherwise);
    }

    // The error text; empty for a good result is misuse.
    const std::string& error() const {
        static const std::string kNone;
        if (!NB_CHECK(!ok(), "Result::error: the result holds a value")) return kNone;
        return std::get<1>(state_);
    }

  private:
    // What a misused value() hands out in release builds: a fresh default value, or, for a
    // type without one, nothing at all (the process stops).
    static T& Fallback() {
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            static T fallback{};
            fallback = T{};
            return fallback;
        } else {
            std::abort();
        }
    }

    std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
  public:
    using value_type = void;

    Result(Ok /*success*/) {}                                                  // NOLINT
    Result(Error failure) : error_(std::move(failure.text)), failed_(true) {}  // NOLINT

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }

    const std::string& error() const {
        static const std::string kNone;
        if (!NB_CHECK(failed_, "Result::error: the result is a success")) return kNone;
        return error_;
    }

  private:
    std::string error_;
    bool failed_ = false;
};

using Status = Result<void>;

}  // namespace eng
