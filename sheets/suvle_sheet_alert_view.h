#pragma once

// The body of the second sheet-alert family: a panel rounded at the top that rises from the
// bottom edge and holds the sheet; no action buttons.

#include <memory>

#include "sheets/vle_delegate.h"
#include "sheets/vle_sheet_alert_body.h"

namespace vle {

class SUVLESheetAlertViewDelegate : public VLEDelegate {
public:
  virtual void dismissView() = 0;
};

class SUVLESheetAlertView : public VLESheetAlertBody {
public:
  explicit SUVLESheetAlertView(platform::graphics::Rect frame = {});
  ~SUVLESheetAlertView() override;

  WeakDelegate<SUVLESheetAlertViewDelegate> delegate;
  /// The panel's height; callers may change it, the library never does.
  std::shared_ptr<platform::ui::LayoutConstraint> viewHeightConstraint;

protected:
  VLEStyledView& buildPanel(platform::ui::View& content) override;
  void notifyDismiss() override;
};

} // namespace vle
