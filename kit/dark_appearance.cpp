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

// A stored value that is not a truth value counts as absent.
std::optional<bool> storedBool(std::string_view key) {
  const auto value = platform::foundation::UserDefaults::standard().object(key);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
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
