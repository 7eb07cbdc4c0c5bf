#include "alert/quorin_alert_button_view.h"

#include <algorithm>

#include "alert/kit/library_nib.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"

namespace quorin_alert {

namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::graphics::RenderingMode;
using platform::ui::View;

enum class Content : std::uint8_t { title, templateIcon, drawnIcon };

// One row per button, in the order the press is matched: what it reports, the layout it sits in
// (left to right within it), what it receives and at which list position.
struct ButtonSlot {
  QuorinAlertButton reports;
  QuorinAlertButtonStyle style;
  Content content;
  std::size_t position;
};

constexpr std::array<ButtonSlot, 18> kSlots{{
    {QuorinAlertButton::singleText, QuorinAlertButtonStyle::singleText, Content::title, 0},
    {QuorinAlertButton::doubleTextLeft, QuorinAlertButtonStyle::doubleText, Content::title, 0},
    {QuorinAlertButton::doubleTextRight, QuorinAlertButtonStyle::doubleText, Content::title, 1},
    {QuorinAlertButton::singleIcon, QuorinAlertButtonStyle::singleIcon, Content::templateIcon, 0},
    {QuorinAlertButton::singleTextRightIconText, QuorinAlertButtonStyle::singleTextRightIcon, Content::title,
     0},
    {QuorinAlertButton::singleTextRightIconIcon, QuorinAlertButtonStyle::singleTextRightIcon,
     Content::drawnIcon, 0},
    {QuorinAlertButton::threeIconsLeft, QuorinAlertButtonStyle::threeIcon, Content::templateIcon, 0},
    {QuorinAlertButton::threeIconsCenter, QuorinAlertButtonStyle::threeIcon, Content::templateIcon, 1},
    {QuorinAlertButton::threeIconsRight, QuorinAlertButtonStyle::threeIcon, Content::templateIcon, 2},
    {QuorinAlertButton::doubleIconLeft, QuorinAlertButtonStyle::doubleIcon, Content::templateIcon, 0},
    {QuorinAlertButton::doubleIconRight, QuorinAlertButtonStyle::doubleIcon, Content::templateIcon, 1},
    {QuorinAlertButton::fourIconOne, QuorinAlertButtonStyle::fourIcon, Content::templateIcon, 0},
    {QuorinAlertButton::fourIconTwo, QuorinAlertButtonStyle::fourIcon, Content::templateIcon, 1},
    {QuorinAlertButton::fourIconThree, QuorinAlertButtonStyle::fourIcon, Content::templateIcon, 2},
    {QuorinAlertButton::fourIconFour, QuorinAlertButtonStyle::fourIcon, Content::templateIcon, 3},
    {QuorinAlertButton::doubleTextRightIconLeftText, QuorinAlertButtonStyle::doubleTextRightIcon,
     Content::title, 0},
    {QuorinAlertButton::doubleTextRightIconRightText, QuorinAlertButtonStyle::doubleTextRightIcon,
     Content::title, 1},
    {QuorinAlertButton::doubleTextRightIconIcon, QuorinAlertButtonStyle::doubleTextRightIcon,
     Content::templateIcon, 0},
}};

constexpr Color kLightButtonColor = Color::fromRgb255(241, 242, 246);
constexpr double kButtonSpacing = 8;
constexpr double kTitleSize = 16;

std::size_t index(QuorinAlertButtonStyle style) {
  return static_cast<std::size_t>(style);
}

std::size_t index(QuorinAlertButton button) {
  return static_cast<std::size_t>(button);
}

// The plain text buttons of the two text layouts take no tint in the dark theme; every other
// button may carry an icon there.
bool takesDarkTint(QuorinAlertButton button) {
  return button != QuorinAlertButton::singleText && button != QuorinAlertButton::singleTextRightIconText &&
         button != QuorinAlertButton::doubleTextLeft && button != QuorinAlertButton::doubleTextRight;
}

// Styles whose icons are tinted only when icons were given.
bool tintsOnlyWithIcons(QuorinAlertButtonStyle style) {
  return style == QuorinAlertButtonStyle::singleIcon || style == QuorinAlertButtonStyle::doubleTextRightIcon;
}

} // namespace

QuorinAlertButtonView::QuorinAlertButtonView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinAlertButtonView", &QuorinAlertButtonView::nib);
}

std::unique_ptr<View> QuorinAlertButtonView::nib(const platform::ui::NibOwner& owner) {
  auto* buttonView = owner.as<QuorinAlertButtonView>();
  auto owned = std::make_unique<View>();
  auto* root = owned.get();
  for (std::size_t style = 0; style < kStyleCount; ++style) {
    if (style == index(QuorinAlertButtonStyle::none)) continue;
    auto& container = root->add<View>();
    if (buttonView != nullptr) buttonView->containers_[style] = &container;
  }
  for (const ButtonSlot& slot : kSlots) {
    View* container = buttonView == nullptr ? root : buttonView->containers_[index(slot.style)];
    auto& button = container->add<QuorinAlertRoundShadowButton>();
    button.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kTitleSize));
    if (buttonView == nullptr) continue;
    buttonView->buttons_[index(slot.reports)] = &button;
    button.addTarget(buttonView, platform::ui::ControlEvent::touchUpInside,
                     [buttonView](platform::ui::Control& sender) { buttonView->buttonPressed(sender); });
  }
  return owned;
}

View* QuorinAlertButtonView::container(QuorinAlertButtonStyle style) const {
  return containers_[index(style)];
}

QuorinAlertRoundShadowButton& QuorinAlertButtonView::button(QuorinAlertButton button) const {
  return *buttons_[index(button)];
}

void QuorinAlertButtonView::set(QuorinAlertTheme newTheme, std::optional<Color> newColor) {
  color = newColor;
  theme = newTheme;
  for (const ButtonSlot& slot : kSlots) {
    auto& target = button(slot.reports);
    if (newTheme == QuorinAlertTheme::dark) {
      target.setTitleColor(Color::black());
      target.setBackgroundColor(Color::white());
      if (takesDarkTint(slot.reports)) target.setTintColor(Color::black());
      continue;
    }
    target.setTitleColor(newColor ? Color::white() : Color::black());
    target.setBackgroundColor(newColor.value_or(kLightButtonColor));
    if (slot.content != Content::title) target.setTintColor(Color::white());
  }
}

void QuorinAlertButtonView::set(QuorinAlertButtonStyle newStyle) {
  style = newStyle;
  hideAllContainers();
  if (View* shown = container(newStyle)) shown->setHidden(false);
}

void QuorinAlertButtonView::hideAllContainers() {
  for (View* each : containers_) {
    if (each != nullptr) each->setHidden(true);
  }
}

void QuorinAlertButtonView::buttonPressed(const View& sender) {
  if (delegate == nullptr) platform::foundation::log("delegate is empty");
  for (const ButtonSlot& slot : kSlots) {
    if (&button(slot.reports) != &sender) continue;
    if (completion) completion(slot.reports);
    if (delegate != nullptr) delegate->pressed(slot.reports);
    return;
  }
}

void QuorinAlertButtonView::set(QuorinAlertButtonStyle forStyle, const std::vector<std::string>& titles,
                                const std::vector<Image>& icons) {
  if (forStyle == QuorinAlertButtonStyle::none) return;
  bool tints = !(tintsOnlyWithIcons(forStyle) && icons.empty()) &&
               forStyle != QuorinAlertButtonStyle::singleTextRightIcon;
  if (tints && !theme) theme = QuorinAlertTheme::light;
  for (const ButtonSlot& slot : kSlots) {
    if (slot.style != forStyle) continue;
    auto& target = button(slot.reports);
    if (slot.content == Content::title) {
      if (slot.position < titles.size()) target.setTitle(titles[slot.position]);
      continue;
    }
    if (slot.position < icons.size()) {
      const auto mode = slot.content == Content::templateIcon ? RenderingMode::alwaysTemplate
                                                              : RenderingMode::alwaysOriginal;
      target.setImage(icons[slot.position].withRenderingMode(mode));
    }
    if (tints && slot.content == Content::templateIcon) {
      target.setTintColor(theme == QuorinAlertTheme::dark ? Color::black() : Color::white());
    }
  }
}

void QuorinAlertButtonView::layoutSubviews() {
  View::layoutSubviews();
  if (contentView == nullptr) return;
  contentView->setFrame(bounds());
  for (View* each : containers_) {
    if (each == nullptr) continue;
    each->setFrame(bounds());
    const auto& row = each->subviews();
    if (row.empty()) continue;
    const double count = static_cast<double>(row.size());
    const double width = std::max(0.0, (bounds().width() - kButtonSpacing * (count - 1)) / count);
    for (std::size_t position = 0; position < row.size(); ++position) {
      row[position]->setFrame(
          Rect(static_cast<double>(position) * (width + kButtonSpacing), 0, width, bounds().height()));
    }
  }
}

} // namespace quorin_alert
