/*
 * Turns lists of abilities or skills into flag records and back, treating a record as blocks of
 * neighbouring columns addressed by first column plus position. Reading goes through one shared
 * template that walks the blocks in step; building writes single columns at the index of each
 * listed case. Both directions hold only while the model's column order, the `all()` lists and the
 * `index()` values agree.
 */
#include "app/universal/stored_effects/stat_selections.h"

#include "app/store/core_data_stack.h"
#include "platform/store/object_context.h"

#include <cstddef>

namespace velmora {

using platform::store::attribute_types::Bool;
using platform::store::attribute_types::Double;
using platform::store::attribute_types::Int16;
using quorin::DnDSkills;
using quorin::DnDStats;

namespace {

// The flag, whole-number and decimal attributes of each record come in blocks in ability (or
// skill) order, so a position finds all three.
using StatKey = VLCDStatObject::Key;
using SkillKey = VLCDSkillObject::Key;
// Just the first and last column of each block are compared: six abilities span 5 steps, eighteen
// skills span 17. The columns in between must be kept in ability or skill order by whoever edits
// the model.
static_assert(std::size_t(StatKey::charisma) - std::size_t(StatKey::strength) == 5);
static_assert(std::size_t(StatKey::chr_int) - std::size_t(StatKey::str_int) == 5);
static_assert(std::size_t(StatKey::chr_dbl) - std::size_t(StatKey::str_dbl) == 5);
static_assert(std::size_t(SkillKey::survival) - std::size_t(SkillKey::acrobatics) == 17);
static_assert(std::size_t(SkillKey::survival_i) - std::size_t(SkillKey::acrobatics_i) == 17);
static_assert(std::size_t(SkillKey::survival_d) - std::size_t(SkillKey::acrobatics_d) == 17);

struct FlagBlocks {
  std::size_t flag;
  std::size_t whole;
  std::size_t decimal;
};

template <class Case>
struct Selections {
  std::vector<Case> cases;
  std::vector<std::int64_t> ints;
  std::vector<double> doubles;
};

// `order` must list the cases in column order, because position 1 tests the column `blocks.flag +
// 1` and reports `order[1]`. `cases` receives the flagged entries alone, while both number lists
// get one entry per position.
template <class Case>
Selections<Case> readFlags(const platform::store::ManagedObject& record, const std::vector<Case>& order,
                           FlagBlocks blocks) {
  Selections<Case> read;
  for (std::size_t position = 0; position < order.size(); ++position) {
    if (!Bool::read(record.columnValue(blocks.flag + position))) {
      // The zeros keep the number lists aligned with the positions; without them every later
      // number would move down one place. They also stand in for a number still stored beside a
      // cleared flag.
      read.ints.push_back(0);
      read.doubles.push_back(0.0);
      continue;
    }
    read.cases.push_back(order[position]);
    read.ints.push_back(Int16::read(record.columnValue(blocks.whole + position)));
    read.doubles.push_back(Double::read(record.columnValue(blocks.decimal + position)));
  }
  return read;
}

constexpr FlagBlocks kStatBlocks{std::size_t(StatKey::strength), std::size_t(StatKey::str_int),
                                 std::size_t(StatKey::str_dbl)};
constexpr FlagBlocks kSkillBlocks{std::size_t(SkillKey::acrobatics), std::size_t(SkillKey::acrobatics_i),
                                  std::size_t(SkillKey::acrobatics_d)};

} // namespace

StatSelections getStatSelectionsFrom(const VLCDStatObject* statObject, bool includeInts,
                                     bool includeDoubles) {
  // A null record gives no number lists even when the caller asked for them.
  if (statObject == nullptr) return {};
  auto read = readFlags(*statObject, DnDStats::constants::all(), kStatBlocks);
  StatSelections selections{std::move(read.cases), std::nullopt, std::nullopt};
  if (includeInts) selections.ints = std::move(read.ints);
  if (includeDoubles) selections.doubles = std::move(read.doubles);
  return selections;
}

SkillSelections getSkillSelectionsFrom(const VLCDSkillObject* skillObject, bool includeInts,
                                       bool includeDoubles) {
  if (skillObject == nullptr) return {};
  auto read = readFlags(*skillObject, DnDSkills::constants::all(), kSkillBlocks);
  // The list is set here even when it is empty, so a record with no flags can be told from a null
  // record, which leaves `skills` unset.
  SkillSelections selections{std::move(read.cases), std::nullopt, std::nullopt};
  if (includeInts) selections.ints = std::move(read.ints);
  if (includeDoubles) selections.doubles = std::move(read.doubles);
  return selections;
}

std::vector<double> multipliersOfSelectedStats(const StatSelections& selections) {
  std::vector<double> multipliers;
  if (!selections.doubles) return multipliers;
  // `stats` can be shorter than `doubles`, so the lookup uses the ability's index and not its
  // place in the list: wisdom takes entry 4 even when it is listed second. An `any` must not
  // appear here, as its negative index would become a huge position.
  for (const DnDStats stat : selections.stats)
    multipliers.push_back((*selections.doubles)[std::size_t(stat.index())]);
  return multipliers;
}

VLCDStatObject* makeStatObject(const std::vector<DnDStats>& stats,
                               const std::optional<std::vector<double>>& multipliers) {
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<VLCDStatObject>();
  for (std::size_t position = 0; position < stats.size(); ++position) {
    const std::int64_t ability = stats[position].index();
    if (ability < 0) continue;
    platform::foundation::checkSucceeded(
        record->setColumnValue(kStatBlocks.flag + std::size_t(ability), Bool::write(true)),
        "a flag or multiplier of a new effect record");
    if (!multipliers) continue;
    // Six entries count as a table even when six abilities are listed in another order. For {any,
    // constitution} with {3.0, 1.5}, constitution has position 1 and index 2, so 1.5 lands in the
    // third decimal column.
    const std::size_t source = multipliers->size() == 6 ? std::size_t(ability) : position;
    // When the multipliers run out, the flag stays set and the decimal column is left as the new
    // record had it.
    if (source < multipliers->size())
      platform::foundation::checkSucceeded(
          record->setColumnValue(kStatBlocks.decimal + std::size_t(ability), (*multipliers)[source]),
          "a flag or multiplier of a new effect record");
  }
  return record;
}

VLCDSkillObject* makeSkillObject(const std::vector<DnDSkills>& skills) {
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<VLCDSkillObject>();
  for (const DnDSkills skill : skills)
    if (skill.index() >= 0)
      platform::foundation::checkSucceeded(
          record->setColumnValue(kSkillBlocks.flag + std::size_t(skill.index()), Bool::write(true)),
          "a flag or multiplier of a new effect record");
  return record;
}

} // namespace velmora
