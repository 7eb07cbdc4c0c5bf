#include "framework/models/dnd_monster_races.h"

#include "framework/rules/case_table.h"
#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct RaceRow {
  std::string_view rawValue;
  std::string_view proper;
};

// Indexed by DnDMonsterRaces::Case.
constexpr std::array<RaceRow, 24> kRows{{
    {"celestial", "Celestial"},
    {"beast", "Beast"},
    {"dragon", "Dragon"},
    {"undead", "Undead"},
    {"aberration", "Aberration"},
    {"aarakocra", "Aarakocra"},
    {"monstrosity", "Monstrosity"},
    {"construct", "Construct"},
    {"elemental", "Elemental"},
    {"swarmOfTinyBeasts", "Swarm of Tiny Beasts"},
    {"plant", "Plant"},
    {"elf", "Elf"},
    {"fey", "Fey"},
    {"goblinoid", "Goblinoid"},
    {"humanoid", "Humanoid"},
    {"fiend", "Fiend"},
    {"fiendDevil", "Devil"},
    {"fiendDemon", "Demon"},
    {"giant", "Giant"},
    {"ooze", "Ooze"},
    {"dwarf", "Dwarf"},
    {"swarmOfTinyMonstrosities", "Swarm of Tiny Monstrosities"},
    {"swarmOfTinyAberations", "Swarm of Tiny Aberrations"},
    {"swarmOfTinyPlants", "Swarm of Tiny Plants"},
}};

static_assert(kRows.size() == DnDMonsterRaces::swarmOfTinyPlants + 1, "one row per creature type");

const RaceRow& rowOf(DnDMonsterRaces race) {
  return kRows[race.value()];
}

struct ParseKey {
  std::string_view key;
  DnDMonsterRaces race;
};

// Each type's display name, then its raw value, type by type in declaration order.
const std::vector<ParseKey>& parseKeys() {
  static const std::vector<ParseKey> keys = [] {
    std::vector<ParseKey> built;
    for (DnDMonsterRaces race : DnDMonsterRaces::allCases()) {
      built.push_back({rowOf(race).proper, race});
      built.push_back({rowOf(race).rawValue, race});
    }
    return built;
  }();
  return keys;
}

} // namespace

std::string DnDMonsterRaces::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDMonsterRaces> DnDMonsterRaces::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDMonsterRaces>(raw);
}

const std::vector<DnDMonsterRaces>& DnDMonsterRaces::allCases() {
  static const std::vector<DnDMonsterRaces> cases = casesInDeclarationOrder<DnDMonsterRaces>(kRows.size());
  return cases;
}

std::string DnDMonsterRaces::proper() const {
  return std::string(rowOf(*this).proper);
}

std::optional<std::int64_t> DnDMonsterRaces::index() const {
  return static_cast<std::int64_t>(value_);
}

std::vector<std::string> DnDMonsterRaces::actions::allNames() const {
  std::vector<std::string> names;
  names.reserve(kRows.size());
  for (const RaceRow& row : kRows)
    names.emplace_back(row.proper);
  return names;
}

std::optional<DnDMonsterRaces>
DnDMonsterRaces::actions::getMonsterRaceFrom(const std::optional<std::string>& string) const {
  const auto match =
      firstMatch(parseKeys(), string, MatchRule::trimmed, [](const ParseKey& key) { return key.key; });
  if (!match) return std::nullopt;
  return match->race;
}

} // namespace quorin
