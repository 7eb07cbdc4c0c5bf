// The readers, writers and comparisons of the records of a character's settings, notes and rolls,
// instantiated here once rather than in every file that reads one: each record's header declares
// them extern after its key table.

#include "app/content-file/records/dnd_import_abc_setting.h"
#include "app/content-file/records/dnd_import_character_settings.h"
#include "app/content-file/records/dnd_import_equipment_type_setting.h"
#include "app/content-file/records/dnd_import_note.h"
#include "app/content-file/records/dnd_import_page_setting.h"
#include "app/content-file/records/dnd_import_play_time.h"
#include "app/content-file/records/dnd_import_saved_roll.h"
#include "app/content-file/records/dnd_import_saved_roll_line.h"
#include "app/content-file/records/dnd_import_screen.h"
#include "app/content-file/records/dnd_import_screen_folder.h"
#include "app/content-file/records/dnd_import_screen_option.h"
#include "app/content-file/records/dnd_import_spell_levels_setting.h"
#include "app/content-file/records/dnd_import_spell_schools_setting.h"
#include "app/content-file/records/dnd_import_split_screen_setting.h"

// Holds the single compiled copy of the conversion and comparison code for 14 record types of
// settings, notes, rolls and screens, one pair of definitions per type. A file that includes one
// of these headers gets declarations that tell the compiler not to generate the code again, and
// the linker joins its calls to the copy made here. Each type has its own include and its own
// pair, so a record added to this group needs both.
template struct velmora::record::Value<velmora::DnDImportABCSetting>;
template bool velmora::record::equal(const velmora::DnDImportABCSetting&,
                                     const velmora::DnDImportABCSetting&);
// This pair doesn't stand in for the narrower setting records around it. Each is a type of its
// own, and its symbols are defined only by the lines that name it.
template struct velmora::record::Value<velmora::DnDImportCharacterSettings>;
template bool velmora::record::equal(const velmora::DnDImportCharacterSettings&,
                                     const velmora::DnDImportCharacterSettings&);
template struct velmora::record::Value<velmora::DnDImportEquipmentTypeSetting>;
template bool velmora::record::equal(const velmora::DnDImportEquipmentTypeSetting&,
                                     const velmora::DnDImportEquipmentTypeSetting&);
// When a field is added to a record, the lines here stay as they are, because they name only the
// type. The new field's type must still be one the templates can handle, or the build stops at
// this pair.
template struct velmora::record::Value<velmora::DnDImportNote>;
template bool velmora::record::equal(const velmora::DnDImportNote&, const velmora::DnDImportNote&);
template struct velmora::record::Value<velmora::DnDImportPageSetting>;
template bool velmora::record::equal(const velmora::DnDImportPageSetting&,
                                     const velmora::DnDImportPageSetting&);
template struct velmora::record::Value<velmora::DnDImportPlayTime>;
template bool velmora::record::equal(const velmora::DnDImportPlayTime&, const velmora::DnDImportPlayTime&);
// Differs from the next pair only by the suffix `Line`. Mixing the two up would define one type
// twice and leave the other without a definition.
template struct velmora::record::Value<velmora::DnDImportSavedRoll>;
template bool velmora::record::equal(const velmora::DnDImportSavedRoll&, const velmora::DnDImportSavedRoll&);
template struct velmora::record::Value<velmora::DnDImportSavedRollLine>;
template bool velmora::record::equal(const velmora::DnDImportSavedRollLine&,
                                     const velmora::DnDImportSavedRollLine&);
// The three screen records are listed separately, and the templates bring no relation between
// them: `equal` for a screen takes two screens, never a screen and a folder.
template struct velmora::record::Value<velmora::DnDImportScreen>;
template bool velmora::record::equal(const velmora::DnDImportScreen&, const velmora::DnDImportScreen&);
template struct velmora::record::Value<velmora::DnDImportScreenFolder>;
template bool velmora::record::equal(const velmora::DnDImportScreenFolder&,
                                     const velmora::DnDImportScreenFolder&);
template struct velmora::record::Value<velmora::DnDImportScreenOption>;
template bool velmora::record::equal(const velmora::DnDImportScreenOption&,
                                     const velmora::DnDImportScreenOption&);
// Spell levels occur under several similar names. This is the setting; `DnDImportSpellLevels` is
// instantiated with the class records and `DnDImportNewSpellLevelsObject` with the effect records.
// They are different types, so none of the three pairs is a duplicate.
template struct velmora::record::Value<velmora::DnDImportSpellLevelsSetting>;
template bool velmora::record::equal(const velmora::DnDImportSpellLevelsSetting&,
                                     const velmora::DnDImportSpellLevelsSetting&);
template struct velmora::record::Value<velmora::DnDImportSpellSchoolsSetting>;
template bool velmora::record::equal(const velmora::DnDImportSpellSchoolsSetting&,
                                     const velmora::DnDImportSpellSchoolsSetting&);
// Removing a record type from the program means removing its pair as well as its include; a pair
// left behind names an unknown type and no longer compiles.
template struct velmora::record::Value<velmora::DnDImportSplitScreenSetting>;
template bool velmora::record::equal(const velmora::DnDImportSplitScreenSetting&,
                                     const velmora::DnDImportSplitScreenSetting&);
