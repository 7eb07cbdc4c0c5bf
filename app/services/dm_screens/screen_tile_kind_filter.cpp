/*
 * Turns a screen's stored flags into a list of tile kinds, and filters and orders list entries by
 * kind. One constant table ties each kind to its getter and setter, and its row order is at once
 * the order of the flags, of the filter list and of the sort, so moving a row changes all three.
 * Class tables are swapped for information tables before a kind is looked up or matched. The list
 * from visibleTileKinds() has the form that passesTileKindFilter() takes.
 */
#include "app/services/dm_screens/screen_tile_kind_filter.h"

#include "app/services/dm_screens/uvl_dm_screen_object.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <string>

namespace velmora {

namespace foundation = platform::foundation;

namespace {

// Pointers to member functions let one loop read or write every flag, so a new kind needs a row in
// the table and no new branch.
struct FlagRow {
  DnDDMScreenTileType::Case kind;
  bool (Screen::*flag)() const;
  foundation::Status (Screen::*setFlag)(const bool&);
};

// The filterable kinds in filter order, each with the screen's flag for it.
constexpr std::array<FlagRow, 9> kFlagRows{{
    {DnDDMScreenTileType::appLocationTile, &Screen::appLocation, &Screen::setAppLocation},
    {DnDDMScreenTileType::simpleText, &Screen::simpleText, &Screen::setSimpleText},
    {DnDDMScreenTileType::informationTable, &Screen::informationTable, &Screen::setInformationTable},
    {DnDDMScreenTileType::rollTable, &Screen::rollTable, &Screen::setRollTable},
    {DnDDMScreenTileType::encounterTable, &Screen::encounterTable, &Screen::setEncounterTable},
    {DnDDMScreenTileType::dropdownGlossary, &Screen::dropdownGlossary, &Screen::setDropdownGlossary},
    {DnDDMScreenTileType::scrollableImage, &Screen::scrollableImage, &Screen::setScrollableImage},
    {DnDDMScreenTileType::pdfLocation, &Screen::pdfLocation, &Screen::setPdfLocation},
    {DnDDMScreenTileType::compendiumGroup, &Screen::compendiumGroup, &Screen::setCompendiumGroup},
}};

// Lies above 8, the last listed position. Tiles of unlisted kinds and tiles with no kind share it,
// so they mix at the end and are ordered by name.
constexpr std::int64_t kUnlistedPosition = 100;

// The kind a tile is filtered and ordered as.
DnDDMScreenTileType filterKind(DnDDMScreenTileType kind) {
  return kind.isClassTable() ? DnDDMScreenTileType(DnDDMScreenTileType::informationTable) : kind;
}

// Empty in two cases: the entry has no option, or its option yields no type.
std::optional<DnDDMScreenTileType> tileKindOf(const UVLDMScreenObject& entry) {
  return entry.option ? entry.option->tileType() : std::nullopt;
}

std::int64_t orderPosition(const UVLDMScreenObject& entry) {
  const auto kind = tileKindOf(entry);
  return kind ? filterListPosition(*kind) : kUnlistedPosition;
}

} // namespace

// Filled from kFlagRows on the first call and then kept, so callers may hold on to the reference.
const std::vector<DnDDMScreenTileType>& filterableTileKinds() {
  static const std::vector<DnDDMScreenTileType> kinds = [] {
    std::vector<DnDDMScreenTileType> list;
    for (const FlagRow& row : kFlagRows)
      list.emplace_back(row.kind);
    return list;
  }();
  return kinds;
}

std::int64_t filterListPosition(DnDDMScreenTileType kind) {
  const auto& kinds = filterableTileKinds();
  const auto found = std::find(kinds.begin(), kinds.end(), filterKind(kind));
  return found == kinds.end() ? kUnlistedPosition : found - kinds.begin();
}

std::vector<bool> tileKindFlags(const Screen& screen) {
  std::vector<bool> flags;
  for (const FlagRow& row : kFlagRows)
    flags.push_back((screen.*row.flag)());
  return flags;
}

// Stops at the first setter that fails: flags before it are already changed on the screen object,
// and the save is not reached. More than nine flags return success without a write or a save, so
// success alone does not prove a change. An empty list skips the loop but still saves.
foundation::Status setTileKindFlags(Screen& screen, const std::vector<bool>& flags) {
  if (flags.size() > kFlagRows.size()) return {};
  for (std::size_t position = 0; position < flags.size(); ++position) {
    if (foundation::Status set = (screen.*kFlagRows[position].setFlag)(flags[position]); !set) return set;
  }
  if (!CoreDataStack::saveContext()) return foundation::Error{"The DM screen's filter could not be saved."};
  return {};
}

std::vector<DnDDMScreenTileType> visibleTileKinds(const Screen& screen) {
  const std::vector<bool> flags = tileKindFlags(screen);
  // Looks for two neighbours that differ; finding none means all flags are on or all are off. All
  // off therefore means no limit, not an empty list.
  const bool allAgree = std::adjacent_find(flags.begin(), flags.end(), std::not_equal_to<>()) == flags.end();
  if (allAgree) return filterableTileKinds();
  std::vector<DnDDMScreenTileType> visible;
  for (std::size_t position = 0; position < flags.size(); ++position)
    if (flags[position]) visible.push_back(filterableTileKinds()[position]);
  return visible;
}

// A kind outside the filter, such as monsterGroup, passes only if `selected` names it, which a
// list from visibleTileKinds() does not. An empty `selected` lets only folders through.
bool passesTileKindFilter(const UVLDMScreenObject& entry, const std::vector<DnDDMScreenTileType>& selected) {
  if (entry.isFolder) return true;
  const auto kind = tileKindOf(entry);
  if (!kind) {
    foundation::log("filtered out " + entry.name() + " because of no type!");
    return false;
  }
  return std::find(selected.begin(), selected.end(), filterKind(*kind)) != selected.end();
}

bool dmScreenObjectPrecedes(const UVLDMScreenObject& first, const UVLDMScreenObject& second,
                            bool alphaForward) {
  if (first.isFolder != second.isFolder) return first.isFolder;
  if (!first.isFolder) {
    const std::int64_t firstPosition = orderPosition(first);
    const std::int64_t secondPosition = orderPosition(second);
    if (firstPosition != secondPosition) return firstPosition < secondPosition;
  }
  // Equal names compare as 0 and give false in both directions. A >= in the reversed case would
  // make an entry precede itself and break sorting.
  const int byName = foundation::nfcCompare(first.name(), second.name());
  return alphaForward ? byName < 0 : byName > 0;
}

void sortDMScreenObjects(std::vector<UVLDMScreenObject>& entries, bool alphaForward) {
  // Names come from the store and kinds from lookups: each is read once, not per comparison.
  struct Key {
    bool isFolder;
    std::int64_t position;
    std::string name;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(entries.size());
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const UVLDMScreenObject& entry = entries[index];
    // Folders can share position 0 because the folder check comes first in the comparison; among
    // themselves only the name decides.
    keys.push_back(
        {entry.isFolder, entry.isFolder ? 0 : orderPosition(entry), foundation::nfc(entry.name()), index});
  }
  std::ranges::stable_sort(keys, [alphaForward](const Key& first, const Key& second) {
    if (first.isFolder != second.isFolder) return first.isFolder;
    if (first.position != second.position) return first.position < second.position;
    // The names were normalised when the keys were made, so a plain comparison is enough. This
    // chain of checks has to stay in step with dmScreenObjectPrecedes().
    const int byName = first.name.compare(second.name);
    return alphaForward ? byName < 0 : byName > 0;
  });
  std::vector<UVLDMScreenObject> sorted;
  sorted.reserve(entries.size());
  // Each index occurs once among the keys, so each entry is moved out once. Until the final
  // assignment `entries` holds moved-from objects.
  for (const Key& key : keys)
    sorted.push_back(std::move(entries[key.index]));
  entries = std::move(sorted);
}

} // namespace velmora
