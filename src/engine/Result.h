#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

/// The outcome of a loader: a value, or an error message for the debug log.
template <typename T> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    static Result failure(std::string message) { return Result(Error{std::move(message)}); }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return std::get<1>(state_).message; }

  private:
    struct Error {
        std::string message;
    };
    explicit Result(Error e) : state_(std::move(e)) {}
    std::variant<T, Error> state_;
};

/// A result that carries no value.
struct Done {};
using Status = Result<Done>;
inline Status success() {
    return Done{};
}

} // namespace engine
