/*
 * Round-trip and single-record tests for turning an effects record into the block of effect models
 * that is stored. The main test fills one block through two helper lists, stores it on a feature,
 * exports that to file text, reads the text back and imports it, then compares the result with the
 * block kind by kind. The helper lists write models into the block and also hand back readers, so
 * the same reader runs on both sides of the comparison. The other tests build records by hand for
 * name look-ups, unusable records, number limits, page order and tables. Where home-made content
 * is looked up, a scoped store must be open and filled before the import runs.
 */
#include "app/content-file/records/imported_effects.h"

#include "app/content-codec/codec.h"
#include "app/content-file/records/exported_effects.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/stored_effects/testing/effect_models.h"
#include "app/universal/stored_effects/testing/same_effect.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDStats;
using velmora::testing::builtInEquipment;
using velmora::testing::EffectFields;
using velmora::testing::fieldsOf;
using velmora::testing::fireRoll;
using velmora::testing::homeMadeWeapon;
using velmora::testing::ScopedStore;
using velmora::testing::setFormula;
using EffectKind = quorin::DnDSpecialEffectType;
using B = FeatureEffectBlock;

// Changes the model in place and returns the same pointer, so a call can sit inside the braces of
// a model list. The dice are set only for model types that have a dice member; the check happens
// at compile time, so one helper serves both sorts of type.
template <class Model>
std::shared_ptr<Model> withFormula(std::shared_ptr<Model> model) {
  setFormula(*model);
  if constexpr (requires { model->dice; }) model->dice = {fireRoll()};
  return model;
}

/// One kind of effect: its models go into the block to store; the fields are taken from a block.
struct RuleKind {
  // Raw value of the kind's page; it labels a failed comparison in the test output.
  std::string name;
  // Takes the block as an argument instead of remembering one, which lets the test apply it first
  // to the imported block and then to the block that was stored.
  std::function<std::vector<EffectFields>(const FeatureEffectBlock&)> fields;
};

// Ties three things together in one call: the page, the models and the reader. The page must go in
// with the models, because the import derives a page from each list that holds records and the
// test compares the pages too.
template <class Model>
RuleKind ruleKind(FeatureEffectBlock& block, CFPages page, SharedEffects<Model> B::*list,
                  SharedEffects<Model> models) {
  block.pages.push_back(page);
  // Replaces the whole list, so each list may be given to only one call on the same block; a
  // second call would drop the models of the first while the first reader would still look at that
  // list.
  block.*list = std::move(models);
  return {std::string(page.rawValue()),
          [list](const FeatureEffectBlock& from) { return fieldsOf(from.*list); }};
}

// Kinds that refer to no other content and therefore need no store. The models are first given
// more than their factories set, since a field left at its default would compare equal even if the
// export or import lost it.
std::vector<RuleKind> everyRuleKind(FeatureEffectBlock& block) {
  auto savingThrow = quorin::VLSESavingThrow::bonus(2, {DnDStats::dexterity, DnDStats::charisma}, 3);
  savingThrow->i2 = 1;
  savingThrow->proficiencyIndex = 2;
  savingThrow->b5 = true;
  savingThrow->d5 = 0.5;
  savingThrow->b7 = true;
  savingThrow->modifierStats = {DnDStats::intelligence};
  savingThrow->m1Arr = {2.0};
  // The skill repeats the saving throw's pattern with two modifier abilities and two entries in
  // m1Arr instead of one, so the order within both lists is compared as well.
  auto skill = quorin::VLSESkill::bonus(3, {quorin::DnDSkills::arcana, quorin::DnDSkills::stealth}, 2);
  skill->i3 = 4;
  skill->b5 = true;
  skill->d5 = 1.5;
  // The store keeps modifier abilities in ability order.
  skill->modifierStats = {DnDStats::strength, DnDStats::charisma};
  skill->m1Arr = {2.0, 0.5};
  auto charges = withFormula(std::make_shared<quorin::VLSECharges>(2));
  charges->i5 = 1;
  // Shares a list with the charges above, which have a formula and a slot value; both forms must
  // come back, and in this order.
  auto unlimitedCharges = std::make_shared<quorin::VLSECharges>(4);
  unlimitedCharges->unlimited();
  auto initiative = withFormula(std::make_shared<quorin::VLSEInitiative>(2));
  initiative->setFlatBonus();
  auto concentration = quorin::VLSEConcentration::bonus(2, 4);
  concentration->i2 = 1;
  concentration->proficiencyIndex = 1;
  concentration->b5 = true;
  concentration->modifierStats = {DnDStats::constitution};
  concentration->m1Arr = {1.0};
  concentration->dice = {fireRoll()};
  using quorin::VLEntry;
  using quorin::VLTableSize;
  // One header row and one plain row, so both values of the flag make the trip, and two cell
  // sizes, 3 and 9, so a swap of the columns would show.
  auto table = std::make_shared<quorin::VLSETable>(
      "Winds", "Roll each dawn",
      std::vector<quorin::VLRow>{quorin::VLRow({std::make_shared<VLEntry>("d4", VLTableSize::VL3),
                                                std::make_shared<VLEntry>("Wind", VLTableSize::VL9)},
                                               true),
                                 quorin::VLRow({std::make_shared<VLEntry>("1", VLTableSize::VL3),
                                                std::make_shared<VLEntry>("", VLTableSize::VL9)},
                                               false)});
  // Elements of a braced list are evaluated from left to right, so the pages are added to the
  // block in the order written here.
  return {
      ruleKind(block, CFPages::abilityScores, &B::abilityScores,
               {quorin::VLSEAbilityScore::bonus(2, {DnDStats::strength, DnDStats::constitution}, 4),
                std::make_shared<quorin::VLSEAbilityScore>(EffectKind::advantage)}),
      ruleKind(block, CFPages::armorClass, &B::armorClasses,
               {withFormula(quorin::VLSEArmorClass::bonus(1, {DnDStats::dexterity}, {1.0}, 2, true,
                                                          std::string("with a shield"))),
                withFormula(quorin::VLSEArmorClass::base(13, {DnDStats::dexterity, DnDStats::wisdom},
                                                         {1.0, 0.5}, std::nullopt, false, std::nullopt))}),
      ruleKind(block, CFPages::charges, &B::charges, {charges, unlimitedCharges}),
      ruleKind(block, CFPages::concentration, &B::concentrations, {concentration}),
      ruleKind(block, CFPages::conditions, &B::conditions,
               {quorin::VLSEConditions::damageResistance(
                    {quorin::DnDDamageTypes::fire, quorin::DnDDamageTypes::poison}, 3),
                quorin::VLSEConditions::conditionImmunity({quorin::DnDConditions::poisoned}, 2)}),
      ruleKind(block, CFPages::deathSavingThrows, &B::deathSavingThrows,
               {quorin::VLSEDeathSavingThrows::isAdvantage(false, 5)}),
      ruleKind(block, CFPages::equations, &B::equations,
               {withFormula(std::make_shared<quorin::VLSEEquation>("Ki", 2))}),
      ruleKind(block, CFPages::hitpoints, &B::hitpoints,
               {withFormula(std::make_shared<quorin::VLSEHitpoints>(1))}),
      ruleKind(block, CFPages::initiative, &B::initiatives, {initiative}),
      ruleKind(block, CFPages::passiveInsight, &B::passiveInsights,
               {withFormula(std::make_shared<quorin::VLSEPassiveInsight>(1))}),
      ruleKind(block, CFPages::passiveInvestigation, &B::passiveInvestigations,
               {withFormula(std::make_shared<quorin::VLSEPassiveInvestigation>(std::nullopt))}),
      ruleKind(block, CFPages::passivePerception, &B::passivePerceptions,
               {withFormula(std::make_shared<quorin::VLSEPassivePerception>(7))}),
      ruleKind(block, CFPages::savingThrows, &B::savingThrows,
               {savingThrow, quorin::VLSESavingThrow::pick(1, {DnDStats::wisdom, DnDStats::charisma}, 6)}),
      ruleKind(block, CFPages::skills, &B::skills,
               {skill, std::make_shared<quorin::VLSESkill>(EffectKind::jackOfAllTrades),
                quorin::VLSESkill::pick(2, 1, {quorin::DnDSkills::history, quorin::DnDSkills::nature}, 3)}),
      ruleKind(
          block, CFPages::speed, &B::speeds,
          {quorin::VLSESpeed::speed(35, 5, 2, true, std::string("in light armour")),
           std::make_shared<quorin::VLSESpeed>(EffectKind::swim, EffectKind::speed, 3, false, std::nullopt)}),
      ruleKind(block, CFPages::spellAttackBonus, &B::spellAttackBonuses,
               {withFormula(std::make_shared<quorin::VLSESpellAttackBonus>(2))}),
      ruleKind(block, CFPages::spellSaveDC, &B::spellSaveDCs,
               {withFormula(std::make_shared<quorin::VLSESpellSaveDC>(std::nullopt))}),
      ruleKind(block, CFPages::table, &B::tables, {table}),
  };
}

// A failed name is recorded as a test failure but does not stop the caller, because the fatal
// gtest checks cannot be used in a function that returns a value. The pointer comes from the
// store's context and is not freed here, so use it only while that store is in scope.
template <class Stored>
Stored* namedImported(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<Stored>();
  EXPECT_TRUE(stored->setName(name));
  return stored;
}

// Shared by the damage and to-hit kinds, which use the same model type. The model is changed in
// place, and what the caller's factory set beforehand, such as the level, is left for setFormula
// to respect or replace.
std::shared_ptr<VLSEAttack> attack(std::shared_ptr<VLSEAttack> model, ScopedStore& store) {
  setFormula(*model);
  model->dice = {fireRoll()};
  model->weaponCombinations = {{quorin::DnDWeaponComplexity::martial, quorin::DnDWeaponRange::melee},
                               {quorin::DnDWeaponComplexity::simple, quorin::DnDWeaponRange::ranged}};
  // One built-in and one home-made item, so the import has to resolve a name from each of the two
  // sources.
  model->equipment = {builtInEquipment(quorin::DnDEquipment::dagger), homeMadeWeapon(store, "Storm Pike")};
  return model;
}

/// The kinds that name other content: what they name is in the store they are imported into.
std::vector<RuleKind> everyLinkedKind(FeatureEffectBlock& block, ScopedStore& store) {
  // The three proficiency models share one type but fill different members: weapons use
  // combinations and equipment, armor only its type flags, tools only equipment. Each goes into
  // its own list below.
  auto weapons = std::make_shared<VLSEEquipmentProficiency>(EffectKind::weapon, 1);
  weapons->weaponCombinations = {{quorin::DnDWeaponComplexity::simple, quorin::DnDWeaponRange::ranged}};
  weapons->equipment = {homeMadeWeapon(store, "Storm Pike")};
  auto armor = std::make_shared<VLSEEquipmentProficiency>(EffectKind::armor, 3);
  armor->armorTypeFlags = {quorin::DnDArmorType::light, quorin::DnDArmorType::shield};
  auto tools = std::make_shared<VLSEEquipmentProficiency>(EffectKind::tool, std::nullopt);
  tools->equipment = {builtInEquipment(quorin::DnDEquipment::thievesTools),
                      builtInEquipment(quorin::DnDEquipment::smithsTools)};
  auto races = std::make_shared<VLSEPrerequisite>(EffectKind::raceSubrace, 4);
  // The wrappers hold either a built-in value or a stored object: true goes with an empty value
  // and a pointer, false with a value and a null pointer. Keep the two in step when adding an
  // entry.
  races->races = {std::make_shared<UVLRace>(
      UVLRace{true, std::nullopt, namedImported<CustomPRace>(store, "Stoneborn"), {}})};
  races->subraces = {
      std::make_shared<UVLSubrace>(UVLSubrace{false, quorin::DnDSubraces::hillDwarf, nullptr, {}}),
      std::make_shared<UVLSubrace>(
          UVLSubrace{true, std::nullopt, namedImported<CustomPSubrace>(store, "Deepkin"), {}})};
  // The effect has no level of its own while the level it requires is 5, so an import that mixed
  // up the two would fail the comparison.
  auto levelRequired = std::make_shared<VLSEPrerequisite>(EffectKind::level, std::nullopt);
  levelRequired->prerequisiteLevel = 5;
  // Three spell models cover the select kind with named spells, an expanded list, and a choice by
  // class, school and numbers. They go into one list, so their order is checked too.
  auto spells = std::make_shared<VLSESpells>(true);
  spells->type = EffectKind::select;
  spells->level = 5;
  spells->i1 = 2;
  spells->isAlwaysPrepared = true;
  spells->customSpells = {UVLSpell{false, quorin::DnDSpells::light, nullptr},
                          UVLSpell{true, std::nullopt, namedImported<CustomPSpell>(store, "Ash Veil")}};
  auto expanded = std::make_shared<VLSESpells>(true);
  expanded->type = EffectKind::expandedSpellList;
  expanded->customSpells = {UVLSpell{true, std::nullopt, namedImported<CustomPSpell>(store, "Cinder Rain")}};
  auto classSpells = std::make_shared<VLSESpells>(
      3,
      std::vector<std::shared_ptr<UVLClass>>{
          std::make_shared<UVLClass>(UVLClass{false, quorin::DnDClasses::wizard, nullptr, {}}),
          std::make_shared<UVLClass>(
              UVLClass{true, std::nullopt, namedImported<CustomPClass>(store, "Witch"), {}})},
      std::vector<quorin::DnDSpellSchools>{quorin::DnDSpellSchools::evocation,
                                           quorin::DnDSpellSchools::illusion},
      std::vector<std::int64_t>{0, 3}, 1);
  auto language = std::make_shared<VLSELanguage>(
      4, std::vector<UVLLanguage>{
             UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr},
             UVLLanguage{true, std::nullopt, namedImported<CustomPLanguage>(store, "Aarakocran")}});
  // Set on the damage model only; the to-hit model, built by the same helper, keeps the default.
  auto damage = attack(VLSEAttack::damage(2), store);
  damage->doesReplaceDamage = true;
  return {
      ruleKind(block, CFPages::armorProficiency, &B::armorProficiencies, {armor}),
      ruleKind(block, CFPages::damage, &B::damage, {damage}),
      ruleKind(block, CFPages::languages, &B::languages, {language}),
      ruleKind(
          block, CFPages::prerequisite, &B::prerequisites,
          {races, levelRequired, std::make_shared<VLSEPrerequisite>(EffectKind::unarmoredBesidesShield, 2)}),
      ruleKind(block, CFPages::spells, &B::spells, {spells, expanded, classSpells}),
      ruleKind(block, CFPages::toolProficiency, &B::toolProficiencies, {tools}),
      ruleKind(block, CFPages::toHit, &B::toHit, {attack(VLSEAttack::toHit(1), store)}),
      ruleKind(block, CFPages::weaponProficiency, &B::weaponProficiencies, {weapons}),
  };
}

// Starts a stored feature without effects of its own making; the caller adds them with
// replaceSpecialEffects before exporting.
CustomPFeature* importedFeature(ScopedStore& store, const std::string& name) {
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName(name));
  EXPECT_TRUE(feature->setType(std::string("leveledFeature")));
  return feature;
}

/// The stored feature's effects written to file text and read back.
DnDImportEffects exportedAndReadBack(const CustomPFeature& feature) {
  FeatureExportPath path;
  // Going through encoded text, and not just through the record, means the keys and number forms
  // of the file are tested as well. If the export fails, an empty record is used so that the
  // function can still return; the failure is already recorded.
  const auto record = effectsRecord(feature.effects(), path);
  EXPECT_TRUE(record.has_value());
  auto read = record::decodeFile<DnDImportEffects>(record::encodeFile(record.value_or(DnDImportEffects{})));
  EXPECT_TRUE(read.ok());
  return read.ok() ? *read : DnDImportEffects{};
}

// Compares the import with the block built in memory, so a loss at any step, whether storing,
// exporting, encoding, decoding or importing, fails here under the name of the kind.
TEST(ImportedEffects, EveryKindExportedAndImportedAgainEqualsTheStoredOne) {
  ScopedStore store;
  CustomPFeature* feature = importedFeature(store, "Everything");
  FeatureEffectBlock block;
  std::vector<RuleKind> kinds = everyRuleKind(block);
  // Both helpers must get the same block, since each adds its models and pages to it; the readers
  // are joined so that one loop covers them all.
  for (RuleKind& linked : everyLinkedKind(block, store))
    kinds.push_back(std::move(linked));
  // These pages belong to no list of effects, so no helper adds them. They match the duration,
  // text and toggle set just below; without them the page comparison at the end would fail.
  block.pages.insert(block.pages.end(), {CFPages::duration, CFPages::textbox, CFPages::toggle});
  block.duration = 3;
  block.content = "Glows faintly";
  block.hasCustomContent = true;
  block.toggleable = true;
  // Fatal on failure, as an export of a feature without its effects would make every later
  // comparison meaningless.
  ASSERT_TRUE(replaceSpecialEffects(*feature, block).ok());

  const auto imported = importedEffectBlock(exportedAndReadBack(*feature));
  ASSERT_TRUE(imported.ok()) << imported.error().message;
  for (const RuleKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    EXPECT_EQ(kind.fields(*imported), kind.fields(block));
  }
  EXPECT_EQ(imported->duration, 3);
  EXPECT_EQ(imported->content, "Glows faintly");
  EXPECT_TRUE(imported->hasCustomContent);
  EXPECT_TRUE(imported->toggleable);
  // The block holds its pages in the order the helpers ran, whereas the import gives them in the
  // creator's order, so both are sorted first. Sorting keeps duplicates, so a page added twice
  // would still fail. The order itself has its own test below.
  std::vector<CFPages> expectedPages = block.pages;
  std::vector<CFPages> importedPages = imported->pages;
  const auto byRaw = [](CFPages lhs, CFPages rhs) { return lhs.rawValue() < rhs.rawValue(); };
  std::sort(expectedPages.begin(), expectedPages.end(), byRaw);
  std::sort(importedPages.begin(), importedPages.end(), byRaw);
  EXPECT_EQ(importedPages, expectedPages);
}

// Names are matched without letter case; of several stored items that match, the first by name in
// ascending order counts, whatever order the store hands them out.
TEST(ImportedEffects, ANameMatchingSeveralHomeMadeItemsTakesTheFirstInAscendingOrder) {
  // One row per kind of content: how to store an item under a name, how to refer to it from a
  // record, and how to read the name of the item the import chose.
  struct Case {
    const char* kind;
    std::function<void(ScopedStore&, const std::string&)> store;
    std::function<void(DnDImportEffects&)> reference;
    std::function<std::string(const FeatureEffectBlock&)> resolved;
  };
  // Written in capitals so that it equals none of the stored names exactly and matches all three
  // once letter case is ignored.
  const DnDImportEffectsConnector witch{"WITCH", "", true};
  const Case cases[] = {
      {"spell", [](ScopedStore& s, const std::string& name) { namedImported<CustomPSpell>(s, name); },
       [&](DnDImportEffects& e) {
         DnDImportEffectsObject record;
         record.type = "expandedSpellList";
         record.spells = {witch};
         e.spells = {record};
       },
       [](const FeatureEffectBlock& b) { return b.spells.at(0)->customSpells.at(0).name(); }},
      {"class", [](ScopedStore& s, const std::string& name) { namedImported<CustomPClass>(s, name); },
       [&](DnDImportEffects& e) {
         DnDImportEffectsObject record;
         record.type = "select";
         record.casters = {witch};
         record.spellLevels = DnDImportNewSpellLevelsObject{};
         e.spells = {record};
       },
       [](const FeatureEffectBlock& b) { return b.spells.at(0)->casters.at(0)->name(); }},
      {"race", [](ScopedStore& s, const std::string& name) { namedImported<CustomPRace>(s, name); },
       [&](DnDImportEffects& e) {
         DnDImportEffectsObject record;
         record.type = "raceSubrace";
         record.races = {witch};
         e.prerequisites = {record};
       },
       [](const FeatureEffectBlock& b) { return b.prerequisites.at(0)->races.at(0)->name(); }},
      {"subrace", [](ScopedStore& s, const std::string& name) { namedImported<CustomPSubrace>(s, name); },
       [&](DnDImportEffects& e) {
         DnDImportEffectsObject record;
         record.type = "raceSubrace";
         record.subraces = {witch};
         e.prerequisites = {record};
       },
       [](const FeatureEffectBlock& b) { return b.prerequisites.at(0)->subraces.at(0)->name(); }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.kind);
    // A new store for each case, so the items of one kind cannot be found while another is tested.
    ScopedStore store;
    // Capital letters sort before small ones, so the ascending order is \"Witch\", \"wItch\",
    // \"witch\". The expected item is stored second, which means that taking either the first or
    // the last one stored would fail.
    for (const std::string name : {"witch", "Witch", "wItch"})
      testCase.store(store, name);
    DnDImportEffects effects;
    testCase.reference(effects);
    const auto block = importedEffectBlock(effects);
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(testCase.resolved(*block), "Witch");
  }
}

// Three references, two survivors: the first matches despite its leading blank and small letter,
// the second matches nothing and is dropped, and the third is found among the built-in races. The
// rest keep their order, and the prerequisite itself stays although one of its names was lost.
TEST(ImportedEffects, ARacePrerequisiteKeepsItsLevelAndNamesThatMatchNothingAreLeftOut) {
  ScopedStore store;
  namedImported<CustomPRace>(store, "Stoneborn");
  DnDImportEffectsObject record;
  record.type = "raceSubrace";
  record.level = 6;
  record.races = {{" stoneborn", "race", true}, {"Nowhere", "race", true}, {"Elf", "race", false}};
  DnDImportEffects effects;
  effects.prerequisites = {record};
  const auto block = importedEffectBlock(effects);
  ASSERT_TRUE(block.ok());
  ASSERT_EQ(block->prerequisites.size(), 1u);
  EXPECT_EQ(block->prerequisites[0]->level, 6);
  std::vector<std::string> names;
  for (const auto& race : block->prerequisites[0]->races)
    names.push_back(race->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Stoneborn", "Elf"}));
}

// The record names no type and is still kept, unlike a saving throw record, which is left out
// without one.
TEST(ImportedEffects, AHitPointMultiplierIsReadBack) {
  DnDImportEffectsObject record;
  record.level = 2;
  record.i1 = 4;
  record.d1 = 1.5;
  DnDImportEffects effects;
  effects.hitpoints = {record};
  const auto block = importedEffectBlock(effects);
  ASSERT_TRUE(block.ok());
  ASSERT_EQ(block->hitpoints.size(), 1u);
  EXPECT_EQ(block->hitpoints[0]->i1, 4);
  EXPECT_EQ(block->hitpoints[0]->d1, 1.5);
  EXPECT_EQ(block->hitpoints[0]->level, 2);
}

TEST(ImportedEffects, RecordsAKindCannotUseAreLeftOutAndTheOthersKept) {
  struct Case {
    const char* name;
    DnDImportEffectsObject record;
    bool kept;
  };
  DnDImportEffectsObject advantage;
  advantage.type = "advantage";
  DnDImportEffectsObject advantageWithStats = advantage;
  advantageWithStats.stats = DnDImportNewStatsObject{
      *DnDImportStats::fromStats(std::vector<DnDStats>{DnDStats::wisdom}), std::nullopt, std::nullopt};
  // Copied from the record that is kept, so the type is the only difference and must be the reason
  // for leaving it out.
  DnDImportEffectsObject unknownKind = advantageWithStats;
  unknownKind.type = "sideways";
  DnDImportEffectsObject noKind = advantageWithStats;
  noKind.type.reset();
  const Case cases[] = {
      {"a kind the list keeps", advantageWithStats, true},
      {"no abilities: kept with none, as a stored effect reads", advantage, true},
      {"a kind no effect has", unknownKind, false},
      {"no kind", noKind, false},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    DnDImportEffects effects;
    // A usable record follows the one under test, so the expected size is 2 or 1 and never 0:
    // leaving one out must not end the reading of the list.
    effects.savingThrows = {testCase.record, advantageWithStats};
    const auto block = importedEffectBlock(effects);
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(block->savingThrows.size(), testCase.kept ? 2u : 1u);
  }
}

// The stored range is -32768 to 32767. Cutting the numbers down instead of refusing them would
// store wrong values unnoticed: in 16 bits 40000 becomes -25536, 70000 becomes 4464 and 1LL << 40
// becomes 0.
TEST(ImportedEffects, WholeNumbersBeyondTheStoreAreRefusedByName) {
  struct Case {
    const char* name;
    std::function<void(DnDImportEffects&)> change;
    // List and key as the message puts them between quotes; the duration belongs to no list, so
    // its key stands alone.
    std::string field;
  };
  const Case cases[] = {
      {"a level", [](DnDImportEffects& e) { e.charges->front().level = 40000; }, "charges level"},
      {"a slot", [](DnDImportEffects& e) { e.charges->front().i5 = -40000; }, "charges i5"},
      {"a list the look-ups resolve",
       [](DnDImportEffects& e) {
         e.spells = std::vector<DnDImportEffectsObject>(1);
         e.spells->front().i1 = 1LL << 40;
       },
       "spells i1"},
      {"the duration", [](DnDImportEffects& e) { e.duration = 70000; }, "duration"},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    DnDImportEffects effects;
    effects.charges = std::vector<DnDImportEffectsObject>(1);
    // The largest value that fits. The import must succeed with it before the case makes its
    // change, which proves that the change alone causes the refusal.
    effects.charges->front().i5 = 32767;
    ASSERT_TRUE(importedEffectBlock(effects).ok());
    testCase.change(effects);
    const auto block = importedEffectBlock(effects);
    ASSERT_FALSE(block.ok());
    EXPECT_NE(block.error().message.find("\"" + testCase.field + "\""), std::string::npos)
        << block.error().message;
  }
}

// The fields are set out of order on purpose of the check: the result must follow the creator's
// order, not the order of assignment. A text box set to false gives no page, but a duration of 0
// does, because being present is what counts there. The single default records show that a page
// needs a record in the list, not a usable one.
TEST(ImportedEffects, PagesFollowTheCreatorsOrderOfKinds) {
  DnDImportEffects effects;
  const std::vector<DnDImportEffectsObject> one(1);
  effects.toggeable = true;
  effects.textbox = false;
  effects.duration = 0;
  effects.deathSavingThrows = one;
  effects.tables = std::vector<DnDImportTableEffect>(1);
  effects.languages = one;
  effects.damageBonuses = one;
  effects.abilityScores = one;
  effects.skills = std::vector<DnDImportEffectsObject>{}; // present but empty: no page
  const std::vector<CFPages> expected = {CFPages::toggle,           CFPages::duration, CFPages::abilityScores,
                                         CFPages::damage,           CFPages::table,    CFPages::languages,
                                         CFPages::deathSavingThrows};
  EXPECT_EQ(effectPages(effects), expected);
}

TEST(ImportedEffects, OnlyTableRecordsWithRowsBecomeTablesFromTheirFirstTable) {
  DnDImportTableRow header;
  header.isHeader = true;
  header.entries = {{0, "Roll", 6}, {1, "Omen", 6}};
  DnDImportTableRow other;
  other.entries = {{0, "ignored", 12}};
  DnDImportEffects effects;
  // The first record has no table, the second has one table without rows, and the third has a
  // table of one row followed by a table of two. Only the third gives an effect, and its single
  // row shows that the first table was read and the second neither replaced nor extended it.
  effects.tables = std::vector<DnDImportTableEffect>{
      {"Empty", "no tables", {}}, {"No rows", "", {{}}}, {"Omens", "at dusk", {{header}, {other, other}}}};
  const auto tables = tableEffects(effects);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0]->name, "Omens");
  EXPECT_EQ(tables[0]->additionalInfo, "at dusk");
  ASSERT_EQ(tables[0]->rows.size(), 1u);
  EXPECT_TRUE(tables[0]->rows[0].isHeader);
  EXPECT_FALSE(tables[0]->level.has_value());
}

} // namespace
