/*
 * Holds the fixed table of folder rows and works out from it which row a kind belongs to, how many
 * objects a row holds and which objects an opened folder lists. A row number is a position in the
 * table, and the counts and colours follow the same numbering. Armor, items and magic items have
 * no row of their own: they are found and counted under weapons.
 */
#include "app/universal/object/compendium_folders.h"

#include "app/universal/object/uvl_object.h"

#include <array>
#include <ranges>

namespace velmora {

namespace {

using platform::graphics::Color;

// Counts are indexed without a range check, so this must exceed the highest number folderRowOf can
// return, which is 20 with 20 folders.
constexpr std::size_t kCountEntries = 22;

// The order is the list order and defines the row numbers, so moving an entry shifts the counts
// and colours with it.
constexpr std::array<CompendiumFolder, 20> kFolders{{
    {"Class", UVLType::classObject, Color::fromRgb255(195, 62, 55)},
    {"Subclass", UVLType::subclass, Color::fromRgb255(195, 62, 55)},
    {"Race", UVLType::race, Color::fromRgb255(51, 119, 204)},
    {"Subrace", UVLType::subrace, Color::fromRgb255(51, 119, 204)},
    {"Background", UVLType::background, Color::fromRgb255(112, 45, 158)},
    {"Equipment", UVLType::weapon, Color::fromRgb255(118, 156, 71)},
    {"Spell", UVLType::spell, Color::fromRgb255(241, 194, 78)},
    {"Eldritch Invocation", UVLType::eldritchInvocation, Color::fromRgb255(112, 45, 158)},
    {"Feature/Feat", UVLType::feature, Color::fromRgb255(51, 119, 204)},
    {"Selection Group", UVLType::selectionGroup, Color::fromRgb255(51, 119, 204)},
    {"Language", UVLType::language, Color::fromRgb255(244, 163, 58)},
    {"Monsters", UVLType::monster, Color::fromRgb255(241, 194, 78)},
    {"Deities", UVLType::deity, Color::fromRgb255(119, 5, 3)},
    {"Information Table", UVLType::informationTable, Color::fromRgb255(205, 53, 40)},
    {"Roll Table", UVLType::rollTable, Color::fromRgb255(81, 148, 39)},
    {"Simple Text", UVLType::simpleText, Color::fromRgb255(249, 207, 94)},
    {"Glossary Dropdown", UVLType::dropdownGlossary, Color::fromRgb255(73, 32, 108)},
    {"Scrollable Image", UVLType::scrollableImage, Color::fromRgb255(73, 32, 108)},
    {"PDF Location", UVLType::pdfLocation, Color::fromRgb255(96, 186, 241)},
    {"Compendium Group", UVLType::compendiumGroup, Color::fromRgb255(244, 163, 58)},
}};

constexpr Color kUnusedFolderColor = Color::fromRgb255(179, 48, 92);

bool isEquipment(UVLType kind) {
  return kind == UVLType::weapon || kind == UVLType::armor || kind == UVLType::item ||
         kind == UVLType::magicItem;
}

// The kind a folder row is found by: the four kinds of equipment go by weapons.
UVLType folderKind(UVLType kind) {
  return isEquipment(kind) ? UVLType(UVLType::weapon) : kind;
}

} // namespace

std::span<const CompendiumFolder> compendiumFolders() {
  return kFolders;
}

std::vector<Color> folderColors() {
  std::vector<Color> colors;
  for (const CompendiumFolder& folder : kFolders)
    colors.push_back(folder.color);
  // Appended last, so positions 0 to 19 still match the folder rows.
  colors.push_back(kUnusedFolderColor);
  return colors;
}

std::size_t folderRowOf(UVLType kind) {
  // Searches by the opening kind, so armor is looked up as weapon and lands on row 5. A kind that
  // matches no entry would give 20, the table's size.
  const auto found = std::ranges::find(kFolders, folderKind(kind).value(), &CompendiumFolder::opens);
  return static_cast<std::size_t>(found - kFolders.begin());
}

std::vector<std::int64_t> countFolderObjects(const UVLObjectList& objects) {
  std::vector<std::int64_t> counts(kCountEntries, 0);
  for (const UVLObjectPtr& object : objects)
    if (object != nullptr) ++counts[folderRowOf(object->type)];
  return counts;
}

UVLObjectList buildFolderObjects(const UVLObjectList& objects, std::optional<UVLType> open) {
  if (!open) return {};
  // The equipment folder opens by weapons and lists all four kinds.
  const auto inFolder = [open](UVLType kind) {
    // Weapon alone widens to the four kinds; opening by armor would list just armor.
    return *open == UVLType::weapon ? isEquipment(kind) : kind == *open;
  };
  UVLObjectList found;
  for (const UVLObjectPtr& object : objects)
    if (object != nullptr && inFolder(object->type)) found.push_back(object);
  return found;
}

} // namespace velmora
