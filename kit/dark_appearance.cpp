#include "kit/dark_appearance.h"

#include <optional>
#include <string_view>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

constexpr std::string_view kProductBundleName = "Velmora";
constexpr std::string_view kPhoneDisplaySettingsKey = "isUsingPhoneDisplaySettings";
constexpr std::string_view kLocalDarkModeKey = "isUsingLocalDarkModeSettings";

// A stored number reads as a truth value the way the settings store reads it; any other value
// that is not a truth value counts as absent.
std::optional<bool> storedBool(std::string_view key) {
  const auto& defaults = platform::foundation::UserDefaults::standard();
  const auto value = defaults.object(key);
  if (!value) return std::nullopt;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_number()) return defaults.boolForKey(key);
  return std::nullopt;
}

} // namespace

bool usesDarkAppearance() {
  if (platform::ui::AppInfo::value("CFBundleName").value_or("") == kProductBundleName &&
      storedBool(kPhoneDisplaySettingsKey) == false) {
    return storedBool(kLocalDarkModeKey).value_or(true);
  }
  return platform::ui::Appearance::current().isDark();
}

} // namespace VELMORA_KIT_NAMESPACE
