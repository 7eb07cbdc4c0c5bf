/*
 * Lays out and fills a sheet row of a name button, a modifier button and up to four bubbles, and
 * passes presses on to the sheet. The cell's `setUp` reads the content dictionary, sets visibility
 * and enabling on the parts directly, then hands texts, states and colour to `setUpFor`, which
 * ends in `createBubblesUsing`. Presses travel the other way: a bubble reports its cover's tag to
 * the line, the line reports to its delegate, and the cell's link turns that into an interaction
 * index for the sheet. Without a delegate or a sheet the report is dropped, though a bubble still
 * flips.
 */
#include "sheets/vle_bubble_line.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_sheet.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;

namespace {

constexpr double kBubbleLineSideInset = 16;
constexpr double kBubbleLineVerticalInset = 10;
constexpr double kBubbleLineSpacing = 8;
constexpr double kBubbleSide = 28;
constexpr double kModWidth = 60;
constexpr double kBubbleLineSubtitleHeight = 14;
constexpr double kModFontSize = 16;
constexpr double kNameFontSize = 15;
constexpr double kBubbleLineSubtitleFontSize = 11;
constexpr std::size_t kBubbleCount = 4;

std::unique_ptr<View> buildBubbleLineNib(const platform::ui::NibOwner& owner) {
  auto* line = owner.as<VLEBubbleLine>();
  auto content = std::make_unique<View>();
  line->nameButton = &content->add<QuorinSoftRoundShadowButton>();
  line->nameButton->titleLabel()->setFont(
      platform::ui::FontLibrary::font("Montserrat-Medium", kNameFontSize));
  line->nameSubtitle = &content->add<platform::ui::Label>();
  line->nameSubtitle->setFont(
      platform::ui::FontLibrary::font("Montserrat-Regular", kBubbleLineSubtitleFontSize));
  // The label is added after the name button and lies over its lower edge, so it must let taps
  // through to the button.
  line->nameSubtitle->setUserInteractionEnabled(false);
  line->modButton = &content->add<QuorinSoftRoundShadowButton>();
  line->bubble1 = &content->add<VLEBubble>();
  line->bubble2 = &content->add<VLEBubble>();
  line->bubble4 = &content->add<VLEBubble>();
  line->bubble3 = &content->add<VLEBubble>();
  return content;
}

// A missing key and a value of another kind both give nullopt, which leaves the default to the
// caller: enabling falls back to true, bubble states to false.
std::optional<bool> flag(const VLEContent& content, VLEKeys key) {
  const bool* value = contentValue<bool>(content, key);
  return value ? std::optional(*value) : std::nullopt;
}

} // namespace

VLEBubbleLine::VLEBubbleLine(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEBubbleLine::~VLEBubbleLine() {
  platform::foundation::log("deinit VLEBubbleLine");
}

// This order decides tags, state positions and layout. The nib builder adds bubble4 before
// bubble3, so the order of the child views can't stand in for it.
std::vector<VLEBubble*> VLEBubbleLine::bubbles() const {
  return {bubble1, bubble2, bubble3, bubble4};
}

// The nib must be loaded first, since the other steps use the part pointers it fills in. A new
// line shows four bubbles, all off, until content arrives.
void VLEBubbleLine::commonInit() {
  contentView = &loadContentView(*this, "VLEBubbleLine", buildBubbleLineNib);
  configureDarkMode();
  const auto all = bubbles();
  for (std::size_t index = 0; index < all.size(); ++index) {
    all[index]->delegate.reset(this);
    // Each bubble answers with its own position, so the sheet can tell them apart.
    all[index]->cover->setTag(static_cast<std::int64_t>(index));
  }
  createBubblesUsing(std::vector<bool>(kBubbleCount, false));
  modButton->titleLabel()->setFont(
      platform::ui::FontLibrary::font(VLEActions().getBoldFontFamilyName(), kModFontSize));
  nameButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this](platform::ui::Control&) { nameButtonPressed(); });
  modButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                       [this](platform::ui::Control&) { modButtonPressed(); });
}

// Runs at creation and again on a trait change, so colours that depend on the appearance belong
// here. The bubbles keep their own on and off colours.
void VLEBubbleLine::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  const Color ink = dark ? Color::white() : Color::black();
  for (auto* button : {nameButton, modButton}) {
    button->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
    button->setTitleColor(ink);
  }
  nameSubtitle->setTextColor(ink);
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
}

void VLEBubbleLine::traitCollectionDidChange() {
  configureDarkMode();
}

// Places parts from the right edge inwards and gives the name button what is left. With 400 by 70
// and everything visible, bubble4 starts at x 356, bubble3 at 320, bubble2 at 284 and bubble1 at
// 248; the modifier starts at 180, and the name runs from 16 with a width of 172 - 16 = 156.
void VLEBubbleLine::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const auto size = bounds().size;
  contentView->setFrame(bounds());
  // Stays at zero when the row is lower than the two insets, 20 points together.
  const double rowHeight = std::max(0.0, size.height - 2 * kBubbleLineVerticalInset);
  double right = size.width - kBubbleLineSideInset;
  const double bubbleTop = (size.height - kBubbleSide) / 2;
  const auto all = bubbles();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    // A hidden bubble takes neither width nor spacing, so the parts to its left move right by 36
    // points.
    if ((*it)->isHidden()) continue;
    right -= kBubbleSide;
    (*it)->setFrame(Rect(right, bubbleTop, kBubbleSide, kBubbleSide));
    right -= kBubbleLineSpacing;
  }
  if (!modButton->isHidden()) {
    right -= kModWidth;
    modButton->setFrame(Rect(right, kBubbleLineVerticalInset, kModWidth, rowHeight));
    right -= kBubbleLineSpacing;
  }
  // In a narrow row `right` can fall below the inset; the width then stops at zero instead of
  // turning negative.
  const double nameWidth = std::max(0.0, right - kBubbleLineSideInset);
  nameButton->setFrame(Rect(kBubbleLineSideInset, kBubbleLineVerticalInset, nameWidth, rowHeight));
  nameSubtitle->setFrame(Rect(kBubbleLineSideInset + kBubbleLineSpacing,
                              size.height - kBubbleLineVerticalInset - kBubbleLineSubtitleHeight, nameWidth,
                              kBubbleLineSubtitleHeight));
}

void VLEBubbleLine::setUpFor(const std::string& title, const std::string& subtitle, const std::string& mod,
                             const std::vector<bool>& states, std::optional<Color> color) {
  nameButton->setTitle(title);
  modButton->setTitle(mod);
  nameSubtitle->setHidden(subtitle.empty());
  nameSubtitle->setText(subtitle);
  // The colour goes to all four bubbles, hidden ones too, each with its present state. This comes
  // before `createBubblesUsing`, which passes no colour and so paints with the one stored here.
  // Without a colour the bubbles keep their earlier one.
  if (color) {
    for (VLEBubble* bubble : bubbles())
      bubble->setUp(bubble->toggleState, *color);
  }
  createBubblesUsing(states);
}

void VLEBubbleLine::createBubblesUsing(const std::vector<bool>& states) {
  const auto all = bubbles();
  // Hiding all first means a shorter list than last time leaves no old bubble on show. A bubble
  // that stays hidden keeps its last `toggleState`.
  for (VLEBubble* bubble : all)
    bubble->setHidden(true);
  // States past the fourth are ignored; an empty list leaves every bubble hidden.
  for (std::size_t index = 0; index < std::min(states.size(), all.size()); ++index) {
    all[index]->setHidden(false);
    all[index]->setUp(states[index], std::nullopt);
  }
  // The name and modifier frames depend on which bubbles are visible.
  setNeedsLayout();
}

void VLEBubbleLine::VLEBubblePressed(bool state, std::int64_t index) {
  if (auto* receiver = delegate.get()) receiver->VLEBubbleLineBubblePressed(*this, state, index);
}

void VLEBubbleLine::nameButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEBubbleLineNamePressed(*this);
}

void VLEBubbleLine::modButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEBubbleLineModPressed(*this);
}

// The line reports to the link, not to the sheet itself. The link is a member of the cell and
// holds the sheet by QPointer, which reads as null once the sheet is gone.
void VLECellBubbleLine::attach(VLESheet& sheet) {
  link_.sheet = &sheet;
  child->delegate.reset(&link_);
}

// Fields without a key here, such as the alignment, keep what an earlier call set, while
// visibility and enabling return to their defaults.
void VLECellBubbleLine::setUp(const VLEElement& element, const VLEContent& content) {
  if (element.kind() != VLEElement::Kind::bubbleLine) return;
  VLEBubbleLine& line = *child;
  const auto* colorValue = contentValue<Color>(content, VLEKeys::color);
  const std::optional<Color> color = colorValue ? std::optional(*colorValue) : std::nullopt;
  // An optional without a value doesn't equal false, so a missing key leaves the modifier visible.
  line.modButton->setHidden(flag(content, VLEKeys::elementTwoVisibility) == false);
  line.nameButton->setEnabled(flag(content, VLEKeys::elementOneEnabled).value_or(true));
  line.modButton->setEnabled(flag(content, VLEKeys::elementTwoEnabled).value_or(true));
  line.bubble1->setUserInteractionEnabled(flag(content, VLEKeys::elementFourEnabled).value_or(true));
  static constexpr platform::ui::TextAlignment kAlignments[] = {platform::ui::TextAlignment::left,
                                                                platform::ui::TextAlignment::center,
                                                                platform::ui::TextAlignment::right};
  // Values outside 0 to 2 would index past the table, so they leave the current alignment alone.
  if (const auto* alignment = contentValue<std::int64_t>(content, VLEKeys::textAlignment);
      alignment && *alignment >= 0 && *alignment < 3)
    line.nameButton->titleLabel()->setTextAlignment(kAlignments[*alignment]);

  std::vector<bool> states;
  // The count picks which keys hold the states: 3 reads the three numbered keys, 1 reads
  // `toggleState`, 0 reads none.
  switch (element.count()) {
  case 3:
    for (VLEKeys key : {VLEKeys::toggleOneState, VLEKeys::toggleTwoState, VLEKeys::toggleThreeState})
      states.push_back(flag(content, key).value_or(false));
    break;
  case 1:
    states.push_back(flag(content, VLEKeys::toggleState).value_or(false));
    break;
  case 0:
    break;
  default:
    // Titles and bubbles stay as they were, but the modifier may just have been shown or hidden,
    // which moves its neighbours.
    line.setNeedsLayout();
    return;
  }
  line.setUpFor(contentText(content, VLEKeys::title), contentText(content, VLEKeys::subtitle),
                contentText(content, VLEKeys::content), states, color);
}

void VLECellBubbleLine::SheetLink::VLEBubbleLineBubblePressed(VLEBubbleLine& line, bool /*state*/,
                                                              std::int64_t index) {
  // Indexes 0 and 1 belong to the name and the modifier, so bubble positions 0 to 3 become 2 to 5.
  if (sheet) sheet->reportInteraction(line, index + 2);
}

void VLECellBubbleLine::SheetLink::VLEBubbleLineNamePressed(VLEBubbleLine& line) {
  if (sheet) sheet->reportInteraction(line, 0);
}

void VLECellBubbleLine::SheetLink::VLEBubbleLineModPressed(VLEBubbleLine& line) {
  if (sheet) sheet->reportInteraction(line, 1);
}

} // namespace vle
