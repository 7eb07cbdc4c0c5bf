/*
 * Builds, colours, fills and lays out the portrait parts that the banners share.
 * buildPortraitParts creates the views and stores raw pointers to them, and the other methods use
 * those pointers unchecked, so it must run first. Taps land on the cover button and go to the
 * subclass through portraitPressed.
 */
#include "sheets/vle_portrait_banner.h"

#include "sheets/kit/kit_colors.h"
#include "sheets/vle_actions.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::View;

namespace {

constexpr double kBackerInset = 8;
// The portrait sits inside its panel with this margin.
constexpr double kPortraitMargin = 6;

} // namespace

// The caller takes ownership of the returned root and has to keep it alive, as the part pointers
// point into it. contentView is not set here, yet layoutPortrait needs it.
std::unique_ptr<View> VLEPortraitBanner::buildPortraitParts() {
  auto content = std::make_unique<View>();
  backer = &content->add<VLEShadowView>();
  imageBacker = &content->add<VLEView>();
  characterIcon = &imageBacker->add<platform::ui::ImageView>();
  characterIcon->setContentMode(platform::ui::ContentMode::scaleAspectFit);
  characterImage = &imageBacker->add<VLERoundImageView>();
  characterImage->setContentMode(platform::ui::ContentMode::scaleAspectFill);
  // Added last so that it lies above the portrait and receives the taps.
  cover = &content->add<platform::ui::Button>();
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { portraitPressed(); });
  return content;
}

void VLEPortraitBanner::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  imageBacker->setBackgroundColor(dark ? darkPanelColor() : Color::white());
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
}

void VLEPortraitBanner::applyPortrait(const VLEContent& content, bool emptiesHiddenSide) {
  // Handled before the early return below, so content with a colour and no picture repaints the
  // backer and keeps the current portrait.
  if (const auto* color = contentValue<Color>(content, VLEKeys::color)) backer->setBackgroundColor(*color);
  const auto* icon = contentValue<Image>(content, VLEKeys::icon);
  const auto* round = icon == nullptr ? contentValue<Image>(content, VLEKeys::roundIcon) : nullptr;
  if (icon == nullptr && round == nullptr) return;
  platform::ui::ImageView& shown = icon ? *characterIcon : *characterImage;
  platform::ui::ImageView& hidden = icon ? *characterImage : *characterIcon;
  shown.setImage(icon ? *icon : *round);
  shown.setHidden(false);
  hidden.setHidden(true);
  if (emptiesHiddenSide) hidden.setImage(std::nullopt);
}

void VLEPortraitBanner::layoutPortrait(platform::graphics::Point center, double side) {
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  // Clamped because a small view would give a negative size: a width of 10 less 16 becomes 0.
  backer->setFrame(Rect(kBackerInset, kBackerInset, std::max(0.0, size.width - 2 * kBackerInset),
                        std::max(0.0, size.height - 2 * kBackerInset)));
  const Rect panel(center.x - side / 2, center.y - side / 2, side, side);
  imageBacker->setFrame(panel);
  // The portraits are placed in the panel's own coordinates, so a side of 80 gives 68 × 68 at 6,
  // 6. The cover is the panel's sibling and takes the panel's frame instead.
  const double inner = std::max(0.0, side - 2 * kPortraitMargin);
  for (platform::ui::ImageView* portrait :
       std::initializer_list<platform::ui::ImageView*>{characterIcon, characterImage})
    portrait->setFrame(Rect(kPortraitMargin, kPortraitMargin, inner, inner));
  cover->setFrame(panel);
}

} // namespace vle
