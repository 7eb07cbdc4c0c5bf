#pragma once

// What a built-in class has at one character level: the numbers behind its spellcasting, its level
// table and its ability-score-improvement levels, taken from the open rules data by
// tools/generate_class_records.py.

#include "framework/data/classes/dnd_classes.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quorin {

struct ClassLevelRow {
  /// The rage count the open data gives for "unlimited".
  static constexpr std::int64_t kUnlimitedRages = 9999;

  DnDClasses::Case owner;
  std::int64_t level;
  std::int64_t proficiencyBonus;
  bool bringsAbilityScoreImprovement;
  /// None for a class that knows no cantrips.
  std::optional<std::int64_t> cantrips;
  /// None for a class that prepares its spells, and before the first spell is learned.
  std::optional<std::int64_t> known;
  /// Slots of spell levels 1 to 9; 0 where there are none.
  std::array<std::int64_t, 9> slots;
  // The class columns; 0 in every other class.
  std::int64_t rages;
  std::int64_t rageDamage;
  /// Faces of the martial arts die.
  std::int64_t martialArtsDie;
  std::int64_t kiPoints;
  /// Extra speed in feet.
  std::int64_t unarmoredMovement;
  /// Number of d6.
  std::int64_t sneakAttackDice;
  std::int64_t invocations;

  /// The row of `item` at `level`; null outside 1 to 20.
  static const ClassLevelRow* of(DnDClasses item, std::int64_t level);
};

} // namespace quorin
