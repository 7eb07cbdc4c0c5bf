/*
 * Shows up to four caption-and-value slots in a row and fills them from sheet content.
 * Constructing the view loads its parts, wires each button to a press handler and applies colours
 * and fonts. After that, showSlots sets which parts are hidden, and layoutSubviews works out the
 * slot widths from those flags. The cell picks the slot count from the element, then writes texts,
 * alphas and colours over whatever the row showed before. A press goes from the button to the
 * view's delegate, which is the cell once attach has run, and from there to the sheet with a slot
 * index.
 */
#include "sheets/vle_singles.h"

#include <algorithm>
#include <span>

#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_color_group.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::View;

namespace {

// Serves as the outer margin and as the space on both sides of a divider, so neighbouring slots
// stand 12 + 1 + 12 = 25 apart.
constexpr double kInset = 12;
constexpr double kDividerWidth = 1;
constexpr double kSinglesCaptionHeight = 20;
constexpr double kCaptionGap = 4;
constexpr double kSinglesCaptionFontSize = 13;
constexpr double kSinglesValueFontSize = 24;

// The pointers stored in the owner are valid only while the returned content view lives, since it
// owns the parts. labels() reads those same members, so the alignment loop must come after the
// last label is created.
std::unique_ptr<View> buildSinglesNib(const platform::ui::NibOwner& owner) {
  auto* singles = owner.as<VLESingles>();
  auto content = std::make_unique<View>();
  singles->oneLabel = &content->add<Label>();
  singles->oneButton = &content->add<VLESoftRoundButton>();
  singles->oneTwoView = &content->add<View>();
  singles->twoLabel = &content->add<Label>();
  singles->twoButton = &content->add<VLESoftRoundButton>();
  singles->twoThreeView = &content->add<View>();
  singles->threeLabel = &content->add<Label>();
  singles->threeButton = &content->add<VLESoftRoundButton>();
  singles->threeFourView = &content->add<View>();
  singles->fourLabel = &content->add<Label>();
  singles->fourButton = &content->add<VLESoftRoundButton>();
  for (Label* caption : singles->labels())
    caption->setTextAlignment(platform::ui::TextAlignment::center);
  return content;
}

struct SlotKeys {
  VLEKeys title;
  VLEKeys content;
};

// The position in each of these tables is the slot index. With two slots the right keys fill slot
// two; with three they fill slot three and the centre keys take slot two.
constexpr SlotKeys kTwoSlotKeys[] = {{VLEKeys::leftTitle, VLEKeys::leftContent},
                                     {VLEKeys::rightTitle, VLEKeys::rightContent}};
constexpr SlotKeys kThreeSlotKeys[] = {{VLEKeys::leftTitle, VLEKeys::leftContent},
                                       {VLEKeys::centerTitle, VLEKeys::centerContent},
                                       {VLEKeys::rightTitle, VLEKeys::rightContent}};
constexpr SlotKeys kFourSlotKeys[] = {{VLEKeys::titleOne, VLEKeys::contentOne},
                                      {VLEKeys::titleTwo, VLEKeys::contentTwo},
                                      {VLEKeys::titleThree, VLEKeys::contentThree},
                                      {VLEKeys::titleFour, VLEKeys::contentFour}};
// Read in this order for a count of 2: the second slot's alpha first.
constexpr std::pair<VLEKeys, std::size_t> kTwoSlotAlphas[] = {{VLEKeys::elementTwoAlpha, 1},
                                                              {VLEKeys::elementOneAlpha, 0}};
constexpr VLEKeys kThreeSlotBackgrounds[] = {VLEKeys::leftBackgroundColor, VLEKeys::centerBackgroundColor,
                                             VLEKeys::rightBackgroundColor};
constexpr VLEKeys kThreeSlotTextColors[] = {VLEKeys::leftTextColor, VLEKeys::centerTextColor,
                                            VLEKeys::rightTextColor};

// Entry i of keys fills slot i, so keys must not hold more than kSlotCount entries. A key that is
// absent or holds no string leaves the slot's earlier text in place.
void applyTexts(VLESingles& view, std::span<const SlotKeys> keys, const VLEContent& content) {
  const auto buttons = view.buttons();
  const auto labels = view.labels();
  for (std::size_t slot = 0; slot < keys.size(); ++slot) {
    if (const auto* title = contentValue<std::string>(content, keys[slot].title))
      labels[slot]->setText(*title);
    if (const auto* value = contentValue<std::string>(content, keys[slot].content))
      buttons[slot]->setTitle(*value);
  }
}

} // namespace

VLESingles::VLESingles(Rect frame) : VLEElementView(frame) {
  commonInit();
}

// Reads the members at call time, so the pointers are null until commonInit has loaded the nib.
std::array<VLESoftRoundButton*, VLESingles::kSlotCount> VLESingles::buttons() const {
  return {oneButton, twoButton, threeButton, fourButton};
}

std::array<Label*, VLESingles::kSlotCount> VLESingles::labels() const {
  return {oneLabel, twoLabel, threeLabel, fourLabel};
}

std::array<View*, VLESingles::kSlotCount - 1> VLESingles::dividers() const {
  return {oneTwoView, twoThreeView, threeFourView};
}

// Loading the nib comes first because everything after it dereferences the part pointers.
void VLESingles::commonInit() {
  contentView = &loadContentView(*this, "VLESingles", buildSinglesNib);
  // The order must match buttons(), as the loop below pairs the two arrays by index.
  const std::array<void (VLESingles::*)(), kSlotCount> actions{
      &VLESingles::oneButtonPressed, &VLESingles::twoButtonPressed, &VLESingles::threeButtonPressed,
      &VLESingles::fourButtonPressed};
  const auto slotButtons = buttons();
  // Each handler pointer is captured by value, because the actions array is gone when this method
  // returns.
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    slotButtons[slot]->addTarget(
        this, platform::ui::ControlEvent::touchUpInside,
        [this, action = actions[slot]](platform::ui::Control&) { (this->*action)(); });
  configureDarkMode();
  const VLEActions actionsHelper;
  const auto captionFont =
      platform::ui::FontLibrary::font(actionsHelper.getLightFontFamilyName(), kSinglesCaptionFontSize);
  const auto valueFont =
      platform::ui::FontLibrary::font(actionsHelper.getBoldFontFamilyName(), kSinglesValueFontSize);
  for (Label* caption : labels())
    caption->setFont(captionFont);
  for (VLESoftRoundButton* button : slotButtons)
    button->titleLabel()->setFont(valueFont);
}

// Shows the first visible slots and hides the rest, so the shown slots always form an unbroken run
// from the left; layoutSubviews relies on that.
void VLESingles::showSlots(std::size_t visible) {
  const auto slotButtons = buttons();
  const auto slotLabels = labels();
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    slotButtons[slot]->setHidden(slot >= visible);
    slotLabels[slot]->setHidden(slot >= visible);
  }
  const auto between = dividers();
  // Divider i needs slot i + 1 to be shown. For two slots, divider 0 stays (1 < 2) and divider 1
  // is hidden (2 >= 2).
  for (std::size_t divider = 0; divider < between.size(); ++divider)
    between[divider]->setHidden(divider + 1 >= visible);
  setNeedsLayout();
}

void VLESingles::setUpSingle() {
  showSlots(1);
}

void VLESingles::setUpDouble() {
  showSlots(2);
}

void VLESingles::setUpThree() {
  showSlots(3);
  updateWidths();
}

void VLESingles::setUpFour() {
  showSlots(4);
  updateWidths();
}

// The block runs after this call has returned, when the view may already be destroyed. The
// QPointer turns null in that case and the block does nothing.
void VLESingles::updateWidths() {
  QPointer<VLESingles> self = this;
  platform::services::MainQueue::main().async([self] {
    if (!self) return;
    for (VLESoftRoundButton* button : self->buttons()) {
      button->setNeedsLayout();
      button->update();
    }
  });
}

// Overwrites the colours of all four slots, hidden ones included. Colours that the cell took from
// content are therefore lost whenever the appearance changes, until the next setUp.
void VLESingles::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  const Color ink = dark ? Color::white() : Color::black();
  for (VLESoftRoundButton* button : buttons()) {
    button->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
    button->setTitleColor(ink);
  }
  for (Label* caption : labels())
    caption->setTextColor(ink);
  for (View* divider : dividers())
    divider->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
}

// The slot is not range-checked and must be below kSlotCount.
void VLESingles::setUpSlot(std::size_t slot, const std::string& title, const std::string& content) {
  labels()[slot]->setText(title);
  buttons()[slot]->setTitle(content);
}

void VLESingles::setUpOne(const std::string& title, const std::string& content) {
  setUpSlot(0, title, content);
}

void VLESingles::setUpTwo(const std::string& title, const std::string& content) {
  setUpSlot(1, title, content);
}

// Writes the texts of the third slot and leaves visibility alone, unlike the overload without
// arguments, which shows three slots and writes no text.
void VLESingles::setUpThree(const std::string& title, const std::string& content) {
  setUpSlot(2, title, content);
}

void VLESingles::setUpFour(const std::string& title, const std::string& content) {
  setUpSlot(3, title, content);
}

void VLESingles::traitCollectionDidChange() {
  configureDarkMode();
}

// Splits the width evenly among the visible slots. At 400 by 90 with four slots, the gaps take 3 *
// 25 = 75, so each slot is (400 - 24 - 75) / 4 = 75.25 wide; the buttons start at 12 + 20 + 4 = 36
// and are 90 - 36 - 12 = 42 high.
void VLESingles::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  const auto slotButtons = buttons();
  // The count comes from the buttons' hidden flags, so no separate slot count has to be kept in
  // step.
  const auto visible = static_cast<std::size_t>(std::count_if(
      slotButtons.begin(), slotButtons.end(), [](const View* button) { return !button->isHidden(); }));
  // With no visible slot, visible - 1 would wrap around as an unsigned value and the width would
  // be divided by zero.
  if (visible == 0) return;
  const double gaps = static_cast<double>(visible - 1) * (kInset * 2 + kDividerWidth);
  // A frame narrower than its margins and gaps gives zero rather than a negative width.
  const double slotWidth = std::max(0.0, (size.width - kInset * 2 - gaps) / static_cast<double>(visible));
  const double buttonTop = kInset + kSinglesCaptionHeight + kCaptionGap;
  const double buttonHeight = std::max(0.0, size.height - buttonTop - kInset);
  const auto slotLabels = labels();
  const auto between = dividers();
  double left = kInset;
  for (std::size_t slot = 0; slot < visible; ++slot) {
    slotLabels[slot]->setFrame(Rect(left, kInset, slotWidth, kSinglesCaptionHeight));
    slotButtons[slot]->setFrame(Rect(left, buttonTop, slotWidth, buttonHeight));
    left += slotWidth + kInset;
    // The last visible slot has no divider after it. In the 400-wide example the first divider
    // sits at 12 + 75.25 + 12 = 99.25 and slot two starts at 112.25.
    if (slot + 1 < visible) {
      between[slot]->setFrame(Rect(left, kInset, kDividerWidth, std::max(0.0, size.height - kInset * 2)));
      left += kDividerWidth + kInset;
    }
  }
}

void VLESingles::oneButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLESinglesOnePressed(*this);
}

void VLESingles::twoButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLESinglesTwoPressed(*this);
}

void VLESingles::threeButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLESinglesThreePressed(*this);
}

void VLESingles::fourButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLESinglesFourPressed(*this);
}

VLECellSingles::VLECellSingles(std::string reuseIdentifier) : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLESingles>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

// Until this has run the child has no delegate, so presses go nowhere. The reporter is connected
// first, so it already knows the sheet when the first press arrives.
void VLECellSingles::attach(VLESheet& sheet) {
  sheet_.connect(sheet);
  child->delegate.reset(this);
}

// An element of another kind returns before anything is touched. Otherwise the layout is chosen
// first and the content is written on top of it.
void VLECellSingles::setUp(const VLEElement& element, const VLEContent& content) {
  if (element.kind() != VLEElement::Kind::singles) return;
  VLESingles& view = *child;
  switch (element.count()) {
  case 1:
    view.setUpSingle();
    break;
  case 2:
    view.setUpDouble();
    applyTexts(view, kTwoSlotKeys, content);
    // Only a value stored as a double counts, and it fades the button and its caption together. A
    // missing alpha keeps the earlier one.
    for (const auto& [key, slot] : kTwoSlotAlphas) {
      if (const auto* alpha = contentValue<double>(content, key)) {
        view.buttons()[slot]->setAlpha(*alpha);
        view.labels()[slot]->setAlpha(*alpha);
      }
    }
    break;
  case 3:
    view.setUpThree();
    applyTexts(view, kThreeSlotKeys, content);
    // A shared colour takes precedence over the per-slot ones, which apply when the shared key is
    // missing or holds no colour.
    applyColorGroup(
        content, VLEKeys::backgroundColor, kThreeSlotBackgrounds,
        [&view](std::size_t slot, const Color& color) { view.buttons()[slot]->setBackgroundColor(color); });
    applyColorGroup(
        content, VLEKeys::textColor, kThreeSlotTextColors,
        [&view](std::size_t slot, const Color& color) { view.buttons()[slot]->setTitleColor(color); });
    break;
  case 4:
    view.setUpFour();
    applyTexts(view, kFourSlotKeys, content);
    break;
  default:
    break;
  }
  // Reached for unhandled counts too; the frames are brought up to date before the method returns.
  view.setNeedsLayout();
  view.layoutIfNeeded();
}

} // namespace vle
