#pragma once

// Delegates in this library are held weakly: a view never keeps its delegate alive, and a report
// made after the delegate is gone is dropped. Every delegate interface derives from VLEDelegate,
// whose lifetime a WeakDelegate watches.

#include <memory>

namespace vle {

class VLEDelegate {
public:
  VLEDelegate() = default;
  // A copy is another delegate with its own lifetime.
  VLEDelegate(const VLEDelegate&) {}
  VLEDelegate& operator=(const VLEDelegate&) { return *this; }
  virtual ~VLEDelegate() = default;

private:
  template <typename T>
  friend class WeakDelegate;
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

/// A non-owning reference to a delegate that reads as null once the delegate is destroyed.
template <typename T>
class WeakDelegate {
public:
  WeakDelegate() = default;
  WeakDelegate(T* delegate) { reset(delegate); }

  void reset(T* delegate) {
    delegate_ = delegate;
    lifetime_.reset();
    if (delegate != nullptr) lifetime_ = static_cast<const VLEDelegate*>(delegate)->lifetime_;
  }
  T* get() const { return lifetime_.expired() ? nullptr : delegate_; }

private:
  T* delegate_ = nullptr;
  std::weak_ptr<const bool> lifetime_;
};

} // namespace vle
