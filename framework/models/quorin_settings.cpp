// Settings in the standard user defaults, and the app base colour kept there.

#include "framework/models/quorin.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <limits>
#include <string>

namespace quorin {

namespace foundation = platform::foundation;
using platform::graphics::Color;

namespace {

// The base colour is stored as three separate whole numbers, scaled so that 255 reads back as 1.0.
// Renaming a key makes colours saved under the old name unreadable.
constexpr std::string_view kAppColorRedKey = "defaultAppColorRed";
constexpr std::string_view kAppColorGreenKey = "defaultAppColorGreen";
constexpr std::string_view kAppColorBlueKey = "defaultAppColorBlue";

// Dates are kept as an object {"$date": microseconds since 1970} so that no number or text reads
// as one.
constexpr std::string_view kDateTag = "$date";

foundation::UserDefaults& defaults() {
  return foundation::UserDefaults::standard();
}

// Synchronizes after every single write, so a caller that saves several values pays for it each
// time.
void store(std::string_view key, nlohmann::json value) {
  defaults().set(key, std::move(value));
  defaults().synchronize();
}

void remove(std::string_view key) {
  defaults().removeObject(key);
  defaults().synchronize();
}

void logMissing(std::string_view kind, std::string_view key) {
  foundation::log(std::string(kind) + " key doesn't exist : " + std::string(key));
}

// Gives none both for a missing key and for a value of another kind: text, a boolean or a number
// with a fraction, even 3.0.
std::optional<std::int64_t> storedInt(std::string_view key) {
  const auto stored = defaults().object(key);
  if (!stored || !stored->is_number_integer()) return std::nullopt;
  // `is_number_integer()` also holds for unsigned values, and `get` would convert one above the
  // signed range without an error. 9223372036854775808 therefore gives none instead of a negative
  // number.
  if (stored->is_number_unsigned() && stored->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return stored->get<std::int64_t>();
}

// A bare number or text is refused because it isn't an object, so an entry written by `saveInt`
// can't be read as a date.
std::optional<Quorin::Date> storedDate(std::string_view key) {
  const auto stored = defaults().object(key);
  if (!stored || !stored->is_object()) return std::nullopt;
  const auto microseconds = stored->find(kDateTag);
  // The check against `end()` must come first, since the iterator can't be dereferenced when the
  // tag is missing.
  if (microseconds == stored->end() || !microseconds->is_number_integer() ||
      microseconds->is_number_unsigned())
    return std::nullopt;
  return Quorin::Date(std::chrono::microseconds(microseconds->get<std::int64_t>()));
}

} // namespace

// Saving an absent value deletes the key, so a later `getIntWith` logs it as missing and gives
// none.
void Quorin::actions::saveInt(std::string_view key, std::optional<std::int64_t> value) const {
  if (!value) return remove(key);
  store(key, *value);
}

void Quorin::actions::saveString(std::string_view key, const std::optional<std::string>& value) const {
  if (!value) return remove(key);
  store(key, *value);
}

void Quorin::actions::saveBool(std::string_view key, bool value) const {
  store(key, value);
}

void Quorin::actions::saveDate(std::string_view key, Date value) const {
  // `count()` is in the ticks of `Date`, while `storedDate` reads the number as microseconds. The
  // two agree as long as `Date` ticks in microseconds; another resolution would need a conversion
  // here.
  store(key, nlohmann::json{{kDateTag, value.time_since_epoch().count()}});
}

// The log line is the same whether the key is missing or holds something other than a usable whole
// number.
std::optional<std::int64_t> Quorin::actions::getIntWith(std::string_view key) const {
  auto value = storedInt(key);
  if (!value) logMissing("Int", key);
  return value;
}

std::optional<std::string> Quorin::actions::getStringWith(std::string_view key) const {
  const auto stored = defaults().object(key);
  // The type is tested before `get`, which throws when the value isn't text.
  if (stored && stored->is_string()) return stored->get<std::string>();
  logMissing("String", key);
  return std::nullopt;
}

std::optional<Quorin::Date> Quorin::actions::getDateWith(std::string_view key) const {
  auto value = storedDate(key);
  if (!value) logMissing("Date", key);
  return value;
}

std::optional<bool> Quorin::actions::getBoolWith(std::string_view key, std::optional<bool> nullSave) const {
  return boolSetting(key, nullSave);
}

void Quorin::actions::setAppBase(const Color& color) const {
  // The components are worked out before anything is written, so a colour that has none leaves the
  // earlier saved colour in place.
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
  std::optional<std::int64_t> red;
  std::optional<std::int64_t> green;
  std::optional<std::int64_t> blue;
  // Each read logs its own missing key, so the reading stops at the first one missing.
  if ((red = getIntWith(kAppColorRedKey)) && (green = getIntWith(kAppColorGreenKey)) &&
      (blue = getIntWith(kAppColorBlueKey))) {
    // The casts keep the division from being done in whole numbers: a stored 51 gives 0.2, not 0.
    // Opacity isn't among the stored values, so the colour comes back fully opaque.
    return Color(static_cast<double>(*red) / 255, static_cast<double>(*green) / 255,
                 static_cast<double>(*blue) / 255, 1.0);
  }
  // Follows the line that `getIntWith` has already logged for the component it couldn't read.
  foundation::log("no base color");
  return std::nullopt;
}

} // namespace quorin
