/*
 * Keeps a text label on the slider's thumb: construction creates the label and tints the thumb
 * picture, and each layout pass works out the thumb's rectangle from the current value and fits
 * the label to it. A changed level or value reaches the label at the next layout, while the tint
 * and asset are read in awakeFromNib.
 */
#include "sheets/thumb_text_slider.h"

#include "platform/ui/font_library.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_icons.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;

namespace {

constexpr double kTrackHeight = 12;
constexpr double kFontToThumbHeight = 0.375;

} // namespace

ThumbTextSlider::ThumbTextSlider(Rect frame) : Slider(frame) {
  awakeFromNib();
}

void ThumbTextSlider::awakeFromNib() {
  thumbTextLabel = &add<platform::ui::Label>();
  thumbTextLabel->setTextAlignment(platform::ui::TextAlignment::center);
  // The label covers the thumb, so it must let touches through for dragging to work.
  thumbTextLabel->setUserInteractionEnabled(false);
  thumbTextLabel->layer().setZPosition(layer().zPosition() + 1);
  const auto thumb = VLEIcons::named(thumbAsset);
  setThumbImage(thumb ? std::optional(thumb->tinted(customSliderTint)) : std::nullopt);
}

Rect ThumbTextSlider::trackRect(const Rect& bounds) const {
  Rect track = Slider::trackRect(bounds);
  track.size.height = kTrackHeight;
  return track;
}

void ThumbTextSlider::layoutSubviews() {
  Slider::layoutSubviews();
  // A thumb 56 points high gives a 21-point font.
  const Rect thumb = thumbRect(bounds(), trackRect(bounds()), value());
  thumbTextLabel->setFrame(thumb);
  thumbTextLabel->setTextColor(Color::white());
  thumbTextLabel->setFont(platform::ui::FontLibrary::font(VLEActions().getBoldFontFamilyName(),
                                                          kFontToThumbHeight * thumb.height()));
  thumbTextLabel->setText(level);
  layer().setMasksToBounds(false);
}

} // namespace vle
