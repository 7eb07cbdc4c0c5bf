/*
 * Draws a number on the slider's thumb by keeping a label on the rectangle the thumb occupies.
 * Layout and direct callers both end in placeThumbText, which reads the current value, level and
 * colour again. The font is kept between calls.
 */
#include "pages/vlo_thumb_slider.h"

#include <string>
#include <utility>

#include "pages/kit/kit_style.h"
#include "pages/vlo.h"
#include "pages/vlo_icons.h"
#include "platform/ui/label.h"

namespace vlo {

using platform::graphics::Font;
using platform::graphics::Rect;

namespace {

constexpr double kTrackHeight = 8;
constexpr double kTrackRaise = 4;
constexpr double kNumberShareOfThumb = 0.375;

} // namespace

VLOThumbSlider::VLOThumbSlider(Rect frame) : Slider(frame) {
  thumbTextLabel = &add<platform::ui::Label>();
  thumbTextLabel->setTextAlignment(platform::ui::TextAlignment::center);
  // Touches pass through the label to the slider, so the thumb can still be dragged.
  thumbTextLabel->setUserInteractionEnabled(false);
  thumbTextLabel->layer().setZPosition(layer().zPosition() + 1);
  setThumbImage(VLOIcons(VLOIcons::vloThumb).template_());
}

Rect VLOThumbSlider::trackRect(const Rect& bounds) const {
  Rect track = Slider::trackRect(bounds);
  track.origin.y -= kTrackRaise;
  track.size.height = kTrackHeight;
  return track;
}

void VLOThumbSlider::layoutSubviews() {
  Slider::layoutSubviews();
  placeThumbText();
}

void VLOThumbSlider::placeThumbText() {
  const Rect thumb = thumbRect(bounds(), trackRect(bounds()), value());
  thumbTextLabel->setFrame(thumb);
  thumbTextLabel->setTextColor(thumbTextColor);
  const double size = thumb.size.height * kNumberShareOfThumb;
  std::string family = VLO::actions().getBoldFontFamilyName();
  // Laid out at every frame of a page turn: a font set again would make the label measure again.
  if (!numberFont_ || numberFont_->family != family || numberFont_->size != size) {
    // The key is the family asked for, not the face found, so a missing family falls back to the
    // system font without a new search at every step. A thumb 32 high gives size 12.
    Font font = Font::named(family, size).value_or(Font::system(size));
    numberFont_ = NumberFont{std::move(family), size, std::move(font)};
    thumbTextLabel->setFont(numberFont_->font);
  }
  thumbTextLabel->setText(std::to_string(level));
  applyStandardShadow(layer());
}

} // namespace vlo
