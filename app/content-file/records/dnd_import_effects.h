/*
 * Collects the effects of a feature into separate lists, where the list a record is in tells its
 * kind. Most lists share one element type, and tables have their own. The key table ties each list
 * to its file key, and the comparison is declared for use elsewhere. Effects and features contain
 * each other, so the include at the end has to stay below the struct: when this header is entered
 * first, the struct is then already complete for the feature header.
 */
#pragma once

// The special effects of one home-made feature in a content file, under its "newEffects" key: one
// list of effect records per kind of effect, and the feature's toggle, text box and action kind.
// Every key is optional; the toggle's key is spelled "toggeable" in every file.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/content-file/records/dnd_import_table_effect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Every member starts unset, so a default record describes a feature without special effects. Code
// that builds one needs to fill only the lists it uses. For the action kind, a stored 1 is the
// kind at position 0 and a stored 3 the one at position 2; subtract one only after ruling out 0
// and codes past the last kind.
struct DnDImportEffects {
  // An unset toggle and a false one are different values. Testing the optional tells only that the
  // key was present, not that the feature can be toggled. The spelling is part of the file format,
  // so correcting it in the key table would make existing files lose the setting.
  std::optional<bool> toggeable{};
  std::optional<bool> textbox{};
  // Independent of the flag above as far as this record goes: a text may be present while the text
  // box flag is unset or false.
  std::optional<std::string> textboxInitialValue{};
  /// The action kind: its position among the kinds plus one; 0 or an unknown code means none.
  std::optional<std::int64_t> duration{};
  // For this list and those below, unset and empty compare unequal. Code that walks a list must
  // first check that it is present, and code that adds to one must first create it.
  std::optional<std::vector<DnDImportEffectsObject>> abilityScores{};
  std::optional<std::vector<DnDImportEffectsObject>> armorClasses{};
  std::optional<std::vector<DnDImportEffectsObject>> skills{};
  std::optional<std::vector<DnDImportEffectsObject>> spells{};
  std::optional<std::vector<DnDImportEffectsObject>> charges{};
  std::optional<std::vector<DnDImportEffectsObject>> speed{};
  std::optional<std::vector<DnDImportEffectsObject>> savingThrows{};
  std::optional<std::vector<DnDImportEffectsObject>> selections{};
  std::optional<std::vector<DnDImportEffectsObject>> equations{};
  std::optional<std::vector<DnDImportEffectsObject>> prerequisites{};
  std::optional<std::vector<DnDImportEffectsObject>> weaponProficiencies{};
  std::optional<std::vector<DnDImportEffectsObject>> armorProficiencies{};
  std::optional<std::vector<DnDImportEffectsObject>> hitpoints{};
  std::optional<std::vector<DnDImportEffectsObject>> toolProficiencies{};
  std::optional<std::vector<DnDImportEffectsObject>> initiatives{};
  std::optional<std::vector<DnDImportEffectsObject>> passiveInsights{};
  std::optional<std::vector<DnDImportEffectsObject>> passiveInvestigations{};
  std::optional<std::vector<DnDImportEffectsObject>> passivePerceptions{};
  std::optional<std::vector<DnDImportEffectsObject>> spellAttackBonuses{};
  std::optional<std::vector<DnDImportEffectsObject>> spellSaveDCBonuses{};
  std::optional<std::vector<DnDImportEffectsObject>> resistances{};
  std::optional<std::vector<DnDImportEffectsObject>> toHitBonuses{};
  std::optional<std::vector<DnDImportEffectsObject>> damageBonuses{};
  // The only list with another element type: its entries hold tables of rows rather than effect
  // records.
  std::optional<std::vector<DnDImportTableEffect>> tables{};
  std::optional<std::vector<DnDImportEffectsObject>> languages{};
  std::optional<std::vector<DnDImportEffectsObject>> freeFeatures{};
  std::optional<std::vector<DnDImportEffectsObject>> concentrations{};
  std::optional<std::vector<DnDImportEffectsObject>> deathSavingThrows{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportEffects> {
  // Because nearly all lists have the same type, a key paired with the wrong one, say "skills"
  // with the spells member, still compiles. A round trip would not reveal it either, as reading
  // and writing would use the same wrong pair. Compare both names in each entry after a change.
  static constexpr auto keys() {
    using R = velmora::DnDImportEffects;
    return record::Keys{record::key("toggeable", &R::toggeable),
                        record::key("textbox", &R::textbox),
                        record::key("textboxInitialValue", &R::textboxInitialValue),
                        record::key("duration", &R::duration),
                        record::key("abilityScores", &R::abilityScores),
                        record::key("armorClasses", &R::armorClasses),
                        record::key("skills", &R::skills),
                        record::key("spells", &R::spells),
                        record::key("charges", &R::charges),
                        record::key("speed", &R::speed),
                        record::key("savingThrows", &R::savingThrows),
                        record::key("selections", &R::selections),
                        record::key("equations", &R::equations),
                        record::key("prerequisites", &R::prerequisites),
                        record::key("weaponProficiencies", &R::weaponProficiencies),
                        record::key("armorProficiencies", &R::armorProficiencies),
                        record::key("hitpoints", &R::hitpoints),
                        record::key("toolProficiencies", &R::toolProficiencies),
                        record::key("initiatives", &R::initiatives),
                        record::key("passiveInsights", &R::passiveInsights),
                        record::key("passiveInvestigations", &R::passiveInvestigations),
                        record::key("passivePerceptions", &R::passivePerceptions),
                        record::key("spellAttackBonuses", &R::spellAttackBonuses),
                        record::key("spellSaveDCBonuses", &R::spellSaveDCBonuses),
                        record::key("resistances", &R::resistances),
                        record::key("toHitBonuses", &R::toHitBonuses),
                        record::key("damageBonuses", &R::damageBonuses),
                        record::key("tables", &R::tables),
                        record::key("languages", &R::languages),
                        record::key("freeFeatures", &R::freeFeatures),
                        record::key("concentrations", &R::concentrations),
                        record::key("deathSavingThrows", &R::deathSavingThrows)};
  }
};

// Including files rely on one shared instantiation of the codec for this record; without an
// explicit instantiation in some source file the program does not link.
extern template struct velmora::record::Value<velmora::DnDImportEffects>;
extern template bool velmora::record::equal(const velmora::DnDImportEffects&,
                                            const velmora::DnDImportEffects&);

// The feature an effect may carry holds effects again, so the two records come together.
#include "app/content-file/records/dnd_import_custom_feature.h"
