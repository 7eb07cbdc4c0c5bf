/*
 * Builds a banner from a portrait and six stat bubbles, lays them out and passes their taps
 * outwards, while the hosting cell turns a content map into texts, colours and alphas. The order
 * of statViews ties it together: a bubble's position there becomes its tag, comes back as the
 * reported index and selects its row in kStatKeys. A tap travels from the bubble or portrait to
 * the banner, then to the cell, then to the sheet reporter.
 */
#include "sheets/vle_banner.h"

#include <algorithm>

#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_icons.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;

namespace {

constexpr double kBannerInset = 16;
constexpr double kStatHeight = 100;
constexpr double kStatGap = 6;

// The keys of each bubble, strength to charisma.
struct StatKeys {
  VLEKeys title;
  VLEKeys content;
  VLEKeys exponent;
  VLEKeys alpha;
};

// Row n belongs to bubble n of statViews(), so both must keep the same order: row 3, with
// titleFour and contentFour, fills int_.
constexpr StatKeys kStatKeys[] = {
    {VLEKeys::titleOne, VLEKeys::contentOne, VLEKeys::exponentOne, VLEKeys::elementOneAlpha},
    {VLEKeys::titleTwo, VLEKeys::contentTwo, VLEKeys::exponentTwo, VLEKeys::elementTwoAlpha},
    {VLEKeys::titleThree, VLEKeys::contentThree, VLEKeys::exponentThree, VLEKeys::elementThreeAlpha},
    {VLEKeys::titleFour, VLEKeys::contentFour, VLEKeys::exponentFour, VLEKeys::elementFourAlpha},
    {VLEKeys::titleFive, VLEKeys::contentFive, VLEKeys::exponentFive, VLEKeys::elementFiveAlpha},
    {VLEKeys::titleSix, VLEKeys::contentSix, VLEKeys::exponentSix, VLEKeys::elementSixAlpha}};

std::unique_ptr<View> buildBannerNib(const platform::ui::NibOwner& owner) {
  auto* banner = owner.as<VLEBanner>();
  std::unique_ptr<View> content = banner->buildPortraitParts();
  // Going through the addresses of the fields lets one loop create each bubble inside the content
  // and store it in the banner.
  for (VLEStat** stat : {&banner->str, &banner->dex, &banner->con, &banner->int_, &banner->wis, &banner->chr})
    *stat = &content->add<VLEStat>();
  return content;
}

} // namespace

VLEBanner::VLEBanner(Rect frame) : VLEPortraitBanner(frame) {
  commonInit();
}

void VLEBanner::commonInit() {
  // Has to run first: the builder fills the bubble pointers, which are null until then and are
  // dereferenced in the loop below.
  contentView = &loadContentView(*this, "VLEBanner", buildBannerNib);
  const auto stats = statViews();
  for (std::size_t index = 0; index < stats.size(); ++index) {
    stats[index]->delegate.reset(this);
    // The tag runs from 0 for str to 5 for chr and is what VLEStatPressed reports.
    stats[index]->setTag(static_cast<std::int64_t>(index));
  }
  characterIcon->setImage(VLEIcons(VLEIcons::defaultCharacter).icon());
  configureDarkMode();
}

void VLEBanner::configureDarkMode() {
  VLEPortraitBanner::configureDarkMode();
  const bool dark = VLEActions().isDarkMode();
  for (VLEStat* stat : statViews())
    stat->configureDarkMode(dark);
}

std::array<VLEStat*, 6> VLEBanner::statViews() const {
  return {str, dex, con, int_, wis, chr};
}

void VLEBanner::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const auto size = bounds().size;
  // The bubbles stand on the bottom inset and the portrait takes the room above, less an inset on
  // either side. At 400 × 255, statTop is 255 − 16 − 100 = 139 and the portrait's side 139 − 32 =
  // 107. Below a height of 132 statTop stays at 16, and at 164 or less the side is 0.
  const double statTop = std::max(kBannerInset, size.height - kBannerInset - kStatHeight);
  const double portraitSide = std::max(0.0, statTop - 2 * kBannerInset);
  layoutPortrait({size.width / 2, kBannerInset + portraitSide / 2}, portraitSide);
  const auto stats = statViews();
  const double count = static_cast<double>(stats.size());
  // Six bubbles leave five gaps: a width of 400 gives (400 − 32 − 30) / 6, about 56.3 each. Below
  // 62 the width would turn negative, so it stops at 0.
  const double width = std::max(0.0, (size.width - 2 * kBannerInset - (count - 1) * kStatGap) / count);
  for (std::size_t index = 0; index < stats.size(); ++index)
    stats[index]->setFrame(
        Rect(kBannerInset + static_cast<double>(index) * (width + kStatGap), statTop, width, kStatHeight));
}

void VLEBanner::portraitPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEBannerIconPressed(*this);
}

void VLEBanner::VLEStatPressed(VLEStat& stat) {
  if (auto* receiver = delegate.get()) receiver->VLEBannerStatPressed(*this, stat.tag());
}

VLECellBanner::VLECellBanner(std::string reuseIdentifier) : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLEBanner>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

void VLECellBanner::attach(VLESheet& sheet) {
  // Until this runs the banner has no delegate, and its taps are dropped.
  sheet_.connect(sheet);
  child->delegate.reset(this);
}

void VLECellBanner::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

void VLECellBanner::setUp(const VLEContent& content) {
  VLEBanner& banner = *child;
  const auto stats = banner.statViews();
  for (std::size_t index = 0; index < stats.size(); ++index) {
    const StatKeys& keys = kStatKeys[index];
    VLEStat& stat = *stats[index];
    // A missing key, or a value of another type, gives null and leaves the label as it was, so a
    // later content map changes just what it names. The same holds for alpha: a whole number is
    // not a double and is skipped.
    if (const auto* text = contentValue<std::string>(content, keys.title)) stat.statLabel->setText(*text);
    if (const auto* text = contentValue<std::string>(content, keys.content)) stat.baseLabel->setText(*text);
    if (const auto* text = contentValue<std::string>(content, keys.exponent)) stat.modLabel->setText(*text);
    if (const auto* alpha = contentValue<double>(content, keys.alpha)) stat.setAlpha(*alpha);
  }
  banner.applyPortrait(content, true);
  for (VLEStat* stat : stats) {
    if (const auto* color = contentValue<Color>(content, VLEKeys::textColor))
      stat->baseLabel->setTextColor(*color);
    if (const auto* color = contentValue<Color>(content, VLEKeys::secondaryTextColor))
      stat->statLabel->setTextColor(*color);
  }
}

} // namespace vle
