/*
 * Builds a two-halved panel, fills it from a content map and turns a touch on either half into a
 * report to the sheet. Constructing the cell constructs the view, whose set-up loads the nib,
 * hooks up the two buttons and colours the parts. After that, attach links the cell to a sheet and
 * makes it the view's delegate, so a touch runs from button to view to cell to the sheet reporter,
 * with 0 for left and 1 for right. Content reaches the labels and icon through the cell's setUp,
 * while frames are computed by hand in layoutSubviews.
 */
#include "sheets/vle_big_divided_single.h"

#include <algorithm>

#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::View;

namespace {

constexpr double kBigDividedSingleInset = 12;
constexpr double kBigDividedSingleCaptionHeight = 20;
constexpr double kBigDividedSingleIconSide = 36;

// Writes the part pointers straight into the owner while building, so they are usable once the nib
// is loaded. The two buttons are added last, after the labels and the icon whose areas they cover.
std::unique_ptr<View> buildBigDividedSingleNib(const platform::ui::NibOwner& owner) {
  auto* view = owner.as<VLEBigDividedSingle>();
  auto content = std::make_unique<View>();
  view->backer = &content->add<VLESoftRoundButton>();
  view->leftLabel = &content->add<Label>();
  view->leftValue = &content->add<Label>();
  view->rightLabel = &content->add<Label>();
  view->rightValue = &content->add<Label>();
  view->rightIcon = &content->add<platform::ui::ImageView>();
  view->rightIcon->setContentMode(platform::ui::ContentMode::scaleAspectFit);
  for (Label* label : {view->leftLabel, view->leftValue, view->rightLabel, view->rightValue})
    label->setTextAlignment(platform::ui::TextAlignment::center);
  view->leftButton = &content->add<platform::ui::Button>();
  view->rightButton = &content->add<platform::ui::Button>();
  return content;
}

} // namespace

VLEBigDividedSingle::VLEBigDividedSingle(Rect frame) : VLEElementView(frame) {
  commonInit();
}

// The nib must load first: until the builder has run, the button, label and backer pointers used
// below are null.
void VLEBigDividedSingle::commonInit() {
  contentView = &loadContentView(*this, "VLEBigDividedSingle", buildBigDividedSingleNib);
  leftButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this](platform::ui::Control&) { leftButtonPressed(); });
  rightButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                         [this](platform::ui::Control&) { rightButtonPressed(); });
  configureDarkMode();
}

// Runs at construction and again on a trait change. It leaves the icon's tint alone; that is
// chosen in the cell's setUp and stays until the next one.
void VLEBigDividedSingle::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  backer->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
  for (Label* label : {leftLabel, leftValue, rightValue, rightLabel})
    label->setTextColor(dark ? Color::white() : Color::black());
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
}

void VLEBigDividedSingle::traitCollectionDidChange() {
  configureDarkMode();
}

void VLEBigDividedSingle::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  // For bounds of 400 by 100 the panel is 376 by 76 at (12, 12), so each half is 188 wide. Bounds
  // smaller than 24 in a direction give a size of 0 there, not a negative one.
  const Rect panel(kBigDividedSingleInset, kBigDividedSingleInset,
                   std::max(0.0, size.width - kBigDividedSingleInset * 2),
                   std::max(0.0, size.height - kBigDividedSingleInset * 2));
  backer->setFrame(panel);
  const double half = panel.width() / 2;
  const double valueTop = panel.minY() + kBigDividedSingleCaptionHeight;
  // Subtracting the caption height twice leaves an empty band below the value as tall as the
  // caption above it, which centres the value in the panel: 76 - 40 = 36, starting at y 32.
  const double valueHeight = std::max(0.0, panel.height() - kBigDividedSingleCaptionHeight * 2);
  leftLabel->setFrame(Rect(panel.minX(), panel.minY(), half, kBigDividedSingleCaptionHeight));
  leftValue->setFrame(Rect(panel.minX(), valueTop, half, valueHeight));
  rightLabel->setFrame(Rect(panel.minX() + half, panel.minY(), half, kBigDividedSingleCaptionHeight));
  rightValue->setFrame(Rect(panel.minX() + half, valueTop, half, valueHeight));
  // The icon stays square and shrinks with the value area. At a height of 100 it is 36 and sits at
  // x 12 + 188 + (188 - 36) / 2 = 276; at a height of 80 only 16 remain, so its side is 16.
  const double iconSide = std::min(kBigDividedSingleIconSide, valueHeight);
  rightIcon->setFrame(Rect(panel.minX() + half + (half - iconSide) / 2,
                           valueTop + (valueHeight - iconSide) / 2, iconSide, iconSide));
  leftButton->setFrame(Rect(panel.minX(), panel.minY(), half, panel.height()));
  rightButton->setFrame(Rect(panel.minX() + half, panel.minY(), half, panel.height()));
}

// With no delegate set the press is dropped silently; the same holds for the right half.
void VLEBigDividedSingle::leftButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEBigDividedSingleLeftPressed(*this);
}

void VLEBigDividedSingle::rightButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEBigDividedSingleRightPressed(*this);
}

VLECellBigDividedSingle::VLECellBigDividedSingle(std::string reuseIdentifier)
    : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLEBigDividedSingle>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

// The cell's constructor sets no delegate, so presses go nowhere until this has run.
void VLECellBigDividedSingle::attach(VLESheet& sheet) {
  sheet_.connect(sheet);
  child->delegate.reset(this);
}

void VLECellBigDividedSingle::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

// Each text is written only if its key holds a string; otherwise the label keeps the text of the
// previous set-up.
void VLECellBigDividedSingle::setUp(const VLEContent& content) {
  const bool dark = VLEActions().isDarkMode();
  VLEBigDividedSingle& view = *child;
  if (const auto* text = contentValue<std::string>(content, VLEKeys::leftTitle))
    view.leftLabel->setText(*text);
  if (const auto* text = contentValue<std::string>(content, VLEKeys::leftContent))
    view.leftValue->setText(*text);
  if (const auto* text = contentValue<std::string>(content, VLEKeys::rightTitle))
    view.rightLabel->setText(*text);
  if (const auto* text = contentValue<std::string>(content, VLEKeys::rightContent)) {
    view.rightValue->setText(*text);
    view.rightValue->setHidden(false);
    view.rightIcon->setHidden(true);
    view.rightIcon->setImage(std::nullopt);
    // Leaving here is what gives the right text priority over an icon in the same content.
    return;
  }
  const auto* icon = contentValue<Image>(content, VLEKeys::rightIcon);
  if (icon == nullptr) return;
  view.rightValue->setHidden(true);
  view.rightIcon->setHidden(false);
  if (const auto* tint = contentValue<Color>(content, VLEKeys::secondaryColor)) {
    view.rightIcon->setImage(icon->withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
    view.rightIcon->setTintColor(*tint);
    return;
  }
  // Image and tint are both set again, so a template image or tint from an earlier set-up with a
  // secondary colour does not linger.
  view.rightIcon->setImage(*icon);
  view.rightIcon->setTintColor(dark ? Color::white() : Color::black());
}

} // namespace vle
