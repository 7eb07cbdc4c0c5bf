#pragma once

// The writers of home-made spells and eldritch invocations, and the lists they replace: the
// classes that cast a spell, its damage dice and the spells an invocation grants. Home-made
// content is linked (and on replacing only unlinked); built-in content is kept as references that
// belong to the spell or invocation. A number that does not fit its stored field refuses the whole
// write, naming the field, and nothing changes.

#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_source.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class WriteCheck;

struct SpellValues {
  std::string name;
  std::string school;
  std::int64_t level = 0;
  std::string castingTime;
  std::string range;
  std::string components;
  std::string duration;
  bool isConcentration = false;
  bool isRitual = false;
  std::vector<UVLClass> casterClasses;
  std::int64_t appliedDamageIndex = 0;
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> damageDice;
  std::string officialDescription;
  std::string additionalInformation;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

struct EldritchInvocationValues {
  std::string name;
  std::string content;
  /// None is stored as -1.
  std::optional<std::int64_t> levelRequirement;
  bool rechargesOnLongRest = false;
  bool rechargesOnShortRest = false;
  /// Stored as given; none is the empty text.
  std::optional<std::string> pact;
  bool requiresEldritchBlast = false;
  /// Whether the pact is one of the user's own; none leaves the stored flag as it is.
  std::optional<bool> isCustomPact;
  std::vector<UVLSpell> spells;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

platform::foundation::Expected<CustomPSpell*> mastermind(CustomPSpell* previous, SpellValues values);
platform::foundation::Expected<CustomPEldritchInvocation*> mastermind(CustomPEldritchInvocation* previous,
                                                                      const EldritchInvocationValues& values);

/// Home-made classes linked as casters, built-in ones referenced as "class"; without saving.
void setStoredCasters(const std::vector<UVLClass>& classes, CustomPSpell& spell, WriteCheck& check);
/// Home-made spells linked, built-in ones referenced as "spell"; without saving.
void setStoredInvocationSpells(const std::vector<UVLSpell>& spells, CustomPEldritchInvocation& invocation,
                               WriteCheck& check);

} // namespace velmora
