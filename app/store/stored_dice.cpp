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

Mods* storedModifiers(platform::store::ObjectContext& context, const std::vector<DnDStats>& stats) {
  auto* record = context.insert<Mods>();
  for (const auto& flag : abilityFlags())
    for (const DnDStats stat : stats)
      if (stat == flag.stat) (void)(record->*flag.set)(true);
  return record;
}

} // namespace

VLCDDice* createCDDice(const VLDice& dice) {
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<VLCDDice>();
  (void)record->setNum(storedInt16(dice.num));
  (void)record->setType(storedInt16(dice.type));
  (void)record->setBase(storedOptionalInt16(dice.base));
  return record;
}

VLCDDice* createCDDice(const VLDiceRoll& roll) {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto* record = createCDDice(*roll.dice);
  (void)record->setDamageType(platform::foundation::capitalized(std::string(roll.type.rawValue())));
  (void)record->setSpellLevel(storedOptionalInt16(roll.spellLevel));
  (void)record->setLevel(storedOptionalInt16(roll.level));
  (void)record->setSlotLevel(storedOptionalInt16(roll.slotLevel));
  (void)record->setClassLevel(storedOptionalInt16(roll.classLevel));
  (void)record->setColorIndex(storedOptionalInt16(roll.colorIndex));
  (void)record->setProficiency(roll.proficiency.value_or(false));
  (void)record->setHalfMod(roll.halfMod.value_or(false));
  (void)record->setExpertise(roll.expertise.value_or(false));
  (void)record->setSpellAttackBonus(roll.spellAttackBonus.value_or(false));
  if (roll.mods) (void)record->setMods(storedModifiers(context, *roll.mods));
  return record;
}

std::shared_ptr<VLDiceRoll> getDiceRollFrom(const VLCDDice* cdDice) {
  if (cdDice == nullptr) return nullptr;
  auto type = DnDDamageTypes::actions().getDamageTypeFrom(cdDice->damageType());
  if (!type) {
    platform::foundation::log("failed to get dice type, type is none");
    type = DnDDamageTypes::none;
  }
  auto dice = std::make_shared<VLDice>(cdDice->num(), cdDice->type(), optionalFromStored(cdDice->base()));
  std::optional<std::vector<DnDStats>> mods;
  if (const Mods* stored = cdDice->mods()) mods = statIndexes(stored);
  return std::make_shared<VLDiceRoll>(
      std::move(dice), *type, optionalFromStored(cdDice->spellLevel()), optionalFromStored(cdDice->level()),
      optionalFromStored(cdDice->slotLevel()), optionalFromStored(cdDice->classLevel()),
      std::optional<bool>(cdDice->proficiency()), std::optional<bool>(cdDice->halfMod()),
      std::optional<bool>(cdDice->expertise()), std::optional<bool>(cdDice->spellAttackBonus()),
      optionalFromStored(cdDice->colorIndex()), mods);
}

} // namespace velmora
