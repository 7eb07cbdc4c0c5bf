#pragma once

// One spell choice a built-in feature grants at some character level: spells given outright, or a
// number of spells to pick from a fixed list or from class spell lists.

#include "framework/data/classes/dnd_classes.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorin {

/// A shared, mutable reference object: hold it by `std::shared_ptr`. Every field may be absent.
class VLSpellOption {
public:
  /// The character level at which the option applies.
  std::optional<std::int64_t> level;
  /// Spells granted outright.
  std::optional<std::vector<DnDSpells>> free;
  /// How many spells the character chooses.
  std::optional<std::int64_t> numSpells;
  /// The fixed list to choose from.
  std::optional<std::vector<DnDSpells>> select;
  std::optional<DnDStats> castingAbility;
  /// The classes whose spell lists the choice draws from.
  std::optional<std::vector<DnDClasses>> casters;
  /// The spell levels allowed for a choice from class spell lists.
  std::optional<std::vector<std::int64_t>> levels;

  /// A pick from a fixed list: no casters, no spell levels.
  VLSpellOption(std::optional<std::int64_t> level, std::optional<std::vector<DnDSpells>> free,
                std::optional<std::int64_t> numSpells, std::optional<std::vector<DnDSpells>> select,
                std::optional<DnDStats> castingAbility);
  /// A pick from class spell lists: no fixed list.
  VLSpellOption(std::optional<std::int64_t> level, std::optional<std::vector<DnDSpells>> free,
                std::optional<std::int64_t> numSpells, std::optional<std::vector<DnDClasses>> casters,
                std::optional<std::vector<std::int64_t>> levels, std::optional<DnDStats> castingAbility);
  VLSpellOption(const VLSpellOption&) = delete;
  VLSpellOption& operator=(const VLSpellOption&) = delete;
};

} // namespace quorin
