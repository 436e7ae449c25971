#pragma once
// Result<T>: the one way the engine, the game and the content tool return a recoverable
// error. It holds either a value or an error: a text (one line, fit for the log or a
// dialog) and a kind (ErrorKind.h) for callers that react to what went wrong.
//
//   eng::Result<Image> DecodePng(bytes);                  // producer
//   Image image = NB_TRY(DecodePng(bytes));               // pass a failure on, kind and all
//   if (decoded.kind() == eng::ErrorKind::kDamaged) ...   // decide on the kind, not the text
//
// Reading the value of a failed result, or the error of a good one, is misuse: NB_CHECK
// reports it (aborting in debug builds) and returns a default-constructed value or empty
// text in release builds. Result<void> carries no value: `return eng::Ok();` or an error.
//
// A failure is made with eng::Error(kind, text), which converts to a Result of any type, so
// one helper can pass a failure up through functions that return different values.
// eng::Error(text) alone is an io failure, the catch-all. To add to the text of a failure
// from below, keep its kind: eng::Error(read.kind(), "settings: " + read.error()).
//
// When to use which: a Result is for an operation that can fail for a reason worth telling
// (a file that cannot be read, a decoder that refuses its bytes, a bad command line). Where
// "nothing" is an ordinary answer rather than a failure -- a lookup that finds nothing, no
// clip rectangle in force, an optional setting left out -- return std::optional (or null)
// instead. Breaking a rule of use is neither: it is an NB_CHECK.

#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Assert.h"
#include "engine/core/ErrorKind.h"

namespace eng {

// The failure half of a Result, convertible to Result<T> for every T.
struct Error {
    ErrorKind kind = ErrorKind::kIo;
    std::string text;
    explicit Error(std::string message) : text(std::move(message)) {}
    Error(ErrorKind errorKind, std::string message) : kind(errorKind), text(std::move(message)) {}
};

// The success of a Result<void>.
struct Ok {};

template <typename T>
class [[nodiscard]] Result {
    static_assert(!std::is_reference_v<T>, "Result holds values, not references");

  public:
    using value_type = T;

    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}          // NOLINT
    Result(Error failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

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

    // The error text; asking a good result is misuse (empty text).
    const std::string& error() const { return failure().text; }
    // The error's kind; asking a good result is misuse (io).
    ErrorKind kind() const { return failure().kind; }
    // The whole error, to pass it on unchanged.
    const Error& failure() const {
        static const Error kNone{std::string()};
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

    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
  public:
    using value_type = void;

    Result(Ok /*success*/) {}                                             // NOLINT
    Result(Error failure) : error_(std::move(failure)), failed_(true) {}  // NOLINT

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }

    const std::string& error() const { return failure().text; }
    ErrorKind kind() const { return failure().kind; }
    const Error& failure() const {
        static const Error kNone{std::string()};
        if (!NB_CHECK(failed_, "Result::error: the result is a success")) return kNone;
        return error_;
    }

  private:
    Error error_{std::string()};
    bool failed_ = false;
};

using Status = Result<void>;

namespace detail {
// What NB_TRY gives for a good result: its value moved out, or nothing for a Status.
template <typename T>
T TakeValue(Result<T>&& result) {
    return std::move(result).value();
}
inline void TakeValue(Result<void>&& /*result*/) {}
}  // namespace detail

}  // namespace eng

// NB_TRY(expression): evaluates a Result; when it failed, returns its error (text and kind)
// from the enclosing function, which must return a Result of any type; else the expression's
// value is the Result's value (nothing for a Status):
//
//   NB_TRY(eng::CreateFolder(folder));
//   std::vector<std::uint8_t> bytes = NB_TRY(eng::ReadFile(path));
//
// A statement expression (a GNU extension both g++ and clang take; __extension__ keeps
// -Wpedantic quiet). Not for use inside another NB_TRY's expression.
#define NB_TRY(...)                                                         \
    __extension__({                                                         \
        auto nb_try_result_ = (__VA_ARGS__);                                \
        if (!nb_try_result_) return ::eng::Error(nb_try_result_.failure()); \
        ::eng::detail::TakeValue(std::move(nb_try_result_));                \
    })
