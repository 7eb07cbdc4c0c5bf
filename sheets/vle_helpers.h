#pragma once

// The library's small helpers beside VLEActions: a stored-flag reader and writer over the standard
// user defaults, a blank-text test and a joining helper.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vle {

/// The truth value stored under `key`. Anything else counts as missing: then `nullSave`, when
/// given, is stored under the key and returned; without it nothing is stored and none returned.
std::optional<bool> getStoredBool(std::optional<bool> nullSave, std::string_view key);

/// Stores the truth value under `key` (none removes the key), then synchronises the defaults.
void saveStoredBool(std::optional<bool> value, std::string_view key);

/// True when the text is empty once spaces and tabs are trimmed from both ends.
bool isBlank(std::string_view text);

/// The texts in order, with `separator` put before each next text only while the text built so
/// far is not empty: leading empty texts add no separator, later ones do.
std::string join(std::string_view separator, const std::vector<std::string>& strings);

} // namespace vle
