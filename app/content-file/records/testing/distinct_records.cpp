// The distinct-record filler of every kind of file, instantiated here rather than in the test that
// pins the files: made together with the test, it was its heaviest part to compile. The records
// nested in these kinds are made here too.

#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_character.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_deity.h"
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/dnd_import_custom_magic_item.h"
#include "app/content-file/records/dnd_import_custom_monster.h"
#include "app/content-file/records/dnd_import_custom_race.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"
#include "app/content-file/records/dnd_import_information_table_dm_tile.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/content-file/records/dnd_import_scrollable_image_dm_tile.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_session.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/dnd_import_std_character.h"
#include "app/content-file/records/dnd_import_weapon.h"
#include "app/content-file/records/testing/distinct_record_fill.h"

// Each definition here emits fillRecord for one record type, with T deduced from the parameter.
// That needs the template's body from distinct_record_fill.h, and the complete record with its
// keysOf, visible at this point, so a further kind takes an include as well as a line. Code that
// sees only the declaration of fillRecord has no body to instantiate and would fail to link
// without the matching line. List a type once: a second explicit instantiation of the same
// specialization is ill-formed.
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCampaign&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportSession&);
// Instantiating runs nothing, so the order of these lines has no effect on what gets filled. At
// run time a type is entered in met_ before its members are filled, and a later call for a type
// already met returns at once, leaving that record as it was passed in.
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomMonster&);
// Taking the address of fillMember for each key's member type instantiates those fills along with
// the record's own. Two members of type std::optional<bool>, in one record or in two, share a
// single fillMember.
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportBatch&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportDMCharacterInfo&);
template void
velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportInformationTableDMTile&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportRollTableDMTile&);
template void
velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportScrollableImageDMTile&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportSimpleTextDMTile&);
template void
velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportGlossaryDropdownDMTile&);
template void
velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCompendiumGroupDMTile&);
// Keys may be listed in another order than the members are declared. With keys whose members lie
// at offsets 0, 32 and 8, the sorted check fails and the type's name goes into outOfOrder_; the
// fills then run in the order declarationOrder returns, not in key order.
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomClass&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomRace&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomBackground&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportWeapon&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportArmor&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportItem&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomSpell&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomFeature&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomSubrace&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomSubclass&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportSelectionGroup&);
// This type is also the element of the batch's languages list. An explicit instantiation stays
// valid even where an earlier line has already instantiated the same fill implicitly.
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomLanguage&);
template void
velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomEldritchInvocation&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomMagicItem&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomDeity&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportSTDCharacter&);
template void velmora::record::testing::DistinctRecordFiller::fillRecord(velmora::DnDImportCustomCharacter&);
