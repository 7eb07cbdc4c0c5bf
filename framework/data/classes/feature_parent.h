#pragma once

// Whatever owns built-in features: a class, subclass, race, subrace, background or magic item.
// Owners are told apart by their display name only, never by their kind, so a feature names its
// owner by that name and an owner finds its features by it.

#include "framework/data/backgrounds/dnd_backgrounds.h"
#include "framework/data/classes/dnd_classes.h"
#include "framework/data/classes/dnd_subclasses.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/races/dnd_races.h"
#include "framework/data/races/dnd_subraces.h"

#include <string>
#include <variant>

namespace quorin {

class FeatureParent {
public:
  constexpr FeatureParent(DnDClasses owner) : owner_(owner) {}
  constexpr FeatureParent(DnDSubclasses owner) : owner_(owner) {}
  constexpr FeatureParent(DnDRaces owner) : owner_(owner) {}
  constexpr FeatureParent(DnDSubraces owner) : owner_(owner) {}
  constexpr FeatureParent(DnDBackgrounds owner) : owner_(owner) {}
  constexpr FeatureParent(DnDEquipment owner) : owner_(owner) {}

  using Owner = std::variant<DnDClasses, DnDSubclasses, DnDRaces, DnDSubraces, DnDBackgrounds, DnDEquipment>;

  /// The owner itself, for callers that treat each kind of owner differently.
  constexpr const Owner& owner() const { return owner_; }
  /// The owner's display name ("Barbarian", "Open Hand", "Half-Elf", "Robe Of Stars").
  std::string proper() const;

  friend constexpr bool operator==(const FeatureParent&, const FeatureParent&) = default;

private:
  Owner owner_;
};

} // namespace quorin
