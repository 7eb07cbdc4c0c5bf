// The readers, writers and comparisons of the class records, instantiated here once rather than in
// every file that reads one: each record's header declares them extern after its key table.

#include "app/content-file/records/dnd_import_class.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/dnd_import_spell_caster_classes.h"
#include "app/content-file/records/dnd_import_spell_levels.h"
#include "app/content-file/records/dnd_import_spell_table.h"
#include "app/content-file/records/dnd_import_spell_table_level.h"
#include "app/content-file/records/dnd_import_spell_table_slot.h"
#include "app/content-file/records/dnd_import_subclass.h"

// Provides the one compiled copy of the conversion and comparison code for nine record types
// around classes, subclasses and spell tables. Each type is named by one include and one pair, so
// 9 includes lead to 18 definitions. The definitions don't depend on one another's position, but
// each must come after the include that supplies its type.
template struct velmora::record::Value<velmora::DnDImportClass>;
template bool velmora::record::equal(const velmora::DnDImportClass&, const velmora::DnDImportClass&);
// `DnDImportClass` and `DnDImportCustomClass` are distinct to the templates, so neither can be
// passed to the other's `equal` and neither pair can be left out.
template struct velmora::record::Value<velmora::DnDImportCustomClass>;
template bool velmora::record::equal(const velmora::DnDImportCustomClass&,
                                     const velmora::DnDImportCustomClass&);
template struct velmora::record::Value<velmora::DnDImportCustomSubclass>;
template bool velmora::record::equal(const velmora::DnDImportCustomSubclass&,
                                     const velmora::DnDImportCustomSubclass&);
template struct velmora::record::Value<velmora::DnDImportSpellCasterClasses>;
template bool velmora::record::equal(const velmora::DnDImportSpellCasterClasses&,
                                     const velmora::DnDImportSpellCasterClasses&);
template struct velmora::record::Value<velmora::DnDImportSpellLevels>;
template bool velmora::record::equal(const velmora::DnDImportSpellLevels&,
                                     const velmora::DnDImportSpellLevels&);
// The table, its level and its slot are three records with a pair each. Code that handles a whole
// table can refer to the symbols of the smaller records, so the three pairs are best moved
// together.
template struct velmora::record::Value<velmora::DnDImportSpellTable>;
template bool velmora::record::equal(const velmora::DnDImportSpellTable&,
                                     const velmora::DnDImportSpellTable&);
template struct velmora::record::Value<velmora::DnDImportSpellTableLevel>;
template bool velmora::record::equal(const velmora::DnDImportSpellTableLevel&,
                                     const velmora::DnDImportSpellTableLevel&);
template struct velmora::record::Value<velmora::DnDImportSpellTableSlot>;
template bool velmora::record::equal(const velmora::DnDImportSpellTableSlot&,
                                     const velmora::DnDImportSpellTableSlot&);
// Stands apart from the custom subclass because the list follows the includes; it isn't a repeat
// of that pair.
template struct velmora::record::Value<velmora::DnDImportSubclass>;
template bool velmora::record::equal(const velmora::DnDImportSubclass&, const velmora::DnDImportSubclass&);
