// The readers, writers and comparisons of the records of races, subraces, backgrounds, languages
// and deities, instantiated here once rather than in every file that reads one: each record's
// header declares them extern after its key table.

#include "app/content-file/records/dnd_import_background.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_deity.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/dnd_import_custom_race.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_language.h"
#include "app/content-file/records/dnd_import_movement.h"
#include "app/content-file/records/dnd_import_race.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_subrace.h"

// Generates the conversion and comparison code for 11 record types, from races and backgrounds to
// movement and sources, once for the whole program. Each type has a `Value` definition and an
// `equal` definition, 22 in total. Files that use a race record, for example, compile against its
// header and take the generated code from here when linking.
template struct velmora::record::Value<velmora::DnDImportBackground>;
template bool velmora::record::equal(const velmora::DnDImportBackground&,
                                     const velmora::DnDImportBackground&);
template struct velmora::record::Value<velmora::DnDImportCustomBackground>;
template bool velmora::record::equal(const velmora::DnDImportCustomBackground&,
                                     const velmora::DnDImportCustomBackground&);
template struct velmora::record::Value<velmora::DnDImportCustomDeity>;
template bool velmora::record::equal(const velmora::DnDImportCustomDeity&,
                                     const velmora::DnDImportCustomDeity&);
template struct velmora::record::Value<velmora::DnDImportCustomLanguage>;
template bool velmora::record::equal(const velmora::DnDImportCustomLanguage&,
                                     const velmora::DnDImportCustomLanguage&);
// The custom race and `DnDImportRace` further down are both listed, as are the custom and plain
// forms of background, language and subrace. The deity has only a custom form here.
template struct velmora::record::Value<velmora::DnDImportCustomRace>;
template bool velmora::record::equal(const velmora::DnDImportCustomRace&,
                                     const velmora::DnDImportCustomRace&);
template struct velmora::record::Value<velmora::DnDImportCustomSubrace>;
template bool velmora::record::equal(const velmora::DnDImportCustomSubrace&,
                                     const velmora::DnDImportCustomSubrace&);
template struct velmora::record::Value<velmora::DnDImportLanguage>;
template bool velmora::record::equal(const velmora::DnDImportLanguage&, const velmora::DnDImportLanguage&);
// `movementRecord()` builds this record from a list of speeds and `speeds()` turns it back, giving
// -1 for each of the six speeds when there is none. Race and subrace share those helpers, and this
// one pair holds the record's compiled code for both.
template struct velmora::record::Value<velmora::DnDImportMovement>;
template bool velmora::record::equal(const velmora::DnDImportMovement&, const velmora::DnDImportMovement&);
template struct velmora::record::Value<velmora::DnDImportRace>;
template bool velmora::record::equal(const velmora::DnDImportRace&, const velmora::DnDImportRace&);
template struct velmora::record::Value<velmora::DnDImportSource>;
template bool velmora::record::equal(const velmora::DnDImportSource&, const velmora::DnDImportSource&);
// Subraces have their own type, so the race pair doesn't cover them even though the two share
// helpers for ability-score choices, speeds, bonuses and name lists.
template struct velmora::record::Value<velmora::DnDImportSubrace>;
template bool velmora::record::equal(const velmora::DnDImportSubrace&, const velmora::DnDImportSubrace&);
