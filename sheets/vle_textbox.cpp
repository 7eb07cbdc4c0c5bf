/*
 * Shows a title and a text of free length in an inset box, and passes a press on it to a delegate.
 * The cell creates the view, makes itself its delegate in attach and forwards presses through its
 * sheet reporter. Layout and fittingHeight use the same insets and the same text width, so a
 * change to one must be made in the other, or the text no longer fits its row.
 */
#include "sheets/vle_textbox.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/font_library.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_text_alignment.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::View;

namespace {

constexpr double kOuterInset = 12;
constexpr double kInnerInset = 10;
constexpr double kTextboxTitleHeight = 20;
constexpr double kTextboxGap = 4;
constexpr double kTextboxFontSize = 15;

std::unique_ptr<View> buildTextboxNib(const platform::ui::NibOwner& owner) {
  auto* box = owner.as<VLETextbox>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  box->backer = &content->add<VLESoftRoundView>();
  box->title = &content->add<Label>();
  box->content = &content->add<Label>();
  box->content->setNumberOfLines(0);
  // Added last, so the button lies above the box and both labels and receives the touches.
  box->cover = &content->add<platform::ui::Button>();
  return owned;
}

// The width left for text after both insets on both sides: 300 - 2 * (12 + 10) = 256, and never
// below zero.
double textWidth(double width) {
  return std::max(0.0, width - 2 * (kOuterInset + kInnerInset));
}

} // namespace

VLETextbox::VLETextbox(Rect frame) : VLEElementView(frame) {
  commonInit();
}

void VLETextbox::commonInit() {
  // Must come first, since the steps below use the parts that the nib builder fills in.
  contentView = &loadContentView(*this, "VLETextbox", buildTextboxNib);
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { coverPressed(); });
  configureDarkMode();
  const VLEActions actions;
  title->setFont(platform::ui::FontLibrary::font(actions.getMediumFontFamilyName(), kTextboxFontSize));
  content->setFont(platform::ui::FontLibrary::font(actions.getLightFontFamilyName(), kTextboxFontSize));
}

void VLETextbox::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  backer->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
  title->setTextColor(dark ? Color::white() : Color::black());
  content->setTextColor(dark ? Color::white() : Color::black());
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::clear());
}

void VLETextbox::setUpFor(const std::string& titleText, const std::string& contentText) {
  title->setText(titleText);
  content->setText(contentText);
  setNeedsLayout();
}

void VLETextbox::traitCollectionDidChange() {
  configureDarkMode();
}

// In a frame of 300 by 90 the box is 276 by 66 at (12, 12). The title starts at y 22 and ends at
// 42, the text starts at 46, and 78 - 10 - 46 = 22 points remain for it.
void VLETextbox::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  const Rect box(kOuterInset, kOuterInset, std::max(0.0, size.width - 2 * kOuterInset),
                 std::max(0.0, size.height - 2 * kOuterInset));
  backer->setFrame(box);
  const double left = box.minX() + kInnerInset;
  title->setFrame(Rect(left, box.minY() + kInnerInset, textWidth(size.width), kTextboxTitleHeight));
  const double contentTop = title->frame().maxY() + kTextboxGap;
  content->setFrame(
      Rect(left, contentTop, textWidth(size.width), std::max(0.0, box.maxY() - kInnerInset - contentTop)));
  cover->setFrame(box);
}

double VLETextbox::fittingHeight(double width) const {
  // Whole points, so that the last line is never cut short by a fraction.
  const double text = std::ceil(content->sizeThatFits({textWidth(width), 0}).height);
  // The fixed part is 44 + 20 + 4 = 68, so a text 22 points high asks for a row of 90.
  return 2 * (kOuterInset + kInnerInset) + kTextboxTitleHeight + kTextboxGap + text;
}

void VLETextbox::coverPressed() {
  if (auto* receiver = delegate.get()) receiver->VLETextboxPressed(*this);
}

VLECellTextbox::VLECellTextbox(std::string reuseIdentifier) : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLETextbox>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

// Presses take two steps: the box calls the cell as its delegate, and the cell reports to the
// sheet connected here. Until then a press finds no receiver set by this cell.
void VLECellTextbox::attach(VLESheet& sheet) {
  sheet_.connect(sheet);
  child->delegate.reset(this);
}

void VLECellTextbox::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

void VLECellTextbox::setUp(const VLEContent& content) {
  // The title decides whether the texts change at all; "content" without a title text is ignored.
  if (const auto* title = contentValue<std::string>(content, VLEKeys::title)) {
    const auto* text = contentValue<std::string>(content, VLEKeys::content);
    child->setUpFor(*title, text ? *text : std::string());
  }
  // Only a double counts here, and only a 64-bit integer for the alignment below; other number
  // types leave the old setting.
  if (const auto* alpha = contentValue<double>(content, VLEKeys::elementOneAlpha)) child->setAlpha(*alpha);
  if (const auto* alignment = contentValue<std::int64_t>(content, VLEKeys::textAlignment))
    child->content->setTextAlignment(textAlignmentFor(*alignment));
  child->layoutIfNeeded();
}

} // namespace vle
