#pragma once

// What both sheet-alert families share: a dimmed background, the body above it, the closing
// completion, following the screen's size, moving the body out of the keyboard's way, and the
// modal presentation (`show`, `dismiss`). A shown alert owns itself: dismissing removes and
// deletes it.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/notification_center.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"
#include "sheets/vle_sheet_alert_body.h"

namespace vle {

class VLESheetModal : public platform::ui::View {
public:
  ~VLESheetModal() override;

  platform::ui::View* backgroundView = nullptr;
  std::function<void()> dismissCompletion;
  platform::foundation::Observation transitionObserver;

  /// Runs the dismiss completion, then dismisses: once per close, however often it is asked.
  void didTappedOnBackgroundView();
  void setDismiss(std::function<void()> completion);
  /// Moves the body out of the keyboard's way while it shows.
  void keyboardSetup();

  /// Shows the alert over the top-most controller's view (else the application window).
  void show();
  /// Shows the alert over `controller`'s view.
  void showUsing(platform::ui::ViewController& controller);
  /// Slides the body down and fades out, then clears the delegates and removes the alert.
  void dismiss();
  /// Shows `alert` over `controller`'s view (over the top-most one without it) and gives it to its
  /// host; it frees itself once dismissed.
  template <std::derived_from<VLESheetModal> T>
  static T& present(std::unique_ptr<T> alert, platform::ui::ViewController* controller = nullptr) {
    return platform::ui::handToHost(std::move(alert), [controller](T& shown) {
      if (controller == nullptr) return shown.show();
      shown.showUsing(*controller);
    });
  }
  /// Clips the alert, its body, the body's panel and the hosted sheet to their bounds.
  void layoutSubviews() override;

protected:
  explicit VLESheetModal(platform::graphics::Rect frame);
  /// Dims the background, places `body` below the alert and follows the screen's size.
  void commonInit(VLESheetAlertBody& body);
  /// Runs the completion and dismisses, once.
  void close();
  /// The body's alignment moves while the keyboard shows on a notched phone (the first family).
  virtual void alignBodyForKeyboard(bool /*showing*/) {}
  /// Clears the body's delegate before the alert goes.
  virtual void clearBodyDelegate() = 0;
  VLESheetAlertBody* body() const { return body_; }

private:
  void presentOver(platform::ui::View& host);
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();

  VLESheetAlertBody* body_ = nullptr;
  std::vector<platform::foundation::Observation> keyboardObservers_;
  bool closing_ = false;
};

/// The frame a sheet alert takes: the top-most controller's view, else the application window.
platform::graphics::Rect sheetAlertHostRect();

} // namespace vle
