/*
 * Gives each tile kind its colours and icon and maps stored type texts back to kinds. The rows
 * come from the same .def list that the header expands into the enum, so the value of a kind is
 * also the position of its row.
 */
#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"

#include "framework/support/match_rule.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// Rows are filled by position, so the fields must keep the order of the macro's arguments.
struct TileTypeRow {
  std::string_view rawValue;
  int primaryRed, primaryGreen, primaryBlue;
  int secondaryRed, secondaryGreen, secondaryBlue;
  quorin::ZiVUzeri::Case icon;
};

constexpr auto kTileTypeRows = std::to_array<TileTypeRow>({
#define DND_DM_SCREEN_TILE_TYPE_CASE(name, red, green, blue, red2, green2, blue2, icon)                      \
  {#name, red, green, blue, red2, green2, blue2, quorin::ZiVUzeri::icon},
#include "app/universal/content_kind/dnd_dm_screen_tile_type.def"
#undef DND_DM_SCREEN_TILE_TYPE_CASE
});

// Type texts written by older stores; compared exactly.
constexpr std::array<std::pair<std::string_view, DnDDMScreenTileType::Case>, 8> kOlderKeys{{
    {"tableReference", DnDDMScreenTileType::informationTable},
    {"equipment", DnDDMScreenTileType::informationTable},
    {"bookReference", DnDDMScreenTileType::simpleText},
    {"simpleTile", DnDDMScreenTileType::simpleText},
    {"dropdownTile", DnDDMScreenTileType::dropdownGlossary},
    {"imageTile", DnDDMScreenTileType::scrollableImage},
    {"rollTableTile", DnDDMScreenTileType::rollTable},
    {"monster", DnDDMScreenTileType::encounterTable},
}};

} // namespace

// Built on the first call and then kept for the rest of the program.
const DnDDMScreenTileType::Index& DnDDMScreenTileType::caseIndex() {
  static const Index index(kTileTypeRows);
  return index;
}

std::pair<platform::graphics::Color, platform::graphics::Color> DnDDMScreenTileType::colors() const {
  // The cast gives a valid position because enum and table grow together from one list, starting
  // at 0 without gaps.
  const TileTypeRow& row = kTileTypeRows[static_cast<std::size_t>(value())];
  using platform::graphics::Color;
  return {Color::fromRgb255(row.primaryRed, row.primaryGreen, row.primaryBlue),
          Color::fromRgb255(row.secondaryRed, row.secondaryGreen, row.secondaryBlue)};
}

quorin::ZiVUzeri DnDDMScreenTileType::icon() const {
  return kTileTypeRows[static_cast<std::size_t>(value())].icon;
}

std::optional<DnDDMScreenTileType> DnDDMScreenTileType::fromString(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // Older keys are tried first and match exactly: "monster" gives encounterTable here, while "
  // Monster" falls through to the looser comparison with the raw values below.
  for (const auto& [key, kind] : kOlderKeys) {
    if (*text == key) return kind;
  }
  return quorin::firstMatch(allCases(), text, quorin::MatchRule::trimmed,
                            [](DnDDMScreenTileType kind) { return kind.rawValue(); });
}

} // namespace velmora
