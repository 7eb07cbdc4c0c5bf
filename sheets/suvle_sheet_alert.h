#pragma once

// The second sheet-alert family: the sheet in a panel rising from the bottom edge, with the
// keyboard handled from the start and no action buttons.

#include "sheets/suvle_sheet_alert_view.h"
#include "sheets/vle_sheet_modal.h"

namespace vle {

class SUVLESheetAlert : public VLESheetModal, public SUVLESheetAlertViewDelegate {
public:
  SUVLESheetAlert();
  explicit SUVLESheetAlert(platform::graphics::Rect frame);
  ~SUVLESheetAlert() override;

  /// The body; the alert owns it (Qt parenting).
  SUVLESheetAlertView* view = nullptr;

  void commonInit();
  void dismissView() override;

protected:
  void clearBodyDelegate() override;
};

} // namespace vle
