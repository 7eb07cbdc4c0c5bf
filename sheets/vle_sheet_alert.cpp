/*
 * Puts a VLESheetAlertView body inside a modal, fills the body's row of action buttons and
 * forwards their presses to the hosted sheet's delegate. Both addPage overloads turn their input
 * into PageButton records, and fillActionStack replaces the earlier page with buttons made from
 * them. A button's position is stored as its tag, which actionButtonPressed reads back and
 * reports. The frame constructor creates the body, and commonInit has to run after it to connect
 * the body to the alert.
 */
#include "sheets/vle_sheet_alert.h"

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "sheets/kit/alert_host.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_button.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::EdgeInsets;
using platform::graphics::Rect;
using platform::ui::View;

namespace {

constexpr double kNotchKeyboardAlignment = 22;
constexpr double kIconButtonWidth = 44;
constexpr double kActionFontSize = 17;
constexpr EdgeInsets kTextActionInsets{0, 16, 0, 16};

} // namespace

VLESheetAlert::VLESheetAlert() : VLESheetAlert(sheetAlertHostRect()) {
  // Dereferences view, so it can run only after the delegated constructor has created the body.
  commonInit();
}

VLESheetAlert::VLESheetAlert(Rect frame) : VLESheetModal(frame) {
  // The body lives in the alert's own coordinates, so the frame's origin is dropped and only its
  // size is used.
  view = &add<VLESheetAlertView>(Rect({0, 0}, frame.size));
}

VLESheetAlert::~VLESheetAlert() {
  platform::foundation::log("deinit VLESheetAlert");
}

void VLESheetAlert::commonInit() {
  // Makes a tap on the backdrop arrive at dismissView, which closes the alert.
  view->delegate.reset(this);
  VLESheetModal::commonInit(*view);
}

void VLESheetAlert::dismissView() {
  close();
}

void VLESheetAlert::addPage(const std::vector<VLEActionType>& actions, std::optional<Color> buttonColor,
                            std::optional<Color> highlightColor) {
  std::vector<PageButton> buttons;
  for (const auto& action : actions)
    buttons.push_back({action, buttonColor.value_or(kDarkSurfaceColor), highlightColor});
  fillActionStack(buttons, false);
}

void VLESheetAlert::addPage(const std::vector<VLEActionWithColors>& actions) {
  std::vector<PageButton> buttons;
  for (const auto& [action, background, highlight] : actions)
    buttons.push_back({action, background.value_or(kDarkSurfaceColor), highlight.value_or(Color::white())});
  fillActionStack(buttons, true);
}

void VLESheetAlert::fillActionStack(const std::vector<PageButton>& buttons, bool fixedIconWidth) {
  auto& stack = *view->actionStack;
  // Walks a copy, because removing a view changes the subview list being read.
  for (View* old : std::vector<View*>(stack.subviews())) {
    old->removeFromSuperview();
    delete old;
  }
  if (buttons.empty()) {
    // Returns before the constraint is touched: a fresh body stays at -52, while one that has
    // shown buttons keeps 0.
    stack.setHidden(true);
    return;
  }
  stack.setHidden(false);
  view->actionStackConstraint->setConstant(view->showButtonsConstant);
  const std::string font = VLEActions().getMediumFontFamilyName();
  for (std::size_t position = 0; position < buttons.size(); ++position) {
    const PageButton& spec = buttons[position];
    auto& button = stack.add<VLEButton>();
    button.setBackgroundColor(spec.background);
    // In a page of Cancel and Save, Save gets tag 1, and that number is what the delegate
    // receives.
    button.setTag(static_cast<std::int64_t>(position));
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this](platform::ui::Control& sender) { actionButtonPressed(sender); });
    if (const auto* icon = std::get_if<VLEActionType::icon>(&spec.action.action)) {
      // Template rendering draws the icon's shape in the tint colour set next, in place of the
      // image's own colours.
      button.setImage(icon->image.withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
      button.setTintColor(spec.highlight);
      if (fixedIconWidth) button.widthAnchor().constraintEqualToConstant(kIconButtonWidth)->setActive(true);
    } else if (const auto* text = std::get_if<VLEActionType::text>(&spec.action.action)) {
      button.setContentEdgeInsets(kTextActionInsets);
      button.setTitle(text->title);
      button.setTitleColor(spec.highlight);
      button.titleLabel()->setFont(platform::ui::FontLibrary::font(font, kActionFontSize));
    }
    stack.addArrangedSubview(&button);
  }
}

void VLESheetAlert::actionButtonPressed(platform::ui::Control& sender) {
  VLESheet* sheet = view->sheet;
  if (sheet == nullptr) return;
  if (auto* receiver = sheet->delegate.get())
    receiver->VLESheetUserInteractedWith(sheet->tag(), -1, -1, sender.tag());
}

void VLESheetAlert::alignBodyForKeyboard(bool showing) {
  // A positive constant lowers the panel, so it sits 22 points below the body's centre while the
  // keyboard shows and returns to the centre afterwards.
  if (isPhoneWithNotch()) view->yAxisAlignment->setConstant(showing ? kNotchKeyboardAlignment : 0);
}

void VLESheetAlert::clearBodyDelegate() {
  // From here on a backdrop tap finds no receiver in the body's notifyDismiss and does nothing.
  view->delegate.reset(nullptr);
}

} // namespace vle
