/*
 * Implements a stored flag with an optional fallback, a blank test and a joining helper; reading a
 * flag can also write, because a missing value is replaced by the fallback.
 */
#include "sheets/vle_helpers.h"

#include "platform/foundation/text.h"
#include "platform/foundation/user_defaults.h"

namespace vle {

using platform::foundation::UserDefaults;

std::optional<bool> getStoredBool(std::optional<bool> nullSave, std::string_view key) {
  const auto stored = UserDefaults::standard().object(key);
  // The type is checked before the value is read, so a stored text such as "yes" counts as
  // missing, and a given fallback overwrites it.
  if (stored && stored->is_boolean()) return stored->get<bool>();
  if (nullSave) saveStoredBool(nullSave, key);
  return nullSave;
}

void saveStoredBool(std::optional<bool> value, std::string_view key) {
  auto& defaults = UserDefaults::standard();
  if (value)
    defaults.set(key, *value);
  else
    defaults.removeObject(key);
  defaults.synchronize();
}

bool isBlank(std::string_view text) {
  return platform::foundation::trimmingWhitespace(text).empty();
}

std::string join(std::string_view separator, const std::vector<std::string>& strings) {
  std::string joined;
  for (const auto& text : strings) {
    // Tests the text built so far and not the position.
    if (!joined.empty()) joined += separator;
    joined += text;
  }
  return joined;
}

} // namespace vle
