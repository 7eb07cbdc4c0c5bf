#pragma once

// The full record of one built-in spell: name, school, spell lists, level, the four header texts,
// damage rolls, rules text, source and a few facts. The built-in spell list builds one on demand;
// home-made spells are stored in a form of their own.

#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_spell_schools.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// A plain value; every field is fixed at creation. The damage rolls and the source are shared
/// objects, so a copy of a record holds the same ones.
class VLSpell {
public:
  VLSpell(std::string name, DnDSpellSchools school, std::vector<DnDSpellCastingClasses> classes,
          std::int64_t level, std::string castingTime, std::string range, std::string components,
          std::string duration, std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> damage,
          std::string officialDescription, std::string additionalInfo, std::shared_ptr<VLSource> source,
          bool ogl, bool isRitual, bool isHomebrew, std::int64_t appliedDamageIndex);

  const std::string& name() const { return name_; }
  DnDSpellSchools school() const { return school_; }
  /// The spell lists that hold the spell, in the order given.
  const std::vector<DnDSpellCastingClasses>& classes() const { return classes_; }
  /// 0 for a cantrip.
  std::int64_t level() const { return level_; }
  // The four header texts as printed; none of them is parsed.
  const std::string& castingTime() const { return castingTime_; }
  const std::string& range() const { return range_; }
  const std::string& components() const { return components_; }
  const std::string& duration() const { return duration_; }
  /// None when the spell deals no damage.
  const std::optional<std::vector<std::shared_ptr<VLDiceRoll>>>& damage() const { return damage_; }
  const std::string& officialDescription() const { return officialDescription_; }
  /// Further text, such as the effect at higher levels.
  const std::string& additionalInfo() const { return additionalInfo_; }
  /// Null when the record names no source.
  const std::shared_ptr<VLSource>& source() const { return source_; }
  /// Part of the open game content; carried for callers.
  bool ogl() const { return ogl_; }
  bool isRitual() const { return isRitual_; }
  bool isHomebrew() const { return isHomebrew_; }
  /// 1: after the targets' saving throw; 2: after a hit with an attack roll; anything else: no way.
  std::int64_t appliedDamageIndex() const { return appliedDamageIndex_; }

  /// "School : Evocation\r\n\r\nLevel : 3…": every field but `ogl` and `appliedDamageIndex`,
  /// leaving out empty texts; damage rolls are only announced, not shown.
  std::string readable() const;

private:
  std::string name_;
  DnDSpellSchools school_;
  std::vector<DnDSpellCastingClasses> classes_;
  std::int64_t level_;
  std::string castingTime_;
  std::string range_;
  std::string components_;
  std::string duration_;
  std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> damage_;
  std::string officialDescription_;
  std::string additionalInfo_;
  std::shared_ptr<VLSource> source_;
  bool ogl_;
  bool isRitual_;
  bool isHomebrew_;
  std::int64_t appliedDamageIndex_;
};

} // namespace quorin
