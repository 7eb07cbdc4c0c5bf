#pragma once

// The result types for failures that the environment or outside input can cause (a full disk, a
// locked or damaged file, a malformed import). Bugs are not reported this way: they go through
// the assertions of assert.h.

#include "platform/foundation/assert.h"

#include <cassert>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform::foundation {

/// What went wrong, in words fit for the console and, where the caller shows it, for the user.
struct Error {
  std::string message;
};

/// Success, or the error that stopped the operation. A status must be looked at: one that cannot
/// fail where it is made goes through `checkSucceeded`, never a cast to void.
class [[nodiscard]] Status {
public:
  Status() = default;
  Status(Error error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const& {
    assert(failed_ && "error() of a successful status");
    return error_;
  }
  Error error() && {
    assert(failed_ && "error() of a successful status");
    return std::move(error_);
  }

private:
  Error error_;
  bool failed_ = false;
};

/// For a status that cannot fail here (its value was checked before): a failure is a bug, which
/// stops a debug build; a release build logs it, and the caller's safe path is to go on without the
/// change. Gives whether the operation succeeded.
inline bool checkSucceeded(const Status& status, std::string_view what,
                           std::source_location where = std::source_location::current()) {
  if (status.ok()) [[likely]]
    return true;
  programmerError(std::string(what) + ": " + status.error().message, where);
  return false;
}

/// A value, or the error that kept it from being made.
///
/// On a temporary, `*`, `value()` and `error()` hand out the contents by value, so that
/// `for (auto& x : *makeList())` iterates a living object: the range-for keeps the returned value
/// alive, where a reference into the temporary would dangle.
template <class T>
class [[nodiscard]] Expected {
public:
  Expected(T value) : state_(std::move(value)) {}
  Expected(Error error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok() && "value() of a failed result");
    return std::get<T>(state_);
  }
  const T& value() const& {
    assert(ok() && "value() of a failed result");
    return std::get<T>(state_);
  }
  T value() && {
    assert(ok() && "value() of a failed result");
    return std::get<T>(std::move(state_));
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const Error& error() const& {
    assert(!ok() && "error() of a successful result");
    return std::get<Error>(state_);
  }
  Error error() && {
    assert(!ok() && "error() of a successful result");
    return std::get<Error>(std::move(state_));
  }

private:
  std::variant<T, Error> state_;
};

} // namespace platform::foundation
