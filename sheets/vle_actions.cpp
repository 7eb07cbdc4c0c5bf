/*
 * Answers questions about appearance, fonts, colours, settings and dates for the sheets without
 * keeping state: stored settings are read afresh at each call, so a saved value counts from the
 * next call on. getIntWith and getStringWith are the typed readers beneath the base colour and the
 * font faces, and interpolate gets its channels through rgbFor. Bad or absent input ends in an
 * empty optional or in a fallback, such as a System face or the current time.
 */
#include "sheets/vle_actions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <QDateTime>

#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/foundation/user_defaults.h"
#include "platform/graphics/font.h"
#include "platform/ui/device.h"
#include "sheets/kit/dark_appearance.h"

namespace vle {

namespace foundation = platform::foundation;
using platform::foundation::Date;
using platform::foundation::UserDefaults;
using platform::graphics::Color;

namespace {

constexpr std::string_view kActionsFontFamilyKey = "defaultFontFamily";
constexpr std::string_view kBundleNameKey = "CFBundleName";
// The size at which a face is asked for to learn whether it is installed.
constexpr double kProbeFontSize = 10;
// Calendar components left unset take the calendar's first.
constexpr std::int64_t kFirstYear = 1;
constexpr std::int64_t kFirstMonth = 1;
constexpr std::int64_t kFirstDay = 1;

// Joins family and face with a hyphen and then asks for a font of that name, because a stored
// family says nothing about which of its faces are installed.
std::string faceName(std::string_view face) {
  const std::string fallback = "System-" + std::string(face);
  const auto family = VLEActions().getStringWith(kActionsFontFamilyKey);
  if (!family) {
    foundation::log("no base font");
    return fallback;
  }
  std::string candidate = *family + "-" + std::string(face);
  if (!platform::graphics::Font::named(candidate, kProbeFontSize)) return fallback;
  return candidate;
}

// A component × 255 truncated toward zero; none when it is not a finite number that fits.
std::optional<std::int64_t> component255(double component) {
  // Truncation drops the fraction: 0.5 × 255 = 127.5 gives 127. Nothing is clamped to 0…255, so a
  // component of 2 gives 510.
  const double scaled = std::trunc(component * 255);
  constexpr double kLimit = 9.2e18;
  // Converting a double outside the range of int64 is undefined, so this check has to precede the
  // cast. The limit lies just under 2^63, about 9.22e18. NaN needs isfinite, since its comparison
  // with the limit would be false.
  if (!std::isfinite(scaled) || std::abs(scaled) > kLimit) return std::nullopt;
  return static_cast<std::int64_t>(scaled);
}

std::optional<int> asInt(std::int64_t value) {
  // QDate and QTime take int. Narrowing without this check could turn an absurd value into a valid
  // one: 4294967297 would become 1.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<QDateTime> validLocalDateTime(std::int64_t year, std::int64_t month, std::int64_t day,
                                            std::int64_t hour, std::int64_t minute) {
  const auto y = asInt(year), mo = asInt(month), d = asInt(day), h = asInt(hour), mi = asInt(minute);
  if (!y || !mo || !d || !h || !mi) return std::nullopt;
  const QDate calendarDate(*y, *mo, *d);
  const QTime time(*h, *mi);
  // QDate refuses a day the month lacks, such as 30 February, and QTime an hour outside 0–23 or a
  // minute outside 0–59. Neither carries the excess into the next unit.
  if (!calendarDate.isValid() || !time.isValid()) return std::nullopt;
  QDateTime dateTime(calendarDate, time, Qt::LocalTime);
  // Date and time can each be valid while their combination in the local zone is not, so the pair
  // is checked again.
  if (!dateTime.isValid()) return std::nullopt;
  return dateTime;
}

Date now() {
  return std::chrono::time_point_cast<Date::duration>(std::chrono::system_clock::now());
}

} // namespace

// The kit built into this library holds the one light-or-dark rule that every library follows.
bool VLEActions::isDarkMode() const {
  return usesDarkAppearance();
}

bool VLEActions::isIPad() const {
  return platform::ui::Device::current().model() == "iPad";
}

std::string VLEActions::getAppName() const {
  return platform::ui::AppInfo::value(kBundleNameKey).value_or("");
}

std::optional<Color> VLEActions::getAppBaseColor() const {
  // The stored numbers are on the 0–255 scale: 175, 104 and 192 become about 0.686, 0.408 and
  // 0.753. A stored 0 counts as present, because the check below tests the optionals and not their
  // values.
  const auto red = getIntWith("defaultAppColorRed");
  const auto green = getIntWith("defaultAppColorGreen");
  const auto blue = getIntWith("defaultAppColorBlue");
  if (!red || !green || !blue) {
    foundation::log("no base color");
    return std::nullopt;
  }
  return Color(static_cast<double>(*red) / 255, static_cast<double>(*green) / 255,
               static_cast<double>(*blue) / 255);
}

std::optional<std::int64_t> VLEActions::getIntWith(std::string_view key) const {
  const auto value = UserDefaults::standard().object(key);
  // Nothing is parsed or converted: the text "192" gives none, just like a missing key.
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<std::int64_t>();
}

std::optional<std::string> VLEActions::getStringWith(std::string_view key) const {
  const auto value = UserDefaults::standard().object(key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::string VLEActions::getRegularFontFamilyName() const {
  return faceName("Regular");
}

std::string VLEActions::getMediumFontFamilyName() const {
  return faceName("Medium");
}

std::string VLEActions::getBoldFontFamilyName() const {
  return faceName("Bold");
}

std::string VLEActions::getLightFontFamilyName() const {
  return faceName("Light");
}

void VLEActions::setFontFamily(std::string_view font) const {
  // Whether the family is installed is not checked here; an unknown name shows up later as the
  // fallback in faceName.
  saveString(kActionsFontFamilyKey, font);
}

void VLEActions::saveString(std::string_view key, std::string_view value) const {
  auto& defaults = UserDefaults::standard();
  defaults.set(key, std::string(value));
  defaults.synchronize();
}

void VLEActions::saveInt(std::string_view key, std::int64_t value) const {
  auto& defaults = UserDefaults::standard();
  defaults.set(key, value);
  defaults.synchronize();
}

std::optional<VLEActions::ColorComponents> VLEActions::rgbFor(const Color& color) const {
  const auto red = component255(color.red());
  const auto green = component255(color.green());
  const auto blue = component255(color.blue());
  const auto alpha = component255(color.alpha());
  // One unusable component rejects the whole colour. Alpha counts too, so a NaN alpha makes
  // interpolate give none although the blend does not use alpha.
  if (!red || !green || !blue || !alpha) {
    foundation::log("Could not extract RGBA components: " +
                    color.toQColor().name(QColor::HexArgb).toStdString());
    return std::nullopt;
  }
  return ColorComponents{*red, *green, *blue, *alpha, {*red, *green, *blue}};
}

std::optional<Color> VLEActions::interpolate(const Color& color1, const Color& color2, double percent) const {
  const auto first = rgbFor(color1);
  const auto second = rgbFor(color2);
  if (!first || !second) return std::nullopt;
  // std::clamp would pass NaN through, since comparisons with NaN are false, so NaN is caught
  // first and counts as 0, which selects the first colour.
  const double p = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 1.0);
  // The mix itself is not truncated: halfway from 255 to 0 is 127.5 / 255 = 0.5. The inputs are,
  // so even at percent 0 a channel of 0.5 comes back as 127 / 255, about 0.498.
  const auto mix = [p](std::int64_t from, std::int64_t to) {
    return ((1 - p) * static_cast<double>(from) + p * static_cast<double>(to)) / 255;
  };
  return Color(mix(first->red, second->red), mix(first->green, second->green),
               mix(first->blue, second->blue));
}

std::optional<std::int64_t> VLEActions::getIndexFor(std::string_view value,
                                                    const std::vector<std::string>& inArray) const {
  const std::string wanted = foundation::lowercased(value);
  for (std::size_t position = 0; position < inArray.size(); ++position) {
    if (foundation::lowercased(inArray[position]) == wanted) return static_cast<std::int64_t>(position);
  }
  return std::nullopt;
}

Date VLEActions::createDateFrom(std::optional<std::int64_t> y, std::optional<std::int64_t> mo,
                                std::optional<std::int64_t> d, std::optional<std::int64_t> h,
                                std::optional<std::int64_t> mi) const {
  const auto dateTime = validLocalDateTime(y.value_or(kFirstYear), mo.value_or(kFirstMonth),
                                           d.value_or(kFirstDay), h.value_or(0), mi.value_or(0));
  // The result carries no sign of the refusal: 30 February 2023 gives the present moment. A caller
  // that must tell the two apart has to check the components first.
  if (!dateTime) return now();
  return Date(
      std::chrono::duration_cast<Date::duration>(std::chrono::milliseconds(dateTime->toMSecsSinceEpoch())));
}

std::vector<std::int64_t> VLEActions::getMDYArrayFrom(Date date) const {
  // floor rounds toward the past, also before 1970, where truncation would round toward zero: half
  // a millisecond before the epoch becomes -1 and not 0, so an instant just before midnight stays
  // on its own day.
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch());
  const QDate calendarDate = QDateTime::fromMSecsSinceEpoch(milliseconds.count(), Qt::LocalTime).date();
  return {calendarDate.month(), calendarDate.day(), calendarDate.year()};
}

} // namespace vle
