// The readers, writers and comparisons of the equipment records, instantiated here once rather than
// in every file that reads one: each record's header declares them extern after its key table.

#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_custom_magic_item.h"
#include "app/content-file/records/dnd_import_damage_dice.h"
#include "app/content-file/records/dnd_import_equipment.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_standard_weapon_properties.h"
#include "app/content-file/records/dnd_import_weapon.h"

// Supplies the compiled conversion and comparison code for seven equipment record types, two
// definitions for each, 14 in all. Users of the records see only extern declarations and reach
// this code through the linker.
template struct velmora::record::Value<velmora::DnDImportArmor>;
template bool velmora::record::equal(const velmora::DnDImportArmor&, const velmora::DnDImportArmor&);
template struct velmora::record::Value<velmora::DnDImportCustomMagicItem>;
template bool velmora::record::equal(const velmora::DnDImportCustomMagicItem&,
                                     const velmora::DnDImportCustomMagicItem&);
// A record separate from `DnDImportDice`, which is instantiated with the campaign records; a
// change to that one's pair has no effect on this.
template struct velmora::record::Value<velmora::DnDImportDamageDice>;
template bool velmora::record::equal(const velmora::DnDImportDamageDice&,
                                     const velmora::DnDImportDamageDice&);
template struct velmora::record::Value<velmora::DnDImportEquipment>;
template bool velmora::record::equal(const velmora::DnDImportEquipment&, const velmora::DnDImportEquipment&);
// The item, the weapon, the armor and the equipment record are unrelated as far as the templates
// go: each conversion is chosen by the exact C++ type at compile time, not by anything found in
// the data.
template struct velmora::record::Value<velmora::DnDImportItem>;
template bool velmora::record::equal(const velmora::DnDImportItem&, const velmora::DnDImportItem&);
template struct velmora::record::Value<velmora::DnDImportStandardWeaponProperties>;
template bool velmora::record::equal(const velmora::DnDImportStandardWeaponProperties&,
                                     const velmora::DnDImportStandardWeaponProperties&);
// Last of the seven pairs. A new equipment record can be added below or anywhere after the
// includes, together with its own include.
template struct velmora::record::Value<velmora::DnDImportWeapon>;
template bool velmora::record::equal(const velmora::DnDImportWeapon&, const velmora::DnDImportWeapon&);
