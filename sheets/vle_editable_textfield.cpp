#include "sheets/vle_editable_textfield.h"

#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/graphics/color.h"
#include "platform/ui/font_library.h"
#include "sheets/editable_input_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_editing_toolbar.h"
#include "sheets/vle_sheet.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;

namespace {

constexpr double kEditableTextfieldSideInset = 16;
constexpr double kEditableTextfieldCaptionHeight = 24;
constexpr double kFieldHeight = 40;
constexpr double kEditableTextfieldGap = 6;
constexpr double kEditableTextfieldCaptionFontSize = 14;
constexpr double kFieldFontSize = 17;
constexpr double kEditableTextfieldCornerRadius = 8;
constexpr Color kCaptionColor{0.5, 0.5, 0.5};

std::unique_ptr<View> buildTextfieldNib(const platform::ui::NibOwner& owner) {
  auto* field = owner.as<VLEEditableTextfield>();
  auto content = std::make_unique<View>();
  field->title = &content->add<platform::ui::Label>();
  field->title->setFont(
      platform::ui::FontLibrary::font("Montserrat-Medium", kEditableTextfieldCaptionFontSize));
  field->textfield = &content->add<platform::ui::TextField>();
  field->textfield->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kFieldFontSize));
  field->textfield->layer().setCornerRadius(kEditableTextfieldCornerRadius);
  // Readable on the light and the dark sheet alike; the appearance leaves the caption alone.
  field->title->setTextColor(kCaptionColor);
  return content;
}

// Only a whole number goes in, as its plain digits; anything else just removes the selection.
std::string wholeNumberDigits(const std::string& pasted) {
  const auto number = platform::foundation::parseInteger(pasted);
  return number ? std::to_string(*number) : std::string();
}

} // namespace

VLEEditableTextfield::VLEEditableTextfield(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEEditableTextfield::~VLEEditableTextfield() {
  // Destroyed with its field: the field tells no one, so neither do we.
  textfield->setDelegate(nullptr);
  platform::foundation::log("deinit VLEEditableTextfield");
}

void VLEEditableTextfield::commonInit() {
  contentView = &loadContentView(*this, "VLEEditableTextfield", buildTextfieldNib);
  if (isDebugging) platform::foundation::log("-------------- debugging VLEEditableTextfield -------------- ");
  textfield->setDelegate(this);
  textfield->setInputAccessoryView(makeEditingToolbarFor(*this));
  configureDarkMode();
}

void VLEEditableTextfield::configureDarkMode() {
  colorEditableInput(*textfield);
}

void VLEEditableTextfield::traitCollectionDidChange() {
  configureDarkMode();
}

void VLEEditableTextfield::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const double width = std::max(0.0, bounds().width() - 2 * kEditableTextfieldSideInset);
  contentView->setFrame(bounds());
  title->setFrame(
      Rect(kEditableTextfieldSideInset, kEditableTextfieldGap, width, kEditableTextfieldCaptionHeight));
  textfield->setFrame(Rect(kEditableTextfieldSideInset,
                           kEditableTextfieldGap + kEditableTextfieldCaptionHeight + kEditableTextfieldGap,
                           width, kFieldHeight));
}

bool VLEEditableTextfield::textFieldShouldReturn(platform::ui::TextField& /*field*/) {
  return endEditing();
}

void VLEEditableTextfield::textFieldDidEndEditing(platform::ui::TextField& field) {
  platform::foundation::log("VLEEditableTextfield textFieldDidEndEditing: " + field.text());
  report(value());
}

void VLEEditableTextfield::toolbarDonePressed() {
  endEditing();
}

void VLEEditableTextfield::toolbarPastePressed() {
  if (!pasteInto(*textfield, isNumberfield ? wholeNumberDigits : nullptr)) return;
  // The whole field, not the pasted part: the sheet stores what it is told.
  report(value());
}

void VLEEditableTextfield::toolbarClearPressed() {
  textfield->setText("");
  report(std::nullopt);
}

std::optional<VLEValue> VLEEditableTextfield::value() const {
  const std::string text = textfield->text();
  if (!isNumberfield) return text;
  if (const auto number = platform::foundation::parseInteger(text)) return *number;
  return std::nullopt;
}

void VLEEditableTextfield::report(const std::optional<VLEValue>& value) {
  if (auto* receiver = delegate.get()) receiver->VLEEditableTextfieldDidEndEditing(*this, value);
}

void VLECellEditableTextfield::attach(VLESheet& sheet) {
  link_.sheet = &sheet;
  child->delegate.reset(&link_);
}

void VLECellEditableTextfield::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

void VLECellEditableTextfield::setUp(const VLEContent& content) {
  const auto* number = contentValue<bool>(content, VLEKeys::isNumberfield);
  child->isNumberfield = number != nullptr && *number;
  child->textfield->setKeyboardType(child->isNumberfield ? platform::ui::KeyboardType::numberPad
                                                         : platform::ui::KeyboardType::default_);
  child->title->setText(contentText(content, VLEKeys::title));
  child->textfield->setText(contentText(content, VLEKeys::content));
}

void VLECellEditableTextfield::SheetLink::VLEEditableTextfieldDidEndEditing(
    VLEEditableTextfield& textfield, const std::optional<VLEValue>& value) {
  if (sheet) sheet->VLEEditableTextfieldDidEndEditing(textfield, textfield.isNumberfield, value);
}

} // namespace vle
