/*
 * Turns finished rolls into an outcome and its text. `resolveAttack` settles hit, damage and
 * remaining hit points first, because `firstBlock` words its sentence from those fields; the
 * result, the two sides and the breakdown are then joined with a blank line between them.
 * `rollSummary` stands apart and compares nothing.
 */
#include "app/services/initiative/attack_report.h"

#include "framework/support/text_helpers.h"

#include <vector>

namespace velmora {

namespace {

constexpr const char* kAttackReportBreak = "\r\n";

std::string firstBlock(const std::string& attacker, const std::string& target, const std::string& action,
                       const AttackOutcome& outcome, std::int64_t toHit, std::int64_t armorClass) {
  const std::string who = attacker + (outcome.hit ? " hit " : " missed ") + target + " with their " + action;
  // A miss whose total reaches the armour class can only be a natural 1, say 1 + 14 = 15 against
  // 15. A natural 1 with a lower total gets the comparison below instead.
  if (!outcome.hit && toHit >= armorClass) return "❌ " + who + " attack (⚔️ natural 1).";
  if (!outcome.hit)
    return "❌ " + who + " attack (⚔️" + std::to_string(toHit) + " < 🛡" + std::to_string(armorClass) +
           ").";
  const std::string dealt =
      "✅ " + who + " attack, dealing " + std::to_string(outcome.damage) + " damage." + kAttackReportBreak;
  // 1 hit point left still counts as standing; 0 or less takes the unconscious ending.
  if (outcome.remaining >= 1)
    return dealt + target + " has ♥️ " + std::to_string(outcome.remaining) + " HP remaining";
  return dealt + kAttackReportBreak + "☠️ " + target + " now has " + std::to_string(outcome.remaining) +
         " HP and is unconscious.";
}

} // namespace

AttackOutcome resolveAttack(const std::string& attacker, const InitiativeParticipant& target,
                            const std::string& actionName, const quorin::VLMonsterAttack::BothRolls& rolls) {
  // Read once, so the decision and the numbers in the report cannot differ.
  const std::int64_t armorClass = target.effectiveArmorClass();
  AttackOutcome outcome;
  // A natural 20 always hits and a natural 1 always misses, whatever the armour class.
  outcome.hit = !rolls.toHit.fumble && (rolls.toHit.critical || rolls.toHit.total >= armorClass);
  outcome.damage = outcome.hit ? rolls.damage.total : 0;
  // Needs the damage set above; a miss passes 0.
  outcome.remaining = target.afterDamage(outcome.damage).hitpoints;
  const std::string defender = target.name();
  const std::string sides = "Attacker : " + attacker + kAttackReportBreak + "Defender : " + defender +
                            " (🛡" + (armorClass >= 1 ? std::to_string(armorClass) : "None") + ")";
  const std::string breakdown = std::string("Breakdown") + kAttackReportBreak +
                                "To-Hit : " + rolls.toHit.text + kAttackReportBreak +
                                "Damage : " + quorin::joinedText(rolls.damage.texts, kAttackReportBreak);
  outcome.report = quorin::joinedText(
      {firstBlock(attacker, defender, actionName, outcome, rolls.toHit.total, armorClass), sides, breakdown},
      std::string(kAttackReportBreak) + kAttackReportBreak);
  return outcome;
}

// Gives totals as well as the roll texts, since no result sentence carries them here.
std::string rollSummary(const quorin::VLMonsterAttack::BothRolls& rolls) {
  return "To-Hit : " + std::to_string(rolls.toHit.total) + kAttackReportBreak + rolls.toHit.text +
         kAttackReportBreak + kAttackReportBreak + "Damage : " + std::to_string(rolls.damage.total) +
         kAttackReportBreak + quorin::joinedText(rolls.damage.texts, kAttackReportBreak);
}

} // namespace velmora
