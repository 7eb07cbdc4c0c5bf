#pragma once

// The program's settings in the standard user defaults, read and written the same way by every
// part of the library. Every write is synchronised at once; a read of a value of another type
// counts as absent.

#include "platform/foundation/date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

/// The stored truth value; a missing key stores and gives `defaultValue` when one is given.
std::optional<bool> boolSetting(std::string_view key, std::optional<bool> defaultValue);
/// Stores the truth value (none removes the key) and writes the settings to disk at once.
void setBoolSetting(std::optional<bool> value, std::string_view key);

namespace settings {

/// Stores the number; none removes the key.
void saveInt(std::string_view key, std::optional<std::int64_t> value);
/// Stores the text; none removes the key.
void saveString(std::string_view key, const std::optional<std::string>& value);
void saveDate(std::string_view key, platform::foundation::Date value);
/// The stored whole number; when absent logs "Int key doesn't exist : " and the key.
std::optional<std::int64_t> getIntWith(std::string_view key);
/// The stored text; when absent logs "String key doesn't exist : " and the key.
std::optional<std::string> getStringWith(std::string_view key);
/// The stored date; when absent logs "Date key doesn't exist : " and the key.
std::optional<platform::foundation::Date> getDateWith(std::string_view key);
/// The stored number or text, none when absent, without a console line: for keys whose absence
/// is an ordinary state (a field left empty removes its key).
std::optional<std::int64_t> findInt(std::string_view key);
std::optional<std::string> findString(std::string_view key);

} // namespace settings

} // namespace quorin
