#pragma once

// Spells a feature grants: a choice of some spells from a fixed list or from the spells that match
// classes, levels and schools, or fixed spells added to the spell list.

#include "app/universal/forward.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_spell_schools.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLSESpells : public quorin::VLSEProtocol {
public:
  /// The fixed spells: the list to choose from, or the spells added to the spell list.
  std::vector<UVLSpell> customSpells;
  /// The classes whose spell lists a choice by parameters draws from.
  std::vector<std::shared_ptr<UVLClass>> casters;
  std::vector<quorin::DnDSpellSchools> schools;
  /// Spell levels a choice by parameters is limited to; 0 is a cantrip.
  std::vector<std::int64_t> levels;
  /// How many spells to choose.
  std::optional<std::int64_t> i1;
  /// Orders spell effects of one level in the feature's list; nothing here reads it.
  std::optional<std::int64_t> i2;
  /// The choice is from `customSpells` (true) or by `casters`, `levels` and `schools` (false).
  bool isCustom;
  /// `select` or `expandedSpellList`; none while not chosen.
  std::optional<quorin::DnDSpecialEffectType> type;
  /// Carried for the character sheet; nothing here reads it.
  bool isAlwaysPrepared = false;

  /// Nothing chosen.
  explicit VLSESpells(bool isCustom);
  /// A choice of `i1` spells by parameters.
  VLSESpells(std::optional<std::int64_t> level, std::vector<std::shared_ptr<UVLClass>> casters,
             std::vector<quorin::DnDSpellSchools> schools, std::vector<std::int64_t> levels,
             std::optional<std::int64_t> i1);

  std::string readable() const override;
  /// Checks this effect against the feature's other spell effects (without this one): one
  /// expansion per level, and no spell named in two effects.
  quorin::VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSESpells>>& others) const;

  /// One group per level (no level counts as 0), ascending, members in input order.
  static std::vector<quorin::VLSELevelGroup<VLSESpells>>
  groupedByLevel(const std::vector<std::shared_ptr<VLSESpells>>& effects);

private:
  std::string readableExpansion() const;
  std::string readableChoiceOfNamed() const;
  std::string readableChoiceByParameters() const;
  quorin::VLSEValidity expansionIsValidWith(const std::vector<std::shared_ptr<VLSESpells>>& others) const;
  quorin::VLSEValidity choiceIsValidWith(const std::vector<std::shared_ptr<VLSESpells>>& others) const;
};

} // namespace velmora
