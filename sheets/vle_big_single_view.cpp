/*
 * Implements a pressable tile with a large text above a small one. Construction loads the nib,
 * hooks the covering button to the delegate, then sets fonts and colours on the parts the nib
 * created. The tile reports itself on a press and leaves it to the delegate to work out which tile
 * it was.
 */
#include "sheets/vle_big_single_view.h"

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

constexpr double kBigSingleViewInset = 8;
constexpr double kBigSingleViewCaptionHeight = 20;
constexpr double kBigSingleViewCaptionFontSize = 15;
constexpr double kBigSingleViewValueFontSize = 28;

// The root is the rounded panel itself, so contentView is set here with its concrete type, and the
// raw pointer is taken before ownership passes to the caller.
std::unique_ptr<View> buildBigSingleNib(const platform::ui::NibOwner& owner) {
  auto* tile = owner.as<VLEBigSingleView>();
  auto owned = std::make_unique<VLESoftRoundView>();
  auto* panel = owned.get();
  tile->contentView = panel;
  tile->title = &panel->add<Label>();
  tile->subtitle = &panel->add<Label>();
  for (Label* label : {tile->title, tile->subtitle})
    label->setTextAlignment(platform::ui::TextAlignment::center);
  tile->cover = &panel->add<platform::ui::Button>();
  return owned;
}

} // namespace

VLEBigSingleView::VLEBigSingleView(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEBigSingleView::~VLEBigSingleView() {
  platform::foundation::log("deinit VLEBigSingleView");
}

// Loading comes first because the cover, the texts and the panel are null before it.
void VLEBigSingleView::commonInit() {
  loadContentView(*this, "VLEBigSingleView", buildBigSingleNib);
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { reportPress(); });
  const VLEActions actions;
  subtitle->setFont(
      platform::ui::FontLibrary::font(actions.getLightFontFamilyName(), kBigSingleViewCaptionFontSize));
  title->setFont(
      platform::ui::FontLibrary::font(actions.getBoldFontFamilyName(), kBigSingleViewValueFontSize));
  configureDarkMode();
}

// Overwrites the panel colour and both text colours, including any set from content since the last
// call. A trait change therefore returns the tile to its default colours until content is applied
// again.
void VLEBigSingleView::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  contentView->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
  setTextColor(dark ? Color::white() : Color::black());
}

void VLEBigSingleView::setTextColor(const Color& color) {
  title->setTextColor(color);
  subtitle->setTextColor(color);
}

void VLEBigSingleView::reportPress() {
  if (auto* receiver = delegate.get()) receiver->VLEBigSingleViewPressed(*this);
}

void VLEBigSingleView::traitCollectionDidChange() {
  configureDarkMode();
}

void VLEBigSingleView::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  const double width = std::max(0.0, size.width - kBigSingleViewInset * 2);
  // The caption is placed from the bottom edge: in a tile 76 high it starts at 76 - 8 - 20 = 48.
  // In a very low tile the start is held at 0.
  subtitle->setFrame(Rect(kBigSingleViewInset,
                          std::max(0.0, size.height - kBigSingleViewInset - kBigSingleViewCaptionHeight),
                          width, kBigSingleViewCaptionHeight));
  // Reads the caption's new frame, so the caption must be placed first. With the caption at 48 the
  // value gets 48 - 8 = 40 of height.
  title->setFrame(Rect(kBigSingleViewInset, kBigSingleViewInset, width,
                       std::max(0.0, subtitle->frame().minY() - kBigSingleViewInset)));
  cover->setFrame(Rect(0, 0, size.width, size.height));
}

} // namespace vle
