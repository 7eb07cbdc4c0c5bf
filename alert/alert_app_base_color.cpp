/*
 * Reads the three channels one by one through the same integer reader and builds a colour only
 * when all of them came back, so a partly stored colour never reaches a caller.
 */
#include "alert/alert_app_base_color.h"

#include <cstdint>
#include <string_view>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

namespace quorin_alert {

namespace {

std::optional<std::int64_t> storedInteger(std::string_view key) {
  const auto value = platform::foundation::UserDefaults::standard().object(key);
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<std::int64_t>();
}

} // namespace

std::optional<platform::graphics::Color> alertAppBaseColor() {
  const auto red = storedInteger("defaultAppColorRed");
  const auto green = storedInteger("defaultAppColorGreen");
  const auto blue = storedInteger("defaultAppColorBlue");
  if (!red || !green || !blue) {
    platform::foundation::log("no base color");
    return std::nullopt;
  }
  // The cast comes before the division, so 128 gives about 0.502; dividing as integers would turn
  // each value from 0 to 254 into 0.
  return platform::graphics::Color(static_cast<double>(*red) / 255, static_cast<double>(*green) / 255,
                                   static_cast<double>(*blue) / 255);
}

} // namespace quorin_alert
