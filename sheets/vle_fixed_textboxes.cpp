/*
 * Shows a row of up to three text panels and turns a tap on one into an interaction on the sheet.
 * The cell's setUp picks the arrangement from the element's count, which decides the panels shown
 * and their tags, and then fills in texts and alignment. Layout divides the width among the
 * visible panels only. A tap travels from the panel to the row, which reads the tag, then through
 * the cell's link to the sheet.
 */
#include "sheets/vle_fixed_textboxes.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_sheet.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::TextAlignment;
using platform::ui::View;

namespace {

constexpr double kFixedTextboxesSideInset = 10;

std::unique_ptr<View> buildFixedTextboxesNib(const platform::ui::NibOwner& owner) {
  auto* boxes = owner.as<VLEFixedTextboxes>();
  auto content = std::make_unique<View>();
  boxes->leftBox = &content->add<VLEFixedTextbox>();
  boxes->centerBox = &content->add<VLEFixedTextbox>();
  boxes->rightBox = &content->add<VLEFixedTextbox>();
  return content;
}

// Values other than 1 and 2 fall back to left, so 0 and 5 give the same result.
TextAlignment boxAlignmentFor(std::int64_t value) {
  if (value == 2) return TextAlignment::right;
  if (value == 1) return TextAlignment::center;
  return TextAlignment::left;
}

// A key that is absent or holds something other than text leaves the label as it was, so a reused
// cell can still show its earlier text.
void setLabelText(platform::ui::Label& label, const VLEContent& content, VLEKeys key) {
  if (const auto* text = contentValue<std::string>(content, key)) label.setText(*text);
}

} // namespace

VLEFixedTextboxes::VLEFixedTextboxes(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEFixedTextboxes::~VLEFixedTextboxes() {
  platform::foundation::log("deinit VLEFixedTextboxes");
}

void VLEFixedTextboxes::commonInit() {
  contentView = &loadContentView(*this, "VLEFixedTextboxes", buildFixedTextboxesNib);
  // These tags hold only until one of the setUpFor methods runs. Until then the center panel
  // reports 2 and the right one 1.
  leftBox->setTag(0);
  centerBox->setTag(2);
  rightBox->setTag(1);
  for (VLEFixedTextbox* box : {centerBox, leftBox, rightBox})
    box->delegate.reset(this);
  if (isDebugging) platform::foundation::log("-------------- debugging VLEFixedTextboxes -------------- ");
  configureDarkMode();
}

void VLEFixedTextboxes::configureDarkMode() {
  setBackgroundColor(VLEActions().isDarkMode() ? kDarkSurfaceColor : Color::white());
}

void VLEFixedTextboxes::traitCollectionDidChange() {
  configureDarkMode();
}

void VLEFixedTextboxes::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const auto size = bounds().size;
  contentView->setFrame(bounds());
  std::vector<VLEFixedTextbox*> shown;
  for (VLEFixedTextbox* box : {leftBox, centerBox, rightBox})
    if (!box->isHidden()) shown.push_back(box);
  // Leaves before the division below, which needs at least one visible panel.
  if (shown.empty()) return;
  // For a row 400 wide with two panels shown, each gets (400 - 20) / 2 = 190, and they start at 10
  // and 200.
  const double width =
      std::max(0.0, (size.width - 2 * kFixedTextboxesSideInset) / static_cast<double>(shown.size()));
  for (std::size_t index = 0; index < shown.size(); ++index)
    shown[index]->setFrame(
        Rect(kFixedTextboxesSideInset + width * static_cast<double>(index), 0, width, size.height));
}

void VLEFixedTextboxes::setUpForOne() {
  leftBox->setHidden(false);
  rightBox->setHidden(true);
  centerBox->setHidden(true);
  leftBox->setTag(0);
  setNeedsLayout();
}

// The right panel needs its tag set again because an earlier count of three leaves it at 2. The
// hidden center panel keeps its old tag.
void VLEFixedTextboxes::setUpForTwo() {
  leftBox->setHidden(false);
  rightBox->setHidden(false);
  centerBox->setHidden(true);
  leftBox->setTag(0);
  rightBox->setTag(1);
  setNeedsLayout();
}

void VLEFixedTextboxes::setUpForThree() {
  for (VLEFixedTextbox* box : {leftBox, centerBox, rightBox})
    box->setHidden(false);
  leftBox->setTag(0);
  centerBox->setTag(1);
  rightBox->setTag(2);
  setNeedsLayout();
}

void VLEFixedTextboxes::VLEFixedTextboxPressed(VLEFixedTextbox& box) {
  if (auto* receiver = delegate.get()) receiver->VLEFixedTextboxesPressed(*this, box.tag());
}

// Until this has run the row has no delegate and taps are dropped. The link holds the sheet in a
// QPointer, which becomes null when the sheet is destroyed.
void VLECellFixedTextboxes::attach(VLESheet& sheet) {
  link_.sheet = &sheet;
  child->delegate.reset(&link_);
}

void VLECellFixedTextboxes::setUp(const VLEElement& element, const VLEContent& content) {
  if (element.kind() != VLEElement::Kind::fixedTextboxes) return;
  VLEFixedTextboxes& boxes = *child;
  // Null when the key is missing or not an integer; the panels then keep the alignment they had.
  const auto* alignment = contentValue<std::int64_t>(content, VLEKeys::textAlignment);
  switch (element.count()) {
  case 1:
    boxes.setUpForOne();
    setLabelText(*boxes.leftBox->title, content, VLEKeys::title);
    setLabelText(*boxes.leftBox->content, content, VLEKeys::content);
    // Applies to the content label only; the caption stays centered as the nib set it.
    if (alignment) boxes.leftBox->content->setTextAlignment(boxAlignmentFor(*alignment));
    break;
  case 2:
    boxes.setUpForTwo();
    setLabelText(*boxes.leftBox->title, content, VLEKeys::leftTitle);
    setLabelText(*boxes.leftBox->content, content, VLEKeys::leftContent);
    setLabelText(*boxes.rightBox->title, content, VLEKeys::rightTitle);
    setLabelText(*boxes.rightBox->content, content, VLEKeys::rightContent);
    if (alignment) {
      boxes.leftBox->content->setTextAlignment(boxAlignmentFor(*alignment));
      boxes.rightBox->content->setTextAlignment(boxAlignmentFor(*alignment));
    }
    break;
  case 3:
    boxes.setUpForThree();
    break;
  // An unsupported count leaves the previous arrangement and texts in place.
  default:
    break;
  }
}

void VLECellFixedTextboxes::SheetLink::VLEFixedTextboxesPressed(VLEFixedTextboxes& boxes,
                                                                std::int64_t index) {
  if (sheet) sheet->reportInteraction(boxes, index);
}

} // namespace vle
