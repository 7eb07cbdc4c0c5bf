#pragma once

// An optional value kept in a block of its own: a pointer's size where it is empty, where a
// std::optional takes the value's whole size. For types with many optional members of which one
// at most is set, made by the thousand. Read and written as a std::optional; a copy copies the value.

#include <memory>
#include <optional>
#include <utility>

namespace platform::foundation {

template <class T>
class OptionalBox {
public:
  OptionalBox() = default;
  OptionalBox(std::nullopt_t) {}
  OptionalBox(T value) : value_(std::make_unique<T>(std::move(value))) {}
  OptionalBox(const std::optional<T>& value) : value_(value ? std::make_unique<T>(*value) : nullptr) {}
  OptionalBox(const OptionalBox& other) : value_(other ? std::make_unique<T>(*other) : nullptr) {}
  OptionalBox(OptionalBox&& other) noexcept = default;
  OptionalBox& operator=(const OptionalBox& other) {
    if (this != &other) *this = other ? OptionalBox(*other) : OptionalBox();
    return *this;
  }
  OptionalBox& operator=(OptionalBox&& other) noexcept = default;
  ~OptionalBox() = default;

  bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }
  T& value() {
    if (!value_) throw std::bad_optional_access();
    return *value_;
  }
  const T& value() const {
    if (!value_) throw std::bad_optional_access();
    return *value_;
  }
  template <class... Arguments>
  T& emplace(Arguments&&... arguments) {
    value_ = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    return *value_;
  }
  void reset() { value_.reset(); }

  operator std::optional<T>() const { return value_ ? std::optional<T>(*value_) : std::nullopt; }

  friend bool operator==(const OptionalBox& box, std::nullopt_t) { return !box; }
  friend bool operator==(const OptionalBox& left, const OptionalBox& right) {
    return left && right ? *left == *right : !left == !right;
  }

private:
  std::unique_ptr<T> value_;
};

} // namespace platform::foundation
