#pragma once

// The session screen as the helpers that work for it (encounters, maps) hold it: weakly, so an
// alert answered after the screen left does nothing.

#include "platform/ui/view_controller.h"

#include <memory>

namespace velmora {

class SessionMenuVC;

/// The session screen, while it exists.
class SessionScreenRef {
public:
  SessionScreenRef(SessionMenuVC& screen, std::weak_ptr<platform::ui::ViewController> alive)
      : screen_(&screen), alive_(std::move(alive)) {}
  /// Null once the screen is gone.
  SessionMenuVC* lock() const { return alive_.expired() ? nullptr : screen_; }

private:
  SessionMenuVC* screen_;
  std::weak_ptr<platform::ui::ViewController> alive_;
};

} // namespace velmora
