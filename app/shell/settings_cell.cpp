/*
 * Builds one settings row and places its parts. The two labels exist from the start, while a
 * switch or link button is made on request and its pointer stays null until then. Layout works
 * inwards from the right edge and gives the title what is left.
 */
#include "app/shell/settings_cell.h"

#include "app/ui/screen_colors.h"
#include "framework/ui/vl_social_media_button.h"
#include "platform/ui/font_library.h"
#include "platform/ui/switch_control.h"

#include <optional>

namespace velmora {

namespace {

constexpr double kSettingsCellMargin = 20;
constexpr double kValueWidth = 120;
constexpr double kLinkInset = 8;
constexpr platform::graphics::Color kDarkOffTrack =
    platform::graphics::Color::fromRgb255(255, 255, 255, 0.28);
constexpr double kTitleSize = 17;

} // namespace

SettingsCell::SettingsCell(std::string titleText)
    : title(contentView()->add<platform::ui::Label>()), value(contentView()->add<platform::ui::Label>()) {
  title.setText(std::move(titleText));
  title.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kTitleSize));
  value.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kTitleSize));
  value.setTextAlignment(platform::ui::TextAlignment::right);
}

// A repeated call returns the same switch but picks the off track again for the current light or
// dark style.
platform::ui::SwitchControl& SettingsCell::addSwitch() {
  if (switch_ == nullptr) switch_ = &contentView()->add<platform::ui::SwitchControl>();
  // The default off track is made for a light background and all but vanishes on a dark one.
  switch_->setOffTintColor(screen_colors::isDark() ? std::optional(kDarkOffTrack) : std::nullopt);
  return *switch_;
}

quorin::VLSocialMediaButton& SettingsCell::addLinkButton() {
  if (link_ == nullptr) {
    link_ = &contentView()->add<quorin::VLSocialMediaButton>();
    // The button covers the title's area, so the title is hidden.
    title.setHidden(true);
  }
  return *link_;
}

void SettingsCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  const platform::graphics::Rect bounds = contentView()->bounds();
  // `trailing` is the right edge still free. In a row 320 wide with a switch 50 wide it goes from
  // 300 to 250, where the switch starts, then to 230; with no value the title is 210 wide.
  double trailing = bounds.width() - kSettingsCellMargin;
  if (switch_ != nullptr) {
    const platform::graphics::Size size = switch_->intrinsicContentSize();
    trailing -= size.width;
    switch_->setFrame({trailing, (bounds.height() - size.height) / 2, size.width, size.height});
    trailing -= kSettingsCellMargin;
  }
  value.setFrame({trailing - kValueWidth, 0, kValueWidth, bounds.height()});
  // An empty value takes no room from the title.
  if (!value.text().empty()) trailing -= kValueWidth;
  title.setFrame({kSettingsCellMargin, 0, std::max(0.0, trailing - kSettingsCellMargin), bounds.height()});
  if (link_ != nullptr)
    link_->setFrame({kSettingsCellMargin, kLinkInset, bounds.width() - 2 * kSettingsCellMargin,
                     bounds.height() - 2 * kLinkInset});
}

} // namespace velmora
