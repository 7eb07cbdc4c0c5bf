#pragma once

// For the viewers' tests: the program's window on a chosen device, known to the application
// delegate, with a root screen. It is not shown: painting a tablet-sized window at every animation
// frame only slows the tests.

#include <memory>
#include <optional>

#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/device.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin::testing {

struct ViewerTestWindow : platform::ui::ApplicationDelegate {
  std::optional<platform::ui::ScopedDevice> device;
  std::shared_ptr<platform::ui::ViewController> root;
  std::optional<platform::ui::Application> application;

  explicit ViewerTestWindow(const platform::ui::Device& kind) { use(kind); }
  ~ViewerTestWindow() override { application.reset(); }

  platform::ui::Window* window() const override { return window_.get(); }

  void use(const platform::ui::Device& kind) {
    application.reset();
    window_.reset();
    device.reset();
    device.emplace(kind);
    window_ = std::make_unique<platform::ui::Window>(kind.screenBounds().size);
    root = std::make_shared<platform::ui::ViewController>();
    window_->setRootViewController(root);
    root->view()->setFrame(platform::graphics::Rect{{0, 0}, kind.screenBounds().size});
    application.emplace(*this);
  }

private:
  std::unique_ptr<platform::ui::Window> window_;
};

} // namespace quorin::testing
