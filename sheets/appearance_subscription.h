#pragma once

// Calls a handler after every change between light and dark appearance for as long as it lives;
// the library's views hold one to recolour themselves (their trait-collection change).

#include <functional>

#include "platform/ui/appearance.h"

namespace vle {

class AppearanceSubscription {
public:
  explicit AppearanceSubscription(std::function<void()> handler)
      : id_(platform::ui::Appearance::current().addObserver(
            [handler = std::move(handler)](platform::ui::InterfaceStyle) { handler(); })) {}
  ~AppearanceSubscription() { platform::ui::Appearance::current().removeObserver(id_); }
  AppearanceSubscription(const AppearanceSubscription&) = delete;
  AppearanceSubscription& operator=(const AppearanceSubscription&) = delete;

private:
  platform::ui::Appearance::ObserverId id_;
};

} // namespace vle
