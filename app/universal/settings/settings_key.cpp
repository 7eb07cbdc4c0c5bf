/*
 * Reads and writes typed settings in the standard user defaults. The key rows are expanded from
 * the same .def list as the enum, so a key's enum value is also its row index. Readers check the
 * JSON type before converting, which makes a mistyped value count as missing; what follows differs
 * by reader, from logging to storing a default. settingsKeyStore and remove synchronise after each
 * write, while the launch counter's increment leaves that to a later call.
 */
#include "app/universal/settings/settings_key.h"

#include "framework/support/settings.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <array>
#include <limits>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::foundation::UserDefaults;

struct SettingsKeyRow {
  std::string_view rawValue;
  bool defaultOn;
};

// Row order must match SettingsKey::Case, because key() and isDefaultOn() index this array by enum
// value without a check. A key added at the end of the .def leaves the other positions alone; one
// inserted in the middle shifts every later code().
constexpr auto kSettingsKeyRows = std::to_array<SettingsKeyRow>({
#define SETTINGS_KEY_CASE(name, defaultOn) {#name, defaultOn},
#include "app/universal/settings/settings_key.def"
#undef SETTINGS_KEY_CASE
});

std::optional<bool> storedBool(std::string_view key) {
  const auto value = UserDefaults::standard().object(key);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<std::int64_t> storedInteger(std::string_view key) {
  const auto value = UserDefaults::standard().object(key);
  // A fraction such as 2.5 is a number but not an integer, so it reads as missing instead of being
  // cut to 2.
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<std::int64_t>();
}

void settingsKeyStore(std::string_view key, nlohmann::json value) {
  UserDefaults& defaults = UserDefaults::standard();
  defaults.set(key, std::move(value));
  defaults.synchronize();
}

void remove(std::string_view key) {
  UserDefaults& defaults = UserDefaults::standard();
  defaults.removeObject(key);
  defaults.synchronize();
}

} // namespace

std::string_view SettingsKey::key() const {
  return kSettingsKeyRows[value_].rawValue;
}

bool SettingsKey::isDefaultOn() const {
  return kSettingsKeyRows[value_].defaultOn;
}

const SettingsKey::Index& SettingsKey::caseIndex() {
  static const Index index(kSettingsKeyRows);
  return index;
}

bool getBoolSetting(SettingsKey key) {
  if (const auto value = storedBool(key.key())) return *value;
  log("Error: key " + std::string(key.key()));
  if (!key.isDefaultOn()) return false;
  // Once the default is stored, the next read finds a value and no longer logs. A key that
  // defaults off stays absent and logs again on each read.
  settingsKeyStore(key.key(), true);
  return true;
}

std::optional<bool> getOptionalBoolSetting(SettingsKey key) {
  const auto value = storedBool(key.key());
  if (!value) log("key doesn't exist");
  return value;
}

std::optional<double> getDoubleSetting(SettingsKey key) {
  const auto value = UserDefaults::standard().object(key.key());
  // Integers pass this check as well as fractions, so a stored 14 reads as 14.0.
  if (!value || !value->is_number()) {
    log("Error: key " + std::string(key.key()));
    return std::nullopt;
  }
  return value->get<double>();
}

bool isAdmin() {
  const SettingsKey key = SettingsKey::isAdmin;
  if (const auto value = storedBool(key.key())) return *value;
  settingsKeyStore(key.key(), false);
  return false;
}

bool checkFirstOpen() {
  const SettingsKey key = SettingsKey::isFirstOpen;
  const auto value = getOptionalBoolSetting(key);
  // An empty optional does not equal false, so only a stored false ends here. A missing, mistyped
  // or true value goes on, is replaced by false and answers true this once.
  if (value == false) return false;
  if (!value) log("is first time opening app");
  settingsKeyStore(key.key(), false);
  return true;
}

std::int64_t appOpenCount() {
  const SettingsKey key = SettingsKey::appOpenCount;
  if (const auto value = storedInteger(key.key())) return *value;
  settingsKeyStore(key.key(), 0);
  return 0;
}

void incrementAppOpenCount() {
  const std::int64_t count = appOpenCount();
  // At the largest number the count stays where it is, since adding one would overflow a signed
  // integer, which is undefined behaviour.
  const std::int64_t next = count == std::numeric_limits<std::int64_t>::max() ? count : count + 1;
  log("count: " + std::to_string(count) + ", newCount: " + std::to_string(next));
  UserDefaults::standard().set(SettingsKey(SettingsKey::appOpenCount).key(), next);
}

std::optional<std::string> getStringSetting(std::string_view key,
                                            const std::optional<std::string>& nullSave) {
  const auto value = UserDefaults::standard().object(key);
  if (value && value->is_string()) return value->get<std::string>();
  // A value of another type gets here too, so it is overwritten when `nullSave` is given and left
  // in place when it is not.
  if (nullSave) settingsKeyStore(key, *nullSave);
  return nullSave;
}

void saveStringSetting(const std::optional<std::string>& value, std::string_view key) {
  if (value)
    settingsKeyStore(key, *value);
  else
    remove(key);
}

std::optional<bool> getBoolSetting(std::string_view key, std::optional<bool> nullSave) {
  return quorin::boolSetting(key, nullSave);
}

void saveBoolSetting(std::optional<bool> value, std::string_view key) {
  quorin::setBoolSetting(value, key);
}

// Pass this overload set an exact type: a plain int converts equally well to double, std::int64_t
// and bool, so such a call is ambiguous and does not compile.
void saveSetting(SettingsKey key, double value) {
  settingsKeyStore(key.key(), value);
}

void saveSetting(SettingsKey key, std::int64_t value) {
  settingsKeyStore(key.key(), value);
}

void saveSetting(SettingsKey key, bool value) {
  settingsKeyStore(key.key(), value);
}

} // namespace velmora
