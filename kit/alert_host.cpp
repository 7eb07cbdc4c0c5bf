/*
 * Finds where an alert goes by trying the key window's controllers first and the application
 * delegate's window second. The view and rectangle functions both start from the same controller
 * walk, so for a given window state they describe the same host. Nothing is cached, so a result
 * holds only until the next presentation or window change.
 */
#include "kit/alert_host.h"

#include <algorithm>
#include <array>

#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/device.h"
#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

using platform::graphics::Rect;
using platform::ui::Application;
using platform::ui::Device;
using platform::ui::ViewController;
using platform::ui::Window;

// Compared exactly with the native height, so a screen of 2532 matches and one of 2531 does not.
constexpr std::array<double, 5> kNotchedNativeHeights{2778, 2436, 2532, 2688, 1792};

} // namespace

ViewController* alertHostController() {
  Window* window = Window::keyWindow();
  if (window == nullptr || window->rootViewController() == nullptr) return nullptr;
  ViewController* controller = window->rootViewController();
  // Stopping at the root would put the alert beneath whatever is presented over it.
  while (controller->presentedViewController() != nullptr)
    controller = controller->presentedViewController();
  return controller;
}

Window* delegateWindow() {
  Application* application = Application::shared();
  return application == nullptr ? nullptr : application->delegate().window();
}

platform::graphics::Size delegateWindowSize() {
  const Window* window = delegateWindow();
  return window == nullptr ? platform::graphics::Size{} : window->frame().size;
}

platform::ui::View* alertHostView() {
  if (ViewController* controller = alertHostController()) return controller->view();
  return delegateWindow();
}

Rect alertHostRect() {
  if (ViewController* controller = alertHostController()) return controller->view()->bounds();
  if (Window* window = delegateWindow()) return {{0, 0}, window->frame().size};
  return {};
}

bool isPhoneWithNotch() {
  const Device& device = Device::current();
  return device.idiom() == platform::ui::UserInterfaceIdiom::phone &&
         std::ranges::find(kNotchedNativeHeights, device.nativeBounds().size.height) !=
             kNotchedNativeHeights.end();
}

} // namespace VELMORA_KIT_NAMESPACE
