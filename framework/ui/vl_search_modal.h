#pragma once

// A modal of this library that shows itself over the top-most screen: a backdrop that dims the
// host and a body view. `show` fades the backdrop to 0.66 and brings the body in; `dismiss`
// fades the backdrop out while the body springs below the bottom edge, then the modal leaves its
// host and is freed.
//
// Ownership: until shown the caller owns the modal; showing hands it to the host view (Qt
// parenting), and after its exit animation it deletes itself.

#include <concepts>
#include <memory>

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/view.h"

namespace quorin {

class VLSearchAlertView;

class VLSearchModal : public platform::ui::View {
public:
  static constexpr double kBackdropAlpha = 0.66;
  static constexpr double kBackdropFadeIn = 0.2;
  static constexpr double kBodyEntrance = 0.33;
  static constexpr double kEntranceDrop = 5;
  static constexpr double kExitDuration = 0.33;
  static constexpr double kExitDamping = 1;
  static constexpr double kExitVelocity = 10;

  // Both are subviews of the modal, which owns them.
  platform::ui::View* backgroundView = nullptr;
  VLSearchAlertView* view = nullptr;

  /// Over the top-most screen; without any host nothing is shown.
  void show();
  /// Over `controller`'s view; without one, as `show()`.
  void showUsing(platform::ui::ViewController* controller);
  /// Animates out and leaves the host; calls no completion.
  void dismiss();
  /// Shows `modal` as `showUsing` does and gives it to its host; it frees itself once it has left.
  template <std::derived_from<VLSearchModal> T>
  static T& present(std::unique_ptr<T> modal, platform::ui::ViewController* controller = nullptr) {
    return platform::ui::handToHost(std::move(modal),
                                    [controller](T& shown) { shown.showUsing(controller); });
  }

protected:
  using View::View;

private:
  void fadeIn();
};

/// The controller a modal shows over: the top-most presented controller of the key window, else
/// the root controller of the application delegate's window; null without either.
platform::ui::ViewController* searchModalHost();
/// The size a modal takes: the bounds of the key window's top-most controller's view, else the
/// application delegate's window size; zero without either.
platform::graphics::Size searchModalHostSize();

} // namespace quorin
