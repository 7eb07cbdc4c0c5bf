#pragma once

// One crimson rite of the blood hunter: its name, kind, damage type and rules text. The built-in
// rites build these on demand.

#include "framework/data/classes/dnd_blood_hunter_rites.h"
#include "framework/rules/dnd_damage_types.h"

#include <string>

namespace quorin {

/// A plain value; every field is fixed at creation.
class VLBloodHunterRite {
public:
  enum class DnDRiteType { primal, esoteric };

  VLBloodHunterRite(std::string name, DnDRiteType riteType, DnDDamageTypes damageType,
                    std::string description, DnDBloodHunterRites option);

  const std::string& name() const { return name_; }
  DnDRiteType riteType() const { return riteType_; }
  DnDDamageTypes damageType() const { return damageType_; }
  const std::string& description() const { return description_; }
  /// The built-in rite the record was made from.
  DnDBloodHunterRites option() const { return option_; }

private:
  std::string name_;
  DnDRiteType riteType_;
  DnDDamageTypes damageType_;
  std::string description_;
  DnDBloodHunterRites option_;
};

} // namespace quorin
