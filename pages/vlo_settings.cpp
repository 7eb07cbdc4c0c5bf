// Settings in the standard user defaults: typed values, the app's font family and the app base
// colour kept there.

#include "pages/vlo.h"

#include <chrono>
#include <limits>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

namespace vlo {

namespace foundation = platform::foundation;
using platform::graphics::Color;
using platform::graphics::Font;

namespace {

// Saved values are found again by these exact strings, so renaming one leaves whatever was stored
// under the old name unread.
constexpr std::string_view kSettingsFontFamilyKey = "defaultFontFamily";
constexpr std::string_view kAppColorRedKey = "defaultAppColorRed";
constexpr std::string_view kAppColorGreenKey = "defaultAppColorGreen";
constexpr std::string_view kAppColorBlueKey = "defaultAppColorBlue";
// Dates are kept as an object {"$date": microseconds since 1970}, as every library of the program
// keeps them, so that no number or text reads as one.
constexpr std::string_view kDateTag = "$date";
// A face counts as installed when the platform finds it at this size.
constexpr double kFaceProbeSize = 10;

foundation::UserDefaults& defaults() {
  return foundation::UserDefaults::standard();
}

// The save methods and setFontFamily write through here, so each write is followed at once by a
// synchronize. A colour takes three such writes.
void store(std::string_view key, nlohmann::json value) {
  defaults().set(key, std::move(value));
  defaults().synchronize();
}

// The face `face` of the stored family, else the system name of that face.
std::string familyFace(std::string_view face) {
  // With "Montserrat" stored, the face "Bold" gives "Montserrat-Bold"; with no family stored it
  // gives "System-Bold" and a log line.
  const std::string systemName = "System-" + std::string(face);
  const auto family = defaults().stringForKey(kSettingsFontFamilyKey);
  if (!family) {
    foundation::log("no base font");
    return systemName;
  }
  std::string name = *family + "-" + std::string(face);
  // The check is made per face and on each call, so a family that lacks one face falls back for
  // that face alone. Unlike a missing family, this is not logged.
  if (!Font::named(name, kFaceProbeSize)) return systemName;
  return name;
}

} // namespace

void VLO::actions::saveInt(std::string_view key, std::int64_t value) const {
  store(key, value);
}

void VLO::actions::saveBool(std::string_view key, bool value) const {
  store(key, value);
}

void VLO::actions::saveString(std::string_view key, const std::string& value) const {
  store(key, value);
}

void VLO::actions::saveDate(std::string_view key, foundation::Date value) const {
  store(key, nlohmann::json{{kDateTag, value.time_since_epoch().count()}});
}

std::optional<std::int64_t> VLO::actions::getIntWith(std::string_view key) const {
  const auto stored = defaults().object(key);
  // The JSON library counts signed and unsigned whole numbers as integers, but not 7.0, which
  // therefore reads as absent.
  if (!stored || !stored->is_number_integer()) return std::nullopt;
  // An unsigned value above 9223372036854775807 does not fit the result type; it reads as absent
  // instead of turning negative.
  if (stored->is_number_unsigned() && stored->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return stored->get<std::int64_t>();
}

std::optional<std::string> VLO::actions::getStringWith(std::string_view key) const {
  const auto stored = defaults().object(key);
  if (!stored || !stored->is_string()) return std::nullopt;
  return stored->get<std::string>();
}

// Undoes saveDate by taking the tagged member as microseconds. A plain number is not an object, so
// a value written by saveInt never turns into a date.
std::optional<foundation::Date> VLO::actions::getDateWith(std::string_view key) const {
  const auto stored = defaults().object(key);
  if (!stored || !stored->is_object()) return std::nullopt;
  const auto microseconds = stored->find(kDateTag);
  if (microseconds == stored->end() || !microseconds->is_number_integer() ||
      microseconds->is_number_unsigned())
    return std::nullopt;
  return foundation::Date(std::chrono::microseconds(microseconds->get<std::int64_t>()));
}

std::optional<bool> VLO::actions::getBoolWith(std::string_view key, std::optional<bool> nullSave) const {
  // A stored boolean is returned as it is, false included, so `nullSave` cannot override a choice
  // already made.
  if (const auto stored = defaults().object(key)) {
    if (stored->is_boolean()) return stored->get<bool>();
    // Stored numbers convert to truth values the way the settings store reads them.
    if (stored->is_number()) return defaults().boolForKey(key);
  }
  // Reached when the key is missing and also when it holds something neither boolean nor number,
  // such as text. Without `nullSave` the store is left untouched.
  if (!nullSave) return std::nullopt;
  foundation::log("null save : " + std::string(key) + " (" + (*nullSave ? "true" : "false") + ")");
  // This getter writes: the default is stored, so later calls find it and ignore whatever
  // `nullSave` they pass.
  saveBool(key, *nullSave);
  return nullSave;
}

void VLO::actions::setFontFamily(std::string_view font) const {
  // Any name is accepted here; whether its faces are installed is checked by familyFace when a
  // name is asked for.
  store(kSettingsFontFamilyKey, std::string(font));
}

std::string VLO::actions::getBoldFontFamilyName() const {
  return familyFace("Bold");
}

std::string VLO::actions::getRegularFontFamilyName() const {
  return familyFace("Regular");
}

std::string VLO::actions::getMediumFontFamilyName() const {
  return familyFace("Medium");
}

std::string VLO::actions::getLightFontFamilyName() const {
  return familyFace("Light");
}

void VLO::actions::setAppBase(const Color& color) const {
  const auto components = rgbFor(color);
  // Returning before the first write keeps a previously saved colour whole.
  if (!components) {
    foundation::log("failed to save app base color");
    return;
  }
  // Alpha is not stored. The three parts are separate entries, which is why getAppBaseColor
  // insists on finding each of them.
  saveInt(kAppColorRedKey, components->red);
  saveInt(kAppColorGreenKey, components->green);
  saveInt(kAppColorBlueKey, components->blue);
}

std::optional<Color> VLO::actions::getAppBaseColor() const {
  const auto red = getIntWith(kAppColorRedKey);
  const auto green = getIntWith(kAppColorGreenKey);
  const auto blue = getIntWith(kAppColorBlueKey);
  if (!red || !green || !blue) {
    foundation::log("no base color");
    return std::nullopt;
  }
  // Brings whole steps back to fractions, so 127 becomes about 0.498, and makes the colour opaque.
  return Color(static_cast<double>(*red) / 255, static_cast<double>(*green) / 255,
               static_cast<double>(*blue) / 255, 1.0);
}

} // namespace vlo
