#pragma once

// An appearance observer that ends when its handle goes: the owner keeps the handle as a member, so
// no destructor removes the observer by hand. A default handle observes nothing.

#include <functional>
#include <optional>
#include <utility>

#include "platform/ui/appearance.h"

namespace platform::ui {

class AppearanceObservation {
public:
  AppearanceObservation() = default;
  /// Calls `handler` after every change between light and dark for as long as the handle lives.
  explicit AppearanceObservation(Appearance::Observer handler)
      : id_(Appearance::current().addObserver(std::move(handler))) {}
  ~AppearanceObservation() { end(); }
  AppearanceObservation(AppearanceObservation&& other) noexcept
      : id_(std::exchange(other.id_, std::nullopt)) {}
  AppearanceObservation& operator=(AppearanceObservation&& other) noexcept {
    if (this != &other) {
      end();
      id_ = std::exchange(other.id_, std::nullopt);
    }
    return *this;
  }
  AppearanceObservation(const AppearanceObservation&) = delete;
  AppearanceObservation& operator=(const AppearanceObservation&) = delete;

  bool isActive() const { return id_.has_value(); }

private:
  void end() {
    if (id_) Appearance::current().removeObserver(*std::exchange(id_, std::nullopt));
  }

  std::optional<Appearance::ObserverId> id_;
};

} // namespace platform::ui
