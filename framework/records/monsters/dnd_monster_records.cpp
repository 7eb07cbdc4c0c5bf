// The stat blocks of the built-in monsters. The rows are generated from the open monster data and
// the project's own texts by tools/generate_monster_records.py; a stat block is built from them on
// every read, so nothing here is allocated before a monster is opened.

#include "framework/records/monsters/dnd_monster_records.h"

#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_monster.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

namespace {

// Rows stand in the order of the cases, because monsterRecordRow() uses the case value as the
// index.
constexpr auto kMonsterRecordRows = std::to_array<MonsterRecordRow>({
#include "framework/data/monsters/dnd_monster_record_rows.inc"
});
// Triceratops is taken as the last case, so its value plus one is the row count; a case added
// before it without a row stops the build.
static_assert(kMonsterRecordRows.size() == static_cast<std::size_t>(DnDMonster::triceratops) + 1,
              "one row per case");

constexpr auto kTraits = std::to_array<MonsterTraitRow>({
#include "framework/data/monsters/dnd_monster_record_traits.inc"
});

// Holds actions, legendary actions and reactions together: a monster's three groups follow one
// another without gaps, starting at its firstAction.
constexpr auto kActions = std::to_array<MonsterActionRow>({
#include "framework/data/monsters/dnd_monster_record_actions.inc"
});

constexpr auto kMonsterRolls = std::to_array<MonsterRollRow>({
#include "framework/data/monsters/dnd_monster_record_rolls.inc"
});

// hasBase keeps a modifier of 0 apart from no modifier: the first gives an optional holding 0, the
// second an empty one.
std::shared_ptr<VLDice> makeDice(std::int64_t num, std::int64_t faces, std::int64_t base, bool hasBase) {
  std::optional<std::int64_t> flat;
  if (hasBase) flat = base;
  return std::make_shared<VLDice>(num, faces, flat);
}

std::shared_ptr<VLDiceRoll> makeMonsterRoll(const MonsterRollRow& row) {
  return std::make_shared<VLDiceRoll>(makeDice(row.num, row.faces, row.base, row.hasBase), row.type,
                                      row.standardDamage);
}

// No value for an action that is not an attack, such as Multiattack; an attack with no rolls still
// gets a value, with an empty damage list.
std::optional<VLMonsterAttack> makeAttack(const MonsterActionRow& row) {
  if (!row.hasAttack) return std::nullopt;
  std::vector<std::shared_ptr<VLDiceRoll>> damage;
  damage.reserve(row.rollCount);
  for (const MonsterRollRow& roll : monsterRollRows(row))
    damage.push_back(makeMonsterRoll(roll));
  return VLMonsterAttack(row.attackType, row.attackBonus, std::string(row.reach), std::string(row.range),
                         row.shape, std::move(damage), std::string(row.additionalDescription));
}

// Serves actions, legendary actions and reactions alike; a row count of 0 gives an empty list.
std::vector<VLMonsterAction> makeActions(std::span<const MonsterActionRow> rows) {
  std::vector<VLMonsterAction> actions;
  actions.reserve(rows.size());
  for (const MonsterActionRow& row : rows)
    actions.emplace_back(std::string(row.name), std::string(row.description), makeAttack(row));
  return actions;
}

std::vector<VLMonsterAttribute> makeTraits(std::span<const MonsterTraitRow> rows) {
  std::vector<VLMonsterAttribute> traits;
  traits.reserve(rows.size());
  for (const MonsterTraitRow& row : rows)
    traits.emplace_back(std::string(row.name), std::string(row.description));
  return traits;
}

} // namespace

// The index is not checked; it relies on the case value lying within the table. The reference
// stays valid for the whole run.
const MonsterRecordRow& monsterRecordRow(DnDMonster monster) {
  return kMonsterRecordRows[static_cast<std::size_t>(monster.value())];
}

// firstTrait and traitCount must stay inside kTraits, since subspan has undefined behaviour beyond
// the end.
std::span<const MonsterTraitRow> monsterTraitRows(const MonsterRecordRow& row) {
  return std::span<const MonsterTraitRow>(kTraits).subspan(row.firstTrait, row.traitCount);
}

std::span<const MonsterActionRow> monsterActionRows(const MonsterRecordRow& row) {
  return std::span<const MonsterActionRow>(kActions).subspan(row.firstAction, row.actionCount);
}

// Starts where the actions end: with firstAction 100, 4 actions and 3 legendary actions, this
// covers 104 to 106 and the reactions start at 107.
std::span<const MonsterActionRow> monsterLegendaryActionRows(const MonsterRecordRow& row) {
  return std::span<const MonsterActionRow>(kActions).subspan(row.firstAction + row.actionCount,
                                                             row.legendaryActionCount);
}

std::span<const MonsterActionRow> monsterReactionRows(const MonsterRecordRow& row) {
  return std::span<const MonsterActionRow>(kActions).subspan(
      row.firstAction + row.actionCount + row.legendaryActionCount, row.reactionCount);
}

std::span<const MonsterRollRow> monsterRollRows(const MonsterActionRow& row) {
  return std::span<const MonsterRollRow>(kMonsterRolls).subspan(row.firstRoll, row.rollCount);
}

double DnDMonster::challengeRating() const {
  return monsterRecordRow(*this).challengeRating;
}

// Builds new dice, lists and strings on each call, so a caller who changes the dice of one record
// leaves other records and the table as they are.
VLMonster DnDMonster::object() const {
  const MonsterRecordRow& row = monsterRecordRow(*this);
  // The names are bound by position, so a row's speeds must be listed in this order; the scores
  // below follow the same rule.
  const auto& [speed, climb, fly, burrow, swim, hover] = row.speeds;
  const auto& [str, dex, con, intelligence, wis, chr] = row.scores;
  // The braces turn the row's single size and alignment into lists of one.
  return VLMonster(name(), row.challengeRating, row.experiencePoints, {row.size}, row.race, {row.alignment},
                   row.ac, std::string(row.acString), row.hp,
                   makeDice(row.hitDice.num, row.hitDice.faces, row.hitDice.base, row.hitDice.hasBase),
                   VLMonsterMovement(speed, climb, fly, burrow, swim, hover),
                   VLMonsterStats(str, dex, con, intelligence, wis, chr), makeTraits(monsterTraitRows(row)),
                   makeActions(monsterActionRows(row)), makeActions(monsterLegendaryActionRows(row)),
                   makeActions(monsterReactionRows(row)), row.book, row.page);
}

} // namespace quorin
