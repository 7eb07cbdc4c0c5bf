#pragma once

// A named layout builder ("nib"): a function that makes one root view with its subviews, and
// connects them to the outlets of an owner. Loading a nib runs the builder and hands over the
// root it made, which the caller then owns until it places the root in a view tree. Nibs live in
// a `Bundle` (bundle.h).

#include "platform/ui/forward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace platform::ui {

/// Who a nib connects its outlets to: a view, a controller, or no one.
class NibOwner {
public:
  NibOwner() = default;
  NibOwner(View* view) : view_(view) {}                             // implicit, so a view passes `this`
  NibOwner(ViewController* controller) : controller_(controller) {} // implicit, likewise

  View* view() const { return view_; }
  ViewController* controller() const { return controller_; }
  /// The owner as `T` (a view or controller class); null when it is none or not a `T`.
  template <class T>
  T* as() const {
    if constexpr (std::is_base_of_v<View, T>)
      return dynamic_cast<T*>(view_);
    else
      return dynamic_cast<T*>(controller_);
  }

private:
  View* view_ = nullptr;
  ViewController* controller_ = nullptr;
};

/// Makes the nib's root view for `owner`.
using NibBuilder = std::function<std::unique_ptr<View>(const NibOwner& owner)>;

/// A nib found in a bundle, kept to be loaded many times (cells of a table).
class Nib {
public:
  /// The nib `name` of `bundle`; none when the bundle has no such nib.
  static std::optional<Nib> named(const std::string& name, const Bundle& bundle);

  const std::string& name() const { return name_; }
  /// Runs the builder for `owner`, then tells each view in the tree it made `awakeFromNib`
  /// (parents before children); gives the root, null when the builder made none.
  std::unique_ptr<View> instantiate(const NibOwner& owner = {}) const;
  /// As `instantiate`, the root as a `T`; null (the root deleted) when it is of another class.
  template <class T>
  std::unique_ptr<T> instantiateAs(const NibOwner& owner = {}) const {
    std::unique_ptr<View> root = instantiate(owner);
    if (dynamic_cast<T*>(root.get()) == nullptr) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(root.release()));
  }

private:
  Nib(std::string name, NibBuilder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  std::string name_;
  NibBuilder builder_;
};

} // namespace platform::ui
