#pragma once

// Writers of the parts of a home-made monster (and a home-made race's sizes) that are records of
// their own: each replaces the old records with new ones made from the creator's values.
//
// They change the view context only and never save: the writer of the whole monster saves once at
// its end, so an interruption never stores a half-written monster. A value that does not fit its
// 16-bit field is refused with the store's message naming the field; a refused call leaves the
// owner's old records as they were.

#include "app/store/velmora_model.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_monster_action.h"
#include "framework/models/vl_monster_attribute.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_sizes.h"
#include "platform/foundation/expected.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmora {

/// Speed, climb, fly, hover, burrow, swim.
using MonsterSpeeds = std::array<std::int64_t, 6>;
/// Strength, dexterity, constitution, intelligence, wisdom, charisma.
using MonsterScores = std::array<std::int64_t, 6>;

/// A size record with a flag set for each size in the list.
platform::foundation::Status setStoredSizes(const std::vector<quorin::DnDSizes>& sizes,
                                            CustomPMonster& monster);
platform::foundation::Status setStoredSizes(const std::vector<quorin::DnDSizes>& sizes, CustomPRace& race);
/// The sizes whose flags are set, tiny to gargantuan.
std::vector<quorin::DnDSizes> toSizes(const VLCDFilterSize& record);
/// An alignment record with a flag set for each of the nine standard alignments in the list
/// (`neutralNeutral` sets `trueNeutral`); `unaligned` and `any` set none.
platform::foundation::Status setStoredAlignments(const std::vector<quorin::DnDAlignment>& alignments,
                                                 CustomPMonster& monster);
/// The alignments whose flags are set, lawful good to chaotic evil.
std::vector<quorin::DnDAlignment> toAlignments(const CustomPAlignment& record);
/// No dice removes the hit dice; a dice without a base leaves the record's default base.
platform::foundation::Status setStoredHitDice(const quorin::VLDice* dice, CustomPMonster& monster);
platform::foundation::Status setStoredMovement(const MonsterSpeeds& speeds, CustomPMonster& monster);
platform::foundation::Status setStoredStats(const MonsterScores& scores, CustomPMonster& monster);
/// Traits are stored as actions of type "trait" with a name and a description.
platform::foundation::Status setStoredTraits(const std::vector<quorin::VLMonsterAttribute>& traits,
                                             CustomPMonster& monster);
platform::foundation::Status setStoredActions(const std::vector<quorin::VLMonsterAction>& actions,
                                              CustomPMonster& monster);
platform::foundation::Status setStoredLegendaryActions(const std::vector<quorin::VLMonsterAction>& actions,
                                                       CustomPMonster& monster);
platform::foundation::Status setStoredReactions(const std::vector<quorin::VLMonsterAction>& actions,
                                                CustomPMonster& monster);
platform::foundation::Status setStoredBonusActions(const std::vector<quorin::VLMonsterAction>& actions,
                                                   CustomPMonster& monster);

/// A new action record of type "action" (with its attack and damage records when the action has
/// an attack), linked to nothing. A refused one leaves no records behind.
platform::foundation::Expected<CustomPMonsterAction*> makeStoredAction(const quorin::VLMonsterAction& action);

} // namespace velmora
