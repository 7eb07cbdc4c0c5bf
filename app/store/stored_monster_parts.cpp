/*
 * Writes a monster's sizes, alignments, hit dice, speeds, scores and action lists, and a race's
 * sizes, into linked records, and reads sizes and alignments back. The setters replace rather than
 * edit: they fill new records, delete the old ones, then link the new ones, so a value refused
 * while filling leaves the owner as it was. Refusals travel up as a `Status` or `Expected`, and a
 * record whose filling is refused is dropped again. The work happens in the view context and
 * nothing here saves.
 */
#include "app/store/stored_monster_parts.h"

#include "app/store/core_data_stack.h"
#include "app/store/view_context.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace velmora {

using platform::foundation::Error;
using platform::foundation::Expected;
using platform::foundation::Status;
using quorin::DnDAlignment;
using quorin::DnDSizes;

namespace {

// Traits and actions share one record type, `CustomPMonsterAction`; this text in its type field
// marks which of the two a record is.
constexpr auto traitType = "trait";
constexpr auto actionType = "action";

// The arguments are evaluated before the call, so each setter in a list runs even when an earlier
// one refuses; the first refusal in list order is returned. A default `Status` means success.
Status firstFailure(std::initializer_list<Status> statuses) {
  for (const Status& status : statuses)
    if (!status) return status;
  return {};
}

// Drops records made for a write that was refused; they were never saved.
void discard(const std::vector<platform::store::ManagedObject*>& records) {
  for (auto* record : records)
    platform::foundation::checkSucceeded(viewContext().deleteObject(record), "discarding a new record");
}

// A new record filled by `fill`; a record that `fill` refuses is dropped again.
template <class Record, class Fill>
Expected<Record*> makeRecord(Fill fill) {
  // The record is in the context before it is filled, so a refusal has to take it out again, or a
  // later save would store it half filled.
  auto* record = viewContext().insert<Record>();
  if (Status status = fill(*record); !status) {
    discard({record});
    return std::move(status).error();
  }
  return record;
}

// Puts `fresh` (may be null) in place of the owner's record, deleting the old one.
template <class Owner, class Record>
Status replaceRecord(Owner& owner, Record* (Owner::*current)() const, Status (Owner::*link)(Record*),
                     Record* fresh) {
  // The old record goes first and the new one is linked last. If the delete is refused, `fresh` is
  // dropped and the owner's link is not touched.
  if (Record* old = (owner.*current)()) {
    if (Status deleted = viewContext().deleteObject(old); !deleted) {
      if (fresh) discard({fresh});
      return deleted;
    }
  }
  return (owner.*link)(fresh);
}

// Fills the new record before the old one is touched: when `fill` refuses, the owner still has its
// old record and link. `Record` is deduced from the two member pointers.
template <class Owner, class Record, class Fill>
Status replaceWithNewRecord(Owner& owner, Record* (Owner::*current)() const, Status (Owner::*link)(Record*),
                            Fill fill) {
  auto fresh = makeRecord<Record>(std::move(fill));
  if (!fresh) return std::move(fresh).error();
  return replaceRecord(owner, current, link, *fresh);
}

using SizeFlagSetter = Status (VLCDFilterSize::*)(const bool&);
struct SizeFlag {
  DnDSizes::Case size;
  SizeFlagSetter set;
};
// The order tiny to gargantuan matters: `toSizes` pairs its flags with these rows by index.
constexpr SizeFlag sizeFlags[] = {
    {DnDSizes::tiny, &VLCDFilterSize::setTiny},     {DnDSizes::small, &VLCDFilterSize::setSmall},
    {DnDSizes::medium, &VLCDFilterSize::setMedium}, {DnDSizes::large, &VLCDFilterSize::setLarge},
    {DnDSizes::huge, &VLCDFilterSize::setHuge},     {DnDSizes::gargantuan, &VLCDFilterSize::setGargantuan},
};

// Writes all six flags, true or false, so the record does not lean on its defaults. {small, large}
// sets those two to true and the other four to false; an empty list sets all six to false.
Status fillSizes(VLCDFilterSize& record, const std::vector<DnDSizes>& sizes) {
  for (const SizeFlag& flag : sizeFlags) {
    bool listed = false;
    for (DnDSizes size : sizes)
      listed = listed || size == DnDSizes(flag.size);
    if (Status status = (record.*flag.set)(listed); !status) return status;
  }
  return {};
}

using AlignmentFlagGetter = bool (CustomPAlignment::*)() const;
using AlignmentFlagSetter = Status (CustomPAlignment::*)(const bool&);
// Getter and setter sit in one row, so `fillAlignments` and `toAlignments` share one pairing of
// flag and alignment.
struct AlignmentFlag {
  DnDAlignment::Case alignment;
  AlignmentFlagGetter get;
  AlignmentFlagSetter set;
};
// The middle alignment is `neutralNeutral` in the rules and `trueNeutral` in the record. Row order
// is the order in which `toAlignments` gives its results.
constexpr AlignmentFlag alignmentFlags[] = {
    {DnDAlignment::lawfulGood, &CustomPAlignment::lawfulGood, &CustomPAlignment::setLawfulGood},
    {DnDAlignment::neutralGood, &CustomPAlignment::neutralGood, &CustomPAlignment::setNeutralGood},
    {DnDAlignment::chaoticGood, &CustomPAlignment::chaoticGood, &CustomPAlignment::setChaoticGood},
    {DnDAlignment::lawfulNeutral, &CustomPAlignment::lawfulNeutral, &CustomPAlignment::setLawfulNeutral},
    {DnDAlignment::neutralNeutral, &CustomPAlignment::trueNeutral, &CustomPAlignment::setTrueNeutral},
    {DnDAlignment::chaoticNeutral, &CustomPAlignment::chaoticNeutral, &CustomPAlignment::setChaoticNeutral},
    {DnDAlignment::lawfulEvil, &CustomPAlignment::lawfulEvil, &CustomPAlignment::setLawfulEvil},
    {DnDAlignment::neutralEvil, &CustomPAlignment::neutralEvil, &CustomPAlignment::setNeutralEvil},
    {DnDAlignment::chaoticEvil, &CustomPAlignment::chaoticEvil, &CustomPAlignment::setChaoticEvil},
};

Status fillAlignments(CustomPAlignment& record, const std::vector<DnDAlignment>& alignments) {
  for (const AlignmentFlag& flag : alignmentFlags) {
    const bool listed =
        std::find(alignments.begin(), alignments.end(), DnDAlignment(flag.alignment)) != alignments.end();
    if (Status status = (record.*flag.set)(listed); !status) return status;
  }
  return {};
}

template <class Owner>
Status replaceSizes(const std::vector<DnDSizes>& sizes, Owner& owner) {
  return replaceWithNewRecord(owner, &Owner::sizes, &Owner::setSizes,
                              [&](VLCDFilterSize& record) { return fillSizes(record, sizes); });
}

// Six 16-bit fields set from six values in the order of the setters.
template <class Record>
using NumberSetter = Status (Record::*)(const std::int64_t&);

// Pairs setter and value by index and stops at the first refusal; `makeRecord`, which runs this as
// its fill, then drops the half-filled record.
template <class Record>
Status fillSix(Record& record, const std::array<NumberSetter<Record>, 6>& setters,
               const std::array<std::int64_t, 6>& values) {
  for (std::size_t index = 0; index < setters.size(); ++index)
    if (Status status = (record.*setters[index])(values[index]); !status) return status;
  return {};
}

// This order gives the values of `MonsterSpeeds` their meaning: {30, 0, 60, 0, 0, 20} sets speed
// 30, fly 60 and swim 20. Reordering the setters would silently put values in other fields.
constexpr std::array<NumberSetter<VLCDMovement>, 6> speedSetters{
    &VLCDMovement::setSpeed, &VLCDMovement::setClimb,  &VLCDMovement::setFly,
    &VLCDMovement::setHover, &VLCDMovement::setBurrow, &VLCDMovement::setSwim};
constexpr std::array<NumberSetter<VLCDStats>, 6> scoreSetters{&VLCDStats::setStr, &VLCDStats::setDex,
                                                              &VLCDStats::setCon, &VLCDStats::setInt,
                                                              &VLCDStats::setWis, &VLCDStats::setChr};

// One of the monster's lists of action records.
struct ActionList {
  // The getter and the adder must name the same list; otherwise a replacement would empty one list
  // and fill another.
  std::vector<CustomPMonsterAction*> (CustomPMonster::*members)() const;
  Status (CustomPMonster::*add)(CustomPMonsterAction*);
};

// Makes every new record first, so that a refused value leaves the old list untouched.
template <class Entry, class Make>
Status replaceActionList(const std::vector<Entry>& entries, ActionList list, CustomPMonster& monster,
                         Make make) {
  std::vector<CustomPMonsterAction*> fresh;
  for (const Entry& entry : entries) {
    auto record = make(entry);
    if (!record) {
      discard({fresh.begin(), fresh.end()});
      return std::move(record).error();
    }
    fresh.push_back(*record);
  }
  // `members` gives a vector by value, so deleting records does not disturb the loop.
  for (CustomPMonsterAction* old : (monster.*list.members)())
    if (Status deleted = viewContext().deleteObject(old); !deleted) {
      discard({fresh.begin(), fresh.end()});
      return deleted;
    }
  // Added only now: had the new records joined the list earlier, the loop above would have deleted
  // them too.
  for (CustomPMonsterAction* record : fresh)
    if (Status added = (monster.*list.add)(record); !added) return added;
  return {};
}

Status replaceStoredActions(const std::vector<quorin::VLMonsterAction>& actions, ActionList list,
                            CustomPMonster& monster) {
  return replaceActionList(actions, list, monster, makeStoredAction);
}

Expected<CustomPMonsterAction*> makeStoredTrait(const quorin::VLMonsterAttribute& trait) {
  return makeRecord<CustomPMonsterAction>([&](CustomPMonsterAction& record) {
    return firstFailure({record.setType(traitType), record.setName(trait.name()),
                         record.setActionDescription(trait.description())});
  });
}

// Makes two records, the dice and the damage that links to them. Numbers go to the setters as they
// are, unlike in `createCDDice`, so a refusal reaches the caller. An absent base or standard
// damage is stored as 0.
Expected<VLCDDamageDice*> makeStoredDamage(const quorin::VLDiceRoll& roll) {
  auto dice = makeRecord<VLCDDice>([&](VLCDDice& record) {
    return firstFailure({record.setBase(roll.dice->base.value_or(0)), record.setNum(roll.dice->num),
                         record.setType(roll.dice->type)});
  });
  if (!dice) return std::move(dice).error();
  auto damage = makeRecord<VLCDDamageDice>([&](VLCDDamageDice& record) {
    return firstFailure({record.setDamageType(platform::foundation::capitalized(roll.type.rawValue())),
                         record.setStandardDamage(roll.standardDamage.value_or(0)), record.setDice(*dice)});
  });
  // `makeRecord` has dropped only the damage record, so the dice made before it must be dropped
  // here.
  if (!damage) discard({*dice});
  return damage;
}

// Sets the plain fields first and adds damage records, one for each roll, only when those are
// accepted. Any shape but `multiTarget` is stored as a single target. A refusal makes
// `makeStoredAction` drop the action record.
Status fillAttack(CustomPMonsterAction& record, const quorin::VLMonsterAttack& attack) {
  const bool multiTarget = attack.shape() == quorin::DnDMonsterAttackShape::multiTarget;
  if (Status status = firstFailure({record.setAdditionalDescription(attack.additionalDescription()),
                                    record.setAttackType(attack.attackType().proper()),
                                    record.setRange(attack.range()), record.setReach(attack.reach()),
                                    record.setTargetType(multiTarget ? "multi target" : "single target"),
                                    record.setToHit(attack.attackBonus())});
      !status)
    return status;
  for (const auto& roll : attack.damage()) {
    auto damage = makeStoredDamage(*roll);
    if (!damage) return std::move(damage).error();
    if (Status added = record.addToDamageDice(*damage); !added) return added;
  }
  return {};
}

} // namespace

Status setStoredSizes(const std::vector<DnDSizes>& sizes, CustomPMonster& monster) {
  return replaceSizes(sizes, monster);
}

Status setStoredSizes(const std::vector<DnDSizes>& sizes, CustomPRace& race) {
  return replaceSizes(sizes, race);
}

// Positions in `flags` must match the rows of `sizeFlags`: with medium and huge set, indexes 2 and
// 4 are true and the result is {medium, huge}.
std::vector<DnDSizes> toSizes(const VLCDFilterSize& record) {
  const std::array<bool, 6> flags{record.tiny(),  record.small(), record.medium(),
                                  record.large(), record.huge(),  record.gargantuan()};
  std::vector<DnDSizes> sizes;
  for (std::size_t index = 0; index < flags.size(); ++index)
    if (flags[index]) sizes.emplace_back(sizeFlags[index].size);
  return sizes;
}

Status setStoredAlignments(const std::vector<DnDAlignment>& alignments, CustomPMonster& monster) {
  return replaceWithNewRecord(monster, &CustomPMonster::alignments, &CustomPMonster::setAlignments,
                              [&](CustomPAlignment& record) { return fillAlignments(record, alignments); });
}

std::vector<DnDAlignment> toAlignments(const CustomPAlignment& record) {
  std::vector<DnDAlignment> alignments;
  for (const AlignmentFlag& flag : alignmentFlags)
    if ((record.*flag.get)()) alignments.emplace_back(flag.alignment);
  return alignments;
}

// Null dice delete the stored record and clear the link. The template arguments are spelled out
// for that call because `Record*` cannot be deduced from a bare nullptr.
Status setStoredHitDice(const quorin::VLDice* dice, CustomPMonster& monster) {
  if (!dice)
    return replaceRecord<CustomPMonster, VLCDDice>(monster, &CustomPMonster::hpDice,
                                                   &CustomPMonster::setHpDice, nullptr);
  return replaceWithNewRecord(monster, &CustomPMonster::hpDice, &CustomPMonster::setHpDice,
                              [&](VLCDDice& record) {
                                // An absent base is not written, so it keeps the record's default;
                                // an empty `Status` stands in for the skipped setter.
                                return firstFailure({record.setNum(dice->num), record.setType(dice->type),
                                                     dice->base ? record.setBase(*dice->base) : Status{}});
                              });
}

Status setStoredMovement(const MonsterSpeeds& speeds, CustomPMonster& monster) {
  return replaceWithNewRecord(monster, &CustomPMonster::movement, &CustomPMonster::setMovement,
                              [&](VLCDMovement& record) { return fillSix(record, speedSetters, speeds); });
}

Status setStoredStats(const MonsterScores& scores, CustomPMonster& monster) {
  return replaceWithNewRecord(monster, &CustomPMonster::stats, &CustomPMonster::setStats,
                              [&](VLCDStats& record) { return fillSix(record, scoreSetters, scores); });
}

Status setStoredTraits(const std::vector<quorin::VLMonsterAttribute>& traits, CustomPMonster& monster) {
  return replaceActionList(traits, {&CustomPMonster::monsterTraits, &CustomPMonster::addToMonsterTraits},
                           monster, makeStoredTrait);
}

// This and the three setters below differ only in the member pair they hand on; each replaces its
// own list and does not touch the others.
Status setStoredActions(const std::vector<quorin::VLMonsterAction>& actions, CustomPMonster& monster) {
  return replaceStoredActions(actions, {&CustomPMonster::actions, &CustomPMonster::addToActions}, monster);
}

Status setStoredLegendaryActions(const std::vector<quorin::VLMonsterAction>& actions,
                                 CustomPMonster& monster) {
  return replaceStoredActions(
      actions, {&CustomPMonster::legendaryActions, &CustomPMonster::addToLegendaryActions}, monster);
}

Status setStoredReactions(const std::vector<quorin::VLMonsterAction>& actions, CustomPMonster& monster) {
  return replaceStoredActions(actions, {&CustomPMonster::reactions, &CustomPMonster::addToReactions},
                              monster);
}

Status setStoredBonusActions(const std::vector<quorin::VLMonsterAction>& actions, CustomPMonster& monster) {
  return replaceStoredActions(actions, {&CustomPMonster::bonusActions, &CustomPMonster::addToBonusActions},
                              monster);
}

// Without an attack only type, name and description are set. With one, `fillAttack` runs inside
// the same fill, so its refusal drops the action record too.
Expected<CustomPMonsterAction*> makeStoredAction(const quorin::VLMonsterAction& action) {
  return makeRecord<CustomPMonsterAction>([&](CustomPMonsterAction& record) {
    if (Status status = firstFailure({record.setType(actionType), record.setName(action.name()),
                                      record.setActionDescription(action.description())});
        !status)
      return status;
    return action.attack() ? fillAttack(record, *action.attack()) : Status{};
  });
}

} // namespace velmora
