/*
 * Turns the effect lists of a content file into one block of effect models. A single table ties
 * each list to its key, its page and its reader, and the range check, the page list and the
 * reading all walk it in the same order. The block is built only after each number has passed the
 * range check, since the readers take numbers as they stand. Tables have records of another kind,
 * so they are handled beside the table of lists.
 */
#include "app/content-file/records/imported_effects.h"

#include "app/content-file/records/imported_effect_record_view.h"
#include "app/universal/stored_effects/linked_effect_readers.h"
#include "app/universal/stored_effects/rule_effect_readers.h"

#include <limits>
#include <string>
#include <string_view>

namespace velmora {

namespace {

using Effects = DnDImportEffects;
using Records = std::optional<std::vector<DnDImportEffectsObject>>;
using Block = FeatureEffectBlock;

// The target list and the reader are template arguments, so each instantiation is a plain function
// of the same type, `ReadList`, and can stand in the constant table below.
template <class Model, SharedEffects<Model> Block::*blockList,
          std::shared_ptr<Model> (*read)(const EffectRecordView&)>
void readInto(const std::vector<DnDImportEffectsObject>& records, Block& block) {
  // The view is a temporary that refers to `record` and lives until `read` has returned. A record
  // for which the reader gives no model is skipped, so the block's list can be shorter than the
  // file's.
  for (const DnDImportEffectsObject& record : records)
    if (auto model = read(ImportedEffectRecordView(record))) (block.*blockList).push_back(std::move(model));
}

using ReadList = void (*)(const std::vector<DnDImportEffectsObject>&, Block&);

// One row per list. The key is also the name an out-of-range error shows, and `kTablesAfter` is
// compared with it.
struct ImportedEffectsListRow {
  std::string_view key;
  Records Effects::*list;
  CFPages::Case page;
  /// Null for the kinds that carry whole content (groups, granted features): imported apart.
  ReadList read;
};

// The creator's order of effect pages.
constexpr ImportedEffectsListRow kImportedEffectsLists[] = {
    {"abilityScores", &Effects::abilityScores, CFPages::abilityScores,
     readInto<quorin::VLSEAbilityScore, &Block::abilityScores, readAbilityScoreEffect>},
    {"armorClasses", &Effects::armorClasses, CFPages::armorClass,
     readInto<quorin::VLSEArmorClass, &Block::armorClasses, readArmorClassEffect>},
    {"skills", &Effects::skills, CFPages::skills,
     readInto<quorin::VLSESkill, &Block::skills, readSkillEffect>},
    {"spells", &Effects::spells, CFPages::spells, readInto<VLSESpells, &Block::spells, readSpellsEffect>},
    {"charges", &Effects::charges, CFPages::charges,
     readInto<quorin::VLSECharges, &Block::charges, readChargesEffect>},
    {"speed", &Effects::speed, CFPages::speed, readInto<quorin::VLSESpeed, &Block::speeds, readSpeedEffect>},
    {"savingThrows", &Effects::savingThrows, CFPages::savingThrows,
     readInto<quorin::VLSESavingThrow, &Block::savingThrows, readSavingThrowEffect>},
    {"selections", &Effects::selections, CFPages::selectionGroup, nullptr},
    {"equations", &Effects::equations, CFPages::equations,
     readInto<quorin::VLSEEquation, &Block::equations, readEquationEffect>},
    {"prerequisites", &Effects::prerequisites, CFPages::prerequisite,
     readInto<VLSEPrerequisite, &Block::prerequisites, readPrerequisiteEffect>},
    {"weaponProficiencies", &Effects::weaponProficiencies, CFPages::weaponProficiency,
     readInto<VLSEEquipmentProficiency, &Block::weaponProficiencies, readEquipmentProficiencyEffect>},
    {"armorProficiencies", &Effects::armorProficiencies, CFPages::armorProficiency,
     readInto<VLSEEquipmentProficiency, &Block::armorProficiencies, readArmorProficiencyEffect>},
    {"hitpoints", &Effects::hitpoints, CFPages::hitpoints,
     readInto<quorin::VLSEHitpoints, &Block::hitpoints, readHitpointsEffect>},
    {"toolProficiencies", &Effects::toolProficiencies, CFPages::toolProficiency,
     readInto<VLSEEquipmentProficiency, &Block::toolProficiencies, readToolProficiencyEffect>},
    {"initiatives", &Effects::initiatives, CFPages::initiative,
     readInto<quorin::VLSEInitiative, &Block::initiatives, readInitiativeEffect>},
    {"passiveInsights", &Effects::passiveInsights, CFPages::passiveInsight,
     readInto<quorin::VLSEPassiveInsight, &Block::passiveInsights, readPassiveInsightEffect>},
    {"passivePerceptions", &Effects::passivePerceptions, CFPages::passivePerception,
     readInto<quorin::VLSEPassivePerception, &Block::passivePerceptions, readPassivePerceptionEffect>},
    {"passiveInvestigations", &Effects::passiveInvestigations, CFPages::passiveInvestigation,
     readInto<quorin::VLSEPassiveInvestigation, &Block::passiveInvestigations,
              readPassiveInvestigationEffect>},
    {"spellAttackBonuses", &Effects::spellAttackBonuses, CFPages::spellAttackBonus,
     readInto<quorin::VLSESpellAttackBonus, &Block::spellAttackBonuses, readSpellAttackBonusEffect>},
    {"spellSaveDCBonuses", &Effects::spellSaveDCBonuses, CFPages::spellSaveDC,
     readInto<quorin::VLSESpellSaveDC, &Block::spellSaveDCs, readSpellSaveDCEffect>},
    {"resistances", &Effects::resistances, CFPages::conditions,
     readInto<quorin::VLSEConditions, &Block::conditions, readConditionsEffect>},
    {"toHitBonuses", &Effects::toHitBonuses, CFPages::toHit,
     readInto<VLSEAttack, &Block::toHit, readToHitEffect>},
    {"damageBonuses", &Effects::damageBonuses, CFPages::damage,
     readInto<VLSEAttack, &Block::damage, readDamageEffect>},
    // "tables" stands here in the creator's order; its records are of their own kind.
    {"languages", &Effects::languages, CFPages::languages,
     readInto<VLSELanguage, &Block::languages, readLanguageEffect>},
    {"freeFeatures", &Effects::freeFeatures, CFPages::features, nullptr},
    {"concentrations", &Effects::concentrations, CFPages::concentration,
     readInto<quorin::VLSEConcentration, &Block::concentrations, readConcentrationEffect>},
    {"deathSavingThrows", &Effects::deathSavingThrows, CFPages::deathSavingThrows,
     readInto<quorin::VLSEDeathSavingThrows, &Block::deathSavingThrows, readDeathSavingThrowsEffect>},
};

// Must equal the key of a row in the table above: the page for tables is added when the walk
// reaches that row, and with no match it would not be added at all.
constexpr std::string_view kTablesAfter = "damageBonuses";

// An absent list and an empty one count alike: neither gives a page or is read.
bool holdsRecords(const Records& records) {
  return records && !records->empty();
}

// Names the first number that does not fit 16 bits, the duration before the lists. A slot is named
// by its list and its key, as in "skills i3". Lists without a reader are checked too, so a number
// too large in `selections` refuses the effects as well.
std::optional<std::string> outOfRange(const Effects& effects) {
  if (effects.duration && (*effects.duration < std::numeric_limits<std::int16_t>::min() ||
                           *effects.duration > std::numeric_limits<std::int16_t>::max()))
    return std::string("duration");
  for (const ImportedEffectsListRow& row : kImportedEffectsLists)
    if (const Records& records = effects.*row.list)
      for (const DnDImportEffectsObject& record : *records)
        if (const auto field = fieldOutOfStoredRange(record)) return std::string(row.key) + " " + *field;
  return std::nullopt;
}

} // namespace

// The pages for toggle, text box and duration come first, then those of the lists in table order.
// Pages follow the records in the file, not the models read from them: a list whose records all
// give no model still has its page, and so do the lists without a reader.
std::vector<CFPages> effectPages(const DnDImportEffects& effects) {
  std::vector<CFPages> pages;
  if (effects.toggeable.value_or(false)) pages.emplace_back(CFPages::toggle);
  if (effects.textbox.value_or(false)) pages.emplace_back(CFPages::textbox);
  // Presence is enough here: a duration of 0 gives the page, while the two flags above must be
  // true.
  if (effects.duration) pages.emplace_back(CFPages::duration);
  for (const ImportedEffectsListRow& row : kImportedEffectsLists) {
    if (holdsRecords(effects.*row.list)) pages.emplace_back(row.page);
    // Stands outside the condition above, so tables get their page even when there are no damage
    // bonuses. Effects with only tables and languages give the table page, then the languages
    // page.
    if (row.key == kTablesAfter && effects.tables && !effects.tables->empty())
      pages.emplace_back(CFPages::table);
  }
  return pages;
}

// A table whose `rows()` gives null is left out, the others keep their order. The page for tables
// depends only on the list not being empty, so it can be there while this result is empty.
std::vector<std::shared_ptr<quorin::VLSETable>> tableEffects(const DnDImportEffects& effects) {
  std::vector<std::shared_ptr<quorin::VLSETable>> tables;
  if (!effects.tables) return tables;
  for (const DnDImportTableEffect& table : *effects.tables)
    if (const auto* rows = table.rows())
      tables.push_back(std::make_shared<quorin::VLSETable>(table.name, table.additionalInfo,
                                                           DnDImportTableRow::toEntryRows(*rows)));
  return tables;
}

// Either the whole block or an error, never a part of one: a single number out of range refuses
// all the effects, with a message such as: The effect value "skills i3" does not fit the store.
platform::foundation::Expected<FeatureEffectBlock> importedEffectBlock(const DnDImportEffects& effects) {
  if (const auto field = outOfRange(effects))
    return platform::foundation::Error{"The effect value \"" + *field + "\" does not fit the store."};
  FeatureEffectBlock block;
  block.pages = effectPages(effects);
  block.toggleable = effects.toggeable.value_or(false);
  block.hasCustomContent = effects.textbox.value_or(false);
  // The initial text is taken over even when the text box flag is off or absent.
  block.content = effects.textboxInitialValue.value_or("");
  // An absent duration becomes 0, so the block tells it from a duration of 0 only by the duration
  // page.
  block.duration = effects.duration.value_or(0);
  // The null check has to come first, as the rows for whole content have no function to call.
  // `holdsRecords` also makes sure the optional list is there before it is dereferenced.
  for (const ImportedEffectsListRow& row : kImportedEffectsLists)
    if (row.read != nullptr && holdsRecords(effects.*row.list)) row.read(*(effects.*row.list), block);
  block.tables = tableEffects(effects);
  return block;
}

} // namespace velmora
