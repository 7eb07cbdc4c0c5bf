#pragma once

// The grant of spells by a built-in feature: an expansion of the spell list by named spells, or a
// choice of spells, either from named spells or from the spells that match classes, levels and
// schools. It has a level and a sentence like the other effects but stands outside their family.

#include "framework/data/classes/dnd_classes.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/rules/dnd_spell_schools.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// A shared reference object: hold it by `std::shared_ptr`.
class VLSESpellsSTD {
public:
  std::optional<std::int64_t> level;
  /// The named spells: the expansion, or the list to choose from.
  std::vector<DnDSpells> customSpells;
  /// Classes whose spell lists a choice draws from.
  std::vector<DnDClasses> casters;
  /// Schools the chosen spells must belong to.
  std::vector<DnDSpellSchools> schools;
  /// Spell levels the chosen spells must have (0 is a cantrip).
  std::vector<std::int64_t> levels;
  /// How many spells to choose.
  std::optional<std::int64_t> i1;
  /// Numbers consecutive grants of one feature; nothing here reads it.
  std::optional<std::int64_t> i2;
  /// The choice is from `customSpells` (true) or from the classes, levels and schools (false).
  const bool isCustom;
  /// `select` or `expandedSpellList`.
  std::optional<DnDSpecialEffectType> type;
  /// Kept for the app; nothing here reads it.
  bool isAlwaysPrepared = false;

  VLSESpellsSTD(const VLSESpellsSTD&) = delete;
  VLSESpellsSTD& operator=(const VLSESpellsSTD&) = delete;

  /// A choice of `pick` spells from the named ones.
  static std::shared_ptr<VLSESpellsSTD> pick(std::int64_t pick, const std::vector<DnDSpells>& from,
                                             std::optional<std::int64_t> level);
  /// A choice of `pick` spells of the given classes' lists, schools and spell levels.
  static std::shared_ptr<VLSESpellsSTD> pick(std::int64_t pick, const std::vector<DnDClasses>& from,
                                             const std::vector<DnDSpellSchools>& fromSchools,
                                             const std::vector<std::int64_t>& at,
                                             std::optional<std::int64_t> level);
  /// The named spells join the spell list.
  static std::shared_ptr<VLSESpellsSTD> expandUsingSpells(const std::vector<DnDSpells>& expandUsingSpells,
                                                          std::optional<std::int64_t> level);

  /// The grant as text, or a message beginning with "❌" naming the first thing missing.
  std::string readable() const;

private:
  VLSESpellsSTD(DnDSpecialEffectType type, bool isCustom, std::optional<std::int64_t> level);

  std::string readableExpansion() const;
  std::string readableChoiceByParameters() const;
  std::string readableChoiceOfNamed() const;
};

} // namespace quorin
