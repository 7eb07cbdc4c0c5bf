#include "pages/application_window.h"

#include "platform/ui/application.h"
#include "platform/ui/window.h"

namespace vlo {

platform::graphics::Size applicationWindowSize() {
  const platform::ui::Application* application = platform::ui::Application::shared();
  // Without the program's application (a screen test, a gallery) the window on which screens
  // present stands in for the delegate's.
  const platform::ui::Window* window =
      application == nullptr ? platform::ui::Window::keyWindow() : application->delegate().window();
  if (window == nullptr) return {};
  return window->frame().size;
}

} // namespace vlo
