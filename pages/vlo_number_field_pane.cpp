/*
 * Edits one number as text, typed on a pad that stands in for the keyboard. As editing begins,
 * numPadEditing installs a new pad whose PadKeys object passes each key to the pane, and the pane
 * applies it to activeTextField. That pointer is set when editing begins and cleared when it ends,
 * so keys have no effect outside editing. The field's text is the only store of the value:
 * reading, formatting and the report to the delegate each parse it afresh.
 */
#include "pages/vlo_number_field_pane.h"

#include <limits>
#include <utility>

#include <QPointer>

#include "pages/kit/library_nib.h"
#include "pages/kit/number_pad/quorin_alert_number_pad.h"
#include "pages/pane_keyboard_toolbar.h"
#include "pages/text_pane_support.h"
#include "pages/vlo.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace vlo {

using platform::foundation::decimalText;
using platform::foundation::log;
using platform::foundation::parseDecimal;
using platform::foundation::parseInteger;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::TextField;
using platform::ui::View;

namespace {

constexpr std::string_view kNumberFieldPaneNibName = "VLONumberFieldPane";
constexpr double kNumberFieldHeight = 50;
constexpr double kNumberFieldInset = 20;
constexpr double kNumberFieldFontSize = 22;
constexpr double kLabelFontSize = 14;
constexpr double kLabelGap = 8;
// Share of the screen's height: a screen 800 high gives a pad of 250.
constexpr double kPadHeightShare = 5.0 / 16;
constexpr Color kDisabledKeyTitleColor = Color::fromRgb255(150, 150, 150);

// The pad keeps this alive; it reaches the pane only while the pane lives.
class PadKeys final : public QuorinAlertNumberPadDelegate {
public:
  explicit PadKeys(VLONumberFieldPane& pane) : pane_(&pane) {}
  void numberPadPressed(std::int64_t num) override {
    if (pane_) pane_->numberPadPressed(num);
  }
  void sendDeleteButtonPressed() override {
    if (pane_) pane_->sendDeleteButtonPressed();
  }
  void sendPlusMinusButtonPressed() override {
    if (pane_) pane_->sendPlusMinusButtonPressed();
  }
  void sendDecimalButtonPressed() override {
    if (pane_) pane_->sendDecimalButtonPressed();
  }

private:
  // Becomes null when the pane is destroyed, which is why each forwarder tests it. A plain pointer
  // would dangle if the pad outlived the pane.
  QPointer<VLONumberFieldPane> pane_;
};

std::unique_ptr<View> buildNumberFieldPaneNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLONumberFieldPane>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  // Without a pane there is nowhere to store the outlets, so the view goes back empty.
  if (!platform::foundation::check(pane != nullptr, "the number field pane's nib is loaded for its pane"))
    return owned;
  auto& field = content->add<TextField>();
  field.setTranslatesAutoresizingMaskIntoConstraints(false);
  field.setTextAlignment(platform::ui::TextAlignment::center);
  field.setFont(
      platform::ui::FontLibrary::font(VLO::actions{}.getMediumFontFamilyName(), kNumberFieldFontSize));
  field.layer().setCornerRadius(kNumberFieldHeight / 4);
  auto& label = content->add<Label>();
  label.setTranslatesAutoresizingMaskIntoConstraints(false);
  label.setTextAlignment(platform::ui::TextAlignment::center);
  label.setNumberOfLines(0);
  label.setFont(platform::ui::FontLibrary::font(VLO::actions{}.getRegularFontFamilyName(), kLabelFontSize));
  // Stays hidden until setLowerLabel gets a text.
  label.setHidden(true);
  // The field alone is centred, and the label hangs below without moving it: in a pane 200 high
  // the field spans 75 to 125 and the label starts at 133.
  platform::ui::LayoutConstraint::activate({
      field.leadingAnchor().constraintEqualTo(content->leadingAnchor(), kNumberFieldInset),
      field.trailingAnchor().constraintEqualTo(content->trailingAnchor(), -kNumberFieldInset),
      field.centerYAnchor().constraintEqualTo(content->centerYAnchor()),
      field.heightAnchor().constraintEqualToConstant(kNumberFieldHeight),
      label.leadingAnchor().constraintEqualTo(field.leadingAnchor()),
      label.trailingAnchor().constraintEqualTo(field.trailingAnchor()),
      label.topAnchor().constraintEqualTo(field.bottomAnchor(), kLabelGap),
  });
  pane->contentView = content;
  pane->textfield = &field;
  pane->lowerLabel = &label;
  return owned;
}

// Greys out a disabled key but does not restore the colour of an enabled one. That is enough
// because each pad is new when it gets here.
void configureKey(platform::ui::Button& key, bool enabled) {
  key.setEnabled(enabled);
  if (!enabled) key.setTitleColor(kDisabledKeyTitleColor);
}

} // namespace

std::string plusMinusText(const std::string& text, bool allowDecimals) {
  // A lone minus has no number to negate, so the sign key takes it away again.
  if (text.empty() || text == "-") return "";
  // An unreadable text counts as 0.0, and negating that as a double gives the "-0.0" form.
  if (allowDecimals) return decimalText(-parseDecimal(text).value_or(0));
  const auto value = parseInteger(text);
  if (!value) return "0";
  // Its negation does not fit in 64 bits: the text stays rather than wrapping round.
  if (*value == std::numeric_limits<std::int64_t>::min()) return text;
  // Safe from overflow once the smallest value has been dealt with: "12" becomes "-12", and the
  // next press gives "12" again.
  return std::to_string(-*value);
}

VLONumberFieldPane::VLONumberFieldPane(Rect frame) : VLOPane(frame) {
  commonInit();
}

VLONumberFieldPane::~VLONumberFieldPane() = default;

void VLONumberFieldPane::commonInit() {
  // Comes first because it fills textfield, which the rest of the setup uses.
  loadContentView(*this, kNumberFieldPaneNibName, buildNumberFieldPaneNib);
  activeTextField = nullptr;
  // The handler holds this guarded pointer, so a call that arrives after the pane is gone does
  // nothing.
  QPointer<VLONumberFieldPane> self = this;
  textfield->addTarget(this, platform::ui::ControlEvent::editingDidBegin, [self](platform::ui::Control&) {
    if (self) self->numPadEditing(*self->textfield);
  });
  textfield->setInputAccessoryView(makePaneToolbarFor(*this));
  textfield->setDelegate(this);
  colorPaneInput(*textfield);
}

void VLONumberFieldPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  // The outlet is null until the nib has been loaded.
  if (contentView) contentView->setFrame(bounds());
}

void VLONumberFieldPane::beginEditing() {
  textfield->becomeFirstResponder();
}

void VLONumberFieldPane::setNumberPad(bool decimals, bool negatives) {
  // These flags are read when a pad is built, so one already open keeps its keys. They limit the
  // keys and not the text: setIntValue(-3) shows -3 even with negatives off.
  allowDecimals = decimals;
  allowNegatives = negatives;
}

void VLONumberFieldPane::setIntValue(std::optional<std::int64_t> intValue) {
  textfield->setText(intValue ? std::to_string(*intValue) : "");
}

void VLONumberFieldPane::setDoubleValue(std::int64_t doubleValue) {
  textfield->setText(std::to_string(doubleValue));
}

std::optional<double> VLONumberFieldPane::getValue() const {
  // The result is a double, so whole numbers beyond 2^53 can be rounded: 9007199254740993 in the
  // field reads as 9007199254740992.
  return parseDecimal(textfield->text());
}

void VLONumberFieldPane::formatNumber() {
  const auto value = getValue();
  if (!value) {
    log("failed format, empty");
    return;
  }
  // decimalText writes the minus of a negative number itself, so only the plus is added here, and
  // zero gets no sign.
  textfield->setText((*value > 0 ? "+" : "") + decimalText(*value));
}

void VLONumberFieldPane::setLowerLabel(const std::string& text, std::optional<Color> fontColor) {
  lowerLabel->setHidden(text.empty());
  lowerLabel->setText(text);
  // The colour can be left alone for an empty text: the label is hidden, and the next text sets a
  // colour anyway.
  if (!text.empty()) lowerLabel->setTextColor(fontColor.value_or(Color::white()));
}

void VLONumberFieldPane::numPadEditing(TextField& sender) {
  // Measured on the screen and not on the pane, because the pad takes the keyboard's place.
  const Rect screen = platform::ui::Device::current().screenBounds();
  auto* pad = new QuorinAlertNumberPad(Rect(0, 0, screen.width(), screen.height() * kPadHeightShare));
  // Both keys are set on every new pad, so the latest setNumberPad call counts.
  configureKey(*pad->plusMinusButton, allowNegatives);
  configureKey(*pad->decimalButton, allowDecimals);
  sender.setInputView(pad);
  pad->layoutIfNeeded();
  pad->delegate = std::make_shared<PadKeys>(*this);
  activeTextField = &sender;
}

void VLONumberFieldPane::numberPadPressed(std::int64_t num) {
  if (activeTextField) activeTextField->insertText(std::to_string(num));
}

void VLONumberFieldPane::sendDeleteButtonPressed() {
  if (activeTextField) activeTextField->deleteBackward();
}

void VLONumberFieldPane::sendPlusMinusButtonPressed() {
  // Replaces the whole text. With decimals allowed the result is in decimal form, so "5" turns
  // into "-5.0".
  if (activeTextField) activeTextField->setText(plusMinusText(activeTextField->text(), allowDecimals));
}

void VLONumberFieldPane::sendDecimalButtonPressed() {
  if (!activeTextField) return;
  // A second point would make the text unreadable as a number. After the sign key has made "-5.0"
  // of "5", the point is already there and this key just logs.
  if (activeTextField->text().find('.') != std::string::npos) {
    log("they already have a decimal");
    return;
  }
  activeTextField->insertText(".");
}

void VLONumberFieldPane::moveLeft() {
  movePane(*this, PaneMove::left);
}

void VLONumberFieldPane::moveRight() {
  movePane(*this, PaneMove::right);
}

void VLONumberFieldPane::toolbarClearPressed() {
  // Empties the field without calling the delegate here; the end of editing then reports the empty
  // text as no value.
  textfield->setText("");
}

void VLONumberFieldPane::toolbarDonePressed() {
  // Leads to textFieldDidEndEditing, where the delegate gets the value.
  endEditing();
}

void VLONumberFieldPane::textFieldDidBeginEditing(TextField& field) {
  // Saved first, so it holds the text from before reportEditing tells others that editing has
  // begun.
  textBeforeEditing = field.text();
  reportEditing(*this, true);
  // numPadEditing sets the same pointer, so the order in which the two callbacks run does not
  // matter.
  activeTextField = &field;
}

void VLONumberFieldPane::textFieldDidEndEditing(TextField& field) {
  reportEditing(*this, false);
  // Cleared before the delegate is called: if the delegate starts editing again from its callback,
  // the pointer set by that new session is kept.
  activeTextField = nullptr;
  if (delegate) delegate->VLONumberfieldPaneDidEndEditing(*this, parseDecimal(field.text()));
}

// The return key ends editing just as the toolbar's done button does.
bool VLONumberFieldPane::textFieldShouldReturn(TextField&) {
  endEditing();
  return true;
}

} // namespace vlo
