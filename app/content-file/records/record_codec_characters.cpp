// The readers, writers and comparisons of the character records, instantiated here once rather than
// in every file that reads one: each record's header declares them extern after its key table.

#include "app/content-file/records/dnd_import_ability_scores.h"
#include "app/content-file/records/dnd_import_alignment.h"
#include "app/content-file/records/dnd_import_custom_character.h"
#include "app/content-file/records/dnd_import_custom_saving_throws.h"
#include "app/content-file/records/dnd_import_custom_skills.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_dm_class_object.h"
#include "app/content-file/records/dnd_import_money_pouch.h"
#include "app/content-file/records/dnd_import_spell_slots.h"
#include "app/content-file/records/dnd_import_std_character.h"
#include "app/content-file/records/dnd_import_tracking_feature.h"
#include "app/content-file/records/dnd_importer_companion.h"

// Generates the conversion and comparison code for 14 character record types, so that files using
// them only link to it. Each type gets a `Value` definition for the conversion and an `equal`
// definition for the comparison, 28 in all. The types come from 12 includes, because the tracking
// feature and the companion are each accompanied by a second record without an include named after
// it.
template struct velmora::record::Value<velmora::DnDImportAbilityScores>;
template bool velmora::record::equal(const velmora::DnDImportAbilityScores&,
                                     const velmora::DnDImportAbilityScores&);
template struct velmora::record::Value<velmora::DnDImportAlignment>;
template bool velmora::record::equal(const velmora::DnDImportAlignment&, const velmora::DnDImportAlignment&);
// The custom character and `DnDImportSTDCharacter` further down are separate types with separate
// compiled code. A change to one record's fields leaves the instantiation of the other untouched
// unless they share a record inside.
template struct velmora::record::Value<velmora::DnDImportCustomCharacter>;
template bool velmora::record::equal(const velmora::DnDImportCustomCharacter&,
                                     const velmora::DnDImportCustomCharacter&);
template struct velmora::record::Value<velmora::DnDImportCustomSavingThrows>;
template bool velmora::record::equal(const velmora::DnDImportCustomSavingThrows&,
                                     const velmora::DnDImportCustomSavingThrows&);
// The skills of a character record, not `DnDImportSkills`, which is instantiated with the effect
// records. Both pairs are needed.
template struct velmora::record::Value<velmora::DnDImportCustomSkills>;
template bool velmora::record::equal(const velmora::DnDImportCustomSkills&,
                                     const velmora::DnDImportCustomSkills&);
template struct velmora::record::Value<velmora::DnDImportDMCharacterInfo>;
template bool velmora::record::equal(const velmora::DnDImportDMCharacterInfo&,
                                     const velmora::DnDImportDMCharacterInfo&);
// Since each template is compiled for the type here, an error inside `Value` or `equal` that
// depends on a record's fields is reported with the pair that triggered it, which points to the
// record to look at.
template struct velmora::record::Value<velmora::DnDImportDMClassObject>;
template bool velmora::record::equal(const velmora::DnDImportDMClassObject&,
                                     const velmora::DnDImportDMClassObject&);
template struct velmora::record::Value<velmora::DnDImportMoneyPouch>;
template bool velmora::record::equal(const velmora::DnDImportMoneyPouch&,
                                     const velmora::DnDImportMoneyPouch&);
template struct velmora::record::Value<velmora::DnDImportSpellSlots>;
template bool velmora::record::equal(const velmora::DnDImportSpellSlots&,
                                     const velmora::DnDImportSpellSlots&);
// The type name spells `STD` in capitals while its header is `dnd_import_std_character.h`, so a
// search by one spelling can miss the other.
template struct velmora::record::Value<velmora::DnDImportSTDCharacter>;
template bool velmora::record::equal(const velmora::DnDImportSTDCharacter&,
                                     const velmora::DnDImportSTDCharacter&);
// The selection record precedes the feature record. The instantiation order is free, so the two
// pairs could be swapped without changing the result.
template struct velmora::record::Value<velmora::DnDImportTrackingFeatureSelection>;
template bool velmora::record::equal(const velmora::DnDImportTrackingFeatureSelection&,
                                     const velmora::DnDImportTrackingFeatureSelection&);
template struct velmora::record::Value<velmora::DnDImportTrackingFeature>;
template bool velmora::record::equal(const velmora::DnDImportTrackingFeature&,
                                     const velmora::DnDImportTrackingFeature&);
// The prefix is `DnDImporter` here and in the pair below, not `DnDImport` as elsewhere in the
// list. Copying a neighbouring pair and changing only the ending would name a type that doesn't
// match these records.
template struct velmora::record::Value<velmora::DnDImporterCompanionAbility>;
template bool velmora::record::equal(const velmora::DnDImporterCompanionAbility&,
                                     const velmora::DnDImporterCompanionAbility&);
template struct velmora::record::Value<velmora::DnDImporterCompanion>;
template bool velmora::record::equal(const velmora::DnDImporterCompanion&,
                                     const velmora::DnDImporterCompanion&);
