/*
 * Builds a display-only slider row and fills it from sheet content. A transparent-to-input slider
 * is not needed, because a cover button with the same frame lies above it and takes the taps. A
 * tap goes from the cover to the view's delegate, the cell's link object, which reports to the
 * sheet. Appearance changes recolour the texts, the background and the unfilled track, while the
 * colour from content lives in the filled track and the thumb.
 */
#include "sheets/vle_slider.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_icons.h"
#include "sheets/vle_sheet.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::View;

namespace {

// Stacked from the top, these heights put the slider at 8 + 24 + 18 = 50 and its lower edge at
// 106.
constexpr double kSliderSideInset = 16;
constexpr double kSliderTopInset = 8;
constexpr double kTitleHeight = 24;
constexpr double kSubtitleHeight = 18;
constexpr double kSliderHeight = 56;
constexpr double kTitleFontSize = 17;
constexpr double kSubtitleFontSize = 13;

std::unique_ptr<View> buildSliderNib(const platform::ui::NibOwner& owner) {
  auto* view = owner.as<VLESlider>();
  auto content = std::make_unique<View>();
  view->title = &content->add<Label>();
  view->title->setFont(platform::ui::FontLibrary::font("Montserrat-Bold", kTitleFontSize));
  view->subtitle = &content->add<Label>();
  view->subtitle->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kSubtitleFontSize));
  view->slider = &content->add<ThumbTextSlider>();
  // Added after the slider so that it lies on top of it and receives the touches.
  view->cover = &content->add<platform::ui::Button>();
  return content;
}

} // namespace

VLESlider::VLESlider(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLESlider::~VLESlider() {
  platform::foundation::log("deinit VLESlider");
}

// The nib must be loaded before anything else, since the remaining steps use the parts it creates.
void VLESlider::commonInit() {
  contentView = &loadContentView(*this, "VLESlider", buildSliderNib);
  const auto thumb = VLEIcons::named(thumbAsset);
  // Template rendering lets the tint set below colour the image. If the asset is not found, the
  // slider gets no thumb image.
  slider->setThumbImage(
      thumb ? std::optional(thumb->withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate))
            : std::nullopt);
  slider->setThumbTintColor(slider->customSliderTint);
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { coverPressed(); });
  configureDarkMode();
}

// Leaves the filled track and the thumb alone, so a colour chosen through updateSliderWith
// survives a change of appearance.
void VLESlider::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  const Color ink = dark ? Color::white() : Color::black();
  slider->setMaximumTrackTintColor(dark ? darkPanelColor() : kLightPanelColor);
  subtitle->setTextColor(ink);
  title->setTextColor(ink);
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
}

void VLESlider::traitCollectionDidChange() {
  configureDarkMode();
}

void VLESlider::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const double width = std::max(0.0, bounds().width() - 2 * kSliderSideInset);
  contentView->setFrame(bounds());
  title->setFrame(Rect(kSliderSideInset, kSliderTopInset, width, kTitleHeight));
  subtitle->setFrame(Rect(kSliderSideInset, kSliderTopInset + kTitleHeight, width, kSubtitleHeight));
  const Rect track(kSliderSideInset, kSliderTopInset + kTitleHeight + kSubtitleHeight, width, kSliderHeight);
  slider->setFrame(track);
  // The cover must keep the slider's exact frame, or parts of the slider would be left uncovered.
  cover->setFrame(track);
}

// Stores the colour in the slider as well as applying it. The thumb image is tinted directly here
// instead of relying on the template tint used at construction.
void VLESlider::updateSliderWith(const Color& color) {
  slider->setMinimumTrackTintColor(color);
  slider->customSliderTint = color;
  const auto thumb = VLEIcons::named(thumbAsset);
  slider->setThumbImage(thumb ? std::optional(thumb->tinted(color)) : std::nullopt);
  slider->setNeedsLayout();
}

void VLESlider::coverPressed() {
  if (auto* receiver = delegate.get()) receiver->VLESliderPressed(*this);
}

// The link is a member of the cell and holds the sheet weakly. Before this call the view has no
// delegate and a tap has no effect.
void VLECellSlider::attach(VLESheet& sheet) {
  link_.sheet = &sheet;
  child->delegate.reset(&link_);
}

void VLECellSlider::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

// Each key is handled on its own, and one that is absent or of another type leaves its part
// unchanged. A percentage may be a double or a float; a whole number such as 1 matches neither and
// keeps the old value.
void VLECellSlider::setUp(const VLEContent& content) {
  VLESlider& view = *child;
  if (const auto* text = contentValue<std::string>(content, VLEKeys::title)) view.title->setText(*text);
  if (const auto* text = contentValue<std::string>(content, VLEKeys::subtitle)) view.subtitle->setText(*text);
  if (const auto* level = contentValue<std::string>(content, VLEKeys::sliderThumbTitle)) {
    view.slider->level = *level;
    view.slider->setNeedsLayout();
  }
  // The slider keeps single precision, so a Double lands on the nearest Float.
  if (const auto* percentage = contentValue<double>(content, VLEKeys::percentage))
    view.slider->setValue(static_cast<float>(*percentage));
  else if (const auto* single = contentValue<float>(content, VLEKeys::percentage))
    view.slider->setValue(*single);
  if (const auto* color = contentValue<Color>(content, VLEKeys::color)) view.updateSliderWith(*color);
}

// The row has a single thing to press, so no secondary index is passed. If the sheet has been
// destroyed, the press is dropped.
void VLECellSlider::SheetLink::VLESliderPressed(VLESlider& slider) {
  if (sheet) sheet->reportInteraction(slider, std::nullopt);
}

} // namespace vle
