#pragma once

// A set of skills in a content file: one flag per skill; only true counts.

#include "framework/rules/dnd_skills.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportSkills {
  std::optional<bool> acrobatics;
  std::optional<bool> animalHandling;
  std::optional<bool> arcana;
  std::optional<bool> athletics;
  std::optional<bool> deception;
  std::optional<bool> history;
  std::optional<bool> insight;
  std::optional<bool> intimidation;
  std::optional<bool> investigation;
  std::optional<bool> medicine;
  std::optional<bool> nature;
  std::optional<bool> perception;
  std::optional<bool> performance;
  std::optional<bool> persuasion;
  std::optional<bool> religion;
  std::optional<bool> sleightOfHand;
  std::optional<bool> stealth;
  std::optional<bool> survival;

  /// The skills whose flag is true, acrobatics to survival.
  std::vector<quorin::DnDSkills> toSkills() const;
  static DnDImportSkills fromSkills(const std::vector<quorin::DnDSkills>& skills);

  friend bool operator==(const DnDImportSkills&, const DnDImportSkills&) = default;
};

} // namespace velmora
