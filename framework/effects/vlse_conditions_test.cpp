/*
 * Table-driven checks of how VLSEConditions effects are built, worded, validated on their own and
 * compared with their neighbours. Rows pair an effect, or a plain description of one, with the
 * exact text or validity pair expected, and a loop per table runs the assertions under a trace
 * that names the failing row. Texts are compared whole, so a changed space or full stop in the
 * class fails here. The tests share no state and can run in any order.
 */
#include "framework/effects/vlse_conditions.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;
using ConditionsEffect = std::shared_ptr<VLSEConditions>;
using Level = std::optional<std::int64_t>;
using Conditions = std::vector<DnDConditions>;
using DamageTypes = std::vector<DnDDamageTypes>;

TEST(VLSEConditionsTest, InitialisersFillOnlyTheirList) {
  struct MadeCase {
    ConditionsEffect effect;
    Kind kind;
    // Tells the loop which list must hold the input. The other list must stay empty, which catches
    // a factory that fills the wrong one or both.
    bool readsDamageTypes;
  };
  const DamageTypes fire{DnDDamageTypes::fire};
  const Conditions prone{DnDConditions::prone};
  const std::vector<MadeCase> cases{
      {VLSEConditions::damageResistance(fire, 2), Kind::resistance, true},
      {VLSEConditions::damageVulnerability(fire, 2), Kind::vulnerability, true},
      {VLSEConditions::damageImmunity(fire, 2), Kind::immunity, true},
      {VLSEConditions::conditionImmunity(prone, 2), Kind::conditionImmunity, false},
      {VLSEConditions::advantageAgainst(prone, 2), Kind::advantage, false},
      {VLSEConditions::disadvantageAgainst(prone, 2), Kind::disadvantage, false},
      {VLSEConditions::apply(prone, 2), Kind::apply, false},
      {VLSEConditions::remove(prone, 2), Kind::remove, false},
  };
  for (const MadeCase& example : cases) {
    // The kind is enough to identify a row, because each of the eight kinds occurs once in the
    // table.
    SCOPED_TRACE(example.kind.rawValue());
    EXPECT_EQ(example.effect->type, example.kind);
    // All rows above pass level 2, so one literal serves. A factory that dropped its level would
    // leave nullopt and fail here.
    EXPECT_EQ(example.effect->level, 2);
    // For the resistance row this expects {fire} here and an empty list in the next check; for the
    // rows built from prone the two expectations swap.
    EXPECT_EQ(example.effect->damageTypes, example.readsDamageTypes ? fire : DamageTypes{});
    EXPECT_EQ(example.effect->conditions, example.readsDamageTypes ? Conditions{} : prone);
  }
  // The constructor also takes a kind that none of the factories produce, and it leaves the level
  // unset and both lists empty until someone fills them.
  const VLSEConditions bare(Kind::fly);
  EXPECT_EQ(bare.level, std::nullopt);
  EXPECT_TRUE(bare.conditions.empty());
  EXPECT_TRUE(bare.damageTypes.empty());
}

TEST(VLSEConditionsTest, ReadableAndIsValid) {
  const VLSEValidity valid{true, std::nullopt};
  // isValid gives apply, remove, advantage and disadvantage the same answer as a foreign kind such
  // as fly, although readable has proper sentences for those four.
  const VLSEValidity notAKind{false, "❌ invalid resistance/condition type"};
  // Replaces the whole sentence, level suffix included: remove with an empty list at level 5 still
  // reads as just this text.
  const std::string noConditions = "❌ Please select some conditions";
  struct TextCase {
    std::string what;
    ConditionsEffect effect;
    std::string readable;
    // Held apart from the text because one does not follow from the other. An empty condition
    // immunity at level 3 still reads as a sentence ending in "against @ level 3", with no error
    // text, yet isValid refuses it.
    VLSEValidity validity;
  };
  // One listed item and several take different wordings: {poison} gives "against Poison damage",
  // while {fire, cold} gives "against the following damage types : Fire, Cold", in the order of
  // the list.
  const std::vector<TextCase> cases{
      {"two resistances",
       VLSEConditions::damageResistance({DnDDamageTypes::fire, DnDDamageTypes::cold}, std::nullopt),
       "This special effect gives resistance against the following damage types : Fire, Cold", valid},
      {"one resistance", VLSEConditions::damageResistance({DnDDamageTypes::poison}, std::nullopt),
       "This special effect gives resistance against Poison damage", valid},
      {"no resistance",
       VLSEConditions::damageResistance({}, 4),
       "❌ Please select at least 1 damage type",
       {false, "no damage type(s) selected"}},
      {"vulnerability at a level", VLSEConditions::damageVulnerability({DnDDamageTypes::radiant}, 6),
       "This special effect gives vulnerability against Radiant damage @ level 6", valid},
      {"immunity to a number kind", VLSEConditions::damageImmunity({DnDDamageTypes::hitpoints}, std::nullopt),
       "This special effect gives immunity against Hitpoints damage", valid},
      {"no immunity",
       VLSEConditions::damageImmunity({}, std::nullopt),
       "❌ Please select at least 1 damage type",
       {false, "no damage type(s) selected"}},
      {"one condition immunity", VLSEConditions::conditionImmunity({DnDConditions::charmed}, 3),
       "This special effect gives immunity against the Charmed condition @ level 3", valid},
      {"two condition immunities",
       VLSEConditions::conditionImmunity({DnDConditions::charmed, DnDConditions::frightened}, 3),
       "This special effect gives immunity against the following conditions : Charmed, Frightened @ level 3",
       valid},
      {"no condition immunity",
       VLSEConditions::conditionImmunity({}, 3),
       "This special effect gives immunity against @ level 3",
       {false, "no condition(s) selected"}},
      {"apply one", VLSEConditions::apply({DnDConditions::prone}, std::nullopt),
       "This special effect applies the side effects of the Prone condition", notAKind},
      {"remove two", VLSEConditions::remove({DnDConditions::blinded, DnDConditions::deafened}, std::nullopt),
       "This special effect removes all the side effects of the following conditions : Blinded, Deafened",
       notAKind},
      {"advantage against nothing", VLSEConditions::advantageAgainst({}, std::nullopt), noConditions,
       notAKind},
      {"advantage against one", VLSEConditions::advantageAgainst({DnDConditions::poisoned}, 2),
       "This special effect gives advantage on dice checks against the Poisoned condition @ level 2",
       notAKind},
      {"disadvantage against one",
       VLSEConditions::disadvantageAgainst({DnDConditions::frightened}, std::nullopt),
       "This special effect gives disadvantage on dice checks against the Frightened condition", notAKind},
      {"remove nothing", VLSEConditions::remove({}, 5), noConditions, notAKind},
      {"another kind", std::make_shared<VLSEConditions>(Kind::fly), "❌ error", notAKind},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readable(), example.readable);
    EXPECT_EQ(example.effect->isValid(), example.validity);
  }
}

TEST(VLSEConditionsTest, Conflicts) {
  const VLSEValidity accepted{true, std::nullopt};
  // Ends the messages about two effects of the same kind. Messages about opposite kinds speak of
  // "the effects you already have", so those rows spell out their own ending.
  const std::string effectEnd = ". Try adjusting the effect you already have";
  // Stops at the open bracket so that a row can add the condition's name, the closing bracket and,
  // when both effects have the same level, " at the same level".
  const std::string rollsShare =
      "You cannot have an advantage and disadvantage special effect that influences the same condition (";
  // Here an equal level leaves no trace in the text: apply and remove of prone, both at level 2,
  // give the same message as a pair where one has no level.
  const std::string applyShare =
      "You cannot have an apply and remove special effect that influences the same condition (";
  // Describes an effect without building it, so a row can state kind, level and lists in one
  // brace. The build lambda below turns it into an object.
  struct Described {
    Kind kind;
    Level level;
    // The defaults let a row stop early: {Kind::fly, std::nullopt} leaves both lists empty. The
    // order of members matters too, since damage rows write {} here to reach damageTypes.
    Conditions conditions = {};
    DamageTypes damageTypes = {};
  };
  struct ConflictCase {
    std::string what;
    Described effect;
    std::vector<Described> others;
    // Written out per row because the sentences do not follow one pattern. Without a common level,
    // disadvantage and apply say "condition(s) special effects", where advantage and remove say
    // "special effects".
    VLSEValidity result;
  };
  const DnDConditions charmed = DnDConditions::charmed;
  const DnDConditions frightened = DnDConditions::frightened;
  const DnDConditions prone = DnDConditions::prone;
  // Levels collide in these rows when they are equal or when at least one is missing: 3 and 7
  // pass, while 2 and none are refused. For opposite kinds a shared condition is needed as well,
  // and the message names the first one found in the other effect's order, so own {charmed, prone}
  // against {prone, charmed} reports Prone.
  const std::vector<ConflictCase> cases{
      {"two resistances without levels",
       {Kind::resistance, std::nullopt, {}, {DnDDamageTypes::fire}},
       {{Kind::resistance, std::nullopt, {}, {DnDDamageTypes::cold}}},
       {false, "You cannot have two of these special effects" + effectEnd}},
      {"two resistances at levels 3 and 7",
       {Kind::resistance, 3, {}, {DnDDamageTypes::fire}},
       {{Kind::resistance, 7, {}, {DnDDamageTypes::cold}}},
       accepted},
      {"two condition immunities at one level",
       {Kind::conditionImmunity, 3, {charmed}},
       {{Kind::conditionImmunity, 3, {prone}}},
       {false, "You cannot have two of these special effects at the same level" + effectEnd}},
      {"resistance beside immunity to the same type",
       {Kind::resistance, std::nullopt, {}, {DnDDamageTypes::fire}},
       {{Kind::immunity, std::nullopt, {}, {DnDDamageTypes::fire}}},
       accepted},
      {"advantage and disadvantage sharing a condition",
       {Kind::advantage, std::nullopt, {charmed}},
       {{Kind::disadvantage, std::nullopt, {frightened, charmed}}},
       {false, rollsShare + "Charmed). Try adjusting the effects you already have"}},
      {"advantage and disadvantage sharing a condition at one level",
       {Kind::advantage, 3, {charmed}},
       {{Kind::disadvantage, 3, {frightened, charmed}}},
       {false, rollsShare + "Charmed) at the same level. Try adjusting the effects you already have"}},
      {"advantage and disadvantage at levels 3 and 5",
       {Kind::advantage, 3, {charmed}},
       {{Kind::disadvantage, 5, {charmed}}},
       accepted},
      {"advantage and disadvantage on different conditions",
       {Kind::advantage, std::nullopt, {charmed}},
       {{Kind::disadvantage, std::nullopt, {frightened}}},
       accepted},
      {"the other's order names the shared condition",
       {Kind::disadvantage, 2, {charmed, prone}},
       {{Kind::advantage, std::nullopt, {prone, charmed}}},
       {false, rollsShare + "Prone). Try adjusting the effects you already have"}},
      {"two advantages",
       {Kind::advantage, 2, {charmed}},
       {{Kind::advantage, std::nullopt, {prone}}},
       {false, "You cannot have two advantage special effects" + effectEnd}},
      {"two disadvantages without levels",
       {Kind::disadvantage, std::nullopt, {charmed}},
       {{Kind::disadvantage, 4, {prone}}},
       {false, "You cannot have two disadvantage condition(s) special effects" + effectEnd}},
      {"two disadvantages at one level",
       {Kind::disadvantage, 4, {charmed}},
       {{Kind::disadvantage, 4, {prone}}},
       {false, "You cannot have two disadvantage special effects at the same level" + effectEnd}},
      {"apply and remove the same condition at one level",
       {Kind::apply, 2, {prone}},
       {{Kind::remove, 2, {prone}}},
       {false, applyShare + "Prone). Try adjusting the effects you already have"}},
      {"remove and apply the same condition without levels",
       {Kind::remove, std::nullopt, {prone}},
       {{Kind::apply, 2, {prone}}},
       {false, applyShare + "Prone). Try adjusting the effects you already have"}},
      {"apply and remove at different levels",
       {Kind::apply, 2, {prone}},
       {{Kind::remove, 3, {prone}}},
       accepted},
      {"two applies without levels",
       {Kind::apply, std::nullopt, {prone}},
       {{Kind::apply, std::nullopt, {charmed}}},
       {false, "You cannot have two apply condition(s) special effects" + effectEnd}},
      {"two applies at one level",
       {Kind::apply, 1, {prone}},
       {{Kind::apply, 1, {charmed}}},
       {false, "You cannot have two apply special effects at the same level" + effectEnd}},
      {"two removes",
       {Kind::remove, 1, {prone}},
       {{Kind::remove, std::nullopt, {charmed}}},
       {false, "You cannot have two remove special effects" + effectEnd}},
      {"two removes at one level",
       {Kind::remove, 1, {prone}},
       {{Kind::remove, 1, {charmed}}},
       {false, "You cannot have two remove special effects at the same level" + effectEnd}},
      {"advantage beside an apply of the same condition",
       {Kind::advantage, std::nullopt, {prone}},
       {{Kind::apply, std::nullopt, {prone}}},
       accepted},
      {"own empty lists are not checked",
       {Kind::apply, std::nullopt},
       {{Kind::remove, std::nullopt}},
       accepted},
      {"another kind", {Kind::fly, std::nullopt}, {}, {false, std::nullopt}},
      {"alone", {Kind::resistance, std::nullopt}, {}, accepted},
  };
  // Sets the fields directly, so one path covers all kinds in the table, including fly, which has
  // no factory.
  const auto build = [](const Described& described) {
    auto effect = std::make_shared<VLSEConditions>(described.kind);
    effect->level = described.level;
    effect->conditions = described.conditions;
    effect->damageTypes = described.damageTypes;
    return effect;
  };
  for (const ConflictCase& example : cases) {
    SCOPED_TRACE(example.what);
    // The leading null requires isValidWith to skip missing neighbours in every row. It also means
    // that the rows with no others pass {nullptr} rather than an empty vector, and the answer for
    // fly must not depend on a real neighbour being there.
    std::vector<ConditionsEffect> others{nullptr};
    for (const Described& other : example.others)
      others.push_back(build(other));
    // The effect under test is built separately and is never one of its own neighbours here; the
    // next test covers that case.
    EXPECT_EQ(build(example.effect)->isValidWith(others), example.result);
  }
}

TEST(VLSEConditionsTest, AnEffectMeetsItself) {
  const auto effect = VLSEConditions::apply({DnDConditions::prone}, 2);
  // isValidWith does not recognise its own object: the same pointer counts as a second apply at
  // level 2. A caller that checks an effect already in a collection has to leave it out of the
  // list.
  EXPECT_FALSE(effect->isValidWith({effect}).first);
  // The kind may change after creation.
  effect->type = Kind::fly;
  // The kind is read at the time of the call, so the changed effect gets the foreign-kind answer,
  // false without a message, instead of a clash with itself. The extra parentheses keep the comma
  // inside the braces from splitting the macro's arguments.
  EXPECT_EQ(effect->isValidWith({effect}), (VLSEValidity{false, std::nullopt}));
}

} // namespace
} // namespace quorin
