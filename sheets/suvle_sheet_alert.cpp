/*
 * Joins the bottom panel's body to the shared modal behaviour and closes the alert when the body
 * asks for it.
 */
#include "sheets/suvle_sheet_alert.h"

#include "platform/foundation/log.h"

namespace vle {

using platform::graphics::Rect;

SUVLESheetAlert::SUVLESheetAlert() : SUVLESheetAlert(sheetAlertHostRect()) {
  commonInit();
}

// Only creates the body; whoever uses this constructor directly must call commonInit afterwards,
// as the default constructor does.
SUVLESheetAlert::SUVLESheetAlert(Rect frame) : VLESheetModal(frame) {
  view = &add<SUVLESheetAlertView>(Rect({0, 0}, frame.size));
}

SUVLESheetAlert::~SUVLESheetAlert() {
  platform::foundation::log("deinit SUVLESheetAlert");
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
