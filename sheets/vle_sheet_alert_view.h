#pragma once

// The body of a sheet alert: a rounded panel in the middle holding the sheet and, below it, a row
// of action buttons that the alert fills one page at a time.

#include <memory>

#include "platform/ui/stack_view.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_sheet_alert_body.h"

namespace vle {

class VLESheetAlertViewDelegate : public VLEDelegate {
public:
  virtual void dismissView() = 0;
};

class VLESheetAlertView : public VLESheetAlertBody {
public:
  explicit VLESheetAlertView(platform::graphics::Rect frame = {});
  ~VLESheetAlertView() override;

  WeakDelegate<VLESheetAlertViewDelegate> delegate;
  platform::ui::StackView* actionStack = nullptr;
  double hideButtonsConstant = -52.0;
  double showButtonsConstant = 0.0;
  /// Places the action stack: 0 shows it at the panel's bottom, -52 moves it below the panel and
  /// lets the sheet take the room.
  std::shared_ptr<platform::ui::LayoutConstraint> actionStackConstraint;
  /// The panel's vertical offset from the middle, moved while the keyboard shows on a notched phone.
  std::shared_ptr<platform::ui::LayoutConstraint> yAxisAlignment;

protected:
  VLEStyledView& buildPanel(platform::ui::View& content) override;
  void notifyDismiss() override;
};

} // namespace vle
