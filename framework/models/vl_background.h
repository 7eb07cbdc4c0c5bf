#pragma once

// One built-in character background: its skills, suggested characteristics, features and
// starting equipment. The built-in background list builds these on demand.

#include "framework/data/classes/dnd_features.h"
#include "framework/data/classes/vl_starting_equipment_option.h"
#include "framework/rules/dnd_skills.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorin {

/// A plain value; every field is fixed at creation. The starting-equipment options are shared
/// objects, so a copy of a background holds the same ones.
class VLBackground {
public:
  VLBackground(std::string name, std::string description, std::vector<DnDSkills> freeSkills,
               std::int64_t numChoices, std::vector<DnDSkills> selectSkills,
               std::vector<std::string> personalityTraits, std::vector<std::string> ideals,
               std::vector<std::string> bonds, std::vector<std::string> flaws,
               std::vector<DnDFeatures> features,
               std::vector<std::shared_ptr<VLStartingEquipmentOption>> startingEquipment);

  const std::string& name() const { return name_; }
  /// May be empty.
  const std::string& description() const { return description_; }
  /// Skill proficiencies granted outright.
  const std::vector<DnDSkills>& freeSkills() const { return freeSkills_; }
  /// How many further skills the character picks from `selectSkills`; 0 when there is no choice.
  std::int64_t numChoices() const { return numChoices_; }
  const std::vector<DnDSkills>& selectSkills() const { return selectSkills_; }
  const std::vector<std::string>& personalityTraits() const { return personalityTraits_; }
  const std::vector<std::string>& ideals() const { return ideals_; }
  const std::vector<std::string>& bonds() const { return bonds_; }
  const std::vector<std::string>& flaws() const { return flaws_; }
  const std::vector<DnDFeatures>& features() const { return features_; }
  /// The starting-equipment choices, in order.
  const std::vector<std::shared_ptr<VLStartingEquipmentOption>>& startingEquipment() const {
    return startingEquipment_;
  }

  /// The fixed text "content here", whatever the fields hold.
  std::string readable() const;

private:
  std::string name_;
  std::string description_;
  std::vector<DnDSkills> freeSkills_;
  std::int64_t numChoices_;
  std::vector<DnDSkills> selectSkills_;
  std::vector<std::string> personalityTraits_;
  std::vector<std::string> ideals_;
  std::vector<std::string> bonds_;
  std::vector<std::string> flaws_;
  std::vector<DnDFeatures> features_;
  std::vector<std::shared_ptr<VLStartingEquipmentOption>> startingEquipment_;
};

} // namespace quorin
