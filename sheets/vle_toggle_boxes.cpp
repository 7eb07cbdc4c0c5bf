/*
 * Shows one or two captioned value boxes and turns their button presses into a single index for
 * the sheet. Content comes down through the cell's setUp, which picks the one-box or two-box
 * arrangement and then fills the texts. Presses go up: a box calls its row, report combines the
 * box's tag with the button's number, and the cell's link passes the result to the sheet. The
 * right box's hidden flag doubles as the record of the arrangement, and layout reads it to choose
 * the column count.
 */
#include "sheets/vle_toggle_boxes.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_sheet.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::View;

namespace {

constexpr double kSideInset = 16;
constexpr double kTopInset = 12;
constexpr double kToggleBoxesSpacing = 16;
constexpr double kCaptionHeight = 20;
constexpr double kCaptionFontSize = 13;
// The stride between the boxes' index ranges: 0 to 2 for the left, 3 to 5 for the right.
constexpr std::int64_t kButtonsPerBox = 3;

std::unique_ptr<View> buildToggleBoxesNib(const platform::ui::NibOwner& owner) {
  auto* boxes = owner.as<VLEToggleBoxes>();
  auto content = std::make_unique<View>();
  boxes->leftToggleBox = &content->add<VLEToggleBoxView>();
  boxes->rightToggleBox = &content->add<VLEToggleBoxView>();
  boxes->leftSubtitle = &content->add<Label>();
  boxes->rightSubtitle = &content->add<Label>();
  for (Label* caption : {boxes->leftSubtitle, boxes->rightSubtitle})
    caption->setTextAlignment(platform::ui::TextAlignment::center);
  return content;
}

// A key that is absent, or whose value is not a string, yields null here, and the label keeps its
// text.
void setText(Label& label, const VLEContent& content, VLEKeys key) {
  if (const auto* text = contentValue<std::string>(content, key)) label.setText(*text);
}

void setValue(VLEToggleBoxView& box, const VLEContent& content, VLEKeys key) {
  if (const auto* text = contentValue<std::string>(content, key)) box.main->setTitle(*text);
}

} // namespace

VLEToggleBoxes::VLEToggleBoxes(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEToggleBoxes::~VLEToggleBoxes() {
  platform::foundation::log("deinit VLEToggleBoxes");
}

void VLEToggleBoxes::commonInit() {
  contentView = &loadContentView(*this, "VLEToggleBoxes", buildToggleBoxesNib);
  if (isDebugging) platform::foundation::log("-------------- debugging VLEToggleBoxes -------------- ");
  leftToggleBox->delegate.reset(this);
  // The tags are part of the reported index, not mere labels: report multiplies them and drops
  // other values.
  leftToggleBox->setTag(0);
  rightToggleBox->delegate.reset(this);
  rightToggleBox->setTag(1);
  const auto font = platform::ui::FontLibrary::font(VLEActions().getLightFontFamilyName(), kCaptionFontSize);
  leftSubtitle->setFont(font);
  rightSubtitle->setFont(font);
  configureDarkMode();
}

// Colours the captions alone; the boxes watch the look and recolour themselves.
void VLEToggleBoxes::configureDarkMode() {
  const Color ink = VLEActions().isDarkMode() ? Color::white() : Color::black();
  for (Label* caption : {leftSubtitle, rightSubtitle})
    caption->setTextColor(ink);
}

void VLEToggleBoxes::traitCollectionDidChange() {
  configureDarkMode();
}

// The column count changes with the hidden flags, so a new layout pass is needed to widen the left
// box.
void VLEToggleBoxes::setUpForOne() {
  leftToggleBox->setHidden(false);
  leftSubtitle->setHidden(false);
  rightToggleBox->setHidden(true);
  rightSubtitle->setHidden(true);
  setNeedsLayout();
}

// A reused row may come from the one-box arrangement, so the right parts have to be shown again.
void VLEToggleBoxes::setUpForTwo() {
  for (View* part : {static_cast<View*>(leftToggleBox), static_cast<View*>(leftSubtitle),
                     static_cast<View*>(rightToggleBox), static_cast<View*>(rightSubtitle)})
    part->setHidden(false);
  setNeedsLayout();
}

void VLEToggleBoxes::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const auto size = bounds().size;
  contentView->setFrame(bounds());
  const int columns = rightToggleBox->isHidden() ? 1 : 2;
  // In a 400 by 120 row two columns are (400 - 32 - 16) / 2 = 176 wide and one is 368. The boxes
  // are 120 - 24 - 20 = 76 high, with the captions at 88. Both clamps keep a row too small for its
  // insets from producing negative sizes.
  const double width =
      std::max(0.0, (size.width - 2 * kSideInset - (columns - 1) * kToggleBoxesSpacing) / columns);
  const double boxHeight = std::max(0.0, size.height - 2 * kTopInset - kCaptionHeight);
  const double captionTop = kTopInset + boxHeight;
  leftToggleBox->setFrame(Rect(kSideInset, kTopInset, width, boxHeight));
  leftSubtitle->setFrame(Rect(kSideInset, captionTop, width, kCaptionHeight));
  // For two columns of 176 this is 208, so the right box ends at 384, one side inset short of the
  // edge. With one column the right parts get frames too, but they are hidden.
  const double rightX = kSideInset + width + kToggleBoxesSpacing;
  rightToggleBox->setFrame(Rect(rightX, kTopInset, width, boxHeight));
  rightSubtitle->setFrame(Rect(rightX, captionTop, width, kCaptionHeight));
}

void VLEToggleBoxes::VLEToggleBoxViewMinusPressed(VLEToggleBoxView& box) {
  report(box, 1);
}

void VLEToggleBoxes::VLEToggleBoxViewMainPressed(VLEToggleBoxView& box) {
  report(box, 0);
}

void VLEToggleBoxes::VLEToggleBoxViewPlusPressed(VLEToggleBoxView& box) {
  report(box, 2);
}

// The right box's minus gives 1 * 3 + 1 = 4. A tag other than 0 or 1 would give an index outside 0
// to 5, so it is dropped first.
void VLEToggleBoxes::report(const VLEToggleBoxView& box, std::int64_t button) {
  if (box.tag() != 0 && box.tag() != 1) return;
  if (auto* receiver = delegate.get())
    receiver->VLEToggleBoxesPressed(*this, box.tag() * kButtonsPerBox + button);
}

// The row reports to the link, a member of this cell, and the link holds the sheet weakly, so the
// cell does not keep the sheet alive.
void VLECellToggleBoxes::attach(VLESheet& sheet) {
  link_.sheet = &sheet;
  child->delegate.reset(&link_);
}

void VLECellToggleBoxes::setUp(const VLEElement& element, const VLEContent& content) {
  // The kind is tested before the count, as other kinds can carry a count of 1 or 2 as well. A
  // rejected element leaves the row as it was, arrangement included.
  if (element.kind() != VLEElement::Kind::toggleBoxes) return;
  VLEToggleBoxes& boxes = *child;
  // A single box reuses the left one under its own keys. Going from two boxes to one without a
  // `content` value therefore leaves the former left value showing.
  if (element.count() == 1) {
    boxes.setUpForOne();
    setValue(*boxes.leftToggleBox, content, VLEKeys::content);
    setText(*boxes.leftSubtitle, content, VLEKeys::title);
  } else if (element.count() == 2) {
    boxes.setUpForTwo();
    setValue(*boxes.leftToggleBox, content, VLEKeys::leftContent);
    setText(*boxes.leftSubtitle, content, VLEKeys::leftTitle);
    setValue(*boxes.rightToggleBox, content, VLEKeys::rightContent);
    setText(*boxes.rightSubtitle, content, VLEKeys::rightTitle);
  }
}

void VLECellToggleBoxes::SheetLink::VLEToggleBoxesPressed(VLEToggleBoxes& boxes, std::int64_t index) {
  // The QPointer turns null once the sheet is destroyed, and later presses are then ignored.
  if (sheet) sheet->reportInteraction(boxes, index);
}

} // namespace vle
