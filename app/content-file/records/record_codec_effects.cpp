// The readers, writers and comparisons of the effect records, instantiated here once rather than in
// every file that reads one: each record's header declares them extern after its key table.

#include "app/content-file/records/dnd_import_armor_proficiencies.h"
#include "app/content-file/records/dnd_import_conditions.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_digital_armor_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_conditions.h"
#include "app/content-file/records/dnd_import_digital_language_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_resistances.h"
#include "app/content-file/records/dnd_import_digital_tool_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_weapon_proficiencies.h"
#include "app/content-file/records/dnd_import_effects.h"
#include "app/content-file/records/dnd_import_effects_connector.h"
#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_new_skills_object.h"
#include "app/content-file/records/dnd_import_new_spell_levels_object.h"
#include "app/content-file/records/dnd_import_new_stats_object.h"
#include "app/content-file/records/dnd_import_proficiency_object.h"
#include "app/content-file/records/dnd_import_sizes.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "app/content-file/records/dnd_import_table_effect.h"

// Compiles the conversion and comparison code for 21 record types that describe effects,
// proficiencies, conditions and statistics, and offers it to the rest of the program at link time.
// Each type contributes a full instantiation of `Value` and one of `equal`, giving 42 definitions
// from 21 includes. Several types differ only by `Digital` or `New` in the name, yet each is
// compiled separately and needs its own pair.
template struct velmora::record::Value<velmora::DnDImportArmorProficiencies>;
template bool velmora::record::equal(const velmora::DnDImportArmorProficiencies&,
                                     const velmora::DnDImportArmorProficiencies&);
template struct velmora::record::Value<velmora::DnDImportConditions>;
template bool velmora::record::equal(const velmora::DnDImportConditions&,
                                     const velmora::DnDImportConditions&);
template struct velmora::record::Value<velmora::DnDImportCustomFeature>;
template bool velmora::record::equal(const velmora::DnDImportCustomFeature&,
                                     const velmora::DnDImportCustomFeature&);
// The first of six `Digital` records. This one doesn't reuse the instantiation of
// `DnDImportArmorProficiencies` above, because template code is generated per type even where two
// records look alike.
template struct velmora::record::Value<velmora::DnDImportDigitalArmorProficiencies>;
template bool velmora::record::equal(const velmora::DnDImportDigitalArmorProficiencies&,
                                     const velmora::DnDImportDigitalArmorProficiencies&);
// Counterpart by name of `DnDImportConditions`. Were the two ever merged into one type, or one
// made an alias of the other, this pair would become a second definition of the same symbols and
// would have to go.
template struct velmora::record::Value<velmora::DnDImportDigitalConditions>;
template bool velmora::record::equal(const velmora::DnDImportDigitalConditions&,
                                     const velmora::DnDImportDigitalConditions&);
// Unlike armor and conditions, languages have no record without `Digital` in this list, so the
// names don't pair up throughout and a missing counterpart isn't a forgotten line.
template struct velmora::record::Value<velmora::DnDImportDigitalLanguageProficiencies>;
template bool velmora::record::equal(const velmora::DnDImportDigitalLanguageProficiencies&,
                                     const velmora::DnDImportDigitalLanguageProficiencies&);
template struct velmora::record::Value<velmora::DnDImportDigitalResistances>;
template bool velmora::record::equal(const velmora::DnDImportDigitalResistances&,
                                     const velmora::DnDImportDigitalResistances&);
template struct velmora::record::Value<velmora::DnDImportDigitalToolProficiencies>;
template bool velmora::record::equal(const velmora::DnDImportDigitalToolProficiencies&,
                                     const velmora::DnDImportDigitalToolProficiencies&);
template struct velmora::record::Value<velmora::DnDImportDigitalWeaponProficiencies>;
template bool velmora::record::equal(const velmora::DnDImportDigitalWeaponProficiencies&,
                                     const velmora::DnDImportDigitalWeaponProficiencies&);
// Three records begin with `DnDImportEffects`: this one, the connector and the object. Check the
// full name when editing, since the shorter one is a prefix of the others and a text replacement
// would change all three.
template struct velmora::record::Value<velmora::DnDImportEffects>;
template bool velmora::record::equal(const velmora::DnDImportEffects&, const velmora::DnDImportEffects&);
template struct velmora::record::Value<velmora::DnDImportEffectsConnector>;
template bool velmora::record::equal(const velmora::DnDImportEffectsConnector&,
                                     const velmora::DnDImportEffectsConnector&);
// The record that `abilityScoreSelectionRecords()` returns in a list and
// `abilityScoreSelections()` reads back, with points in `i1` and the number of abilities in `i2`.
// Races and subraces therefore depend on this pair when such lists are converted, although it's
// kept with the effects.
template struct velmora::record::Value<velmora::DnDImportEffectsObject>;
template bool velmora::record::equal(const velmora::DnDImportEffectsObject&,
                                     const velmora::DnDImportEffectsObject&);
template struct velmora::record::Value<velmora::DnDImportFeat>;
template bool velmora::record::equal(const velmora::DnDImportFeat&, const velmora::DnDImportFeat&);
// Separate from `DnDImportSkills` below; the `New` records have their own types and so their own
// compiled code.
template struct velmora::record::Value<velmora::DnDImportNewSkillsObject>;
template bool velmora::record::equal(const velmora::DnDImportNewSkillsObject&,
                                     const velmora::DnDImportNewSkillsObject&);
template struct velmora::record::Value<velmora::DnDImportNewSpellLevelsObject>;
template bool velmora::record::equal(const velmora::DnDImportNewSpellLevelsObject&,
                                     const velmora::DnDImportNewSpellLevelsObject&);
template struct velmora::record::Value<velmora::DnDImportNewStatsObject>;
template bool velmora::record::equal(const velmora::DnDImportNewStatsObject&,
                                     const velmora::DnDImportNewStatsObject&);
// Moving a pair to another file leaves its users unaffected at compile time, since they see just
// the extern declaration. The new file has to be part of the same link, or their symbols go
// missing.
template struct velmora::record::Value<velmora::DnDImportProficiencyObject>;
template bool velmora::record::equal(const velmora::DnDImportProficiencyObject&,
                                     const velmora::DnDImportProficiencyObject&);
template struct velmora::record::Value<velmora::DnDImportSizes>;
template bool velmora::record::equal(const velmora::DnDImportSizes&, const velmora::DnDImportSizes&);
template struct velmora::record::Value<velmora::DnDImportSkills>;
template bool velmora::record::equal(const velmora::DnDImportSkills&, const velmora::DnDImportSkills&);
template struct velmora::record::Value<velmora::DnDImportStats>;
template bool velmora::record::equal(const velmora::DnDImportStats&, const velmora::DnDImportStats&);
// The ending `Effect` is singular, unlike `DnDImportEffects`; this is a type of its own.
template struct velmora::record::Value<velmora::DnDImportTableEffect>;
template bool velmora::record::equal(const velmora::DnDImportTableEffect&,
                                     const velmora::DnDImportTableEffect&);
