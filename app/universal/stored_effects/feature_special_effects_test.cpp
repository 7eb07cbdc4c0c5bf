/*
 * Tests that a stored effect block gives the expected records. The first test puts many kinds into
 * one block, saves, opens the store again and compares the fields of what the feature container
 * reads with a snapshot of the caller's models. The other tests look at the records directly, for
 * the numbering by level group, the numbering of choices and the pages that act. Each test makes
 * its store first, because the records that the models refer to are inserted into that store's
 * context.
 */
#include "app/universal/stored_effects/feature_special_effects.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/stored_effects/testing/effect_models.h"
#include "app/universal/stored_effects/testing/same_effect.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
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

// --- Models with every field they store set, and the stored content they name.

template <class Model>
std::shared_ptr<Model> withStoredFormula(std::shared_ptr<Model> model) {
  // Fills the formula fields through the shared setter, so each kind that uses this helper is
  // stored with a full formula and not just its defaults.
  setFormula(*model);
  // Decided at compile time for each model type, so kinds without a dice member can use the same
  // helper.
  if constexpr (requires { model->dice; }) model->dice = {fireRoll()};
  return model;
}

// Inserts a record with just a name and does not save it. The pointer belongs to the open context,
// so the test that opens the store again looks its feature up by name.
template <class Stored>
Stored* namedStored(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<Stored>();
  // A fatal ASSERT needs a function that returns void, so a refused name is reported here and the
  // helper goes on.
  EXPECT_TRUE(stored->setName(name));
  return stored;
}

std::shared_ptr<VLSEAttack> storedAttack(std::shared_ptr<VLSEAttack> model, ScopedStore& store) {
  setFormula(*model);
  model->dice = {fireRoll()};
  // Two combinations that differ in both complexity and range show that the pairs stay together,
  // as swapped halves would read back as different pairs.
  model->weaponCombinations = {{quorin::DnDWeaponComplexity::martial, quorin::DnDWeaponRange::melee},
                               {quorin::DnDWeaponComplexity::firearm, quorin::DnDWeaponRange::ranged}};
  // One built-in item and one home-made item, so that both forms of reference are stored and read
  // back.
  model->equipment = {builtInEquipment(quorin::DnDEquipment::dagger), homeMadeWeapon(store, "Storm Pike")};
  return model;
}

// Fills the bonus model with values that differ from the defaults, so a field that is not stored
// comes back different and fails the comparison.
template <class Model>
std::shared_ptr<Model> checkBonus() {
  auto model = Model::bonus(2, 4);
  model->i2 = 1;
  model->i3 = 6;
  model->proficiencyIndex = 2;
  model->b5 = true;
  // A slot that holds 0.0 reads back as no multiplier, so a value other than zero is needed to
  // show that the number itself is kept.
  model->d5 = 0.5;
  model->b7 = true;
  // One ability goes with one entry in m1Arr below, so the two lists have the same length.
  model->modifierStats = {DnDStats::constitution};
  model->m1Arr = {1.0};
  model->dice = {fireRoll()};
  return model;
}

// --- One kind: its page and models go into the block; what the feature container reads back
// after the store is opened again must hold the same fields.

using Getter = std::function<std::vector<EffectFields>(const UVLFeatureContainer&)>;

// One kind under test. The two functions must list the same models in the same order, since their
// results are compared as whole vectors.
struct EffectKindCase {
  std::string name;
  /// Taken after storing (which numbers some models) and before the store is opened again.
  std::function<std::vector<EffectFields>()> snapshot;
  // Takes the container as an argument because that is built from the reopened store, long after
  // the case itself was made.
  Getter readBack;
};

// Does two jobs at once: it adds the page and its models to the block, and returns the case that
// checks them. Leaving out a call therefore leaves the kind out of both the block and the
// comparison.
template <class Model>
EffectKindCase
kindCase(FeatureEffectBlock& block, CFPages page, SharedEffects<Model> FeatureEffectBlock::*list,
         SharedEffects<Model> (UVLFeatureContainer::*getter)() const, SharedEffects<Model> models) {
  block.pages.push_back(page);
  // The vector is copied but the models in it are shared, so a number that storing sets on a model
  // also shows up in the snapshot.
  block.*list = models;
  // Both lambdas capture by value, so the cases stay usable after the function that built them has
  // returned.
  return {std::string(page.rawValue()), [models] { return fieldsOf(models); },
          [getter](const UVLFeatureContainer& container) { return fieldsOf((container.*getter)()); }};
}

using B = FeatureEffectBlock;
using C = UVLFeatureContainer;

// Builds the models, enters them in the block through kindCase and returns the cases. The store
// must be open, since several models refer to home-made content that is inserted along the way.
std::vector<EffectKindCase> everyEffectKind(FeatureEffectBlock& block, ScopedStore& store) {
  auto abilityScore = quorin::VLSEAbilityScore::bonus(2, {DnDStats::strength, DnDStats::constitution}, 4);
  auto savingThrow = quorin::VLSESavingThrow::bonus(2, {DnDStats::dexterity}, 3);
  // Set by hand because storing does not number this field. For saving throws the group number
  // goes into i3, and whatever that held before is overwritten.
  savingThrow->i2 = 1;
  savingThrow->proficiencyIndex = 2;
  savingThrow->b5 = true;
  savingThrow->d5 = 0.5;
  savingThrow->modifierStats = {DnDStats::intelligence};
  savingThrow->m1Arr = {2.0};
  auto skill = quorin::VLSESkill::bonus(3, {quorin::DnDSkills::arcana, quorin::DnDSkills::stealth}, 2);
  // For skills it is the other way round: i2 receives the group number, and i3 is an ordinary
  // field that has to come back as 4.
  skill->i3 = 4;
  skill->b5 = true;
  skill->modifierStats = {DnDStats::charisma};
  skill->m1Arr = {0.5};
  auto charges = withStoredFormula(std::make_shared<quorin::VLSECharges>(2));
  charges->i5 = 1;
  auto initiative = withStoredFormula(std::make_shared<quorin::VLSEInitiative>(2));
  initiative->setFlatBonus();
  // The next three models share one type but fill different parts of it: weapons use combinations
  // and an item, armor uses type flags, and tools use items alone.
  auto weapons = std::make_shared<VLSEEquipmentProficiency>(EffectKind::weapon, 1);
  weapons->weaponCombinations = {{quorin::DnDWeaponComplexity::simple, quorin::DnDWeaponRange::ranged}};
  weapons->equipment = {homeMadeWeapon(store, "Storm Pike")};
  auto armor = std::make_shared<VLSEEquipmentProficiency>(EffectKind::armor, 3);
  armor->armorTypeFlags = {quorin::DnDArmorType::light, quorin::DnDArmorType::shield};
  auto tools = std::make_shared<VLSEEquipmentProficiency>(EffectKind::tool, std::nullopt);
  tools->equipment = {builtInEquipment(quorin::DnDEquipment::thievesTools),
                      builtInEquipment(quorin::DnDEquipment::smithsTools)};
  auto races = std::make_shared<VLSEPrerequisite>(EffectKind::raceSubrace, 4);
  // The leading flag tells which of the next two members is filled. True goes with a stored record
  // and false with a built-in value, and the spells, languages and classes below follow the same
  // pattern.
  races->races = {std::make_shared<UVLRace>(
      UVLRace{true, std::nullopt, namedStored<CustomPRace>(store, "Stoneborn"), {}})};
  races->subraces = {
      std::make_shared<UVLSubrace>(UVLSubrace{false, quorin::DnDSubraces::hillDwarf, nullptr, {}})};
  auto levelRequired = std::make_shared<VLSEPrerequisite>(EffectKind::level, std::nullopt);
  levelRequired->prerequisiteLevel = 5;
  // This model names its spells one by one, a built-in and a home-made one, while classSpells
  // below describes them by class, school and spell level.
  auto spells = std::make_shared<VLSESpells>(true);
  spells->type = EffectKind::select;
  spells->level = 5;
  spells->i1 = 2;
  spells->isAlwaysPrepared = true;
  spells->customSpells = {UVLSpell{false, quorin::DnDSpells::light, nullptr},
                          UVLSpell{true, std::nullopt, namedStored<CustomPSpell>(store, "Ash Veil")}};
  // The spell levels 0 and 3 cover cantrips and a higher level. Levels are stored as flags and
  // read back in ascending order, so they are listed that way here too.
  auto classSpells =
      std::make_shared<VLSESpells>(3,
                                   std::vector<std::shared_ptr<UVLClass>>{std::make_shared<UVLClass>(
                                       UVLClass{false, quorin::DnDClasses::wizard, nullptr, {}})},
                                   std::vector<quorin::DnDSpellSchools>{quorin::DnDSpellSchools::evocation},
                                   std::vector<std::int64_t>{0, 3}, 1);
  // With b1 set the choice is from all options of its kind, so no group is named.
  auto fromAll = std::make_shared<VLSESelectionGroup>(quorin::DnDFeatureGroupType::fightingStyle, 2);
  fromAll->i1 = 1;
  fromAll->b1 = true;
  // This choice names a stored group instead. Its kind differs from that of fromAll, so each is
  // alone in its run and both are stored with position 0.
  auto fromGroup = std::make_shared<VLSESelectionGroup>(quorin::DnDFeatureGroupType::custom, 1);
  fromGroup->i1 = 2;
  fromGroup->group = std::make_shared<UVLSelectionGroup>();
  fromGroup->group->isCustom = true;
  fromGroup->group->customSelectionGroup = namedStored<CustomPSelectionGroup>(store, "Omens");
  auto* granted = namedStored<CustomPFeature>(store, "Storm Soul");
  // The text matches DnDFeatureType::leveledFeature, the type that the container around this
  // feature is given further down.
  EXPECT_TRUE(granted->setType(std::string("leveledFeature")));
  auto language = std::make_shared<VLSELanguage>(
      4, std::vector<UVLLanguage>{
             UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr},
             UVLLanguage{true, std::nullopt, namedStored<CustomPLanguage>(store, "Aarakocran")}});
  using quorin::VLEntry;
  using quorin::VLTableSize;
  // Tables are stored through their own converter as their own record type, so this case covers a
  // path that none of the other kinds takes.
  auto table = std::make_shared<quorin::VLSETable>(
      "Winds", "Roll each dawn",
      std::vector<quorin::VLRow>{quorin::VLRow({std::make_shared<VLEntry>("d4", VLTableSize::VL3),
                                                std::make_shared<VLEntry>("Wind", VLTableSize::VL9)},
                                               true)});

  // A braced list is evaluated from left to right, so the pages enter the block in the order of
  // the cases. Duration, text box and toggle set plain attributes and have no list to compare, so
  // the test adds those pages itself.
  return {
      kindCase(block, CFPages::abilityScores, &B::abilityScores, &C::getAbilityScoreEffects, {abilityScore}),
      kindCase(block, CFPages::armorClass, &B::armorClasses, &C::getArmorClassEffects,
               {withStoredFormula(quorin::VLSEArmorClass::bonus(1, {DnDStats::dexterity}, {1.0}, 2, true,
                                                                std::string("with a shield")))}),
      kindCase(block, CFPages::armorProficiency, &B::armorProficiencies, &C::getArmorProficiencyEffects,
               {armor}),
      kindCase(block, CFPages::charges, &B::charges, &C::getChargeEffects, {charges}),
      kindCase(block, CFPages::concentration, &B::concentrations, &C::getConcentrationEffects,
               {checkBonus<quorin::VLSEConcentration>()}),
      kindCase(block, CFPages::conditions, &B::conditions, &C::getResistanceEffects,
               {quorin::VLSEConditions::damageResistance({quorin::DnDDamageTypes::fire}, 3),
                quorin::VLSEConditions::conditionImmunity({quorin::DnDConditions::poisoned}, 2)}),
      kindCase(block, CFPages::damage, &B::damage, &C::getDamageEffects,
               {storedAttack(VLSEAttack::damage(2), store)}),
      kindCase(block, CFPages::deathSavingThrows, &B::deathSavingThrows, &C::getDeathSavingThrowEffects,
               {quorin::VLSEDeathSavingThrows::isAdvantage(false, 5)}),
      kindCase(block, CFPages::equations, &B::equations, &C::getEquationEffects,
               {withStoredFormula(std::make_shared<quorin::VLSEEquation>("Ki", 2))}),
      kindCase(block, CFPages::features, &B::freeFeatures, &C::getFreeFeatureEffects,
               {std::make_shared<VLSEFeatures>(
                   6,
                   std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true,
                                                         granted, std::nullopt, std::nullopt),
                   std::nullopt)}),
      kindCase(block, CFPages::hitpoints, &B::hitpoints, &C::getHitpointEffects,
               {withStoredFormula(std::make_shared<quorin::VLSEHitpoints>(1))}),
      kindCase(block, CFPages::initiative, &B::initiatives, &C::getInitiativeEffects, {initiative}),
      kindCase(block, CFPages::languages, &B::languages, &C::getLanguageEffects, {language}),
      kindCase(block, CFPages::passiveInsight, &B::passiveInsights, &C::getPassiveInsightEffects,
               {withStoredFormula(std::make_shared<quorin::VLSEPassiveInsight>(1))}),
      kindCase(block, CFPages::passiveInvestigation, &B::passiveInvestigations,
               &C::getPassiveInvestigationEffects,
               {withStoredFormula(std::make_shared<quorin::VLSEPassiveInvestigation>(std::nullopt))}),
      kindCase(block, CFPages::passivePerception, &B::passivePerceptions, &C::getPassivePerceptionEffects,
               {withStoredFormula(std::make_shared<quorin::VLSEPassivePerception>(7))}),
      kindCase(
          block, CFPages::prerequisite, &B::prerequisites, &C::getPrerequisiteEffects,
          {races, levelRequired, std::make_shared<VLSEPrerequisite>(EffectKind::unarmoredBesidesShield, 2)}),
      kindCase(block, CFPages::savingThrows, &B::savingThrows, &C::getSavingThrowEffects, {savingThrow}),
      kindCase(block, CFPages::selectionGroup, &B::selectionGroups, &C::getSelectionEffects,
               {fromAll, fromGroup}),
      kindCase(block, CFPages::skills, &B::skills, &C::getSkillEffects, {skill}),
      kindCase(
          block, CFPages::speed, &B::speeds, &C::getSpeedEffects,
          {quorin::VLSESpeed::speed(35, 5, 2, true, std::string("in light armour")),
           std::make_shared<quorin::VLSESpeed>(EffectKind::swim, EffectKind::speed, 3, false, std::nullopt)}),
      kindCase(block, CFPages::spells, &B::spells, &C::getSpellEffects, {spells, classSpells}),
      kindCase(block, CFPages::spellAttackBonus, &B::spellAttackBonuses, &C::getSpellAttackBonusEffects,
               {withStoredFormula(std::make_shared<quorin::VLSESpellAttackBonus>(2))}),
      kindCase(block, CFPages::spellSaveDC, &B::spellSaveDCs, &C::getSpellSaveDCEffects,
               {withStoredFormula(std::make_shared<quorin::VLSESpellSaveDC>(std::nullopt))}),
      kindCase(block, CFPages::table, &B::tables, &C::getTableEffects, {table}),
      kindCase(block, CFPages::toolProficiency, &B::toolProficiencies, &C::getToolProficiencyEffects,
               {tools}),
      kindCase(block, CFPages::toHit, &B::toHit, &C::getToHitEffects,
               {storedAttack(VLSEAttack::toHit(1), store)}),
      kindCase(block, CFPages::weaponProficiency, &B::weaponProficiencies, &C::getWeaponProficiencyEffects,
               {weapons}),
  };
}

// Returns null both when the fetch fails and when no feature has the name. A lookup by name is
// needed because the first test stores a second feature, the granted one.
CustomPFeature* featureNamed(ScopedStore& store, const std::string& name) {
  const auto features =
      store.context().fetch<CustomPFeature>(platform::store::FetchRequest("CustomPFeature"));
  if (!features) return nullptr;
  for (CustomPFeature* feature : *features)
    if (feature->name() == name) return feature;
  return nullptr;
}

TEST(FeatureSpecialEffects, EveryKindComesBackAfterTheStoreIsOpenedAgain) {
  ScopedStore store;
  auto* feature = namedStored<CustomPFeature>(store, "Everything");
  ASSERT_TRUE(feature->setType(std::string("leveledFeature")));
  FeatureEffectBlock block;
  // The cases must be built before the block is stored, because building them is what fills the
  // block.
  const std::vector<EffectKindCase> cases = everyEffectKind(block, store);
  // The attribute pages are added after the list pages. Without them the four values set below
  // would be ignored and the records would keep their defaults.
  block.pages.insert(block.pages.end(), {CFPages::duration, CFPages::textbox, CFPages::toggle});
  block.duration = 3;
  block.content = "Glows faintly";
  block.hasCustomContent = true;
  block.toggleable = true;
  EXPECT_TRUE(replaceSpecialEffects(*feature, block).ok());
  // The snapshot is taken after storing because the group numbers are set on the models during it;
  // an earlier one would lack numbers that the records have. It comes before the reopening because
  // some models point at records of the present context.
  std::vector<std::vector<EffectFields>> expected;
  for (const EffectKindCase& kind : cases)
    expected.push_back(kind.snapshot());
  // replaceSpecialEffects leaves saving to its caller, so without this step the reopened store
  // would not hold the feature's new effects.
  ASSERT_TRUE(CoreDataStack::saveContext());
  store.reopen();

  // Fetched again, since the earlier pointer belongs to the context from before the reopening.
  CustomPFeature* stored = featureNamed(store, "Everything");
  ASSERT_NE(stored, nullptr);
  ASSERT_NE(stored->effects(), nullptr);
  EXPECT_EQ(stored->effects()->duration(), 3);
  EXPECT_EQ(stored->effects()->content(), "Glows faintly");
  EXPECT_TRUE(stored->effects()->hasCustomContent());
  EXPECT_TRUE(stored->effects()->toggleable());
  // The container reads through the reopened record, so what the getters return comes from the
  // store and not from the caller's models.
  const UVLFeatureContainer container(quorin::DnDFeatureType::leveledFeature, true, stored, std::nullopt,
                                      std::nullopt);
  // The snapshots were pushed in the order of the cases, so one index fits both lists.
  for (std::size_t index = 0; index < cases.size(); ++index) {
    // Adds the page name to a failure message, which otherwise would show nothing but an index
    // into the cases.
    SCOPED_TRACE(cases[index].name);
    EXPECT_EQ(cases[index].readBack(container), expected[index]);
  }
}

// Checks the number in both places where it ends up, on the caller's models and on the stored
// records.
TEST(FeatureSpecialEffects, NumberedKindsCountTheirLevelGroupsFromTheLowest) {
  ScopedStore store;
  auto* feature = namedStored<CustomPFeature>(store, "Grouped");
  FeatureEffectBlock block;
  block.pages = {CFPages::abilityScores, CFPages::skills};
  // The levels are 1, none and 4, given out of order so that numbering by list position would give
  // a different result from numbering by level.
  block.abilityScores = {quorin::VLSEAbilityScore::bonus(1, {DnDStats::strength}, 1),
                         quorin::VLSEAbilityScore::bonus(1, {DnDStats::dexterity}, std::nullopt),
                         quorin::VLSEAbilityScore::bonus(1, {DnDStats::wisdom}, 4),
                         // refused by its converter; the others are still stored
                         std::make_shared<quorin::VLSEAbilityScore>(EffectKind::select)};
  // Two skills share level 3 and must share a number, which a plain count of the models would not
  // give.
  block.skills = {quorin::VLSESkill::proficiency(1, {quorin::DnDSkills::arcana}, 3),
                  quorin::VLSESkill::proficiency(1, {quorin::DnDSkills::history}, 3),
                  quorin::VLSESkill::proficiency(1, {quorin::DnDSkills::nature}, 7)};
  // A refused model is skipped quietly, so the call still succeeds with one among the ability
  // scores.
  EXPECT_TRUE(replaceSpecialEffects(*feature, block).ok());
  // The caller's models keep their numbers: the position of the level, not the level.
  std::vector<std::optional<std::int64_t>> abilityGroups;
  for (const auto& model : block.abilityScores)
    abilityGroups.push_back(model->i3);
  // The levels present are 0, 1 and 4, numbered 0, 1 and 2. In the caller's order that gives 1, 0,
  // 2, and the refused model has 0 because it has no level and is numbered before it is converted.
  EXPECT_EQ(abilityGroups, (std::vector<std::optional<std::int64_t>>{1, 0, 2, 0}));
  std::vector<std::optional<std::int64_t>> skillGroups;
  for (const auto& model : block.skills)
    skillGroups.push_back(model->i2);
  // Level 3 is the lowest level here and gets 0 for both of its skills, and level 7 gets 1. The
  // count starts again for each list.
  EXPECT_EQ(skillGroups, (std::vector<std::optional<std::int64_t>>{0, 0, 1}));
  // Four models went in and one was refused, which leaves three records.
  EXPECT_EQ(feature->effects()->abilityScores().size(), 3u);
  std::vector<std::pair<std::int64_t, std::int64_t>> storedGroups; // (level, group)
  for (const CustomPNSpecialEffectObject* record : feature->effects()->abilityScores())
    storedGroups.emplace_back(record->level(), record->i3());
  // Sorted so that the check does not depend on the order in which the record returns its list.
  std::sort(storedGroups.begin(), storedGroups.end());
  // The model without a level is stored with level 0 and group 0, and the one at level 4 has group
  // 2.
  EXPECT_EQ(storedGroups, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 0}, {1, 1}, {4, 2}}));
}

TEST(FeatureSpecialEffects, ChoicesAreNumberedWithinTheRunOfTheirKind) {
  ScopedStore store;
  auto* feature = namedStored<CustomPFeature>(store, "Choices");
  using Group = quorin::DnDFeatureGroupType;
  // Makes a choice that needs no stored group, so kind and level are all that differ between the
  // models of this test.
  const auto choice = [](Group kind, std::optional<std::int64_t> level) {
    auto model = std::make_shared<VLSESelectionGroup>(kind, level);
    model->b1 = true; // from all options of the kind
    return model;
  };
  FeatureEffectBlock block;
  block.pages = {CFPages::selectionGroup};
  // Kinds and levels are mixed on purpose: the fighting styles come at levels 2, 1 and none with a
  // pact boon in between, so both sorting steps are needed for the right positions.
  block.selectionGroups = {choice(Group::fightingStyle, 2), choice(Group::pactBoon, 1),
                           choice(Group::fightingStyle, 1), choice(Group::fightingStyle, std::nullopt)};
  EXPECT_TRUE(replaceSpecialEffects(*feature, block).ok());
  std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> stored; // kind, level, position
  for (const CustomPNSpecialEffectObject* record : feature->effects()->selections())
    stored.emplace_back(record->type().value_or(""), record->level(), record->i2());
  // Tuples compare by kind, then level, then position, which gives a fixed order to check against.
  std::sort(stored.begin(), stored.end());
  // The fighting styles at levels 0, 1 and 2 have the positions 0, 1 and 2. The pact boon starts
  // again at 0, although its level is 1.
  EXPECT_EQ(
      stored,
      (std::vector<std::tuple<std::string, std::int64_t, std::int64_t>>{
          {"fightingStyle", 0, 0}, {"fightingStyle", 1, 1}, {"fightingStyle", 2, 2}, {"pactBoon", 1, 0}}));
}

// Runs each page list against a feature that already has effects, so that a case also shows
// whether the earlier record and its contents are gone.
TEST(FeatureSpecialEffects, OnlyEffectPagesActAndEachListIsWrittenOnce) {
  // storedDuration is kept apart from duration because the two differ when the page is not listed
  // or the number does not fit.
  struct Case {
    const char* name;
    std::vector<CFPages> pages;
    std::int64_t duration;
    std::int64_t storedDuration;
    bool toggleable;
  };
  // The duration is 3 wherever it is not the point of the case, so a stored 0 shows that its page
  // did not act. In the last case the page does act, but 40000 is above the 16-bit limit of 32767
  // and becomes 0.
  const Case cases[] = {
      {"no pages: a new, empty record", {}, 3, 0, false},
      {"pages without effects change nothing",
       {CFPages::name, CFPages::review, CFPages::tags, CFPages::dice, CFPages::source},
       3,
       0,
       false},
      {"a page listed twice", {CFPages::hitpoints, CFPages::toggle, CFPages::hitpoints}, 3, 0, true},
      {"a duration that fits", {CFPages::duration}, 3, 3, false},
      {"a duration beyond 16 bits", {CFPages::duration}, 40000, 0, false},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A new store for each case keeps the count of records at the end free of leftovers from the
    // case before.
    ScopedStore store;
    auto* feature = namedStored<CustomPFeature>(store, "Paged");
    // Stores one hit point effect first, so the second call has an old record to delete.
    FeatureEffectBlock first;
    first.pages = {CFPages::hitpoints};
    first.hitpoints = {std::make_shared<quorin::VLSEHitpoints>(1)};
    EXPECT_TRUE(replaceSpecialEffects(*feature, first).ok());
    // Remembered before the second call, because afterwards feature->effects() returns the new
    // record.
    CustomPEffects* previous = feature->effects();

    FeatureEffectBlock block;
    block.pages = testCase.pages;
    block.duration = testCase.duration;
    // The toggle and the hit points are filled in for every case, so the page list alone decides
    // whether they are stored.
    block.toggleable = true;
    block.hitpoints = {std::make_shared<quorin::VLSEHitpoints>(2)};
    EXPECT_TRUE(replaceSpecialEffects(*feature, block).ok());
    ASSERT_TRUE(CoreDataStack::saveContext());
    EXPECT_TRUE(previous->isDeleted());
    // Listing the page twice still expects one record, so it is enough to know whether the page
    // occurs at all.
    const bool writesHitpoints =
        std::find(testCase.pages.begin(), testCase.pages.end(), CFPages::hitpoints) != testCase.pages.end();
    EXPECT_EQ(feature->effects()->hitpoints().size(), writesHitpoints ? 1u : 0u);
    EXPECT_EQ(feature->effects()->duration(), testCase.storedDuration);
    EXPECT_EQ(feature->effects()->toggleable(), testCase.toggleable);
    // Counts the effect records of the whole store and not just those linked to the feature. In
    // the case with the repeated page three hit point records are made in all, one by the first
    // block and two by the second, and a single one may remain.
    const auto records = store.context().fetch<CustomPNSpecialEffectObject>(
        platform::store::FetchRequest("CustomPNSpecialEffectObject"));
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), feature->effects()->hitpoints().size()) << "records of earlier saves remain";
  }
}

} // namespace
