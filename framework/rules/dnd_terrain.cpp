/*
 * Builds the terrain table from the .def rows and serves names and lookups from it. The index is
 * made on the first request and keeps views of the raw values, so the rows need static storage.
 */
#include "framework/rules/dnd_terrain.h"

#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct TerrainRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kTerrainRows = std::to_array<TerrainRow>({
#define DND_TERRAIN_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_terrain.def"
});

} // namespace

const DnDTerrain::Index& DnDTerrain::caseIndex() {
  static const Index index(kTerrainRows);
  return index;
}

std::string DnDTerrain::proper() const {
  return displayName();
}

std::vector<std::string> DnDTerrain::actions::names() const {
  return allDisplayNames();
}

// "THE UNDERDARK" matches, but "theUnderdark" lacks the blank and does not.
std::optional<DnDTerrain> DnDTerrain::actions::getTerrainFrom(const std::optional<std::string>& text) const {
  return firstMatch(allCases(), text, MatchRule::caseInsensitive,
                    [](DnDTerrain terrain) { return terrain.proper(); });
}

} // namespace quorin
