#pragma once

// What the launched program gives a screen test's window beside its screens: the application
// object, whose window it is (an alert's number pad takes its size from that window), and the
// desktop keyboard's notifications, posted as a text field gains and loses the focus (alerts,
// pickers and sheets move their bodies for them). A screen test has neither unless it makes this.
// One at a time, while the window stays open.

#include <memory>

#include "platform/ui/forward.h"

namespace platform::ui::testing {

class DesktopProgram {
public:
  /// Makes `window` the program's window and the active one, as the desktop does at a launch.
  explicit DesktopProgram(Window& window);
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

private:
  class Delegate;
  std::unique_ptr<Delegate> delegate_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<KeyboardNotifications> keyboard_;
};

} // namespace platform::ui::testing
