#pragma once

// The program's own settings: the key vocabulary, typed readers with their defaults, the launch and
// first-open counters, and readers and writers for any key. Every write is synchronised at once; a
// missing or mistyped value never stops the program but reads as the stated default.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class SettingsKey : public quorin::CaseTable<SettingsKey> {
public:
  enum Case : std::uint8_t {
#define SETTINGS_KEY_CASE(name, defaultOn) name,
#include "app/universal/settings/settings_key.def"
#undef SETTINGS_KEY_CASE
  };

  constexpr SettingsKey(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }
  /// The key's position, which also numbers the one-time data updates.
  constexpr std::int64_t code() const {
    return value_;
  }
  /// The key text in the user defaults.
  std::string_view key() const;
  /// Whether a missing value reads as on (and is then stored on).
  bool isDefaultOn() const;

  friend constexpr bool operator==(SettingsKey, SettingsKey) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// The stored value; when missing or not a truth value logs "Error: key " and the key, then stores
/// and gives true for the keys that default on, and gives false for the others.
bool getBoolSetting(SettingsKey key);
/// The stored value; when missing or not a truth value logs "key doesn't exist" and gives none.
std::optional<bool> getOptionalBoolSetting(SettingsKey key);
/// The stored number; when missing logs "Error: key " and the key and gives none.
std::optional<double> getDoubleSetting(SettingsKey key);
/// Whether the user turned on the developer menus. A local preference that only shows tools; it
/// guards nothing that protects data. A missing value stores false.
bool isAdmin();
/// True exactly once per installation: on the first call, or while "isFirstOpen" still holds true.
bool checkFirstOpen();
/// The number of launches; a missing value stores 0.
std::int64_t appOpenCount();
/// Counts one more launch (saturating at the largest number). The count reaches the file at the next
/// synchronisation, which the launch asks for once its first frame is drawn.
void incrementAppOpenCount();

/// The stored text; when missing and `nullSave` is given, stores and gives it.
std::optional<std::string> getStringSetting(std::string_view key, const std::optional<std::string>& nullSave);
/// Stores the text; none removes the key.
void saveStringSetting(const std::optional<std::string>& value, std::string_view key);
/// The stored truth value; when missing and `nullSave` is given, stores and gives it.
std::optional<bool> getBoolSetting(std::string_view key, std::optional<bool> nullSave);
/// Stores the truth value; none removes the key.
void saveBoolSetting(std::optional<bool> value, std::string_view key);
/// Stores a number under the key.
void saveSetting(SettingsKey key, double value);
void saveSetting(SettingsKey key, std::int64_t value);
void saveSetting(SettingsKey key, bool value);

} // namespace velmora
