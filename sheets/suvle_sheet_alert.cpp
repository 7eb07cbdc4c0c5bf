#include "sheets/suvle_sheet_alert.h"

namespace vle {

using platform::graphics::Rect;

SUVLESheetAlert::SUVLESheetAlert() : SUVLESheetAlert(sheetAlertHostRect()) {
  commonInit();
}

SUVLESheetAlert::SUVLESheetAlert(Rect frame) : VLESheetModal(frame) {
  view = &add<SUVLESheetAlertView>(Rect({0, 0}, frame.size));
}

void SUVLESheetAlert::commonInit() {
  view->delegate.reset(this);
  VLESheetModal::commonInit(*view);
  keyboardSetup();
}

void SUVLESheetAlert::dismissView() {
  close();
}

void SUVLESheetAlert::clearBodyDelegate() {
  view->delegate.reset(nullptr);
}

} // namespace vle
