/*
 * Builds a three-button box in code, colours it for the current look and forwards its presses.
 * Construction runs commonInit, where loading the content view has the builder fill in the button
 * pointers that the touch handlers and the first colouring need. After that, a change of look
 * repeats the colouring, and a layout pass recomputes the frames from the current bounds.
 */
#include "sheets/vle_toggle_box_view.h"

#include <algorithm>

#include "platform/ui/font_library.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_icons.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;

namespace {

constexpr double kSpacing = 8;
constexpr double kStepperWidth = 44;
constexpr double kValueFontSize = 24;

// The returned view owns the buttons; the box stores plain pointers to them. All three must be set
// here, since commonInit dereferences them right after loading.
std::unique_ptr<View> buildToggleBoxNib(const platform::ui::NibOwner& owner) {
  auto* box = owner.as<VLEToggleBoxView>();
  auto content = std::make_unique<View>();
  box->minus = &content->add<QuorinSoftRoundShadowButton>();
  box->main = &content->add<QuorinSoftRoundShadowButton>();
  box->main->titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Bold", kValueFontSize));
  box->plus = &content->add<QuorinSoftRoundShadowButton>();
  return content;
}

} // namespace

VLEToggleBoxView::VLEToggleBoxView(Rect frame) : View(frame) {
  commonInit();
}

void VLEToggleBoxView::commonInit() {
  contentView = &loadContentView(*this, "VLEToggleBoxView", buildToggleBoxNib);
  minus->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { minusPressed(); });
  main->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                  [this](platform::ui::Control&) { mainPressed(); });
  plus->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                  [this](platform::ui::Control&) { plusPressed(); });
  configureDarkMode();
}

void VLEToggleBoxView::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  const Color ink = dark ? Color::white() : Color::black();
  for (auto* button : {plus, minus, main}) {
    button->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
    button->setTitleColor(ink);
  }
  // Template images are drawn in the tint colour, so the icons match the titles' ink.
  plus->setImage(VLEIcons(VLEIcons::add).templateImage());
  minus->setImage(VLEIcons(VLEIcons::subtract).templateImage());
  plus->setTintColor(ink);
  minus->setTintColor(ink);
}

void VLEToggleBoxView::traitCollectionDidChange() {
  configureDarkMode();
}

void VLEToggleBoxView::layoutSubviews() {
  View::layoutSubviews();
  const auto size = bounds().size;
  contentView->setFrame(bounds());
  // From a width of 176 up the steppers are 44 wide; below that each takes a quarter. At 100 they
  // are 25 wide and the main button starts at 33 with 100 - 2 * (25 + 8) = 34. At 32 or less
  // nothing is left for it, and the clamp keeps its width from going negative.
  const double stepper = std::min(kStepperWidth, size.width / 4);
  minus->setFrame(Rect(0, 0, stepper, size.height));
  plus->setFrame(Rect(size.width - stepper, 0, stepper, size.height));
  main->setFrame(
      Rect(stepper + kSpacing, 0, std::max(0.0, size.width - 2 * (stepper + kSpacing)), size.height));
}

void VLEToggleBoxView::minusPressed() {
  // With no delegate the press is dropped.
  if (auto* receiver = delegate.get()) receiver->VLEToggleBoxViewMinusPressed(*this);
}

void VLEToggleBoxView::mainPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEToggleBoxViewMainPressed(*this);
}

void VLEToggleBoxView::plusPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEToggleBoxViewPlusPressed(*this);
}

} // namespace vle
