/*
 * Lays a file's effect record out like a stored one. The constructor copies the plain values
 * (whole numbers, decimals, flags, texts) into a vector indexed by store column, while stats,
 * skills, dice, connectors and spell levels are converted from the referenced record at each call.
 * The range check at the end walks the same table of whole-number slots and has to run before a
 * view is used, because the view passes numbers on unchanged.
 */
#include "app/content-file/records/imported_effect_record_view.h"

#include "app/content-file/records/effect_record_slots.h"
#include "platform/store/attribute_type.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace velmora {

namespace {

using EffectRecordRecord = DnDImportEffectsObject;
namespace record_slots = effect_record_slots;
using platform::store::SqlValue;
namespace types = platform::store::attribute_types;

// Copies the present fields of one slot table into their columns; `store` turns a field's value
// into the store's form.
template <class Value, std::size_t Count, class Store>
void place(std::vector<SqlValue>& columns, const EffectRecordRecord& record,
           const std::array<record_slots::SlotField<Value>, Count>& slots, Store store) {
  for (const auto& slot : slots) {
    const auto& value = record.*slot.field;
    if (!value) continue;
    // The vector grows only as far as the highest column in use: column 7 in an empty vector makes
    // it 8 long, with the gaps holding default values.
    if (columns.size() <= record_slots::column(slot.key)) columns.resize(record_slots::column(slot.key) + 1);
    columns[record_slots::column(slot.key)] = store(*value);
  }
}

// Compares in 64 bits, before any narrowing: 32767 fits, 32768 does not.
bool fitsStoredWhole(std::int64_t value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

StatSelections selectionsOf(const DnDImportNewStatsObject& stats) {
  StatSelections selections;
  selections.stats = stats.stats.toStats();
  selections.doubles = stats.multipliersByAbility();
  return selections;
}

} // namespace

// All four calls fill the same vector, which only grows, so a later table keeps what an earlier
// one placed.
ImportedEffectRecordView::ImportedEffectRecordView(const DnDImportEffectsObject& record) : record_(record) {
  place(columns_, record, record_slots::kWholes, [](std::int64_t value) { return SqlValue(value); });
  place(columns_, record, record_slots::kDecimals, [](double value) { return SqlValue(value); });
  place(columns_, record, record_slots::kFlags, [](bool value) { return types::Bool::write(value); });
  place(columns_, record, record_slots::kTexts, [](const std::string& value) { return SqlValue(value); });
}

std::optional<std::string> ImportedEffectRecordView::type() const {
  return record_.type;
}

std::int64_t ImportedEffectRecordView::level() const {
  return record_.level.value_or(0);
}

// A column past the end reads like a gap, as a default value, so an absent field looks the same
// wherever its column lies.
SqlValue ImportedEffectRecordView::columnValue(std::size_t property) const {
  return property < columns_.size() ? columns_[property] : SqlValue{};
}

StatSelections ImportedEffectRecordView::stats() const {
  return record_.stats ? selectionsOf(*record_.stats) : StatSelections{};
}

// Unlike `stats`, which gives empty selections for an absent object, this keeps absent apart from
// present but empty.
std::optional<StatSelections> ImportedEffectRecordView::secondaryStats() const {
  if (!record_.secondaryStats) return std::nullopt;
  return selectionsOf(*record_.secondaryStats);
}

// An object without set flags gives an empty list, not none.
std::optional<std::vector<quorin::DnDSkills>> ImportedEffectRecordView::skills() const {
  if (!record_.skills) return std::nullopt;
  return record_.skills->skills.toSkills();
}

std::vector<std::shared_ptr<quorin::VLDiceRoll>> ImportedEffectRecordView::dice() const {
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> rolls;
  if (!record_.dice) return rolls;
  // Dice that give no roll are skipped, so a roll's place can differ from its place in the file.
  for (const DnDImportDice& dice : *record_.dice)
    if (auto roll = dice.toDiceRoll()) rolls.push_back(std::move(roll));
  return rolls;
}

std::vector<ConnectorName> ImportedEffectRecordView::connectors(ConnectorList list) const {
  using References = std::optional<std::vector<DnDImportEffectsConnector>> EffectRecordRecord::*;
  // Indexed by the numeric value of `ConnectorList`, so the entries must keep the order of its
  // cases.
  static constexpr References kLists[] = {&EffectRecordRecord::spells,    &EffectRecordRecord::casters,
                                          &EffectRecordRecord::races,     &EffectRecordRecord::subraces,
                                          &EffectRecordRecord::equipment, &EffectRecordRecord::languages};
  std::vector<ConnectorName> names;
  if (const auto& references = record_.*kLists[static_cast<std::size_t>(list)])
    for (const DnDImportEffectsConnector& reference : *references)
      names.push_back({reference.name, reference.isCustom});
  return names;
}

std::optional<std::vector<std::int64_t>> ImportedEffectRecordView::spellLevels() const {
  if (!record_.spellLevels) return std::nullopt;
  return record_.spellLevels->levels.toLevels();
}

// The level is checked first, then the slots in table order; absent values pass. A level of 40000
// gives "level", whatever the slots hold.
std::optional<std::string> fieldOutOfStoredRange(const DnDImportEffectsObject& record) {
  if (record.level && !fitsStoredWhole(*record.level)) return std::string("level");
  for (const auto& slot : record_slots::kWholes)
    if (const auto& value = record.*slot.field; value && !fitsStoredWhole(*value))
      return std::string(slot.name);
  return std::nullopt;
}

} // namespace velmora
