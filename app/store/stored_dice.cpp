/*
 * Turns dice and rolls into `VLCDDice` records on the view context and back. Writing a roll starts
 * from the record that the plain dice overload makes, then adds the roll's own fields and, when
 * the roll has a modifier list, a linked flag record. Reading undoes the number encoding with
 * `optionalFromStored` and takes the modifiers through `statIndexes`. Nothing here saves; new
 * records stay pending in the context.
 */
#include "app/store/stored_dice.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_ability_flags.h"
#include "app/store/stored_numbers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/store/object_context.h"

#include <string>
#include <vector>

namespace velmora {

using quorin::DnDDamageTypes;
using quorin::DnDStats;
using quorin::VLDice;
using quorin::VLDiceRoll;

namespace {

using Mods = CustomPSpecialEffectStats;

// Sets a flag for each listed ability and leaves the others at the record's default, so repeats
// count once and an empty list gives a record with no flag written. `any` has no entry in the
// table and so sets no flag here, whereas `setAbilityFlags` sets all six for it.
Mods* storedModifiers(platform::store::ObjectContext& context, const std::vector<DnDStats>& stats) {
  auto* record = context.insert<Mods>();
  for (const auto& flag : abilityFlags())
    for (const DnDStats stat : stats)
      if (stat == flag.stat)
        platform::foundation::checkSucceeded((record->*flag.set)(true),
                                             "a clamped value or flag of a new dice record");
  return record;
}

} // namespace

VLCDDice* createCDDice(const VLDice& dice) {
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<VLCDDice>();
  platform::foundation::checkSucceeded(record->setNum(storedInt16(dice.num)),
                                       "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setType(storedInt16(dice.type)),
                                       "a clamped value or flag of a new dice record");
  // The base may be absent, and 0 is a base too: 2d6 with base 0 stores 0, while 1d20 without one
  // stores the smallest 16-bit number, which reads back as absent.
  platform::foundation::checkSucceeded(record->setBase(storedOptionalInt16(dice.base)),
                                       "a clamped value or flag of a new dice record");
  return record;
}

VLCDDice* createCDDice(const VLDiceRoll& roll) {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  // The roll must have its dice: the pointer is dereferenced here.
  auto* record = createCDDice(*roll.dice);
  platform::foundation::checkSucceeded(
      record->setDamageType(platform::foundation::capitalized(std::string(roll.type.rawValue()))),
      "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setSpellLevel(storedOptionalInt16(roll.spellLevel)),
                                       "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setLevel(storedOptionalInt16(roll.level)),
                                       "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setSlotLevel(storedOptionalInt16(roll.slotLevel)),
                                       "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setClassLevel(storedOptionalInt16(roll.classLevel)),
                                       "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setColorIndex(storedOptionalInt16(roll.colorIndex)),
                                       "a clamped value or flag of a new dice record");
  // The four yes-or-no fields have no mark for absent: a missing one is stored as false and reads
  // back as false, not as missing.
  platform::foundation::checkSucceeded(record->setProficiency(roll.proficiency.value_or(false)),
                                       "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setHalfMod(roll.halfMod.value_or(false)),
                                       "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setExpertise(roll.expertise.value_or(false)),
                                       "a clamped value or flag of a new dice record");
  platform::foundation::checkSucceeded(record->setSpellAttackBonus(roll.spellAttackBonus.value_or(false)),
                                       "a clamped value or flag of a new dice record");
  // No modifier list means no linked record, and an empty list means a record without flags; that
  // difference lets `getDiceRollFrom` tell the two apart.
  if (roll.mods)
    platform::foundation::checkSucceeded(record->setMods(storedModifiers(context, *roll.mods)),
                                         "a clamped value or flag of a new dice record");
  return record;
}

std::shared_ptr<VLDiceRoll> getDiceRollFrom(const VLCDDice* cdDice) {
  if (cdDice == nullptr) return nullptr;
  auto type = DnDDamageTypes::actions().getDamageTypeFrom(cdDice->damageType());
  // An unknown type is logged and replaced, so that one field does not lose the whole roll.
  if (!type) {
    platform::foundation::log("failed to get dice type, type is none");
    type = DnDDamageTypes::none;
  }
  auto dice = std::make_shared<VLDice>(cdDice->num(), cdDice->type(), optionalFromStored(cdDice->base()));
  std::optional<std::vector<DnDStats>> mods;
  // `mods` stays absent without a linked record. The list comes back strength to charisma, so
  // {charisma, dexterity} returns as {dexterity, charisma}.
  if (const Mods* stored = cdDice->mods()) mods = statIndexes(stored);
  return std::make_shared<VLDiceRoll>(
      std::move(dice), *type, optionalFromStored(cdDice->spellLevel()), optionalFromStored(cdDice->level()),
      optionalFromStored(cdDice->slotLevel()), optionalFromStored(cdDice->classLevel()),
      std::optional<bool>(cdDice->proficiency()), std::optional<bool>(cdDice->halfMod()),
      std::optional<bool>(cdDice->expertise()), std::optional<bool>(cdDice->spellAttackBonus()),
      optionalFromStored(cdDice->colorIndex()), mods);
}

} // namespace velmora
