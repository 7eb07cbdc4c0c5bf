/*
 * Holds the names and rules texts of the weapon properties in a table that follows the enum's .def
 * order. The name and description lists both pass through one sorted list of properties, which
 * keeps their entries paired.
 */
#include "framework/data/equipment/dnd_weapon_properties.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

namespace quorin {

namespace {

struct WeaponPropertyRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view description;
};

constexpr auto kWeaponPropertyRows = std::to_array<WeaponPropertyRow>({
#define DND_WEAPON_PROPERTIES_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/equipment/dnd_weapon_properties.def"
});

std::vector<DnDWeaponProperties> propertiesByName() {
  // A copy is taken because all() returns a constant reference to the shared list in declaration
  // order.
  std::vector<DnDWeaponProperties> properties = DnDWeaponProperties::constants::all();
  std::stable_sort(
      properties.begin(), properties.end(),
      [](DnDWeaponProperties lhs, DnDWeaponProperties rhs) { return lhs.proper() < rhs.proper(); });
  return properties;
}

// Text is a pointer to a member function such as proper; std::invoke calls it on each property.
// Sorting properties, not texts, keeps descriptions in name order instead of their own
// alphabetical order.
template <typename Text>
std::vector<std::string> sortedTexts(Text text) {
  std::vector<std::string> texts;
  for (DnDWeaponProperties property : propertiesByName())
    texts.push_back(std::invoke(text, property));
  return texts;
}

} // namespace

const DnDWeaponProperties::Index& DnDWeaponProperties::caseIndex() {
  static const Index index(kWeaponPropertyRows);
  return index;
}

std::string DnDWeaponProperties::proper() const {
  return displayName();
}

std::string DnDWeaponProperties::description() const {
  // The enum value indexes the table directly, which holds because both expand the same .def list.
  return std::string(kWeaponPropertyRows[static_cast<std::size_t>(value_)].description);
}

std::vector<std::string> DnDWeaponProperties::actions::names() const {
  return sortedTexts(&DnDWeaponProperties::proper);
}

std::vector<std::string> DnDWeaponProperties::actions::descriptions() const {
  return sortedTexts(&DnDWeaponProperties::description);
}

const std::vector<DnDWeaponProperties>& DnDWeaponProperties::constants::all() {
  return allCases();
}

} // namespace quorin
