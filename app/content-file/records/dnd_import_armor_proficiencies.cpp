/*
 * Turns the armour flags into a list of armour types and back by way of the shared flag-set
 * templates, without naming a single category itself.
 */
#include "app/content-file/records/dnd_import_armor_proficiencies.h"

#include "app/content-file/records/flag_set.h"

namespace velmora {

std::vector<quorin::DnDArmorType> DnDImportArmorProficiencies::toArmorTypes() const {
  return record::setCases<quorin::DnDArmorType>(*this);
}

DnDImportArmorProficiencies
DnDImportArmorProficiencies::fromArmorTypes(const std::vector<quorin::DnDArmorType>& armorTypes) {
  return record::recordOfCases<DnDImportArmorProficiencies>(armorTypes);
}

} // namespace velmora
