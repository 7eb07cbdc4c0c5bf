#pragma once

// How a class casts spells over the twenty character levels: its casting ability, the kind of
// caster it is, the spells and spell lists it draws from, and for every level the cantrips, the
// spells known and the spell slots.

#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_row.h"
#include "framework/models/vl_spell_level.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// A shared, mutable reference object: hold it by `std::shared_ptr`. The level fields are the
/// table's own objects (changing one a caller got changes the table) and are never null: the
/// n-th of them (`one` first) describes character level n.
///
/// `isHalfCaster` and `isThirdCaster` are not meant to be set together; when both are, only
/// `spellcastingStartLevel` goes by the third, everything else by the half.
///
/// Operations that take a level or index check it: one out of range gives none, 0, "None", true
/// or no change, whichever is the operation's empty answer.
class VLSpellTable {
public:
  using Level = std::shared_ptr<VLSpellLevel>;

  std::optional<DnDStats> castingAbility;
  /// Prepares spells each day (how many: `preparedAt`) instead of knowing a fixed number; known
  /// counts of a prepared caster are neither shown nor reported.
  bool isPreparedCaster = false;
  bool isHalfCaster = false;
  bool isThirdCaster = false;
  /// The half or third of the class level that counts is rounded up instead of down.
  bool shouldRoundUp = false;
  std::vector<DnDSpells> spells;
  /// Slots come back on a short rest; carried for callers, nothing here reads it.
  bool hasShortRestSlots = false;
  std::vector<DnDSpellCastingClasses> casterLists;
  Level one;
  Level two;
  Level three;
  Level four;
  Level five;
  Level six;
  Level seven;
  Level eight;
  Level nine;
  Level ten;
  Level eleven;
  Level twelve;
  Level thirteen;
  Level fourteen;
  Level fifteen;
  Level sixteen;
  Level seventeen;
  Level eighteen;
  Level nineteen;
  Level twenty;

  /// An empty table: no ability, no flags, no spells, and twenty levels with an empty slot record.
  VLSpellTable();
  /// Every field from its argument; a null level becomes an empty level of its number.
  VLSpellTable(DnDStats castingAbility, bool isPreparedCaster, bool isHalfCaster, bool isThirdCaster,
               bool shouldRoundUp, bool hasShortRestSlots, std::vector<DnDSpells> spells,
               std::vector<DnDSpellCastingClasses> casterLists, Level one, Level two, Level three, Level four,
               Level five, Level six, Level seven, Level eight, Level nine, Level ten, Level eleven,
               Level twelve, Level thirteen, Level fourteen, Level fifteen, Level sixteen, Level seventeen,
               Level eighteen, Level nineteen, Level twenty);
  VLSpellTable(const VLSpellTable&) = delete;
  VLSpellTable& operator=(const VLSpellTable&) = delete;

  // Filling levels forward: level `level` (1 to 20) gets the value exactly, and every later level
  // takes it when it has none or a smaller one; clearing a level clears every later level too.
  // Level 21 (one past the end) and any other level out of range change nothing.

  void setCantrips(std::int64_t level, std::optional<std::int64_t> cantrips);
  void setKnown(std::int64_t level, std::optional<std::int64_t> known);
  /// A spell level outside 1 to 9 changes nothing. Levels without a slot record are skipped with
  /// the console note "no spells for " and `level`.
  void setSlotLevel(std::int64_t level, std::int64_t slotLevel, std::optional<std::int64_t> num);

  /// The twenty level objects, `one` to `twenty`.
  std::vector<Level> levels() const;
  /// Ability, caster kind, spell lists and then one line per level ("Level 3 - Ctrp - 2").
  std::string readable() const;
  /// A header row "L", "C", "Sp", "1" … "9" and one row per level, every cell a twelfth wide.
  std::vector<VLRow> rows() const;
  /// The first character level at which the class casts: 1, 2 or 3.
  std::int64_t spellcastingStartLevel() const;
  /// Ability, caster type, prepared-spell count, save DC and attack bonus, for class descriptions.
  std::string characteristicsString() const;
  /// The unspaced content text of character level `level` (1 to 20).
  std::string getContentReadableForLevel(std::int64_t level, bool isPrepared) const;
  /// The same for the level at 0-based position `index` (0 to 19).
  std::string getContentReadableForIndex(std::int64_t index, bool isPrepared) const;
  /// The cantrips gained from `level1` to `level2` (1 ≤ level1 < level2 ≤ 20; 0 otherwise).
  std::int64_t cantripDifferenceBetween(std::int64_t level1, std::int64_t level2) const;
  /// The highest spell level with at least one slot at `level`; none when there is no slot.
  std::optional<std::int64_t> maxSlotLevelAt(std::int64_t level) const;
  std::optional<std::int64_t> cantripsAt(std::int64_t level) const;
  /// None for a prepared caster.
  std::optional<std::int64_t> knownAt(std::int64_t level) const;
  /// Spells a prepared caster prepares at `level`: casting modifier (from the six-value list
  /// `mods`) plus the counting share of the level, at least 1; 0 when the table does not prepare,
  /// has no casting ability (or `any`), `mods` is not six long, or the level has no slot.
  std::int64_t preparedAt(std::int64_t level, const std::vector<std::int64_t>& mods, bool isWizard) const;
  /// What reaching the level after `level` adds (level 0: the count of level 1).
  std::int64_t cantripDifferenceWithNextAfter(std::int64_t level) const;
  std::int64_t knownDifferenceWithNextAfter(std::int64_t level) const;
  std::int64_t knownDifferenceBetween(std::int64_t level1, std::int64_t level2) const;
  /// True when no character level has a slot of spell level `slotLevel`; true outside 1 to 9.
  bool isEmptyAtSlot(std::int64_t slotLevel) const;

private:
  /// The level object of character level `level`, or null outside 1 to 20.
  Level levelAt(std::int64_t level) const;
};

} // namespace quorin
