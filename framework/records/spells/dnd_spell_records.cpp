// The full records of the built-in spells. The rows are generated from the open spell data and
// the project's own texts by tools/generate_records.py; a record is built from them on
// every read, so nothing here is allocated before a spell is opened.

#include "framework/data/spells/dnd_spell_records.h"

#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_spell.h"
#include "framework/rules/dnd_books.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_spell_schools.h"

#include <array>
#include <cstddef>
#include <memory>

namespace quorin {

namespace {

// Rows are found by the numeric value of the enum case, so the included rows must stand in
// declaration order.
constexpr auto kSpellRecordRows = std::to_array<SpellRecordRow>({
#include "framework/data/spells/dnd_spell_record_rows.inc"
});
// Compares the row count with the last case, so a missing or extra row stops the build. Two
// swapped rows would still pass, and a case added after zoneOfTruth has to replace it here.
static_assert(kSpellRecordRows.size() == static_cast<std::size_t>(DnDSpells::zoneOfTruth) + 1,
              "one row per case");

// Rolls of all spells in one flat array. A record row points to its own stretch by first index and
// count, so inserting a roll shifts the first index of the spells behind it.
constexpr auto kSpellRolls = std::to_array<SpellRollRow>({
#include "framework/data/spells/dnd_spell_record_rolls.inc"
});

constexpr auto kClasses = std::to_array<DnDSpellCastingClasses>({
#include "framework/data/spells/dnd_spell_record_classes.inc"
});

// Zero in a row means no value: 5 becomes 5, 0 becomes absent. A real level of 0 can't be
// expressed this way.
std::optional<std::int64_t> presentUnlessZero(std::int8_t value) {
  if (value == 0) return std::nullopt;
  return value;
}

// The base has its own flag, so a base of 0 stays distinct from no base. An unset attack bonus
// becomes absent, not false, so readers can test for presence.
std::shared_ptr<VLDiceRoll> makeSpellRoll(const SpellRollRow& row) {
  std::optional<std::int64_t> base;
  if (row.hasBase) base = row.base;
  auto dice = std::make_shared<VLDice>(row.num, row.faces, base);
  std::optional<bool> spellAttackBonus;
  if (row.spellAttackBonus) spellAttackBonus = true;
  return std::make_shared<VLDiceRoll>(std::move(dice), row.type, std::nullopt,
                                      presentUnlessZero(row.characterLevel), presentUnlessZero(row.slotLevel),
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      spellAttackBonus, std::nullopt, std::nullopt);
}

} // namespace

const SpellRecordRow& spellRecordRow(DnDSpells spell) {
  return kSpellRecordRows[static_cast<std::size_t>(spell.value())];
}

// The view points into static storage and stays valid after the call. Nothing checks the range, so
// first index plus count must stay within the array.
std::span<const SpellRollRow> spellRollRows(const SpellRecordRow& row) {
  return std::span<const SpellRollRow>(kSpellRolls).subspan(row.firstRoll, row.rollCount);
}

std::span<const DnDSpellCastingClasses> spellClassRows(const SpellRecordRow& row) {
  return std::span<const DnDSpellCastingClasses>(kClasses).subspan(row.firstClass, row.classCount);
}

VLSpell DnDSpells::object() const {
  const SpellRecordRow& row = spellRecordRow(*this);
  const auto classRows = spellClassRows(row);
  // Stays absent for a spell without rolls, so an engaged list has at least one entry.
  std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> damage;
  if (row.rollCount > 0) {
    damage.emplace();
    damage->reserve(row.rollCount);
    for (const SpellRollRow& roll : spellRollRows(row))
      damage->push_back(makeSpellRoll(roll));
  }
  return VLSpell(recordName(), row.school,
                 std::vector<DnDSpellCastingClasses>(classRows.begin(), classRows.end()), row.level,
                 std::string(row.castingTime), std::string(row.range), std::string(row.components),
                 std::string(row.duration), std::move(damage), std::string(row.description),
                 std::string(row.higherLevels),
                 std::make_shared<VLSource>(row.book, row.page, std::nullopt, std::nullopt), row.ogl,
                 row.isRitual, false, row.appliedDamageIndex);
}

} // namespace quorin
