/*
 * Builds, colours and lays out one text panel and passes its taps on. Construction loads the nib,
 * whose builder fills the part pointers, then connects the cover and applies the colours, so the
 * pointers are valid before they are used. Later appearance changes only run the colour step
 * again. A tap goes from the cover to coverPressed and on to the delegate, if there is one.
 */
#include "sheets/vle_fixed_textbox.h"

#include <algorithm>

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

constexpr double kFixedTextboxInset = 6;
constexpr double kTextInset = 8;
constexpr double kFixedTextboxCaptionHeight = 18;
constexpr double kFixedTextboxCaptionFontSize = 12;
constexpr double kContentFontSize = 20;

// Stores each part in the owner while the root takes ownership. The order of adding is the
// stacking order: the backer lies below the labels, and the cover comes last so that it lies above
// them and receives the taps.
std::unique_ptr<View> buildFixedTextboxNib(const platform::ui::NibOwner& owner) {
  auto* box = owner.as<VLEFixedTextbox>();
  auto root = std::make_unique<View>();
  box->backer = &root->add<VLESoftRoundView>();
  box->title = &root->add<Label>();
  box->title->setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kFixedTextboxCaptionFontSize));
  box->title->setTextAlignment(platform::ui::TextAlignment::center);
  box->content = &root->add<Label>();
  box->content->setFont(platform::ui::FontLibrary::font("Montserrat-Bold", kContentFontSize));
  box->content->setNumberOfLines(0);
  box->cover = &root->add<platform::ui::Button>();
  return root;
}

} // namespace

VLEFixedTextbox::VLEFixedTextbox(Rect frame) : View(frame) {
  commonInit();
}

void VLEFixedTextbox::commonInit() {
  contentView = &loadContentView(*this, "VLEFixedTextbox", buildFixedTextboxNib);
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { coverPressed(); });
  configureDarkMode();
}

// Reads the dark mode setting afresh on each call, so it can be repeated whenever the appearance
// changes.
void VLEFixedTextbox::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  const Color ink = dark ? Color::white() : Color::black();
  backer->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
  title->setTextColor(ink);
  content->setTextColor(ink);
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
}

void VLEFixedTextbox::traitCollectionDidChange() {
  configureDarkMode();
}

void VLEFixedTextbox::layoutSubviews() {
  View::layoutSubviews();
  const auto size = bounds().size;
  contentView->setFrame(bounds());
  // A view narrower or lower than 12 would give a negative size, so both are held at zero.
  const Rect panel(kFixedTextboxInset, kFixedTextboxInset, std::max(0.0, size.width - 2 * kFixedTextboxInset),
                   std::max(0.0, size.height - 2 * kFixedTextboxInset));
  backer->setFrame(panel);
  cover->setFrame(panel);
  const double textWidth = std::max(0.0, panel.width() - 2 * kTextInset);
  title->setFrame(
      Rect(panel.minX() + kTextInset, panel.minY() + kTextInset / 2, textWidth, kFixedTextboxCaptionHeight));
  // With bounds of 100 by 90 the panel is 88 by 78 at (6, 6), the title sits at (14, 10) with a
  // width of 72, and the content starts at 6 + 4 + 18 = 28 and is 84 - 28 - 4 = 52 high.
  const double contentTop = panel.minY() + kTextInset / 2 + kFixedTextboxCaptionHeight;
  content->setFrame(Rect(panel.minX() + kTextInset, contentTop, textWidth,
                         std::max(0.0, panel.maxY() - contentTop - kTextInset / 2)));
}

void VLEFixedTextbox::setUpFor(const std::string& titleText, const std::string& contentText) {
  title->setText(titleText);
  content->setText(contentText);
}

void VLEFixedTextbox::coverPressed() {
  // Passes the panel itself, so the receiver can read its tag.
  if (auto* receiver = delegate.get()) receiver->VLEFixedTextboxPressed(*this);
}

} // namespace vle
