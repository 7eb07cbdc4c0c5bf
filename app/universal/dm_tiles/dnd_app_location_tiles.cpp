/*
 * Builds the tile table from the same .def list that makes the enum in the header, so rows and
 * cases share one order, and looks tiles up by name or raw value.
 */
#include "app/universal/dm_tiles/dnd_app_location_tiles.h"

#include "framework/support/match_rule.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct LocationTilesAppLocationRow {
  std::string_view rawValue;
};

constexpr auto kLocationTilesRows = std::to_array<LocationTilesAppLocationRow>({
#define DND_APP_LOCATION_TILE(name) {#name},
#include "app/universal/dm_tiles/dnd_app_location_tiles.def"
#undef DND_APP_LOCATION_TILE
});

} // namespace

const DnDAppLocationTiles::Index& DnDAppLocationTiles::caseIndex() {
  static const Index index(kLocationTilesRows);
  return index;
}

std::string DnDAppLocationTiles::name() const {
  return displayName();
}

std::optional<DnDAppLocationTiles> DnDAppLocationTiles::matching(const std::optional<std::string>& text) {
  // "monster cards" matches the name and "MONSTERCARDS" the raw value; " Calculator" matches
  // neither, as blanks count.
  return quorin::firstMatch(
      allCases(), text, quorin::MatchRule::caseInsensitive,
      [](DnDAppLocationTiles tile) { return tile.name(); },
      [](DnDAppLocationTiles tile) { return tile.rawValue(); });
}

} // namespace velmora
