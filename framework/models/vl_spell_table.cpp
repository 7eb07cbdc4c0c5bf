/*
 * Holds the spellcasting progression of twenty character levels and answers questions about it.
 * The constructors make sure that every level field holds an object, which the setters, the texts
 * and the rows rely on when they dereference levels without a check. The three setters share one
 * routine that writes a level and carries the value to the later ones, working on the table's own
 * objects through copied shared pointers. Queries check their range first and then read single
 * levels, so callers see an empty answer instead of a bad index. The caster flags steer the texts,
 * the start level and the number of prepared spells.
 */
#include "framework/models/vl_spell_table.h"

#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace quorin {

namespace {

using Count = std::optional<std::int64_t>;
using LevelField = VLSpellTable::Level VLSpellTable::*;

// Sizes the member-pointer table below and bounds the character-level checks, so the fields and
// the accepted range stay in step.
constexpr std::int64_t kLevelCount = 20;
constexpr std::int64_t kSpellLevelCount = 9;

// Indexed by character level - 1.
constexpr std::array<LevelField, kLevelCount> kLevelFields{
    &VLSpellTable::one,       &VLSpellTable::two,      &VLSpellTable::three,    &VLSpellTable::four,
    &VLSpellTable::five,      &VLSpellTable::six,      &VLSpellTable::seven,    &VLSpellTable::eight,
    &VLSpellTable::nine,      &VLSpellTable::ten,      &VLSpellTable::eleven,   &VLSpellTable::twelve,
    &VLSpellTable::thirteen,  &VLSpellTable::fourteen, &VLSpellTable::fifteen,  &VLSpellTable::sixteen,
    &VLSpellTable::seventeen, &VLSpellTable::eighteen, &VLSpellTable::nineteen, &VLSpellTable::twenty,
};

bool isCharacterLevel(std::int64_t level) {
  return level >= 1 && level <= kLevelCount;
}

/// Ensures the invariant that every level field holds an object.
void fillMissingLevels(VLSpellTable& table) {
  // A filled-in level gets its own number, so a null seventh argument becomes an empty level 7.
  // Levels that already hold an object are left alone, even if their number differs from their
  // position.
  for (std::int64_t level = 1; level <= kLevelCount; ++level) {
    VLSpellTable::Level& field = table.*kLevelFields[static_cast<std::size_t>(level - 1)];
    if (!field) field = std::make_shared<VLSpellLevel>(level);
  }
}

/// What a later level holds once an earlier level is set to `value`.
Count carriedForward(const Count& current, const Count& value) {
  // An absent value clears the later level, and an absent current count takes the value. Otherwise
  // the larger one wins: 2 carried onto 3 leaves 3, while 4 carried onto 3 gives 4.
  if (!current || !value) return value;
  return std::max(*current, *value);
}

/// What level `next` gains over level `previous`; a count that stays or falls gains nothing.
std::int64_t gain(const Count& previous, const Count& next) {
  // Going from absent to 3 gains 3, from 2 to 3 gains 1, and from 3 to 1 or to absent gains 0.
  if (!next) return 0;
  if (!previous) return *next;
  if (*previous >= *next) return 0;
  return *next - *previous;
}

/// Sets the field `fieldOf` picks in level `level` (1 to 20) and carries the value forward to
/// every later level. `fieldOf` gives null for a level that has no such field, which is skipped.
template <typename FieldOf>
void setForward(const std::vector<VLSpellTable::Level>& levels, std::int64_t level, const Count& value,
                FieldOf fieldOf) {
  // Must come before the lookup below: for level 0 the index `level - 1` would turn into a huge
  // unsigned number.
  if (!isCharacterLevel(level)) return;
  // The chosen level takes the value as it is, even when that lowers or clears it; the maximum
  // applies only to the levels after it.
  if (Count* own = fieldOf(*levels[static_cast<std::size_t>(level - 1)])) *own = value;
  for (std::int64_t later = level + 1; later <= kLevelCount; ++later) {
    if (Count* field = fieldOf(*levels[static_cast<std::size_t>(later - 1)])) {
      *field = carriedForward(*field, value);
    }
  }
}

// Keeps a present 0 as "0". The slot columns use this, while the cantrip and known columns use
// `nonZeroOrDash`.
std::string numberOrDash(const Count& count) {
  return count ? std::to_string(*count) : "-";
}

/// A present, non-zero count, or "-".
std::string nonZeroOrDash(const Count& count) {
  return count && *count != 0 ? std::to_string(*count) : "-";
}

VLRow rowOfCells(const std::vector<std::string>& cells, bool isHeader) {
  std::vector<std::shared_ptr<VLEntry>> entries;
  entries.reserve(cells.size());
  for (const std::string& cell : cells)
    entries.push_back(std::make_shared<VLEntry>(cell, VLTableSize::VL1));
  return VLRow(std::move(entries), isHeader);
}

std::int64_t slotTotal(const VLSpellSlot& slots) {
  // `array` reports absent counts as 0, so an empty record adds up to 0.
  const auto counts = slots.array();
  std::int64_t total = 0;
  for (std::int64_t count : counts)
    total += count;
  return total;
}

/// "Wisdom", or none without a casting ability.
std::optional<std::string> castingAbilityName(const std::optional<DnDStats>& ability) {
  if (!ability) return std::nullopt;
  return ability->proper();
}

} // namespace

VLSpellTable::VLSpellTable() {
  fillMissingLevels(*this);
}

VLSpellTable::VLSpellTable(DnDStats castingAbility, bool isPreparedCaster, bool isHalfCaster,
                           bool isThirdCaster, bool shouldRoundUp, bool hasShortRestSlots,
                           std::vector<DnDSpells> spells, std::vector<DnDSpellCastingClasses> casterLists,
                           Level one, Level two, Level three, Level four, Level five, Level six, Level seven,
                           Level eight, Level nine, Level ten, Level eleven, Level twelve, Level thirteen,
                           Level fourteen, Level fifteen, Level sixteen, Level seventeen, Level eighteen,
                           Level nineteen, Level twenty)
    : castingAbility(castingAbility), isPreparedCaster(isPreparedCaster), isHalfCaster(isHalfCaster),
      isThirdCaster(isThirdCaster), shouldRoundUp(shouldRoundUp), spells(std::move(spells)),
      hasShortRestSlots(hasShortRestSlots), casterLists(std::move(casterLists)), one(std::move(one)),
      two(std::move(two)), three(std::move(three)), four(std::move(four)), five(std::move(five)),
      six(std::move(six)), seven(std::move(seven)), eight(std::move(eight)), nine(std::move(nine)),
      ten(std::move(ten)), eleven(std::move(eleven)), twelve(std::move(twelve)),
      thirteen(std::move(thirteen)), fourteen(std::move(fourteen)), fifteen(std::move(fifteen)),
      sixteen(std::move(sixteen)), seventeen(std::move(seventeen)), eighteen(std::move(eighteen)),
      nineteen(std::move(nineteen)), twenty(std::move(twenty)) {
  // Runs once the members have taken the arguments. In this body the bare names would mean the
  // moved-from parameters, so the levels are reached through the object.
  fillMissingLevels(*this);
}

VLSpellTable::Level VLSpellTable::levelAt(std::int64_t level) const {
  if (!isCharacterLevel(level)) return nullptr;
  return this->*kLevelFields[static_cast<std::size_t>(level - 1)];
}

std::vector<VLSpellTable::Level> VLSpellTable::levels() const {
  // The shared pointers are copied, not the levels: a change made through the result shows in the
  // table, but replacing an element of the vector does not.
  std::vector<Level> all;
  all.reserve(kLevelFields.size());
  for (LevelField field : kLevelFields)
    all.push_back(this->*field);
  return all;
}

void VLSpellTable::setCantrips(std::int64_t level, Count cantrips) {
  setForward(levels(), level, cantrips, [](VLSpellLevel& each) { return &each.cantrips; });
}

void VLSpellTable::setKnown(std::int64_t level, Count known) {
  setForward(levels(), level, known, [](VLSpellLevel& each) { return &each.known; });
}

void VLSpellTable::setSlotLevel(std::int64_t level, std::int64_t slotLevel, Count num) {
  // `countFieldAt` would refuse such a spell level too, but by then the walk could already have
  // logged notes for levels without a record.
  if (slotLevel < 1 || slotLevel > kSpellLevelCount) return;
  // The explicit return type is needed because `nullptr` and a `Count*` would otherwise deduce
  // different types. The captured `level` is the one the caller passed, so the note repeats that
  // number for each skipped level: with levels 5 and 7 lacking a record, setting level 3 logs "no
  // spells for 3" twice.
  setForward(levels(), level, num, [level, slotLevel](VLSpellLevel& each) -> Count* {
    if (!each.slots) {
      platform::foundation::log("no spells for " + std::to_string(level));
      return nullptr;
    }
    return each.slots->countFieldAt(slotLevel);
  });
}

std::string VLSpellTable::readable() const {
  const std::optional<std::string> ability = castingAbilityName(castingAbility);
  std::string text = ability ? "Casting Ability : " + *ability : "❌ Casting Ability : None";
  text += "\r\n\r\n";
  // A fixed caster shows no fraction, whatever the half and third flags say. For a prepared one
  // the half is tested first and wins when both are set.
  if (!isPreparedCaster) {
    text += "Fixed Caster";
  } else if (isHalfCaster) {
    text += "1/2 Prepared Caster";
  } else if (isThirdCaster) {
    text += "1/3 Prepared Caster";
  } else {
    text += "Full Prepared Caster";
  }
  text += "\r\n\r\n";
  text += casterLists.empty()
              ? "❌ Spells from : None"
              : "Spells from : " + DnDSpellCastingClasses::actions().readableShorts(casterLists);
  text += "\r\n\r\nSlots : ";
  for (const Level& level : levels())
    text += "\r\n" + level->readable(isPreparedCaster, true);
  return text;
}

std::vector<VLRow> VLSpellTable::rows() const {
  std::vector<VLRow> table;
  table.reserve(kLevelFields.size() + 1);
  // Twelve cells, matching the body rows: level, cantrips, known spells and the nine spell levels.
  // A column added here must be added below as well.
  table.push_back(rowOfCells({"L", "C", "Sp", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, true));
  const std::vector<Level> all = levels();
  for (std::size_t position = 0; position < all.size(); ++position) {
    const VLSpellLevel& level = *all[position];
    // The row number comes from the position in the table, not from the level object's own number.
    // Zero cantrips or known spells show as "-", and a prepared caster has "-" for known spells
    // even if counts are stored.
    std::vector<std::string> cells{std::to_string(position + 1), nonZeroOrDash(level.cantrips),
                                   isPreparedCaster ? "-" : nonZeroOrDash(level.known)};
    for (std::int64_t slotLevel = 1; slotLevel <= kSpellLevelCount; ++slotLevel)
      cells.push_back(numberOrDash(level.slots ? level.slots->countAt(slotLevel) : std::nullopt));
    table.push_back(rowOfCells(cells, false));
  }
  return table;
}

std::int64_t VLSpellTable::spellcastingStartLevel() const {
  // The third is tested before the half, the reverse of the other methods. The results are the
  // first levels whose share reaches 1: a third of 3 rounded down, a third of 2 rounded up, a half
  // of 2 rounded down, or a half of 1 rounded up.
  if (isThirdCaster) return shouldRoundUp ? 2 : 3;
  if (isHalfCaster) return shouldRoundUp ? 1 : 2;
  return 1;
}

std::string VLSpellTable::characteristicsString() const {
  const std::optional<std::string> ability = castingAbilityName(castingAbility);
  // Without an ability this reads "spellcasting ability mod", so the formulas below stay complete
  // sentences.
  const std::string modifier = ability.value_or("spellcasting ability") + " mod";
  std::string text = "Spellcasting Ability : " + ability.value_or("None") + "\r\n\r\n";
  // Built up front and appended only for prepared casters, where a half or third caster adds its
  // factor behind "class level".
  const std::string prepared = "\r\n# Prepared Spells : " + modifier + " + class level";
  if (!isPreparedCaster) {
    text += isHalfCaster    ? "Caster Type : Fixed, Half"
            : isThirdCaster ? "Caster Type : Fixed, Third"
                            : "Caster Type : Fixed, Full";
  } else if (isHalfCaster) {
    text += "Caster Type : Prepared, Half" + prepared + " x 1/2";
  } else if (isThirdCaster) {
    text += "Caster Type : Prepared, 1/3rd" + prepared + " x 1/3";
  } else {
    text += "Caster Type : Prepared, Full" + prepared;
  }
  text += "\r\n\r\nSpell Save DC = 8 + proficiency bonus + " + modifier;
  text += "\r\n\r\nSpell Attack Bonus = proficiency bonus + " + modifier;
  return text;
}

std::string VLSpellTable::getContentReadableForLevel(std::int64_t level, bool isPrepared) const {
  const Level found = levelAt(level);
  if (!found) return "None";
  // The caller's `isPrepared` decides whether known spells appear; the table's own
  // `isPreparedCaster` is not consulted here.
  return isPrepared ? found->contentReadablePrepared() : found->contentReadable();
}

std::string VLSpellTable::getContentReadableForIndex(std::int64_t index, bool isPrepared) const {
  // Index 0 means level 1. An index of -1 or 20 becomes level 0 or 21 and ends in "None".
  return getContentReadableForLevel(index + 1, isPrepared);
}

std::int64_t VLSpellTable::cantripDifferenceBetween(std::int64_t level1, std::int64_t level2) const {
  // This check keeps both levels within 1 to 20, so `levelAt` cannot return null in the next line.
  if (level1 < 1 || level1 >= level2 || level2 > kLevelCount) return 0;
  return gain(levelAt(level1)->cantrips, levelAt(level2)->cantrips);
}

std::optional<std::int64_t> VLSpellTable::maxSlotLevelAt(std::int64_t level) const {
  const Level found = levelAt(level);
  if (!found || !found->slots || slotTotal(*found->slots) <= 0) return std::nullopt;
  // Searches downwards so that the first hit is the highest spell level: with counts 4, 3, 2 the
  // answer is 3.
  for (std::int64_t slotLevel = kSpellLevelCount; slotLevel >= 1; --slotLevel) {
    if (found->slots->countAt(slotLevel).value_or(0) >= 1) return slotLevel;
  }
  return std::nullopt;
}

std::optional<std::int64_t> VLSpellTable::cantripsAt(std::int64_t level) const {
  const Level found = levelAt(level);
  if (!found) return std::nullopt;
  return found->cantrips;
}

std::optional<std::int64_t> VLSpellTable::knownAt(std::int64_t level) const {
  const Level found = levelAt(level);
  // A prepared caster gets no answer even if counts are stored. The difference methods do not make
  // this distinction and still read `known`.
  if (!found || isPreparedCaster) return std::nullopt;
  return found->known;
}

std::int64_t VLSpellTable::preparedAt(std::int64_t level, const std::vector<std::int64_t>& mods,
                                      bool /*isWizard*/) const {
  // `any` has no position in a six-value list, so such a table prepares nothing.
  if (!castingAbility || *castingAbility == DnDStats::any || mods.size() != 6 || !isPreparedCaster) return 0;
  const Level found = levelAt(level);
  // No slots means no prepared spells, and this comes before the minimum of 1 below; otherwise a
  // half caster without slots at level 1 would prepare one.
  if (!found || !found->slots || slotTotal(*found->slots) < 1) return 0;
  const std::int64_t modifier = mods[static_cast<std::size_t>(castingAbility->index())];
  std::int64_t share = level;
  if (isHalfCaster || isThirdCaster) {
    // With both flags set the half counts. A half caster at level 5 has 2.5, which the cast below
    // cuts to 2 and rounding up makes 3; with a modifier of 3 that gives 5 or 6 spells.
    double part = isHalfCaster ? static_cast<double>(level) * 0.5 : static_cast<double>(level) / 3.0;
    if (shouldRoundUp) part = std::ceil(part);
    share = static_cast<std::int64_t>(part);
  }
  // A low modifier cannot push the result below 1: level 2 with a modifier of -3 gives -1 and so
  // returns 1.
  return std::max<std::int64_t>(modifier + share, 1);
}

std::int64_t VLSpellTable::cantripDifferenceWithNextAfter(std::int64_t level) const {
  // Level 20 has no next level. Stopping at 19 also keeps the lookup of `level + 1` from returning
  // null.
  if (level < 0 || level > kLevelCount - 1) return 0;
  // Level 0 has no object, so it is treated as having nothing and the whole count of level 1 is
  // the gain.
  if (level == 0) return levelAt(1)->cantrips.value_or(0);
  return gain(levelAt(level)->cantrips, levelAt(level + 1)->cantrips);
}

std::int64_t VLSpellTable::knownDifferenceWithNextAfter(std::int64_t level) const {
  if (level < 0 || level > kLevelCount - 1) return 0;
  if (level == 0) return levelAt(1)->known.value_or(0);
  return gain(levelAt(level)->known, levelAt(level + 1)->known);
}

std::int64_t VLSpellTable::knownDifferenceBetween(std::int64_t level1, std::int64_t level2) const {
  if (level1 < 1 || level1 >= level2 || level2 > kLevelCount) return 0;
  return gain(levelAt(level1)->known, levelAt(level2)->known);
}

bool VLSpellTable::isEmptyAtSlot(std::int64_t slotLevel) const {
  if (slotLevel < 1 || slotLevel > kSpellLevelCount) return true;
  for (const Level& level : levels()) {
    // Only a count of 1 or more makes the column non-empty; 0 and negative counts do not, and
    // neither does a missing slot record.
    if (level->slots && level->slots->countAt(slotLevel).value_or(0) >= 1) return false;
  }
  return true;
}

} // namespace quorin
