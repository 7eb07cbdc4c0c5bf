/*
 * Names the monster types and finds a type from text. Names and numbers come straight from one
 * table in case order, while the text search runs over a key list built from that table, with two
 * keys for each type.
 */
#include "framework/models/dnd_monster_races.h"

#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct MonsterRaceRow {
  std::string_view rawValue;
  std::string_view displayName;
};

// Indexed by DnDMonsterRaces::Case.
constexpr auto kMonsterRaceRows = std::to_array<MonsterRaceRow>({
#define DND_MONSTER_RACES_CASE(name, ...) {__VA_ARGS__},
#include "framework/models/dnd_monster_races.def"
});

// The key is a view into the constant table, so the cached list can hold it without owning a copy.
struct RaceParseKey {
  std::string_view key;
  DnDMonsterRaces race;
};

// Each type's display name, then its raw value, type by type in declaration order.
const std::vector<RaceParseKey>& raceParseKeys() {
  static const std::vector<RaceParseKey> keys = [] {
    std::vector<RaceParseKey> built;
    for (DnDMonsterRaces race : DnDMonsterRaces::allCases()) {
      built.push_back({caseRow(kMonsterRaceRows, race).displayName, race});
      built.push_back({caseRow(kMonsterRaceRows, race).rawValue, race});
    }
    return built;
  }();
  return keys;
}

} // namespace

const DnDMonsterRaces::Index& DnDMonsterRaces::caseIndex() {
  static const Index index(kMonsterRaceRows);
  return index;
}

std::string DnDMonsterRaces::proper() const {
  return displayName();
}

// Never none, despite the optional. The number is the type's row in the table, so it is also the
// position of its name in `allNames()`.
std::optional<std::int64_t> DnDMonsterRaces::index() const {
  return static_cast<std::int64_t>(value_);
}

std::vector<std::string> DnDMonsterRaces::actions::allNames() const {
  std::vector<std::string> names;
  names.reserve(kMonsterRaceRows.size());
  for (const MonsterRaceRow& row : kMonsterRaceRows)
    names.emplace_back(row.displayName);
  return names;
}

std::optional<DnDMonsterRaces>
DnDMonsterRaces::actions::getMonsterRaceFrom(const std::optional<std::string>& string) const {
  // Keys are tried in list order, so a text that fits two types gives the one declared first.
  const auto match = firstMatch(raceParseKeys(), string, MatchRule::trimmed,
                                [](const RaceParseKey& key) { return key.key; });
  if (!match) return std::nullopt;
  return match->race;
}

} // namespace quorin
