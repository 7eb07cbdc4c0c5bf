#pragma once

// The writer of home-made monsters: the monster's own fields, its records (sizes, alignments, hit
// dice, speeds, scores, skills, traits and the four action lists), tags, picture and source, saved
// once. Every number (armor class, hit points, experience, speeds, scores, hit dice, attack
// bonuses, damage dice, the source's page) is checked first: one that does not fit its stored
// field refuses the whole write, naming the field, and nothing changes.

#include "app/store/stored_monster_parts.h"
#include "app/store/velmora_model.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_monster_action.h"
#include "framework/models/vl_monster_attribute.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "platform/foundation/expected.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class WriteCheck;

/// The largest challenge rating kept: the rules go to 30 and home-made monsters may go past it,
/// but a rating stays a finite number well within whole numbers.
inline constexpr std::int64_t kMostChallengeRating = 1'000;

struct MonsterValues {
  std::string name;
  std::string description;
  std::vector<quorin::DnDSizes> sizes;
  std::string race;
  double challengeRating = 0;
  std::vector<quorin::DnDAlignment> alignments;
  std::int64_t armorClass = 0;
  std::string armorClassNote;
  std::int64_t hitPoints = 0;
  /// None removes the hit dice.
  std::shared_ptr<quorin::VLDice> hitDice;
  MonsterSpeeds speeds{};
  MonsterScores abilityScores{};
  std::int64_t experiencePoints = 0;
  std::vector<quorin::DnDSkills> skills;
  std::vector<quorin::VLMonsterAttribute> traits;
  std::vector<quorin::VLMonsterAction> actions;
  std::vector<quorin::VLMonsterAction> legendaryActions;
  /// Stored as given.
  std::string legendaryActionDescription;
  std::vector<quorin::VLMonsterAction> reactions;
  std::vector<quorin::VLMonsterAction> bonusActions;
  /// The stored picture is replaced only when this is set and a picture is given.
  bool pictureChanged = false;
  std::optional<platform::graphics::Image> picture;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

/// A replaced picture is linked on the next turn of the main queue.
platform::foundation::Expected<CustomPMonster*> mastermind(CustomPMonster* previous,
                                                           const MonsterValues& values);

/// Checks the attack bonus and damage rolls of every action with an attack against their stored
/// fields (a monster's or a campaign character's actions).
void checkMonsterActionNumbers(WriteCheck& check, const std::vector<quorin::VLMonsterAction>& actions);

} // namespace velmora
