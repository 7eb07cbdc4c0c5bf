#include "framework/support/settings.h"

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <chrono>
#include <limits>

namespace quorin {

namespace foundation = platform::foundation;

namespace {

// Dates are kept as an object {"$date": microseconds since 1970} so that no number or text reads
// as one.
constexpr std::string_view kDateTag = "$date";

foundation::UserDefaults& defaults() {
  return foundation::UserDefaults::standard();
}

// A setting that holds its value already, as the file writes it, is not written again: a screen
// that sets its settings as it opens takes no other setting to the disk before its time (the launch
// writes its own after its first frame).
void store(std::string_view key, nlohmann::json value) {
  if (const auto stored = defaults().object(key); stored && stored->dump() == value.dump()) return;
  defaults().set(key, std::move(value));
  defaults().synchronize();
}

void remove(std::string_view key) {
  if (!defaults().object(key)) return;
  defaults().removeObject(key);
  defaults().synchronize();
}

void logMissing(std::string_view kind, std::string_view key) {
  foundation::log(std::string(kind) + " key doesn't exist : " + std::string(key));
}

std::optional<std::int64_t> storedInt(std::string_view key) {
  const auto stored = defaults().object(key);
  if (!stored || !stored->is_number_integer()) return std::nullopt;
  if (stored->is_number_unsigned() && stored->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return stored->get<std::int64_t>();
}

std::optional<foundation::Date> storedDate(std::string_view key) {
  const auto stored = defaults().object(key);
  if (!stored || !stored->is_object()) return std::nullopt;
  const auto microseconds = stored->find(kDateTag);
  if (microseconds == stored->end() || !microseconds->is_number_integer() ||
      microseconds->is_number_unsigned())
    return std::nullopt;
  return foundation::Date(std::chrono::microseconds(microseconds->get<std::int64_t>()));
}

} // namespace

std::optional<bool> boolSetting(std::string_view key, std::optional<bool> defaultValue) {
  if (const auto stored = defaults().object(key)) {
    if (stored->is_boolean()) return stored->get<bool>();
    // Stored numbers convert to truth values the way the settings store reads them.
    if (stored->is_number()) return defaults().boolForKey(key);
  }
  if (!defaultValue) return std::nullopt;
  setBoolSetting(defaultValue, key);
  return defaultValue;
}

void setBoolSetting(std::optional<bool> value, std::string_view key) {
  if (!value) return remove(key);
  store(key, *value);
}

namespace settings {

void saveInt(std::string_view key, std::optional<std::int64_t> value) {
  if (!value) return remove(key);
  store(key, *value);
}

void saveString(std::string_view key, const std::optional<std::string>& value) {
  if (!value) return remove(key);
  store(key, *value);
}

void saveDate(std::string_view key, foundation::Date value) {
  store(key, nlohmann::json{{kDateTag, value.time_since_epoch().count()}});
}

std::optional<std::int64_t> getIntWith(std::string_view key) {
  auto value = storedInt(key);
  if (!value) logMissing("Int", key);
  return value;
}

std::optional<std::string> getStringWith(std::string_view key) {
  auto value = findString(key);
  if (!value) logMissing("String", key);
  return value;
}

std::optional<std::int64_t> findInt(std::string_view key) {
  return storedInt(key);
}

std::optional<std::string> findString(std::string_view key) {
  const auto stored = defaults().object(key);
  if (stored && stored->is_string()) return stored->get<std::string>();
  return std::nullopt;
}

std::optional<foundation::Date> getDateWith(std::string_view key) {
  auto value = storedDate(key);
  if (!value) logMissing("Date", key);
  return value;
}

} // namespace settings

} // namespace quorin
