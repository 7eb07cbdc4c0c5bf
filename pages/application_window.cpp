#include "pages/application_window.h"

#include "platform/ui/application.h"
#include "platform/ui/window.h"

namespace vlo {

platform::graphics::Size applicationWindowSize() {
  const platform::ui::Application* application = platform::ui::Application::shared();
  const platform::ui::Window* window = application == nullptr ? nullptr : application->delegate().window();
  if (window == nullptr) return {};
  return window->frame().size;
}

} // namespace vlo
