#pragma once

// What an attack rolled in the tracker did: hit or miss against the target's armour class with
// cover, and the report the game master reads. A natural 20 hits (and doubles the damage dice)
// and a natural 1 misses whatever the armour class; otherwise the total of the attack roll counts.

#include "app/services/initiative/initiative_participant.h"
#include "framework/models/vl_monster_attack.h"

#include <cstdint>
#include <string>

namespace velmora {

struct AttackOutcome {
  bool hit = false;
  /// The damage to take off the target; 0 on a miss.
  std::int64_t damage = 0;
  /// The target's current hit points after the hit, its temporary hit points taken first.
  std::int64_t remaining = 0;
  std::string report;
};

/// The outcome of `rolls` by `attacker` (display name, "ERR" for none) on `target` with the action
/// named `actionName`. Nothing is applied here.
AttackOutcome resolveAttack(const std::string& attacker, const InitiativeParticipant& target,
                            const std::string& actionName, const quorin::VLMonsterAttack::BothRolls& rolls);

/// The text of a roll made without a target: to-hit total and text, then damage total and texts.
std::string rollSummary(const quorin::VLMonsterAttack::BothRolls& rolls);

} // namespace velmora
