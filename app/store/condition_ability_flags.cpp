/*
 * Translates lists of conditions and abilities into the truth values of stored records and back.
 * Two constant tables pair each value with the getter and setter of its field, and shared
 * templates walk them, so reading and writing cannot disagree about which values are covered. New
 * records are inserted into the view context of the shared container. A value without a row is
 * ignored when writing and never comes back when reading.
 */
#include "app/store/condition_ability_flags.h"

#include "app/store/core_data_stack.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using quorin::DnDConditions;
using quorin::DnDStats;

// Holds one row of a table. Both member pointers must name the same stored field, or a flag
// written through one would not be read through the other; the names may differ from the value's,
// as deafened is kept in deaf.
template <class Record, class Value>
struct Flag {
  Value value;
  bool (Record::*get)() const;
  platform::foundation::Status (Record::*set)(const bool&);
};

// In the order the conditions are read back, which is neither the cases' order nor the alphabet's.
constexpr auto kConditionFlags = std::to_array<Flag<VLCDConditions, DnDConditions::Case>>({
    {DnDConditions::asleep, &VLCDConditions::asleep, &VLCDConditions::setAsleep},
    {DnDConditions::blinded, &VLCDConditions::blinded, &VLCDConditions::setBlinded},
    {DnDConditions::bloodied, &VLCDConditions::bloodied, &VLCDConditions::setBloodied},
    {DnDConditions::charmed, &VLCDConditions::charmed, &VLCDConditions::setCharmed},
    {DnDConditions::unconscious, &VLCDConditions::unconscious, &VLCDConditions::setUnconscious},
    {DnDConditions::stunned, &VLCDConditions::stunned, &VLCDConditions::setStunned},
    {DnDConditions::restrained, &VLCDConditions::restrained, &VLCDConditions::setRestrained},
    {DnDConditions::prone, &VLCDConditions::prone, &VLCDConditions::setProne},
    {DnDConditions::poisoned, &VLCDConditions::poisoned, &VLCDConditions::setPoisoned},
    {DnDConditions::petrified, &VLCDConditions::petrified, &VLCDConditions::setPetrified},
    {DnDConditions::paralyzed, &VLCDConditions::paralyzed, &VLCDConditions::setParalyzed},
    {DnDConditions::invisible, &VLCDConditions::invisible, &VLCDConditions::setInvisible},
    {DnDConditions::incapacitated, &VLCDConditions::incapacitated, &VLCDConditions::setIncapacitated},
    {DnDConditions::grappled, &VLCDConditions::grappled, &VLCDConditions::setGrappled},
    {DnDConditions::frightened, &VLCDConditions::frightened, &VLCDConditions::setFrightened},
    {DnDConditions::deafened, &VLCDConditions::deaf, &VLCDConditions::setDeaf},
    {DnDConditions::exhaustion, &VLCDConditions::exhaustion, &VLCDConditions::setExhaustion},
    {DnDConditions::ablaze, &VLCDConditions::ablaze, &VLCDConditions::setAblaze},
    {DnDConditions::diseased, &VLCDConditions::diseased, &VLCDConditions::setDiseased},
    {DnDConditions::madness, &VLCDConditions::madness, &VLCDConditions::setMadness},
    {DnDConditions::stressed, &VLCDConditions::stressed, &VLCDConditions::setStressed},
});

// Row order is the order of the result: charisma and strength, written in that order, are read
// back as strength, then charisma. The value any has no row, so listing it has no effect.
constexpr auto kStatFlags = std::to_array<Flag<VLCDStats, DnDStats::Case>>({
    {DnDStats::strength, &VLCDStats::hasStr, &VLCDStats::setHasStr},
    {DnDStats::dexterity, &VLCDStats::hasDex, &VLCDStats::setHasDex},
    {DnDStats::constitution, &VLCDStats::hasCon, &VLCDStats::setHasCon},
    {DnDStats::intelligence, &VLCDStats::hasInt, &VLCDStats::setHasInt},
    {DnDStats::wisdom, &VLCDStats::hasWis, &VLCDStats::setHasWis},
    {DnDStats::charisma, &VLCDStats::hasChr, &VLCDStats::setHasChr},
});

// Looks only for presence, so order and duplicates in the list make no difference, and an empty
// list gives false.
template <class Value, class Listed>
bool lists(const std::vector<Listed>& values, Value value) {
  return std::ranges::any_of(values, [value](const Listed& listed) { return listed == value; });
}

// Setting a truth value on a live record only fails for a programming error.
template <class Record, class Value>
void set(Record& record, const Flag<Record, Value>& flag, bool on) {
  platform::foundation::checkSucceeded((record.*flag.set)(on), "a flag of a new record");
}

// The caller must name Listed, which appears only in the result and in Listed::Case, where it
// cannot be deduced. Record and Count follow from the arguments. A null record reads as one with
// no flag set.
template <class Listed, class Record, std::size_t Count>
std::vector<Listed> setFlagsOf(const Record* record,
                               const std::array<Flag<Record, typename Listed::Case>, Count>& flags) {
  // Within this function the name means the result list and hides the set template above.
  std::vector<Listed> set;
  if (record == nullptr) return set;
  for (const auto& flag : flags)
    if ((record->*flag.get)()) set.emplace_back(flag.value);
  return set;
}

} // namespace

VLCDConditions& createCDConditions(const std::vector<DnDConditions>& conditions) {
  auto& record = *CoreDataStack::persistentContainer().viewContext().insert<VLCDConditions>();
  // Writes false as well as true, so the outcome does not depend on what a new record starts with.
  for (const auto& flag : kConditionFlags)
    set(record, flag, lists(conditions, DnDConditions(flag.value)));
  return record;
}

std::vector<DnDConditions> getConditionsFrom(const VLCDConditions* record) {
  return setFlagsOf<DnDConditions>(record, kConditionFlags);
}

VLCDStats& createCDStats(const std::vector<DnDStats>& stats) {
  auto& record = *CoreDataStack::persistentContainer().viewContext().insert<VLCDStats>();
  // Unlike the conditions, only listed abilities are written here; the other flags keep the value
  // a new record starts with.
  for (const auto& flag : kStatFlags)
    if (lists(stats, DnDStats(flag.value))) set(record, flag, true);
  return record;
}

void updateCDStats(VLCDStats* record, const std::vector<DnDStats>& stats) {
  if (record == nullptr) return;
  // Writing both values is what clears earlier flags: a record with strength, updated with wisdom
  // alone, ends with wisdom alone. An empty list clears all six.
  for (const auto& flag : kStatFlags)
    set(*record, flag, lists(stats, DnDStats(flag.value)));
}

std::vector<DnDStats> getStatsFrom(const VLCDStats* record) {
  return setFlagsOf<DnDStats>(record, kStatFlags);
}

} // namespace velmora
