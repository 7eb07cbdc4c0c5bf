/*
 * Converts a weapon proficiency effect to its flat record and back. Both directions walk one table
 * that pairs a weapon group with the record member flagging it, so a change to the table reaches
 * writing and reading together. Equipment leaves as a list of connectors and comes back through a
 * lookup by name.
 */
#include "app/content-file/records/weapon_proficiency_record.h"

#include "app/universal/equipment/equipment_lists.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace {

using quorin::DnDSpecialEffectType;
using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponRange;
using GroupFlag = std::optional<bool> DnDImportEffectsObject::*;

/// The flag slot of each weapon group in the record; (firearm, melee) has none.
struct WeaponGroupSlot {
  DnDWeaponComplexity::Case complexity;
  DnDWeaponRange::Case range;
  GroupFlag flag;
};

// Table order is the order in which groups are read back: a record with b5 and b1 set gives
// martial melee first, then firearm ranged.
constexpr WeaponGroupSlot weaponGroupSlots[] = {
    {DnDWeaponComplexity::martial, DnDWeaponRange::melee, &DnDImportEffectsObject::b1},
    {DnDWeaponComplexity::martial, DnDWeaponRange::ranged, &DnDImportEffectsObject::b2},
    {DnDWeaponComplexity::simple, DnDWeaponRange::melee, &DnDImportEffectsObject::b3},
    {DnDWeaponComplexity::simple, DnDWeaponRange::ranged, &DnDImportEffectsObject::b4},
    {DnDWeaponComplexity::firearm, DnDWeaponRange::ranged, &DnDImportEffectsObject::b5},
};

} // namespace

DnDImportEffectsObject weaponProficiencyRecord(const VLSEEquipmentProficiency& effect) {
  DnDImportEffectsObject record;
  record.type = std::string(effect.type.rawValue());
  record.level = effect.level;
  const auto& groups = effect.weaponCombinations;
  // Every slot is assigned, so an absent group is written as false rather than left empty.
  for (const WeaponGroupSlot& slot : weaponGroupSlots)
    record.*slot.flag = std::find(groups.begin(), groups.end(),
                                  quorin::VLWeaponCombination{slot.complexity, slot.range}) != groups.end();
  record.equipment = DnDImportEffectsConnector::list(effect.equipment);
  return record;
}

std::shared_ptr<VLSEEquipmentProficiency> importedWeaponProficiency(const DnDImportEffectsObject& record) {
  // The record's own type is not consulted; the result is of the weapon kind whatever it says.
  auto effect = std::make_shared<VLSEEquipmentProficiency>(DnDSpecialEffectType::weapon, record.level);
  // A missing flag counts as false here.
  for (const WeaponGroupSlot& slot : weaponGroupSlots)
    if ((record.*slot.flag).value_or(false))
      effect->weaponCombinations.push_back({slot.complexity, slot.range});
  std::vector<std::string> names;
  for (const DnDImportEffectsConnector& reference :
       record.equipment.value_or(std::vector<DnDImportEffectsConnector>{}))
    names.push_back(reference.name);
  // Without names the lookup is skipped and the effect keeps the equipment it was constructed
  // with.
  if (!names.empty()) effect->equipment = getEquipmentFrom(names);
  return effect;
}

} // namespace velmora
