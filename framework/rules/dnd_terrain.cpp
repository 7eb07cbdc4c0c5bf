#include "framework/rules/dnd_terrain.h"

#include "framework/rules/case_table.h"

#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct TerrainRow {
  std::string_view raw;
  std::string_view proper;
};

constexpr std::array<TerrainRow, 8> kRows{{
    {"arctic", "Arctic"},
    {"coast", "Coast"},
    {"desert", "Desert"},
    {"forest", "Forest"},
    {"grassland", "Grassland"},
    {"mountain", "Mountain"},
    {"swamp", "Swamp"},
    {"theUnderdark", "The Underdark"},
}};

static_assert(kRows.size() == DnDTerrain::theUnderdark + 1, "one row per terrain");

const TerrainRow& rowOf(DnDTerrain terrain) {
  return kRows[terrain.value()];
}

} // namespace

std::string DnDTerrain::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDTerrain> DnDTerrain::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDTerrain>(raw);
}

const std::vector<DnDTerrain>& DnDTerrain::allCases() {
  static const std::vector<DnDTerrain> cases = casesInDeclarationOrder<DnDTerrain>(kRows.size());
  return cases;
}

std::string DnDTerrain::proper() const {
  return std::string(rowOf(*this).proper);
}

std::vector<std::string> DnDTerrain::actions::names() const {
  std::vector<std::string> names;
  names.reserve(allCases().size());
  for (DnDTerrain terrain : allCases())
    names.push_back(terrain.proper());
  return names;
}

std::optional<DnDTerrain> DnDTerrain::actions::getTerrainFrom(const std::optional<std::string>& text) const {
  return firstMatch(allCases(), text, MatchRule::caseInsensitive,
                    [](DnDTerrain terrain) { return terrain.proper(); });
}

} // namespace quorin
