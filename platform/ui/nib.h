#pragma once

// A named layout builder ("nib"): a function that makes views, gives their subviews, and
// connects them to the outlets of an owner. Loading a nib runs the builder and gives the
// top-level views it made, which the caller then owns (or the builder has already placed them
// in the owner). Nibs live in a `Bundle` (bundle.h).

#include "platform/ui/forward.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

using NibBuilder = std::function<std::vector<View*>(const NibOwner& owner)>;

/// A nib found in a bundle, kept to be loaded many times (cells of a table).
class Nib {
public:
  /// The nib `name` of `bundle`; none when the bundle has no such nib.
  static std::optional<Nib> named(const std::string& name, const Bundle& bundle);

  const std::string& name() const { return name_; }
  /// Runs the builder for `owner`, then tells each view in the trees it made `awakeFromNib`
  /// (parents before children); gives the top-level views.
  std::vector<View*> instantiate(const NibOwner& owner = {}) const;

private:
  Nib(std::string name, NibBuilder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  std::string name_;
  NibBuilder builder_;
};

} // namespace platform::ui
