// Settings in the standard user defaults, and the app base colour kept there.

#include "framework/utility/quorin.h"

#include "framework/support/settings.h"
#include "platform/foundation/log.h"

#include <string>

namespace quorin {

namespace foundation = platform::foundation;
using platform::graphics::Color;

namespace {

// The three keys form one value: getAppBaseColor gives a colour only when all of them can be read.
constexpr std::string_view kAppColorRedKey = "defaultAppColorRed";
constexpr std::string_view kAppColorGreenKey = "defaultAppColorGreen";
constexpr std::string_view kAppColorBlueKey = "defaultAppColorBlue";

} // namespace

void Quorin::actions::saveInt(std::string_view key, std::optional<std::int64_t> value) const {
  settings::saveInt(key, value);
}

void Quorin::actions::saveString(std::string_view key, const std::optional<std::string>& value) const {
  settings::saveString(key, value);
}

void Quorin::actions::saveBool(std::string_view key, bool value) const {
  // This helper takes the value first and the key second, the reverse of the settings functions
  // used around it.
  setBoolSetting(value, key);
}

void Quorin::actions::saveDate(std::string_view key, foundation::Date value) const {
  settings::saveDate(key, value);
}

std::optional<std::int64_t> Quorin::actions::getIntWith(std::string_view key) const {
  return settings::getIntWith(key);
}

std::optional<std::string> Quorin::actions::getStringWith(std::string_view key) const {
  return settings::getStringWith(key);
}

std::optional<foundation::Date> Quorin::actions::getDateWith(std::string_view key) const {
  return settings::getDateWith(key);
}

// With a nullSave, a missing key is stored with that value and the value is returned, so this read
// can write. Without one, a missing key stays missing.
std::optional<bool> Quorin::actions::getBoolWith(std::string_view key, std::optional<bool> nullSave) const {
  return boolSetting(key, nullSave);
}

// The components are worked out before the first write, so a colour that has none leaves the
// stored colour untouched. Alpha is not stored.
void Quorin::actions::setAppBase(const Color& color) const {
  const auto components = rgbFor(color);
  if (!components) {
    foundation::log("failed to save app base color");
    return;
  }
  saveInt(kAppColorRedKey, components->red);
  saveInt(kAppColorGreenKey, components->green);
  saveInt(kAppColorBlueKey, components->blue);
}

std::optional<Color> Quorin::actions::getAppBaseColor() const {
  // Declared ahead of the condition so that its assignments can run one by one and stop early.
  std::optional<std::int64_t> red;
  std::optional<std::int64_t> green;
  std::optional<std::int64_t> blue;
  // Each read logs its own missing key, so the reading stops at the first one missing.
  if ((red = getIntWith(kAppColorRedKey)) && (green = getIntWith(kAppColorGreenKey)) &&
      (blue = getIntWith(kAppColorBlueKey))) {
    // The casts come before the division because whole-number division would turn every component
    // below 255 into 0. A stored 175 gives about 0.686. Alpha is set to 1.0, so a translucent
    // colour comes back opaque.
    return Color(static_cast<double>(*red) / 255, static_cast<double>(*green) / 255,
                 static_cast<double>(*blue) / 255, 1.0);
  }
  foundation::log("no base color");
  return std::nullopt;
}

} // namespace quorin
