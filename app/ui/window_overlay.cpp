/*
 * Both functions ask for the key window afresh on each call and test each pointer on the way down,
 * so a missing window or root screen yields null or an empty rectangle.
 */
#include "app/ui/window_overlay.h"

#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace velmora {

platform::ui::View* overlayHost() {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* root = window != nullptr ? window->rootViewController() : nullptr;
  return root != nullptr ? root->view() : nullptr;
}

platform::graphics::Rect windowBounds() {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  // Only the size is taken over; the origin is zero.
  return window != nullptr ? platform::graphics::Rect{{0, 0}, window->bounds().size}
                           : platform::graphics::Rect{};
}

} // namespace velmora
