/*
 * Looks up the fixed properties of each table tile in one constant array and builds its rows on
 * request. The array is filled from the .def list, and a tile's enum value is its index there, so
 * the order of the entries must follow the enum. The case index is built from the same array,
 * which keeps names and properties together.
 */
#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.h"

#include "app/universal/reference_tables/reference_table_builders.h"
#include "framework/support/match_rule.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

using Builder = std::vector<quorin::VLRow> (*)(DnDDMScreenTableTiles);

// These short names are in scope where the .def entries expand below, so they must be declared
// before that include.
constexpr Builder fixedText = reference_tables::fixedTextRows;
constexpr Builder record = reference_tables::recordRows;
constexpr Builder rules = reference_tables::rulesRows;
constexpr Builder classProgression = reference_tables::classRows;

struct TableTileRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view tableKey;
  DnDDMScreenTileType::Case tileType;
  Builder build;
};

constexpr auto kScreenTableTilesRows = std::to_array<TableTileRow>({
#define DND_DM_SCREEN_TABLE_TILE(name, title, key, kind, builder)                                            \
  {#name, title, key, DnDDMScreenTileType::kind, builder},
#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.def"
#undef DND_DM_SCREEN_TABLE_TILE
});

const TableTileRow& screenTableTilesRowOf(DnDDMScreenTableTiles table) {
  // The index is not checked, so the value must be one of the declared cases.
  return kScreenTableTilesRows[static_cast<std::size_t>(table.value())];
}

} // namespace

const DnDDMScreenTableTiles::Index& DnDDMScreenTableTiles::caseIndex() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const Index index(kScreenTableTilesRows);
  return index;
}

std::string DnDDMScreenTableTiles::title() const {
  return displayName();
}

std::string DnDDMScreenTableTiles::tableKey() const {
  return std::string(screenTableTilesRowOf(*this).tableKey);
}

DnDDMScreenTileType DnDDMScreenTableTiles::tileType() const {
  return screenTableTilesRowOf(*this).tileType;
}

std::optional<DnDDMScreenTableTiles> DnDDMScreenTableTiles::matching(const std::optional<std::string>& text) {
  return quorin::firstMatch(
      allCases(), text, quorin::MatchRule::caseInsensitive,
      [](DnDDMScreenTableTiles table) { return table.title(); },
      [](DnDDMScreenTableTiles table) { return table.rawValue(); },
      [](DnDDMScreenTableTiles table) { return table.tableKey(); });
}

std::vector<quorin::VLRow> DnDDMScreenTableTiles::tableRows() const {
  // The builder receives the tile itself, which lets one function serve many tiles.
  return screenTableTilesRowOf(*this).build(*this);
}

} // namespace velmora
