// The readers, writers and comparisons of the campaign records, instantiated here once rather than
// in every file that reads one: each record's header declares them extern after its key table.

#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"
#include "app/content-file/records/dnd_import_compendium_group_item.h"
#include "app/content-file/records/dnd_import_custom_monster.h"
#include "app/content-file/records/dnd_import_custom_monster_action.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/content-file/records/dnd_import_encounter.h"
#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"
#include "app/content-file/records/dnd_import_information_table_dm_tile.h"
#include "app/content-file/records/dnd_import_initiative_participant.h"
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/content-file/records/dnd_import_scrollable_image_dm_tile.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_selection_item.h"
#include "app/content-file/records/dnd_import_session.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/dnd_import_table_row.h"
#include "app/content-file/records/dnd_import_table_row_entry.h"
#include "app/content-file/records/dnd_import_web.h"
#include "app/content-file/records/dnd_import_web_extension.h"
#include "app/content-file/records/dnd_import_web_line.h"
#include "app/content-file/records/dnd_import_web_token.h"

// Emits the compiled code of the record templates for campaign data: 25 record types, each with a
// pair of explicit instantiations, 50 definitions in all. The `Value` line of a pair produces the
// members that convert the record, and the `equal` line produces the comparison, which is a
// separate function template and isn't covered by the first line. Nothing here is called at this
// point; other files that see the extern declarations leave the code out and are linked against
// these definitions. The pairs share no state and may stand in any order, as long as the includes
// come first.
template struct velmora::record::Value<velmora::DnDImportBatch>;
// No template argument follows the name `equal`, so the compiler deduces it from the two parameter
// types. Return type, const and references therefore have to match the template exactly; a
// signature that matches no template stops the build at this line.
template bool velmora::record::equal(const velmora::DnDImportBatch&, const velmora::DnDImportBatch&);
// Names are written out from `velmora::` because no namespace is opened in this file, and an
// explicit instantiation has to stand in a namespace that encloses its template. The global
// namespace does, provided the name is qualified.
template struct velmora::record::Value<velmora::DnDImportCampaign>;
template bool velmora::record::equal(const velmora::DnDImportCampaign&, const velmora::DnDImportCampaign&);
// Instantiating the struct as a whole instantiates each member that has a definition by now,
// including ones no caller uses. A record field that only the writer can't handle thus fails to
// compile here, even if the program just reads that record.
template struct velmora::record::Value<velmora::DnDImportCompendiumGroupDMTile>;
template bool velmora::record::equal(const velmora::DnDImportCompendiumGroupDMTile&,
                                     const velmora::DnDImportCompendiumGroupDMTile&);
// A different type from the group tile above, despite the close name, so it needs its own pair: an
// instantiation for one record type gives nothing to another.
template struct velmora::record::Value<velmora::DnDImportCompendiumGroupItem>;
template bool velmora::record::equal(const velmora::DnDImportCompendiumGroupItem&,
                                     const velmora::DnDImportCompendiumGroupItem&);
// To add a record, copy a pair and change the type in three places: once in the `Value` line and
// twice in the `equal` line. Leaving the old type in one of them defines that type a second time
// and leaves the new one incomplete.
template struct velmora::record::Value<velmora::DnDImportCustomMonster>;
template bool velmora::record::equal(const velmora::DnDImportCustomMonster&,
                                     const velmora::DnDImportCustomMonster&);
// Having the monster record above in the list doesn't replace this pair. Code instantiated for one
// record may refer to the code of another, and where that other is declared extern the reference
// is resolved only by an explicit definition such as this.
template struct velmora::record::Value<velmora::DnDImportCustomMonsterAction>;
template bool velmora::record::equal(const velmora::DnDImportCustomMonsterAction&,
                                     const velmora::DnDImportCustomMonsterAction&);
template struct velmora::record::Value<velmora::DnDImportDice>;
template bool velmora::record::equal(const velmora::DnDImportDice&, const velmora::DnDImportDice&);
// If a pair were dropped, this file would still compile. The gap would show at link time, as an
// undefined symbol in whichever file uses the record, and perhaps not at all while no file does.
template struct velmora::record::Value<velmora::DnDImportEncounter>;
template bool velmora::record::equal(const velmora::DnDImportEncounter&, const velmora::DnDImportEncounter&);
template struct velmora::record::Value<velmora::DnDImportGlossaryDropdownDMTile>;
template bool velmora::record::equal(const velmora::DnDImportGlossaryDropdownDMTile&,
                                     const velmora::DnDImportGlossaryDropdownDMTile&);
// The program may hold just one explicit instantiation definition of a given template and type,
// and the compiler isn't obliged to report a second one in another file. Before moving a record to
// another of these files, remove its pair here.
template struct velmora::record::Value<velmora::DnDImportInformationTableDMTile>;
template bool velmora::record::equal(const velmora::DnDImportInformationTableDMTile&,
                                     const velmora::DnDImportInformationTableDMTile&);
template struct velmora::record::Value<velmora::DnDImportInitiativeParticipant>;
template bool velmora::record::equal(const velmora::DnDImportInitiativeParticipant&,
                                     const velmora::DnDImportInitiativeParticipant&);
// Both lines need the complete record type, not a forward declaration, since the generated code
// works on its fields. That is what the include of the record's own header provides.
template struct velmora::record::Value<velmora::DnDImportRollTableDMTile>;
template bool velmora::record::equal(const velmora::DnDImportRollTableDMTile&,
                                     const velmora::DnDImportRollTableDMTile&);
template struct velmora::record::Value<velmora::DnDImportScrollableImageDMTile>;
template bool velmora::record::equal(const velmora::DnDImportScrollableImageDMTile&,
                                     const velmora::DnDImportScrollableImageDMTile&);
// The extern declaration in the header and the definition here may meet in one file only in that
// order: declaration first, definition after. Keeping the includes above the whole list guarantees
// it.
template struct velmora::record::Value<velmora::DnDImportSelectionGroup>;
template bool velmora::record::equal(const velmora::DnDImportSelectionGroup&,
                                     const velmora::DnDImportSelectionGroup&);
// Pairs follow the order of the includes, which makes a forgotten one easy to spot when the two
// lists are read side by side. The order has no effect on the generated code.
template struct velmora::record::Value<velmora::DnDImportSelectionItem>;
template bool velmora::record::equal(const velmora::DnDImportSelectionItem&,
                                     const velmora::DnDImportSelectionItem&);
template struct velmora::record::Value<velmora::DnDImportSession>;
template bool velmora::record::equal(const velmora::DnDImportSession&, const velmora::DnDImportSession&);
template struct velmora::record::Value<velmora::DnDImportSimpleTextDMTile>;
template bool velmora::record::equal(const velmora::DnDImportSimpleTextDMTile&,
                                     const velmora::DnDImportSimpleTextDMTile&);
// The row stands before its entry record without harm. If this instantiation already needs code
// for the entry type, the templates are available from the headers, and the explicit definition
// further down remains valid.
template struct velmora::record::Value<velmora::DnDImportTableRow>;
template bool velmora::record::equal(const velmora::DnDImportTableRow&, const velmora::DnDImportTableRow&);
template struct velmora::record::Value<velmora::DnDImportTableRowEntry>;
template bool velmora::record::equal(const velmora::DnDImportTableRowEntry&,
                                     const velmora::DnDImportTableRowEntry&);
template struct velmora::record::Value<velmora::DnDImportWeb>;
template bool velmora::record::equal(const velmora::DnDImportWeb&, const velmora::DnDImportWeb&);
// No include is named after this record or the `DnDImportWebExtensionClass` one below. That is why
// the list has 25 types for 23 includes, so counting includes isn't enough to check that the list
// is complete.
template struct velmora::record::Value<velmora::DnDImportWebExtensionFeature>;
template bool velmora::record::equal(const velmora::DnDImportWebExtensionFeature&,
                                     const velmora::DnDImportWebExtensionFeature&);
template struct velmora::record::Value<velmora::DnDImportWebExtensionClass>;
template bool velmora::record::equal(const velmora::DnDImportWebExtensionClass&,
                                     const velmora::DnDImportWebExtensionClass&);
// The third of the web extension records. Each of the three has its own pair, so a change that
// splits or renames one of them has to be repeated in this list.
template struct velmora::record::Value<velmora::DnDImportWebExtension>;
template bool velmora::record::equal(const velmora::DnDImportWebExtension&,
                                     const velmora::DnDImportWebExtension&);
template struct velmora::record::Value<velmora::DnDImportWebLine>;
template bool velmora::record::equal(const velmora::DnDImportWebLine&, const velmora::DnDImportWebLine&);
// `Value` and `equal` are independent at link time: with just the first line, files that convert
// the record would link, while those that compare it would not.
template struct velmora::record::Value<velmora::DnDImportWebToken>;
template bool velmora::record::equal(const velmora::DnDImportWebToken&, const velmora::DnDImportWebToken&);
