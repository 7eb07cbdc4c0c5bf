// The readers, writers and comparisons of the spell records, instantiated here once rather than in
// every file that reads one: each record's header declares them extern after its key table.

#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/content-file/records/dnd_import_spell_filter.h"

template struct velmora::record::Value<velmora::DnDImportCustomEldritchInvocation>;
template bool velmora::record::equal(const velmora::DnDImportCustomEldritchInvocation&,
                                     const velmora::DnDImportCustomEldritchInvocation&);
template struct velmora::record::Value<velmora::DnDImportCustomSpell>;
template bool velmora::record::equal(const velmora::DnDImportCustomSpell&,
                                     const velmora::DnDImportCustomSpell&);
template struct velmora::record::Value<velmora::DnDImportSpell>;
template bool velmora::record::equal(const velmora::DnDImportSpell&, const velmora::DnDImportSpell&);
template struct velmora::record::Value<velmora::DnDImportSpellFilter>;
template bool velmora::record::equal(const velmora::DnDImportSpellFilter&,
                                     const velmora::DnDImportSpellFilter&);
