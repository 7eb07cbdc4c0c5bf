#pragma once

// Results of store operations that a user can make fail (a full disk, a read-only or damaged file).
// Bugs are asserted instead; these carry a message for the console and the user.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace platform::store {

struct StoreError {
  std::string message;
};

/// Success, or the error that stopped the operation. Operations whose failure must be handled
/// (a save) are marked [[nodiscard]] themselves.
class Status {
public:
  Status() = default;
  Status(StoreError error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const StoreError& error() const {
    assert(failed_ && "error() of a successful status");
    return error_;
  }

private:
  StoreError error_;
  bool failed_ = false;
};

/// A value, or the error that kept it from being made.
template <class T>
class [[nodiscard]] Expected {
public:
  Expected(T value) : state_(std::move(value)) {}
  Expected(StoreError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  T& value() {
    assert(ok() && "value() of a failed result");
    return std::get<T>(state_);
  }
  const T& value() const {
    assert(ok() && "value() of a failed result");
    return std::get<T>(state_);
  }
  T& operator*() { return value(); }
  T* operator->() { return &value(); }
  const StoreError& error() const {
    assert(!ok() && "error() of a successful result");
    return std::get<StoreError>(state_);
  }

private:
  std::variant<T, StoreError> state_;
};

} // namespace platform::store
