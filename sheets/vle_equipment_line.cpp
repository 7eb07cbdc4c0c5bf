/*
 * Builds, colours and lays out an equipment line and carries its presses to the sheet. A touch
 * runs from a button's handler through report() to the delegate, which is the hosting cell once
 * attach() has run, and from there to the sheet with the part's index. Content flows the other
 * way: the cell's setUp writes texts and hidden flags and then requests a layout, because
 * layoutSubviews looks at the hidden subtitles when it divides the height.
 */
#include "sheets/vle_equipment_line.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::View;

namespace {

constexpr double kEquipmentLineInset = 8;
constexpr double kEquipmentLineSubtitleHeight = 16;
// Small enough that a caption's line fits its strip under the main text.
constexpr double kEquipmentLineSubtitleFontSize = 12;
// Shares of the width: title area, first content, second content.
constexpr double kTitleShare = 0.45;
// The second content has no share of its own; it gets what is left, about 0.30.
constexpr double kContentOneShare = 0.25;

// Sets the line's part pointers while creating the views, so none of them may be used before
// loadContentView has run this function.
std::unique_ptr<View> buildEquipmentLineNib(const platform::ui::NibOwner& owner) {
  auto* line = owner.as<VLEEquipmentLine>();
  auto content = std::make_unique<View>();
  line->title = &content->add<View>();
  line->titleButton = &line->title->add<VLESoftRoundButton>();
  line->subtitle = &line->title->add<Label>();
  line->contentOne = &content->add<VLESoftRoundButton>();
  line->contentTwoView = &content->add<VLESoftRoundView>();
  line->contentTwo = &line->contentTwoView->add<Label>();
  line->contentTwoSubtitle = &line->contentTwoView->add<Label>();
  for (Label* label : {line->subtitle, line->contentTwo, line->contentTwoSubtitle})
    label->setTextAlignment(platform::ui::TextAlignment::center);
  for (Label* caption : {line->subtitle, line->contentTwoSubtitle})
    caption->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kEquipmentLineSubtitleFontSize));
  // Added last, so it lies over both labels and receives the touches meant for the box.
  line->contentTwoCover = &line->contentTwoView->add<platform::ui::Button>();
  return content;
}

// Places a text over an optional subtitle inside `area`'s bounds.
void placeWithSubtitle(View& main, Label& subtitle, Rect area) {
  // A hidden subtitle gives up its strip. In an area 54 high the main part takes all 54, or 38
  // with the subtitle below it; an area lower than 16 gives 0 instead of a negative height.
  const double mainHeight =
      subtitle.isHidden() ? area.height() : std::max(0.0, area.height() - kEquipmentLineSubtitleHeight);
  main.setFrame(Rect(area.minX(), area.minY(), area.width(), mainHeight));
  subtitle.setFrame(Rect(area.minX(), area.minY() + mainHeight, area.width(), kEquipmentLineSubtitleHeight));
}

} // namespace

VLEEquipmentLine::VLEEquipmentLine(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEEquipmentLine::~VLEEquipmentLine() {
  platform::foundation::log("deinit VLEEquipmentLine");
}

void VLEEquipmentLine::commonInit() {
  // Loading must come first, since the targets and colours below go through the part pointers it
  // fills.
  contentView = &loadContentView(*this, "VLEEquipmentLine", buildEquipmentLineNib);
  titleButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                         [this](platform::ui::Control&) { titlePressed(); });
  contentOne->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this](platform::ui::Control&) { contentOnePressed(); });
  contentTwoCover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                             [this](platform::ui::Control&) { contentTwoPressed(); });
  configureDarkMode();
}

void VLEEquipmentLine::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  const Color panel = dark ? darkPanelColor() : kLightPanelColor;
  const Color ink = dark ? Color::white() : Color::black();
  // The cover is left out, as a background on it would hide the box underneath.
  for (View* part : std::initializer_list<View*>{titleButton, contentOne, contentTwoView})
    part->setBackgroundColor(panel);
  titleButton->setTitleColor(ink);
  contentOne->setTitleColor(ink);
  for (Label* label : {contentTwo, subtitle, contentTwoSubtitle})
    label->setTextColor(ink);
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
}

void VLEEquipmentLine::traitCollectionDidChange() {
  configureDarkMode();
}

void VLEEquipmentLine::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  // Four insets are the two outer edges and the two gaps. At 400 wide, 368 remain: 165.6 for the
  // title, 92 for the first content and 110.4 for the second.
  const double width = std::max(0.0, size.width - 4 * kEquipmentLineInset);
  const double height = std::max(0.0, size.height - 2 * kEquipmentLineInset);
  const double titleWidth = width * kTitleShare;
  const double oneWidth = width * kContentOneShare;
  title->setFrame(Rect(kEquipmentLineInset, kEquipmentLineInset, titleWidth, height));
  // These frames are relative to the title area, hence the origin 0, 0; the areas themselves are
  // placed in the content view.
  placeWithSubtitle(*titleButton, *subtitle, Rect(0, 0, titleWidth, height));
  contentOne->setFrame(Rect(2 * kEquipmentLineInset + titleWidth, kEquipmentLineInset, oneWidth, height));
  // Taking the remainder makes the three widths add up to `width` even if the shares above are
  // changed, as long as those two stay below 1 together.
  const double twoWidth = std::max(0.0, width - titleWidth - oneWidth);
  contentTwoView->setFrame(
      Rect(3 * kEquipmentLineInset + titleWidth + oneWidth, kEquipmentLineInset, twoWidth, height));
  placeWithSubtitle(*contentTwo, *contentTwoSubtitle, Rect(0, 0, twoWidth, height));
  contentTwoCover->setFrame(Rect(0, 0, twoWidth, height));
}

void VLEEquipmentLine::report(std::int64_t index) {
  // Without a delegate the press is dropped.
  if (auto* receiver = delegate.get()) receiver->VLEEquipmentLinePressed(index, *this);
}

void VLEEquipmentLine::titlePressed() {
  report(0);
}

void VLEEquipmentLine::contentOnePressed() {
  report(1);
}

void VLEEquipmentLine::contentTwoPressed() {
  report(2);
}

VLECellEquipmentLine::VLECellEquipmentLine(std::string reuseIdentifier)
    : VLEElementCell(std::move(reuseIdentifier)) {
  // The content view owns the line; `child` only watches it and turns null when the line is
  // destroyed.
  child = &contentView()->add<VLEEquipmentLine>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

// Both steps are needed: the delegate brings presses to this cell, and sheet_ passes them on to
// the sheet.
void VLECellEquipmentLine::attach(VLESheet& sheet) {
  sheet_.connect(sheet);
  child->delegate.reset(this);
}

// This kind carries no count, so the element adds nothing to the content.
void VLECellEquipmentLine::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

void VLECellEquipmentLine::setUp(const VLEContent& content) {
  // `child` is dereferenced unchecked, so the line must still exist.
  VLEEquipmentLine& line = *child;
  if (const auto* text = contentValue<std::string>(content, VLEKeys::titleOne))
    line.titleButton->setTitle(*text);
  if (const auto* text = contentValue<std::string>(content, VLEKeys::titleTwo))
    line.contentOne->setTitle(*text);
  if (const auto* text = contentValue<std::string>(content, VLEKeys::titleThree))
    line.contentTwo->setText(*text);
  const std::pair<VLEKeys, Label*> subtitles[] = {{VLEKeys::titleFour, line.subtitle},
                                                  {VLEKeys::titleFive, line.contentTwoSubtitle}};
  // The main texts above stay as they were when their key is missing, but subtitles are reset each
  // time, so a reused cell cannot show an old caption. A given empty string still counts as shown
  // and keeps its strip.
  for (const auto& [key, label] : subtitles) {
    const auto* text = contentValue<std::string>(content, key);
    label->setText(text ? *text : std::string());
    label->setHidden(text == nullptr);
  }
  const std::pair<VLEKeys, View*> visibilities[] = {{VLEKeys::elementTwoVisibility, line.contentOne},
                                                    {VLEKeys::elementThreeVisibility, line.contentTwoView},
                                                    {VLEKeys::elementFourVisibility, line.subtitle}};
  // Runs after the subtitles so that "elementFourVisibility" has the last word on the one under
  // the title: false hides it even when filled. A missing flag changes nothing, so a content part
  // hidden by an earlier setup stays hidden.
  for (const auto& [key, part] : visibilities)
    if (const auto* visible = contentValue<bool>(content, key)) part->setHidden(!*visible);
  line.setNeedsLayout();
}

} // namespace vle
