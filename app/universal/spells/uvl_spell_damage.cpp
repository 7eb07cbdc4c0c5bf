// The damage rolls of a spell, as cards and the damage filter show them.

#include "app/universal/spells/uvl_spell.h"

#include "app/store/live_entity.h"
#include "app/store/stored_dice.h"
#include "app/store/velmora_model.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_spell.h"
#include "framework/support/text_helpers.h"

#include <algorithm>

namespace velmora {

using quorin::DnDDamageTypes;
using quorin::VLDiceRoll;
using Rolls = std::vector<std::shared_ptr<VLDiceRoll>>;

namespace {

std::int64_t maximumRoll(const VLDiceRoll& roll) {
  return roll.dice ? roll.dice->max() : 0;
}

// Levelled spells order their rolls by slot level, cantrips by character level; the stronger
// roll first among equals.
Rolls storedRolls(const CustomPSpell& stored) {
  Rolls rolls;
  for (const VLCDDice* cdDice : stored.damageDice())
    if (auto roll = getDiceRollFrom(cdDice)) rolls.push_back(std::move(roll));
  const bool isCantrip = stored.level() == 0;
  const auto appliesFrom = [isCantrip](const VLDiceRoll& roll) {
    return (isCantrip ? roll.level : roll.slotLevel).value_or(0);
  };
  std::stable_sort(rolls.begin(), rolls.end(), [&](const auto& lhs, const auto& rhs) {
    if (appliesFrom(*lhs) != appliesFrom(*rhs)) return appliesFrom(*lhs) < appliesFrom(*rhs);
    return maximumRoll(*lhs) > maximumRoll(*rhs);
  });
  return rolls;
}

// A cantrip's roll without a character level applies from level 1; a levelled spell's roll without
// a slot level applies at the spell's own level.
Rolls builtInRolls(quorin::DnDSpells spell) {
  const quorin::VLSpell record = spell.object();
  Rolls rolls = record.damage().value_or(Rolls{});
  for (const auto& roll : rolls) {
    if (record.level() == 0 && !roll->level) roll->level = 1;
    if (record.level() != 0 && !roll->slotLevel) roll->slotLevel = record.level();
  }
  return rolls;
}

bool appliesAtOwnLevel(const VLDiceRoll& roll, std::int64_t spellLevel) {
  if (spellLevel == 0) return !roll.level || *roll.level <= 1;
  return !roll.slotLevel || *roll.slotLevel == spellLevel;
}

} // namespace

Rolls UVLSpell::damageDice() const {
  if (isCustom) {
    const CustomPSpell* stored = liveEntity(customSpell);
    return stored ? storedRolls(*stored) : Rolls{};
  }
  return spell ? builtInRolls(*spell) : Rolls{};
}

std::optional<std::string> UVLSpell::damageText() const {
  const Rolls rolls = damageDice();
  if (rolls.empty()) return std::nullopt;
  if (rolls.size() == 1) return rolls.front()->readable();
  const std::int64_t spellLevel = level();
  std::vector<std::string> kept;
  for (const auto& roll : rolls)
    if (appliesAtOwnLevel(*roll, spellLevel)) kept.push_back(roll->readable());
  std::string text = quorin::joinedText(kept, " + ");
  if (kept.size() == rolls.size()) return text;
  return text + " (" + std::to_string(rolls.size() - kept.size()) + " ⏫)";
}

std::vector<DnDDamageTypes> UVLSpell::damageTypes() const {
  std::vector<DnDDamageTypes> types;
  for (const auto& roll : damageDice())
    types.push_back(roll->type);
  types = removeDuplicates(types);
  if (types.empty()) types.push_back(DnDDamageTypes::none);
  return types;
}

} // namespace velmora
