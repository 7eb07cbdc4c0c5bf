// Write-then-read over a real store: every rule effect kind is stored, saved, read back after the
// store is opened again, and compared field by field with what went in.

#include "app/universal/stored_effects/rule_effect_writers.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/stored_effects/rule_effect_readers.h"
#include "app/universal/stored_effects/testing/effect_models.h"
#include "app/universal/stored_effects/testing/same_effect.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quorin;
using velmora::CustomPNSpecialEffectObject;
using velmora::StoredEffect;
using velmora::testing::expectSameEffect;
using velmora::testing::fireRoll;
using velmora::testing::ScopedStore;
using velmora::testing::setFormula;
using EffectKind = DnDSpecialEffectType;

// Hides the model type behind two functions, so cases of different effects fit in one vector.
// Writing and reading are separate steps because the store is saved and opened again between them.
struct RoundTripCase {
  std::string name;
  std::function<CustomPNSpecialEffectObject*()> write;
  std::function<void(StoredEffect)> readAndCompare;
};

// Both closures share ownership of the model, so it outlives the function that built it, and the
// object that was written is the very one compared later.
template <class Model, class Write, class Read>
RoundTripCase roundTrip(std::string name, std::shared_ptr<Model> model, Write write, Read read) {
  return {std::move(name), [model, write] { return write(*model); },
          [model, read](StoredEffect record) {
            // The null check leaves only this closure, before `back` is dereferenced;
            // expectRoundTrips then carries on with its next case.
            const auto back = read(record);
            ASSERT_NE(back, nullptr);
            expectSameEffect<Model>(*model, *back);
          }};
}

// An overloaded function cannot be handed over by name alone, so a generic lambda lets the
// overload be chosen for each model. Passive scores and spell bonuses bind to the overload of
// their base class this way.
const auto kStore = [](const auto& model) { return velmora::storedEffect(model); };
// The overload for concentration and death saves also wants the allowed kinds. The three listed
// here cover every case made by checkBonusCases.
const auto kStoreCheckBonus = [](const auto& model) {
  return velmora::storedEffect(model,
                               {EffectKind::flatBonus, EffectKind::advantage, EffectKind::disadvantage});
};

// A roll whose optional arguments are all absent. It is stored next to fireRoll so that missing
// parts of a die roll must also come back missing.
std::shared_ptr<VLDiceRoll> plainRoll() {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 8), DnDDamageTypes::cold, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, false, false, false, true,
                                      std::nullopt, std::nullopt);
}

// One case for each of the eight kinds the ability score writer accepts. A kind added to the
// writer needs a case here as well.
std::vector<RoundTripCase> abilityScoreCases() {
  const std::vector<DnDStats> strCon{DnDStats::strength, DnDStats::constitution};
  // Sets the group number to 2 in every case. An unset group number reads as 0, so a nonzero value
  // is needed to show that the slot was really written.
  auto grouped = [](std::shared_ptr<VLSEAbilityScore> model) {
    model->i3 = 2;
    return model;
  };
  const auto read = [](StoredEffect r) { return velmora::makeAbilityScoreEffect(r); };
  return {
      roundTrip("ability flat bonus", grouped(VLSEAbilityScore::bonus(2, strCon, 4)), kStore, read),
      roundTrip("ability check bonus", grouped(VLSEAbilityScore::checkBonus(1, strCon, 1)), kStore, read),
      roundTrip("ability proficiency", grouped(VLSEAbilityScore::proficiency(2, strCon, 3)), kStore, read),
      roundTrip("ability distribution", grouped(VLSEAbilityScore::distributePoints(3, strCon, 2, 5)), kStore,
                read),
      roundTrip("ability advantage", grouped(VLSEAbilityScore::isAdvantage(true, strCon, 2)), kStore, read),
      roundTrip("ability disadvantage", grouped(VLSEAbilityScore::isAdvantage(false, strCon, 2)), kStore,
                read),
      roundTrip("ability minimum", grouped(VLSEAbilityScore::minimumScore(18, strCon, 6)), kStore, read),
      roundTrip("ability maximum", grouped(VLSEAbilityScore::maximumScore(24, strCon, 20)), kStore, read),
  };
}

std::vector<RoundTripCase> savingThrowAndSkillCases() {
  const std::vector<DnDStats> dexWis{DnDStats::dexterity, DnDStats::wisdom};
  const std::vector<DnDSkills> skills{DnDSkills::arcana, DnDSkills::stealth};
  // Fills the fields the factory does not take, so the bonus uses both ability links at once:
  // dexterity and wisdom as the saving throws affected, intelligence with multiplier 2.0 as the
  // modifier. Mixing up the two links would make the comparison fail.
  auto savingBonus = VLSESavingThrow::bonus(2, dexWis, 3);
  savingBonus->i2 = 1;
  savingBonus->i3 = 1;
  savingBonus->b5 = true;
  savingBonus->d5 = 0.5;
  savingBonus->b7 = true;
  savingBonus->modifierStats = {DnDStats::intelligence};
  savingBonus->m1Arr = {2.0};
  savingBonus->proficiencyIndex = 1;
  auto savingPick = VLSESavingThrow::pick(2, dexWis, 1);
  savingPick->i3 = 3;
  savingPick->proficiencyIndex = 2; // expertise in the chosen saving throws
  auto savingProficiency = VLSESavingThrow::proficiencyStats(dexWis, 1);
  savingProficiency->proficiencyIndex = 2;
  auto skillBonus = VLSESkill::bonus(3, skills, 2);
  skillBonus->i2 = 1;
  skillBonus->i3 = 4;
  skillBonus->b5 = true;
  skillBonus->b7 = true;
  // Two modifier abilities with different multipliers, 1.0 and 0.5, so that a multiplier landing
  // on the wrong ability is noticed.
  skillBonus->modifierStats = {DnDStats::strength, DnDStats::charisma};
  skillBonus->m1Arr = {1.0, 0.5};
  // Built without skills, so its record has no skill object; its number sits in i2, and reading
  // must still give a model.
  auto jack = std::make_shared<VLSESkill>(EffectKind::jackOfAllTrades);
  jack->i2 = 2;
  jack->level = 2;
  const auto readSaving = [](StoredEffect r) { return velmora::makeSavingThrowEffect(r); };
  const auto readSkill = [](StoredEffect r) { return velmora::makeSkillEffect(r); };
  return {
      roundTrip("saving throw bonus", savingBonus, kStore, readSaving),
      roundTrip("saving throw pick", savingPick, kStore, readSaving),
      roundTrip("saving throw proficiency", savingProficiency, kStore, readSaving),
      roundTrip("saving throw advantage", VLSESavingThrow::isAdvantage(true, dexWis, 5), kStore, readSaving),
      roundTrip("skill bonus", skillBonus, kStore, readSkill),
      roundTrip("skill pick", VLSESkill::pick(2, 2, skills, 3), kStore, readSkill),
      roundTrip("skill proficiency", VLSESkill::proficiency(2, skills, 1), kStore, readSkill),
      roundTrip("skill disadvantage", VLSESkill::isAdvantage(false, skills, std::nullopt), kStore, readSkill),
      roundTrip("skill jack of all trades", jack, kStore, readSkill),
  };
}

// A flat bonus with modifier abilities, proficiency fields and two rolls, for both concentration
// and death saves. FreeSlotsKeepWhatWasLostBefore checks these numbers slot by slot (i1 2, i2 1,
// i3 6, i4 2) and the count of two dice, so a change here must be made there too.
template <class Model>
std::shared_ptr<Model> checkBonusWithEverything() {
  auto model = Model::bonus(2, 4);
  model->i2 = 1;
  model->i3 = 6;
  model->proficiencyIndex = 2;
  model->b5 = true;
  model->d5 = 0.5;
  model->b7 = true;
  model->modifierStats = {DnDStats::constitution};
  model->m1Arr = {1.0};
  model->dice = {fireRoll(), plainRoll()};
  return model;
}

std::vector<RoundTripCase> checkBonusCases() {
  // The proficiency index is set on an advantage on purpose: unlike dice and modifier abilities,
  // it must be kept for kinds other than the flat bonus.
  auto advantage = VLSEConcentration::isAdvantage(true, 3);
  advantage->proficiencyIndex = 1;
  const auto readConcentration = [](StoredEffect r) { return velmora::makeConcentrationEffect(r); };
  const auto readDeath = [](StoredEffect r) { return velmora::makeDeathSavingThrowsEffect(r); };
  return {
      roundTrip("concentration bonus", checkBonusWithEverything<VLSEConcentration>(), kStoreCheckBonus,
                readConcentration),
      roundTrip("concentration advantage", advantage, kStoreCheckBonus, readConcentration),
      roundTrip("death saves bonus", checkBonusWithEverything<VLSEDeathSavingThrows>(), kStoreCheckBonus,
                readDeath),
      roundTrip("death saves disadvantage", VLSEDeathSavingThrows::isAdvantage(false, std::nullopt),
                kStoreCheckBonus, readDeath),
  };
}

// Covers the effects that share the formula fields. setFormula fills those fields, and what
// belongs to one effect only is set separately. Levels are sometimes given and sometimes absent,
// so both the stored number and the 0 that means no level are read back.
std::vector<RoundTripCase> formulaCases() {
  auto armor = VLSEArmorClass::base(10, {DnDStats::dexterity, DnDStats::constitution}, {1.0, 1.0}, 1, true,
                                    std::string("only without a shield"));
  setFormula(*armor);
  // The counterpart of the armour above: no abilities, no multipliers and no note, all of which
  // must come back absent or empty.
  auto plainArmor = VLSEArmorClass::bonus(1, {}, {}, std::nullopt, false, std::nullopt);
  auto charges = std::make_shared<VLSECharges>(3);
  setFormula(*charges);
  charges->i5 = 1;
  auto unlimitedCharges = std::make_shared<VLSECharges>(std::nullopt);
  // No formula numbers are set on the unlimited models here and below. The writer leaves such
  // numbers out, so a model carrying them would not compare equal after reading.
  unlimitedCharges->unlimited();
  auto equation = std::make_shared<VLSEEquation>("Ki points", 2);
  setFormula(*equation);
  equation->dice = {fireRoll()};
  auto unlimitedEquation = std::make_shared<VLSEEquation>("Rages", 20);
  unlimitedEquation->unlimited();
  auto hitpoints = std::make_shared<VLSEHitpoints>(1);
  setFormula(*hitpoints);
  auto initiative = std::make_shared<VLSEInitiative>(5);
  // The kind of an initiative is optional in the model, but a record without a type reads as null.
  // Each initiative here therefore gets its kind before it is written.
  initiative->setFlatBonus();
  setFormula(*initiative);
  auto advantageInitiative = std::make_shared<VLSEInitiative>(std::nullopt);
  advantageInitiative->setAdvantage();
  auto attack = std::make_shared<VLSESpellAttackBonus>(4);
  setFormula(*attack);
  // Only the attack bonus carries dice; the save DC below goes through the same writer without
  // any, so both states of the dice link are covered.
  attack->dice = {plainRoll()};
  auto saveDC = std::make_shared<VLSESpellSaveDC>(std::nullopt);
  setFormula(*saveDC);
  auto insight = std::make_shared<VLSEPassiveInsight>(2);
  setFormula(*insight);
  auto investigation = std::make_shared<VLSEPassiveInvestigation>(std::nullopt);
  setFormula(*investigation);
  auto perception = std::make_shared<VLSEPassivePerception>(7);
  setFormula(*perception);
  // The three passive scores are stored alike, so the reader named in each case is what decides
  // which model comes back.
  return {
      roundTrip("armor class with note", armor, kStore,
                [](StoredEffect r) { return velmora::makeArmorClassEffect(r); }),
      roundTrip("armor class bonus", plainArmor, kStore,
                [](StoredEffect r) { return velmora::makeArmorClassEffect(r); }),
      roundTrip("charges", charges, kStore, [](StoredEffect r) { return velmora::makeChargesEffect(r); }),
      roundTrip("unlimited charges", unlimitedCharges, kStore,
                [](StoredEffect r) { return velmora::makeChargesEffect(r); }),
      roundTrip("equation", equation, kStore, [](StoredEffect r) { return velmora::makeEquationEffect(r); }),
      roundTrip("unlimited equation", unlimitedEquation, kStore,
                [](StoredEffect r) { return velmora::makeEquationEffect(r); }),
      roundTrip("hit points", hitpoints, kStore,
                [](StoredEffect r) { return velmora::makeHitpointsEffect(r); }),
      roundTrip("initiative bonus", initiative, kStore,
                [](StoredEffect r) { return velmora::makeInitiativeEffect(r); }),
      roundTrip("initiative advantage", advantageInitiative, kStore,
                [](StoredEffect r) { return velmora::makeInitiativeEffect(r); }),
      roundTrip("spell attack bonus", attack, kStore,
                [](StoredEffect r) { return velmora::makeSpellAttackBonusEffect(r); }),
      roundTrip("spell save DC", saveDC, kStore,
                [](StoredEffect r) { return velmora::makeSpellSaveDCEffect(r); }),
      roundTrip("passive insight", insight, kStore,
                [](StoredEffect r) { return velmora::makePassiveInsightEffect(r); }),
      roundTrip("passive investigation", investigation, kStore,
                [](StoredEffect r) { return velmora::makePassiveInvestigationEffect(r); }),
      roundTrip("passive perception", perception, kStore,
                [](StoredEffect r) { return velmora::makePassivePerceptionEffect(r); }),
  };
}

// Speeds appear with both numbers, with only the first, with only the second and with none. The
// fly bonus has just i2 at 10 and the hover just i1 at 20, so a missing number must read as absent
// while its neighbour is kept. The swim equals the walking speed and has no numbers. The immunity
// with an empty list checks that "" reads as no damage types and not as a failed record.
std::vector<RoundTripCase> speedAndConditionCases() {
  const auto readSpeed = [](StoredEffect r) { return velmora::makeSpeedEffect(r); };
  const auto readConditions = [](StoredEffect r) { return velmora::makeConditionsEffect(r); };
  return {
      roundTrip("walking speed with note", VLSESpeed::speed(35, 5, 2, true, std::string("in light armour")),
                kStore, readSpeed),
      roundTrip("fly bonus", VLSESpeed::fly(std::nullopt, 10, std::nullopt, false, std::nullopt), kStore,
                readSpeed),
      roundTrip("swim equal to walking",
                std::make_shared<VLSESpeed>(EffectKind::swim, EffectKind::speed, 3, true,
                                            std::string("while raging")),
                kStore, readSpeed),
      roundTrip("hover", VLSESpeed::hover(20, std::nullopt, 1, false, std::nullopt), kStore, readSpeed),
      roundTrip("resistances",
                VLSEConditions::damageResistance({DnDDamageTypes::fire, DnDDamageTypes::cold}, 3), kStore,
                readConditions),
      roundTrip("vulnerability", VLSEConditions::damageVulnerability({DnDDamageTypes::fire}, std::nullopt),
                kStore, readConditions),
      roundTrip("immunity", VLSEConditions::damageImmunity({}, 1), kStore, readConditions),
      roundTrip("condition immunity", VLSEConditions::conditionImmunity({DnDConditions::poisoned}, 2), kStore,
                readConditions),
  };
}

// Each case gets a store of its own, so exactly one effect record may exist after writing. A
// failed ASSERT in this function ends it and skips the cases left in the list, and the trace names
// the case that failed.
void expectRoundTrips(const std::vector<RoundTripCase>& cases) {
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    // The returned pointer is only tested for null and not kept, because the store is reopened
    // below and the record has to be fetched anew.
    ASSERT_NE(testCase.write(), nullptr);
    ASSERT_TRUE(velmora::CoreDataStack::saveContext());
    // Must come after the save and before the fetch. Without it the comparison could be met by
    // objects still in memory and would say nothing about what was saved.
    store.reopen();
    const auto records = store.context().fetch<CustomPNSpecialEffectObject>(
        platform::store::FetchRequest("CustomPNSpecialEffectObject"));
    ASSERT_TRUE(records);
    // Abilities, skills and dice are linked objects of other types, so even a bonus with
    // everything counts as one record here.
    ASSERT_EQ(records->size(), 1u);
    testCase.readAndCompare(records->front());
  }
}

TEST(StoredRuleEffects, AbilityScoresComeBackAsTheyWentIn) {
  expectRoundTrips(abilityScoreCases());
}
TEST(StoredRuleEffects, SavingThrowsAndSkillsComeBackAsTheyWentIn) {
  expectRoundTrips(savingThrowAndSkillCases());
}
TEST(StoredRuleEffects, ConcentrationAndDeathSavesKeepDiceAndProficiency) {
  expectRoundTrips(checkBonusCases());
}
TEST(StoredRuleEffects, FormulaEffectsComeBackAsTheyWentIn) {
  expectRoundTrips(formulaCases());
}
TEST(StoredRuleEffects, SpeedsAndConditionsComeBackAsTheyWentIn) {
  expectRoundTrips(speedAndConditionCases());
}

// Where the values land: other readers of the store (exports, older records) rely on these
// positions.
TEST(StoredRuleEffects, WritersFillTheAgreedSlots) {
  ScopedStore store;
  auto* ability =
      velmora::storedEffect(*VLSEAbilityScore::bonus(2, {DnDStats::strength, DnDStats::any}, std::nullopt));
  ASSERT_NE(ability, nullptr);
  EXPECT_EQ(ability->type(), "flatBonus");
  EXPECT_EQ(ability->level(), 0); // no level
  EXPECT_EQ(ability->i1(), 2);
  ASSERT_NE(ability->stats(), nullptr);
  EXPECT_TRUE(ability->stats()->strength());

  auto proficiency = std::make_shared<VLSEAbilityScore>(EffectKind::proficiency);
  // The model has no i1, yet 1 is stored: a proficiency without a degree counts as simple
  // proficiency, where other absent numbers are stored as 0.
  EXPECT_EQ(velmora::storedEffect(*proficiency)->i1(), 1); // a proficiency without a degree

  auto charges = std::make_shared<VLSECharges>(2);
  // This 4 is set only to be dropped. An unlimited effect stores its flag in b1 and leaves the
  // number slot at 0, though its abilities object is still made.
  charges->i1 = 4;
  charges->unlimited();
  auto* unlimited = velmora::storedEffect(*charges);
  EXPECT_EQ(unlimited->type(), "");
  EXPECT_TRUE(unlimited->b1());
  EXPECT_EQ(unlimited->i1(), 0);
  EXPECT_NE(unlimited->stats(), nullptr);

  auto* resistance = velmora::storedEffect(
      *VLSEConditions::damageResistance({DnDDamageTypes::fire, DnDDamageTypes::cold}, 1));
  EXPECT_EQ(resistance->s1(), "Fire##Cold");
  // An empty list is stored as "", while the armour class below, which has no note, leaves s1
  // unset. Readers of the store can tell the two apart.
  EXPECT_EQ(resistance->s2(), "");

  auto* armor = velmora::storedEffect(*VLSEArmorClass::bonus(1, {}, {}, 1, false, std::nullopt));
  EXPECT_FALSE(armor->s1());

  auto* spellBonus = velmora::storedEffect(*std::make_shared<VLSESpellSaveDC>(1));
  EXPECT_FALSE(spellBonus->b1());

  // Signed 16-bit slots end at 32767. Wrapping would turn 40000 into -25536 and the level 70000
  // into 4464, both of which look like real values. The level becomes 0 instead, which reads as no
  // level, and the 5 that fits is untouched.
  auto* tooLarge = velmora::storedEffect(*VLSESpeed::speed(40000, 5, 70000, false, std::nullopt));
  EXPECT_EQ(tooLarge->i1(), 0); // beyond 16 bits: stored as 0, never wrapped
  EXPECT_EQ(tooLarge->i2(), 5);
  EXPECT_EQ(tooLarge->level(), 0);
}

TEST(StoredRuleEffects, FreeSlotsKeepWhatWasLostBefore) {
  ScopedStore store;
  // A speed that equals another and also has a note needs two texts. The kind takes s1 and the
  // note s2, so neither overwrites the other, and the flag goes to b1.
  auto* speed = velmora::storedEffect(*std::make_shared<VLSESpeed>(
      EffectKind::fly, EffectKind::speed, 1, true, std::string("when not wearing heavy armour")));
  EXPECT_EQ(speed->s1(), "speed"); // the same-as kind keeps its slot
  EXPECT_TRUE(speed->b1());
  EXPECT_EQ(speed->s2(), "when not wearing heavy armour");

  auto concentration = checkBonusWithEverything<VLSEConcentration>();
  // A list with the model's own kind is enough. The proficiency index lands in i4, apart from the
  // three formula numbers.
  auto* stored = velmora::storedEffect(*concentration, {EffectKind::flatBonus});
  EXPECT_EQ(stored->i1(), 2);
  EXPECT_EQ(stored->i2(), 1);
  EXPECT_EQ(stored->i3(), 6);
  EXPECT_EQ(stored->i4(), 2);
  EXPECT_EQ(stored->dice().size(), 2u);
  // The same model is refused when flatBonus is not among the allowed kinds, although the kind has
  // a layout.
  EXPECT_EQ(velmora::storedEffect(*concentration, {EffectKind::advantage}), nullptr);
}

TEST(StoredRuleEffects, AMissingMultiplierStillCountsOnceAfterReading) {
  // An absent multiplier counts as 1 but is stored as 0.0; reading 0.0 as a multiplier of 0
  // would silently drop the proficiency bonus from the formula.
  ScopedStore store;
  // d5 is left unset while b5 turns the proficiency bonus on, which is the pairing where a stored
  // 0.0 must not be taken as a factor.
  auto hitpoints = std::make_shared<VLSEHitpoints>(1);
  hitpoints->i1 = 1;
  hitpoints->b5 = true;
  // The record is read straight after writing, without a save, since the change from absent to 0.0
  // already happens in the slot.
  const auto back = velmora::makeHitpointsEffect(velmora::storedEffect(*hitpoints));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->d5, std::nullopt);
  // The expected 4 is i1 (1) plus the proficiency bonus 3 counted once; the six ability values are
  // 0 and add nothing. With a multiplier of 0 the result would be 1.
  EXPECT_EQ(back->getBonusHitpointsFrom(1, 1, std::vector<std::int64_t>(6, 0), 3), 4);
}

} // namespace
