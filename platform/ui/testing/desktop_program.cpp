/*
 * Wraps the given window in a delegate, builds the application object on that delegate, then
 * activates the window before the keyboard notifications are created.
 */
#include "platform/ui/testing/desktop_program.h"

#include <QApplication>

#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/window.h"

namespace platform::ui::testing {

class DesktopProgram::Delegate final : public ApplicationDelegate {
public:
  explicit Delegate(Window& window) : window_(window) {}
  Window* window() const override { return &window_; }

private:
  Window& window_;
};

DesktopProgram::DesktopProgram(Window& window)
    : delegate_(std::make_unique<Delegate>(window)), application_(std::make_unique<Application>(*delegate_)) {
  // Focus changes are told only while the window is active.
  QApplication::setActiveWindow(&window.nativeWindow());
  keyboard_ = std::make_unique<KeyboardNotifications>();
}

// Defined here because unique_ptr must see the whole Delegate to delete it; members go in reverse
// order, so the delegate outlives the application built on it.
DesktopProgram::~DesktopProgram() = default;

} // namespace platform::ui::testing
