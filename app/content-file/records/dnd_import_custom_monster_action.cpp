/*
 * Turns action records from a content file into the model's monster actions, building each attack
 * and its damage rolls on the way. Unknown text never raises an error here: it falls back to a
 * default or leaves the attack out.
 */
#include "app/content-file/records/dnd_import_custom_monster_action.h"

#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_monster_attack_shape.h"
#include "framework/rules/dnd_monster_attack_type.h"

namespace velmora {

namespace {

using quorin::DnDDamageTypes;
using quorin::DnDMonsterAttackShape;
using quorin::DnDMonsterAttackType;
using quorin::VLDiceRoll;

std::shared_ptr<VLDiceRoll> toDamageRoll(const DnDImportDamageDice& record) {
  // Cloned so that the roll and the record do not share one dice object; a record without dice
  // gets default ones and keeps its standard damage.
  auto dice = record.dice ? record.dice->clone() : std::make_shared<quorin::VLDice>();
  const auto type = DnDDamageTypes::fromRawValue(record.damageType).value_or(DnDDamageTypes::none);
  return std::make_shared<VLDiceRoll>(std::move(dice), type, record.standardDamage);
}

std::optional<quorin::VLMonsterAttack> toAttack(const DnDImportCustomMonsterAction& record) {
  const auto kind = DnDMonsterAttackType::actions().getAttackTypeFrom(record.attackType);
  if (!kind) return std::nullopt;
  // An unknown target becomes a single target, whereas an unknown attack kind above drops the
  // whole attack.
  const auto shape = DnDMonsterAttackShape::actions()
                         .getTargetTypeFrom(record.targetType)
                         .value_or(DnDMonsterAttackShape::singleTarget);
  std::vector<std::shared_ptr<VLDiceRoll>> damage;
  // An absent list gives an attack with no damage rolls.
  for (const DnDImportDamageDice& roll : record.damageDice.value_or(std::vector<DnDImportDamageDice>{}))
    damage.push_back(toDamageRoll(roll));
  return quorin::VLMonsterAttack(*kind, record.toHit, record.reach.value_or(""), record.range, shape,
                                 std::move(damage), record.additionalDescription);
}

} // namespace

std::vector<quorin::VLMonsterAction>
DnDImportCustomMonsterAction::toMonsterActions(const std::vector<DnDImportCustomMonsterAction>& records) {
  std::vector<quorin::VLMonsterAction> actions;
  for (const DnDImportCustomMonsterAction& record : records)
    actions.emplace_back(record.name, record.actionDescription, toAttack(record));
  return actions;
}

} // namespace velmora
