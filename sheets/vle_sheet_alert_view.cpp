/*
 * Builds the centred panel of a sheet alert, with the sheet on top and a row of action buttons
 * under it. The sheet's bottom hangs on the stack's top and the stack's bottom on the panel's, so
 * changing the one constant of actionStackConstraint moves the row and resizes the sheet together.
 */
#include "sheets/vle_sheet_alert_view.h"

#include "platform/foundation/log.h"

namespace vle {

using platform::ui::LayoutConstraint;
using platform::ui::View;

namespace {

constexpr double kPanelSideMargin = 16;
// Applied above and below, so a body 700 points high gives a panel of 700 - 96 = 604.
constexpr double kPanelVerticalMargin = 48;
constexpr double kStackHeight = 44;
constexpr double kStackMargin = 8;
constexpr double kStackSpacing = 8;

} // namespace

VLESheetAlertView::VLESheetAlertView(platform::graphics::Rect frame) : VLESheetAlertBody(frame) {
  // Called here and not in the base constructor, where buildPanel would still be pure virtual and
  // hideButtonsConstant not yet set.
  commonInit("VLESheetAlertView");
}

VLESheetAlertView::~VLESheetAlertView() {
  platform::foundation::log("deinit VLESheetAlertView");
}

VLEStyledView& VLESheetAlertView::buildPanel(View& content) {
  auto& panel = content.add<VLESoftRoundView>();
  sheet = &panel.add<VLESheet>();
  actionStack = &panel.add<platform::ui::StackView>();
  actionStack->setAxis(platform::ui::LayoutAxis::horizontal);
  actionStack->setDistribution(platform::ui::StackView::Distribution::fillEqually);
  actionStack->setSpacing(kStackSpacing);
  actionStack->setHidden(true);
  // Left on, this setting would turn each view's frame into constraints that conflict with those
  // activated below.
  for (View* view : std::initializer_list<View*>{&panel, sheet.data(), actionStack})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  yAxisAlignment = panel.centerYAnchor().constraintEqualTo(content.centerYAnchor());
  // With -52 the stack ends 52 points below the panel: its height of 44 plus the gap of 8. The
  // sheet, ending 8 above the stack, then reaches the panel's bottom exactly, so a change to
  // either size needs a matching change to hideButtonsConstant.
  actionStackConstraint =
      panel.bottomAnchor().constraintEqualTo(actionStack->bottomAnchor(), hideButtonsConstant);
  LayoutConstraint::activate({
      yAxisAlignment,
      panel.centerXAnchor().constraintEqualTo(content.centerXAnchor()),
      panel.widthAnchor().constraintEqualTo(content.widthAnchor(), -2 * kPanelSideMargin),
      panel.heightAnchor().constraintEqualTo(content.heightAnchor(), -2 * kPanelVerticalMargin),
      sheet->topAnchor().constraintEqualTo(panel.topAnchor()),
      sheet->leadingAnchor().constraintEqualTo(panel.leadingAnchor()),
      sheet->trailingAnchor().constraintEqualTo(panel.trailingAnchor()),
      sheet->bottomAnchor().constraintEqualTo(actionStack->topAnchor(), -kStackMargin),
      actionStack->leadingAnchor().constraintEqualTo(panel.leadingAnchor(), kStackMargin),
      actionStack->trailingAnchor().constraintEqualTo(panel.trailingAnchor(), -kStackMargin),
      actionStack->heightAnchor().constraintEqualToConstant(kStackHeight),
      actionStackConstraint,
  });
  return panel;
}

void VLESheetAlertView::notifyDismiss() {
  if (auto* receiver = delegate.get()) receiver->dismissView();
}

} // namespace vle
