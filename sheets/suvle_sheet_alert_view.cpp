/*
 * Builds a panel of fixed height along the bottom edge with the sheet filling it, and passes a
 * dismissal on to the delegate.
 */
#include "sheets/suvle_sheet_alert_view.h"

#include "platform/foundation/log.h"

namespace vle {

using platform::ui::LayoutConstraint;
using platform::ui::View;

namespace {

constexpr double kPanelHeight = 500;

} // namespace

SUVLESheetAlertView::SUVLESheetAlertView(platform::graphics::Rect frame) : VLESheetAlertBody(frame) {
  commonInit("SUVLESheetAlertView");
}

SUVLESheetAlertView::~SUVLESheetAlertView() {
  platform::foundation::log("deinit SUVLESheetAlertView");
}

VLEStyledView& SUVLESheetAlertView::buildPanel(View& content) {
  auto& panel = content.add<VLETopSoftRoundView>();
  sheet = &panel.add<VLESheet>();
  panel.setTranslatesAutoresizingMaskIntoConstraints(false);
  // With the masks still translated, their constraints would compete with the ones activated
  // below.
  sheet->setTranslatesAutoresizingMaskIntoConstraints(false);
  // Kept in a member so that the panel's height can be changed after it is built.
  viewHeightConstraint = panel.heightAnchor().constraintEqualToConstant(kPanelHeight);
  // Both views are already in the tree here, which constraints between them and `content` need. No
  // top edge is pinned: the height, measured up from the bottom, decides it.
  LayoutConstraint::activate({
      panel.leadingAnchor().constraintEqualTo(content.leadingAnchor()),
      panel.trailingAnchor().constraintEqualTo(content.trailingAnchor()),
      panel.bottomAnchor().constraintEqualTo(content.bottomAnchor()),
      viewHeightConstraint,
      sheet->topAnchor().constraintEqualTo(panel.topAnchor()),
      sheet->leadingAnchor().constraintEqualTo(panel.leadingAnchor()),
      sheet->trailingAnchor().constraintEqualTo(panel.trailingAnchor()),
      sheet->bottomAnchor().constraintEqualTo(panel.bottomAnchor()),
  });
  return panel;
}

void SUVLESheetAlertView::notifyDismiss() {
  // Does nothing once the delegate is cleared, as SUVLESheetAlert::clearBodyDelegate does.
  if (auto* receiver = delegate.get()) receiver->dismissView();
}

} // namespace vle
