#include "framework/data/spells/dnd_spells.h"

#include "framework/data/catalogue_table.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SpellRow {
  std::string_view rawValue;
  /// Empty when the display name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDSpells::Case.
constexpr auto kRows = std::to_array<SpellRow>({
#include "framework/data/spells/dnd_spells_rows.inc"
});
static_assert(kRows.size() == static_cast<std::size_t>(DnDSpells::zoneOfTruth) + 1, "one row per case");

const SpellRow& rowOf(DnDSpells spell) {
  return kRows[static_cast<std::size_t>(spell.value())];
}

} // namespace

std::string DnDSpells::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDSpells> DnDSpells::fromRawValue(std::string_view raw) {
  return catalogue::caseWithRawValue<DnDSpells>(kRows, raw);
}

const std::vector<DnDSpells>& DnDSpells::allCases() {
  return catalogue::allCasesInOrder<DnDSpells, kRows.size()>();
}

std::string DnDSpells::proper() const {
  return catalogue::displayName(rowOf(*this).rawValue, rowOf(*this).fixedProper);
}

} // namespace quorin
