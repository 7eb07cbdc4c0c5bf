#pragma once

// The full-window modals of the table alert and the image viewer: a dimming `backgroundView`
// (black at 0.6 when made) and a body that starts just below the bottom edge. Presenting fades the
// backdrop to 0.66 over 0.2 s while the body fades in over 0.33 s and rises the last 5 points to
// the centre; closing fades the backdrop out over 0.33 s while a spring moves the body below the
// bottom edge, then the modal leaves its host and is freed. A tap on the backdrop closes it.
//
// Ownership: until shown the caller owns the modal; showing hands it to the host view (Qt
// parenting), and after its exit animation it deletes itself.

#include <concepts>
#include <memory>

#include "platform/foundation/notification_center.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/view.h"

namespace quorin {

class ViewerModal : public platform::ui::View {
public:
  static constexpr double kInitialBackgroundAlpha = 0.6;
  static constexpr double kShownBackgroundAlpha = 0.66;
  static constexpr double kBackgroundFadeIn = 0.2;
  static constexpr double kBodyEntrance = 0.33;
  static constexpr double kEntranceDrop = 5;
  static constexpr double kExitDuration = 0.33;
  static constexpr double kExitDamping = 1;
  static constexpr double kExitVelocity = 10;

  ~ViewerModal() override;

  // A subview of the modal, which owns it; plain and empty until `setUpBackground()`.
  platform::ui::View* backgroundView;

  /// Animates out and leaves the host.
  void dismiss();
  /// Shows `modal` as its `showUsing` does and gives it to its host; it frees itself once closed.
  template <std::derived_from<ViewerModal> T>
  static T& present(std::unique_ptr<T> modal, platform::ui::ViewController* controller = nullptr) {
    return platform::ui::handToHost(std::move(modal),
                                    [controller](T& shown) { shown.showUsing(controller); });
  }
  /// Called on every size change of the app's window.
  virtual void ViewDidTransitionRectToSize() = 0;

protected:
  explicit ViewerModal(platform::graphics::Rect frame);

  /// Makes the backdrop cover the modal's frame; a tap on it closes the modal.
  void setUpBackground();
  /// Places `body` (a subview) just below the bottom edge, the modal's size, clear.
  void placeBody(platform::ui::View& body);
  /// Prepares the entrance, adds the modal to `host` (when there is one) and animates it in.
  void presentOn(platform::ui::View* host, bool bringToFront);
  void animateDismissal();
  /// Observes the app's size changes for as long as the modal lives.
  void addTransitionObserver();

private:
  platform::ui::View* body_ = nullptr;
  platform::foundation::Observation transitionObserver_;
};

/// Gives `view` the size `size`, keeping its origin.
void setViewSize(platform::ui::View& view, platform::graphics::Size size);

} // namespace quorin
