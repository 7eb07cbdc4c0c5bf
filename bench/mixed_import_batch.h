#pragma once

// Home-made records of six kinds as a shared batch carries them (items, weapons, armor, features,
// deities and spells, each with the fields a creator fills in), made in turn so that every kind
// holds a sixth of a batch.

#include "app/content-file/records/dnd_import_batch.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace velmora::bench {

inline DnDImportItem item(const std::string& name) {
  DnDImportItem record;
  record.name = name;
  record.costType = "Gold";
  record.costValue = 2;
  record.rarity = "common";
  record.weight = 1;
  return record;
}

inline DnDImportWeapon weapon(const std::string& name) {
  DnDImportWeapon record;
  record.name = name;
  record.complexity = "martial";
  record.costType = "Gold";
  record.costValue = 12;
  record.range = "melee";
  record.rarity = "common";
  record.weight = 4;
  return record;
}

inline DnDImportArmor armor(const std::string& name) {
  DnDImportArmor record;
  record.name = name;
  record.ac = 14;
  record.costType = "Gold";
  record.costValue = 50;
  record.rarity = "common";
  record.weight = 20;
  return record;
}

inline DnDImportCustomFeature feature(const std::string& name) {
  DnDImportCustomFeature record;
  record.type = "leveledFeature";
  record.name = name;
  record.level = 3;
  record.featureDescription = "A knack learnt on the road.";
  return record;
}

inline DnDImportCustomDeity deity(const std::string& name) {
  DnDImportCustomDeity record;
  record.name = name;
  record.additionalInfo = "A small god of crossroads.";
  return record;
}

inline DnDImportCustomSpell spell(const std::string& name) {
  DnDImportCustomSpell record;
  record.name = name;
  record.level = 2;
  record.school = "Evocation";
  return record;
}

/// A batch's lists, a sixth of the records each.
struct MixedBatch {
  std::vector<DnDImportItem> items;
  std::vector<DnDImportWeapon> weapons;
  std::vector<DnDImportArmor> armor;
  std::vector<DnDImportCustomFeature> features;
  std::vector<DnDImportCustomDeity> deities;
  std::vector<DnDImportCustomSpell> spells;

  /// The records as "Import All" hands them to the save chain.
  DnDImportBatch importBatch() const {
    DnDImportBatch batch;
    batch.items = items;
    batch.weapons = weapons;
    batch.armor = armor;
    batch.feats = features;
    batch.deities = deities;
    batch.spells = spells;
    return batch;
  }
};

/// Adds one record of a kind to the batch, the kinds taken in turn.
inline const std::vector<std::function<void(MixedBatch&, const std::string&)>>& kindsInTurn() {
  static const std::vector<std::function<void(MixedBatch&, const std::string&)>> kinds{
      [](MixedBatch& batch, const std::string& name) { batch.items.push_back(item(name)); },
      [](MixedBatch& batch, const std::string& name) { batch.weapons.push_back(weapon(name)); },
      [](MixedBatch& batch, const std::string& name) { batch.armor.push_back(armor(name)); },
      [](MixedBatch& batch, const std::string& name) { batch.features.push_back(feature(name)); },
      [](MixedBatch& batch, const std::string& name) { batch.deities.push_back(deity(name)); },
      [](MixedBatch& batch, const std::string& name) { batch.spells.push_back(spell(name)); },
  };
  return kinds;
}

/// `count` records named "Imported 0", "Imported 1", …, the kinds in turn.
inline MixedBatch mixedBatch(std::size_t count) {
  MixedBatch batch;
  for (std::size_t index = 0; index < count; ++index)
    kindsInTurn()[index % kindsInTurn().size()](batch, "Imported " + std::to_string(index));
  return batch;
}

} // namespace velmora::bench
