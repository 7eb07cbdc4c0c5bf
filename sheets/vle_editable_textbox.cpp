#include "sheets/vle_editable_textbox.h"

#include "platform/foundation/log.h"
#include "platform/graphics/geometry.h"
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

constexpr double kEditableTextboxSideInset = 16;
constexpr double kEditableTextboxCaptionHeight = 24;
constexpr double kEditableTextboxGap = 6;
constexpr double kEditableTextboxCaptionFontSize = 14;
constexpr double kTextFontSize = 16;
constexpr double kEditableTextboxCornerRadius = 8;
constexpr double kBorderWidth = 0.5;
constexpr Color kLightBorderColor = Color::fromRgb255(226, 226, 226);
constexpr Color kDarkBorderColor = Color(1.0 / 3, 1.0 / 3, 1.0 / 3);

std::unique_ptr<View> buildEditableTextboxNib(const platform::ui::NibOwner& owner) {
  auto* box = owner.as<VLEEditableTextbox>();
  auto content = std::make_unique<View>();
  box->title = &content->add<platform::ui::Label>();
  box->title->setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kEditableTextboxCaptionFontSize));
  // Readable on the light and the dark sheet alike; the appearance leaves the caption alone.
  box->title->setTextColor(Color(0.5, 0.5, 0.5));
  box->textbox = &content->add<platform::ui::TextView>();
  box->textbox->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kTextFontSize));
  return content;
}

} // namespace

VLEEditableTextbox::VLEEditableTextbox(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEEditableTextbox::~VLEEditableTextbox() {
  textbox->setDelegate(nullptr);
  platform::foundation::log("deinit VLEEditableTextbox");
}

void VLEEditableTextbox::commonInit() {
  contentView = &loadContentView(*this, "VLEEditableTextbox", buildEditableTextboxNib);
  if (isDebugging) platform::foundation::log("-------------- debugging VLEEditableTextbox -------------- ");
  textbox->setTextContainerInset(platform::graphics::EdgeInsets{8, 4, 8, 4});
  textbox->layer().setCornerRadius(kEditableTextboxCornerRadius);
  textbox->setInputAccessoryView(makeEditingToolbarFor(*this));
  textbox->setDelegate(this);
  configureDarkMode();
}

void VLEEditableTextbox::configureDarkMode() {
  const bool dark = colorEditableInput(*textbox);
  textbox->layer().setBorderWidth(kBorderWidth);
  textbox->layer().setBorderColor(dark ? kDarkBorderColor : kLightBorderColor);
}

void VLEEditableTextbox::traitCollectionDidChange() {
  configureDarkMode();
}

void VLEEditableTextbox::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const double width = std::max(0.0, bounds().width() - 2 * kEditableTextboxSideInset);
  const double boxTop = kEditableTextboxGap + kEditableTextboxCaptionHeight + kEditableTextboxGap;
  contentView->setFrame(bounds());
  title->setFrame(Rect(kEditableTextboxSideInset, kEditableTextboxGap, width, kEditableTextboxCaptionHeight));
  textbox->setFrame(Rect(kEditableTextboxSideInset, boxTop, width,
                         std::max(0.0, bounds().height() - boxTop - kEditableTextboxGap)));
}

void VLEEditableTextbox::textViewDidBeginEditing(platform::ui::TextView& /*view*/) {
  if (auto* receiver = delegate.get()) receiver->VLEEditableTextboxDidBeginEditing(*this);
}

void VLEEditableTextbox::textViewDidEndEditing(platform::ui::TextView& view) {
  report(view.text());
}

void VLEEditableTextbox::toolbarDonePressed() {
  endEditing();
}

void VLEEditableTextbox::toolbarPastePressed() {
  if (!pasteInto(*textbox)) return;
  // The whole text, not the pasted part: a receiver keeping the report keeps the box.
  report(textbox->text());
}

void VLEEditableTextbox::toolbarClearPressed() {
  textbox->setText("");
  report(std::string());
}

void VLEEditableTextbox::report(const std::optional<std::string>& value) {
  if (auto* receiver = delegate.get()) receiver->VLEEditableTextboxDidEndEditing(*this, value);
}

void VLECellEditableTextbox::attach(VLESheet& sheet) {
  link_.sheet = &sheet;
  child->delegate.reset(&link_);
}

void VLECellEditableTextbox::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

void VLECellEditableTextbox::setUp(const VLEContent& content) {
  child->title->setText(contentText(content, VLEKeys::title));
  child->textbox->setText(contentText(content, VLEKeys::content));
}

void VLECellEditableTextbox::SheetLink::VLEEditableTextboxDidEndEditing(
    VLEEditableTextbox& textbox, const std::optional<std::string>& value) {
  if (sheet) sheet->VLEEditableTextboxDidEndEditing(textbox, value);
}

void VLECellEditableTextbox::SheetLink::VLEEditableTextboxDidBeginEditing(VLEEditableTextbox& textbox) {
  if (sheet) sheet->VLEEditableTextboxDidBeginEditing(textbox);
}

} // namespace vle
