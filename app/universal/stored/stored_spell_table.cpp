/*
 * Writes a spell table as one table record, one row record per level and one record of spell-list
 * flags, and rebuilds the model from them. The parts are joined by relationships: rows point at
 * their table, and reading fetches them by that link, sorted by level. Writing and reading share
 * one list of slot accessors, so a count returns to the spell level it came from. Every insert and
 * fetch goes through the view context, and saving is left to the caller.
 */
#include "app/universal/stored/stored_spell_table.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/fetch_failure.h"
#include "app/store/stored_numbers.h"
#include "app/store/view_context.h"
#include "app/universal/stored/content_flag_records.h"
#include "platform/foundation/log.h"
#include "platform/store/fetch_request.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace velmora {

using quorin::DnDSpellCastingClasses;
using quorin::DnDStats;
using quorin::VLSpellLevel;
using quorin::VLSpellSlot;
using quorin::VLSpellTable;

namespace {

using SpellTableRow = CustomPSpellLevel;
using SpellClasses = CustomPSpecialEffectSpellClasses;

// `convert` passes `levels[0]` to `levels[19]` to the constructor, so this number and that
// argument list must change together.
constexpr std::size_t kRowCount = 20;

// A getter and setter for one slot column, held as member pointers so that loops can reach the
// nine columns by index. Position matters in the list below: index 0 is spell level 1 and index 8
// is spell level 9.
struct SpellTableSlotField {
  std::int16_t (SpellTableRow::*get)() const;
  platform::foundation::Status (SpellTableRow::*set)(const std::int64_t&);
};

// Spell levels 1 to 9.
constexpr std::array<SpellTableSlotField, 9> kSlotFields{
    {{&SpellTableRow::slotOne, &SpellTableRow::setSlotOne},
     {&SpellTableRow::slotTwo, &SpellTableRow::setSlotTwo},
     {&SpellTableRow::slotThree, &SpellTableRow::setSlotThree},
     {&SpellTableRow::slotFour, &SpellTableRow::setSlotFour},
     {&SpellTableRow::slotFive, &SpellTableRow::setSlotFive},
     {&SpellTableRow::slotSix, &SpellTableRow::setSlotSix},
     {&SpellTableRow::slotSeven, &SpellTableRow::setSlotSeven},
     {&SpellTableRow::slotEight, &SpellTableRow::setSlotEight},
     {&SpellTableRow::slotNine, &SpellTableRow::setSlotNine}}};

struct SpellClassSetter {
  DnDSpellCastingClasses::Case spellList;
  platform::foundation::Status (SpellClasses::*set)(const bool&);
};

// Each entry names its own class, so the order here has no effect on what is stored. A class
// without an entry would get no flag written, and its list would be lost on saving.
constexpr SpellClassSetter kSpellClassSetters[] = {
    {DnDSpellCastingClasses::bard, &SpellClasses::setBard},
    {DnDSpellCastingClasses::wizard, &SpellClasses::setWizard},
    {DnDSpellCastingClasses::cleric, &SpellClasses::setCleric},
    {DnDSpellCastingClasses::druid, &SpellClasses::setDruid},
    {DnDSpellCastingClasses::paladin, &SpellClasses::setPaladin},
    {DnDSpellCastingClasses::ranger, &SpellClasses::setRanger},
    {DnDSpellCastingClasses::sorcerer, &SpellClasses::setSorcerer},
    {DnDSpellCastingClasses::warlock, &SpellClasses::setWarlock}};

// The six abilities by name, and "any" as the writer stores it, so that a table written with any
// ability reads back.
std::optional<DnDStats> castingAbilityFrom(const std::optional<std::string>& text) {
  // A missing text and an unknown one both end as `nullopt`, which `convert` treats as a table
  // that cannot be read. The fallback for "any" compares the exact raw value, with no trimming or
  // case folding of its own.
  if (!text) return std::nullopt;
  if (auto ability = quorin::stat(*text)) return ability;
  if (*text == DnDStats(DnDStats::any).rawValue()) return DnDStats::any;
  return std::nullopt;
}

// Only 0 is turned into "absent": 4 stays 4, and a negative count would pass through unchanged.
std::optional<std::int64_t> presentUnlessZero(std::int64_t count) {
  return count == 0 ? std::nullopt : std::optional<std::int64_t>(count);
}

// Writes one level as a row. Absent cantrips and known counts become 0, so the difference between
// "absent" and "0" does not survive storing.
SpellTableRow* storedRow(const VLSpellLevel& level, CustomPSpellTable& table) {
  auto* row = viewContext().insert<SpellTableRow>();
  platform::foundation::checkSucceeded(row->setLevel(storedInt16(level.level)),
                                       "a clamped value or link of a new spell table");
  platform::foundation::checkSucceeded(row->setCantrips(storedInt16(level.cantrips.value_or(0))),
                                       "a clamped value or link of a new spell table");
  platform::foundation::checkSucceeded(row->setKnown(storedInt16(level.known.value_or(0))),
                                       "a clamped value or link of a new spell table");
  // A level without a slots object leaves the nine columns untouched, so they keep the values a
  // new row starts with.
  if (level.slots) {
    const auto counts = level.slots->array();
    // `counts` runs in the same order as `kSlotFields`: `counts[2]` holds the third-level slots
    // and goes through `setSlotThree`.
    for (std::size_t index = 0; index < kSlotFields.size(); ++index)
      platform::foundation::checkSucceeded((row->*kSlotFields[index].set)(storedInt16(counts[index])),
                                           "a clamped value or link of a new spell table");
  }
  // This link is what `getSpellLevels` searches by. Without it the row would not be found, and the
  // table would fail the twenty-row check when read.
  platform::foundation::checkSucceeded(row->setParentSpellTable(&table),
                                       "a clamped value or link of a new spell table");
  return row;
}

SpellClasses* storedCasterLists(const VLSpellTable& table, bool withoutCasterLists) {
  auto* record = viewContext().insert<SpellClasses>();
  // Every flag is written, false ones included, so the record does not depend on default values. A
  // table listing wizard and sorcerer gives two true flags and six false ones.
  for (const auto& setter : kSpellClassSetters) {
    const bool listed = !withoutCasterLists &&
                        std::ranges::find(table.casterLists, DnDSpellCastingClasses(setter.spellList)) !=
                            table.casterLists.end();
    platform::foundation::checkSucceeded((record->*setter.set)(listed),
                                         "a clamped value or link of a new spell table");
  }
  return record;
}

} // namespace

// The ability is checked before the rows are fetched, so a table failing both checks logs only the
// first. A null table returns without a console line.
std::shared_ptr<VLSpellTable> convert(const CustomPSpellTable* customSpellTable) {
  if (customSpellTable == nullptr) return nullptr;
  const auto castingAbility = castingAbilityFrom(customSpellTable->castingAbility());
  if (!castingAbility) {
    platform::foundation::log("casting ability is nil");
    return nullptr;
  }
  auto casterLists = getSpellCastingClasses(customSpellTable->casterLists());
  const auto rows = getSpellLevels(*customSpellTable);
  // The count must be exact because the indexing below does no checking of its own. A failed fetch
  // also ends here, since `getSpellLevels` then returns no rows; that leaves two console lines.
  // Only the number of rows is tested, not their level values.
  if (rows.size() != kRowCount) {
    platform::foundation::log("doesnt have 20 levels");
    return nullptr;
  }
  std::vector<VLSpellTable::Level> levels;
  for (const SpellTableRow* row : rows)
    levels.push_back(convert(*row));
  // The record keeps no individual spells, so the model gets an empty spell list whatever the
  // written table held. Arguments are positional: `levels[0]` is the row with the lowest stored
  // level.
  return std::make_shared<VLSpellTable>(
      *castingAbility, customSpellTable->isPreparedCaster(), customSpellTable->isHalfCaster(),
      customSpellTable->isThirdCaster(), customSpellTable->shouldRoundUp(),
      customSpellTable->hasShortRestSlots(), std::vector<quorin::DnDSpells>{}, std::move(casterLists),
      levels[0], levels[1], levels[2], levels[3], levels[4], levels[5], levels[6], levels[7], levels[8],
      levels[9], levels[10], levels[11], levels[12], levels[13], levels[14], levels[15], levels[16],
      levels[17], levels[18], levels[19]);
}

// Matches rows by their link to `table`, so rows of other tables stay out. Rows inserted but not
// yet saved are found too, which lets a new table be read straight after writing.
std::vector<CustomPSpellLevel*> getSpellLevels(const CustomPSpellTable& table) {
  using platform::store::Predicate;
  platform::store::FetchRequest request{std::string(SpellTableRow::entityName())};
  request.predicate =
      Predicate::compare(SpellTableRow::Key::parentSpellTable, Predicate::Comparison::equal, &table);
  request.sortDescriptors = {{SpellTableRow::Key::level, true}};
  auto rows = viewContext().fetch<SpellTableRow>(request);
  if (!rows) {
    logFetchFailure("error getting spell levels", rows.error());
    return {};
  }
  return std::move(*rows);
}

// The slots object is created even when all nine counts are 0, so a row written without slots
// comes back with an object whose counts are all absent.
std::shared_ptr<VLSpellLevel> convert(const CustomPSpellLevel& customSpellLevel) {
  auto slots = std::make_shared<VLSpellSlot>();
  // Spell levels count from 1 and the accessor list from 0, hence the `- 1`: spell level 3 reads
  // `kSlotFields[2]`, which is `slotThree`.
  for (std::int64_t spellLevel = 1; spellLevel <= 9; ++spellLevel)
    *slots->countFieldAt(spellLevel) =
        presentUnlessZero((customSpellLevel.*kSlotFields[static_cast<std::size_t>(spellLevel - 1)].get)());
  return std::make_shared<VLSpellLevel>(customSpellLevel.level(), customSpellLevel.cantrips(),
                                        customSpellLevel.known(), std::move(slots));
}

CustomPSpellTable* customSpellTable(const VLSpellTable& table, bool withoutCasterLists) {
  // Must come before the first insert, so that a refused table leaves no half-built records in the
  // context.
  if (!table.castingAbility) return nullptr;
  auto* stored = viewContext().insert<CustomPSpellTable>();
  platform::foundation::checkSucceeded(
      stored->setCastingAbility(std::string(table.castingAbility->rawValue())),
      "a clamped value or link of a new spell table");
  platform::foundation::checkSucceeded(stored->setIsPreparedCaster(table.isPreparedCaster),
                                       "a clamped value or link of a new spell table");
  platform::foundation::checkSucceeded(stored->setIsHalfCaster(table.isHalfCaster),
                                       "a clamped value or link of a new spell table");
  platform::foundation::checkSucceeded(stored->setIsThirdCaster(table.isThirdCaster),
                                       "a clamped value or link of a new spell table");
  platform::foundation::checkSucceeded(stored->setShouldRoundUp(table.shouldRoundUp),
                                       "a clamped value or link of a new spell table");
  platform::foundation::checkSucceeded(stored->setHasShortRestSlots(table.hasShortRestSlots),
                                       "a clamped value or link of a new spell table");
  // The order of inserting does not matter for reading, since each row carries its own level
  // number and the fetch sorts by it.
  for (const auto& level : table.levels())
    storedRow(*level, *stored);
  // The flags record is made and linked even when `withoutCasterLists` is set; it then holds eight
  // false flags, so the table has a record with nothing listed and not a missing one.
  platform::foundation::checkSucceeded(storedCasterLists(table, withoutCasterLists)->setSpellTable(stored),
                                       "a clamped value or link of a new spell table");
  return stored;
}

} // namespace velmora
