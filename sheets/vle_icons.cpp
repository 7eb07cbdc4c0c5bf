/*
 * Maps icon cases to their names and images. The name table and the enum are both generated from
 * the same list, so a case's numeric value is also its index in the table; lookups in either
 * direction rely on that. Images are found by raw name in the library's image folder.
 */
#include "sheets/vle_icons.h"

#include <array>
#include <cstddef>
#include <filesystem>

#include "platform/foundation/file_paths.h"
#include "platform/foundation/text.h"

namespace vle {

namespace {

// Each entry of the list expands to its name as a string, in the same order as the enum's cases.
constexpr auto kIconRawValues = std::to_array<std::string_view>({
#define VLE_ICON(name) #name,
#include "sheets/vle_icons.def"
#undef VLE_ICON
});

std::filesystem::path imageFolder() {
  return platform::foundation::resourceDirectory() / "sheets" / "images";
}

} // namespace

std::string_view VLEIcons::rawValue() const {
  return kIconRawValues[static_cast<std::size_t>(value_)];
}

std::optional<VLEIcons> VLEIcons::fromRawValue(std::string_view rawValue) {
  for (std::size_t index = 0; index < kIconRawValues.size(); ++index) {
    if (kIconRawValues[index] == rawValue) return VLEIcons(static_cast<Case>(index));
  }
  return std::nullopt;
}

const std::vector<VLEIcons>& VLEIcons::allCases() {
  // Built once on the first call and shared afterwards, so the returned reference stays valid.
  static const std::vector<VLEIcons> cases = [] {
    std::vector<VLEIcons> all;
    for (std::size_t index = 0; index < kIconRawValues.size(); ++index)
      all.emplace_back(static_cast<Case>(index));
    return all;
  }();
  return cases;
}

std::string VLEIcons::proper() const {
  return platform::foundation::capitalized(rawValue());
}

std::optional<platform::graphics::Image> VLEIcons::named(std::string_view name) {
  return platform::graphics::Image::named(name, imageFolder());
}

// Turns a missing image into an empty one, so callers need no check.
platform::graphics::Image VLEIcons::icon() const {
  return platform::graphics::Image::named(rawValue(), imageFolder()).value_or(platform::graphics::Image());
}

platform::graphics::Image VLEIcons::templateImage() const {
  return icon().withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate);
}

std::optional<VLEIcons> VLEIcons::actions::getIconFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  // Lowered once before the scan, as it is the same for each case.
  const std::string wanted = platform::foundation::lowercased(*string);
  for (VLEIcons icon : allCases()) {
    if (platform::foundation::lowercased(icon.rawValue()) == wanted) return icon;
  }
  return std::nullopt;
}

} // namespace vle
