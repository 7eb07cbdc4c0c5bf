/*
 * Checks the VLSESkill effect from construction through its texts, validity, conflicts with other
 * effects, formula and grouping by level. Effects come either from the class's own factories or
 * from two local helpers that set the fields directly, which allows states such as a pick without
 * a count. The larger tests are tables: a row names the case, holds the effect or its description,
 * and gives the expected result, and a loop runs the rows under a trace with the row's name. The
 * expected strings are compared in full, so a change of wording, emoji or punctuation in the class
 * has to be repeated here.
 */
#include "framework/effects/vlse_skill.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;
using SkillEffect = std::shared_ptr<VLSESkill>;
using Level = std::optional<std::int64_t>;
using Skills = std::vector<DnDSkills>;

// Both the order and the size matter. The texts list the names in this order, and with three
// skills a pick of 2 is a choice, a pick of 3 takes the whole pool, and a pick of 4 asks for too
// much.
const Skills kPool{DnDSkills::athletics, DnDSkills::acrobatics, DnDSkills::stealth};

// Builds an effect by writing its fields, so it also serves kinds such as maximum or climb. The
// callback runs last and therefore sees, and may overwrite, the skills and level already set.
SkillEffect madeSkill(Kind kind, const Skills& skills, Level level,
                      const std::function<void(VLSESkill&)>& setUp = {}) {
  auto effect = std::make_shared<VLSESkill>(kind);
  effect->skills = skills;
  effect->level = level;
  // The default argument is an empty std::function, and calling one throws std::bad_function_call,
  // so it is tested first.
  if (setUp) setUp(*effect);
  return effect;
}

// Sets the degree but leaves i1 and the level unset. For a select this means a pick whose count is
// absent, which the text, validity and count tests rely on.
SkillEffect withDegree(Kind kind, const Skills& skills, std::optional<std::int64_t> degree) {
  return madeSkill(kind, skills, std::nullopt, [degree](auto& e) { e.proficiencyIndex = degree; });
}

// Pins which argument goes to which field. In pick the first number is the count (i1) and the
// second the degree (proficiencyIndex), so pick(2, 1, ...) means two skills with degree 1;
// swapping them would still compile.
TEST(VLSESkillTest, InitialisersFillTheirFields) {
  const auto pick = VLSESkill::pick(2, 1, kPool, 3);
  EXPECT_EQ(pick->type, Kind::select);
  EXPECT_EQ(pick->i1, 2);
  EXPECT_EQ(pick->proficiencyIndex, 1);
  EXPECT_EQ(pick->skills, kPool);
  EXPECT_EQ(pick->level, 3);
  const auto proficiency = VLSESkill::proficiency(2, {DnDSkills::stealth}, std::nullopt);
  EXPECT_EQ(proficiency->type, Kind::proficiency);
  EXPECT_EQ(proficiency->proficiencyIndex, 2);
  // The degree must not end up in i1, the field that holds a pick's count and a bonus's base.
  EXPECT_EQ(proficiency->i1, std::nullopt);
  const auto bonus = VLSESkill::bonus(0, {DnDSkills::arcana}, 1);
  EXPECT_EQ(bonus->type, Kind::flatBonus);
  // A base of 0 is stored as a value and differs from an unset base: isValid accepts the first for
  // a flat bonus and rejects the second.
  EXPECT_EQ(bonus->i1, 0);
  // Construction accepts an empty skill list; it is isValid that reports it.
  EXPECT_EQ(VLSESkill::isAdvantage(true, {}, std::nullopt)->type, Kind::advantage);
  EXPECT_EQ(VLSESkill::isAdvantage(false, {}, std::nullopt)->type, Kind::disadvantage);
}

// Covers the short text with and without the level, and the sentence, which carries the level
// whenever there is one. Error texts get no level suffix, even for an effect that has a level, as
// the rows with no skills and with an unknown kind show at level 2.
TEST(VLSESkillTest, Texts) {
  const std::string jackShort = "0.5X PB in all ability checks that don't already use your PB";
  const std::string jackSentence =
      "This feature will add half proficiency to any ability check that doesn't already "
      "use your proficiency bonus (ability check/skill check/initiative roll).";
  const std::string pool = "Athletics, Acrobatics, Stealth";
  // Expected only from readable(). For a pick of 4 from three skills the short text still says
  // "Pick (4) Proficiencies from ...", and just the sentence turns into this message.
  const std::string poolTooSmall =
      "❌ Please select a pool of skills that is less than or equal to the number of skills you have to pick";
  struct TextCase {
    std::string what;
    SkillEffect effect;
    std::string condensedWithLevel;
    std::string condensedWithoutLevel;
    std::string readable;
  };
  // The degrees read 0 as half proficiency, 1 as proficiency and 2 as expertise; -1, 3 and an
  // absent degree give an error text. A count of 1 is written "Pick 1 Proficiency", a count of 2
  // "Pick (2) Proficiencies", and a count equal to the pool drops the choice and reads
  // "Proficiency with ...". The full skill list is shortened to "any skill" instead of being
  // spelled out.
  const std::vector<TextCase> cases{
      {"pick two of three", VLSESkill::pick(2, 1, kPool, 3),
       "Pick (2) Proficiencies from " + pool + " @ level 3", "Pick (2) Proficiencies from " + pool,
       "This feature will give you proficiency in 2 of your choice from " + pool + " @ level 3"},
      {"pick one of three", VLSESkill::pick(1, 1, kPool, 3), "Pick 1 Proficiency from " + pool + " @ level 3",
       "Pick 1 Proficiency from " + pool,
       "This feature will give you proficiency in 1 of your choice from " + pool + " @ level 3"},
      {"pick the whole pool", VLSESkill::pick(3, 1, kPool, 3), "Proficiency with " + pool + " @ level 3",
       "Proficiency with " + pool, "This feature will give you proficiency in " + pool + " @ level 3"},
      {"pick expertise", VLSESkill::pick(2, 2, kPool, std::nullopt), "Pick (2) Expertise from " + pool,
       "Pick (2) Expertise from " + pool,
       "This feature will give you expertise in 2 of your choice from " + pool},
      {"pick half proficiencies", VLSESkill::pick(2, 0, kPool, std::nullopt),
       "Pick (2) Half proficiencies from " + pool, "Pick (2) Half proficiencies from " + pool,
       "This feature will give you half proficiency in 2 of your choice from " + pool},
      {"pick more than the pool", VLSESkill::pick(4, 1, kPool, std::nullopt),
       "Pick (4) Proficiencies from " + pool, "Pick (4) Proficiencies from " + pool, poolTooSmall},
      {"pick without a degree", withDegree(Kind::select, kPool, std::nullopt),
       "error - skill special effect - select value", "error - skill special effect - select value",
       "❌ Please select a proficiency type"},
      {"pick without a count", withDegree(Kind::select, kPool, 1),
       "error - skill special effect - select value", "error - skill special effect - select value",
       "❌ Please select the number of skills you can choose"},
      {"pick with a degree out of range", VLSESkill::pick(1, 3, kPool, std::nullopt),
       "error - skill special effect - select value", "error - skill special effect - select value",
       "❌ Please select a proficiency type"},
      {"expertise", VLSESkill::proficiency(2, {DnDSkills::stealth}, std::nullopt),
       "Expertise on Stealth dice checks", "Expertise on Stealth dice checks",
       "This feature will give you expertise in Stealth"},
      {"half proficiency", VLSESkill::proficiency(0, {DnDSkills::stealth}, 2),
       "Half proficiency on Stealth dice checks @ level 2", "Half proficiency on Stealth dice checks",
       "This feature will give you half proficiency in Stealth @ level 2"},
      {"proficiency with two-word skills",
       VLSESkill::proficiency(1, {DnDSkills::animalHandling, DnDSkills::sleightOfHand}, std::nullopt),
       "Proficiency on Animal Handling, Sleight of Hand dice checks",
       "Proficiency on Animal Handling, Sleight of Hand dice checks",
       "This feature will give you proficiency in Animal Handling, Sleight of Hand"},
      {"proficiency without a degree", withDegree(Kind::proficiency, {DnDSkills::stealth}, std::nullopt),
       "error - skill special effect - prof index value", "error - skill special effect - prof index value",
       "error - skill special effect - prof index value"},
      {"proficiency with a negative degree", VLSESkill::proficiency(-1, {DnDSkills::stealth}, std::nullopt),
       "error - skill special effect - prof index value", "error - skill special effect - prof index value",
       "error - skill special effect - prof index value"},
      {"flat bonus on every skill", VLSESkill::bonus(1, DnDSkills::constants::all(), 4),
       "1 to any skill skill(s) @ level 4", "1 to any skill skill(s)",
       "This feature will add a flat bonus of 1 to your any skill skill(s) @ level 4"},
      {"flat bonus with a minimum",
       madeSkill(Kind::flatBonus, {DnDSkills::perception}, std::nullopt,
                 [](auto& e) {
                   // One ability with one multiplier, so the two lists pair up. The base i1 stays
                   // unset, which is why the expected formula starts with "0.5X WIS Mod" and not
                   // with a number.
                   e.setModifiers({DnDStats::wisdom}, {0.5});
                   e.setMinimum(1);
                 }),
       "0.5X WIS Mod (min 1) to Perception skill(s)", "0.5X WIS Mod (min 1) to Perception skill(s)",
       "This feature will add a flat bonus of 0.5X WIS Mod (min 1) to your Perception skill(s)"},
      {"advantage", VLSESkill::isAdvantage(true, {DnDSkills::perception}, 1),
       "Advantage on Perception dice checks @ level 1", "Advantage on Perception dice checks",
       "This feature will give you advantage on Perception dice checks @ level 1"},
      {"disadvantage", VLSESkill::isAdvantage(false, {DnDSkills::stealth}, std::nullopt),
       "Disadvantage on Stealth dice checks", "Disadvantage on Stealth dice checks",
       "This feature will give you disadvantage on Stealth dice checks"},
      {"jack of all trades", madeSkill(Kind::jackOfAllTrades, {}, 2), jackShort + " @ level 2", jackShort,
       jackSentence + " @ level 2"},
      {"jack of all trades given a skill", madeSkill(Kind::jackOfAllTrades, {DnDSkills::arcana}, 2),
       "error - skill special effect", "error - skill special effect", "error - skill special effect"},
      {"no skills", VLSESkill::bonus(1, {}, 2), "error - skill special effect - no abilities",
       "error - skill special effect - no abilities", "error - skill special effect - no abilities"},
      {"unknown kind", madeSkill(Kind::maximum, {DnDSkills::arcana}, 2), "error - skill special effect",
       "error - skill special effect", "error - skill special effect"},
  };
  for (const TextCase& example : cases) {
    // Adds the row's name to a failure message; without it a failure would point to the shared
    // loop and not tell which row broke.
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->condensed(true), example.condensedWithLevel);
    EXPECT_EQ(example.effect->condensed(false), example.condensedWithoutLevel);
    EXPECT_EQ(example.effect->readable(), example.readable);
  }
}

// Judges an effect by itself, returning a flag and, on failure, the reason. For a flat bonus the
// base is what counts: 0 passes, while a modifier without a base fails. The saving throw effects
// decide both of these cases the other way round.
TEST(VLSESkillTest, IsValid) {
  const VLSEValidity valid{true, std::nullopt};
  const VLSEValidity noSkills{false, "error - skill special effect - no abilities"};
  struct ValidCase {
    std::string what;
    SkillEffect effect;
    VLSEValidity result;
  };
  // Some rows also fix the order of the checks. The climb effect has no skills, yet the answer is
  // the unknown-kind error, so the kind is looked at before the skills. The select without a
  // degree has no count either, and the degree is reported first. A degree of 0 is a real one, so
  // that row moves on to the missing count.
  const std::vector<ValidCase> cases{
      {"jack of all trades", madeSkill(Kind::jackOfAllTrades, {}, std::nullopt), valid},
      {"jack of all trades given a skill", madeSkill(Kind::jackOfAllTrades, {DnDSkills::arcana}, 2), valid},
      {"flat bonus of 0", VLSESkill::bonus(0, {DnDSkills::arcana}, std::nullopt), valid},
      {"flat bonus without a base",
       madeSkill(Kind::flatBonus, {DnDSkills::arcana}, std::nullopt,
                 [](auto& e) { e.setModifiers({DnDStats::intelligence}, {1.0}); }),
       {false, "error - skill special effect - flat bonus value"}},
      {"flat bonus without skills", VLSESkill::bonus(1, {}, std::nullopt), noSkills},
      {"select", VLSESkill::pick(2, 1, kPool, std::nullopt), valid},
      {"select without skills", VLSESkill::pick(2, 1, {}, std::nullopt), noSkills},
      {"select without a degree",
       withDegree(Kind::select, kPool, std::nullopt),
       {false, "❌ Please select a proficiency type"}},
      {"select without a count",
       withDegree(Kind::select, kPool, 0),
       {false, "❌ Please select the number of skills you can choose"}},
      {"select beyond the pool",
       VLSESkill::pick(4, 1, kPool, std::nullopt),
       {false,
        "❌ Please select a pool of skills that is less than or equal to the number of skills you have to "
        "pick"}},
      {"proficiency", VLSESkill::proficiency(1, {DnDSkills::arcana}, std::nullopt), valid},
      {"proficiency without a degree",
       withDegree(Kind::proficiency, {DnDSkills::arcana}, std::nullopt),
       {false, "error - skill special effect - prof index value"}},
      {"advantage", VLSESkill::isAdvantage(true, {DnDSkills::arcana}, std::nullopt), valid},
      {"disadvantage without skills", VLSESkill::isAdvantage(false, {}, std::nullopt), noSkills},
      {"unknown kind", madeSkill(Kind::climb, {}, std::nullopt), {false, "error - skill special effect"}},
  };
  for (const ValidCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->isValid(), example.result);
  }
}

// The count is i1 for a select and 0 for the other kinds tested. The bonus of 3 shows why the kind
// must be checked: its i1 is 3 but means a base. A select whose i1 is unset gives 0 as well.
TEST(VLSESkillTest, SelectionCount) {
  EXPECT_EQ(VLSESkill::pick(2, 1, kPool, std::nullopt)->selectionCount(), 2);
  EXPECT_EQ(VLSESkill::proficiency(1, kPool, std::nullopt)->selectionCount(), 0);
  EXPECT_EQ(withDegree(Kind::select, kPool, 1)->selectionCount(), 0);
  EXPECT_EQ(VLSESkill::bonus(3, kPool, std::nullopt)->selectionCount(), 0);
}

// Checks an effect against those already present. Selects, flat bonuses and proficiencies clash
// with their own kind when the first skill is the same, and an effect without a level clashes with
// a rival at level 3. Two advantages or two disadvantages clash by level whatever their skills,
// while an advantage and a disadvantage clash on a shared skill whatever their levels.
TEST(VLSESkillTest, Conflicts) {
  const VLSEValidity accepted{true, std::nullopt};
  // A plain description that build turns into an effect. The degree comes last with a default, so
  // rows for kinds that have no degree list three values.
  struct Described {
    Kind kind;
    Skills skills;
    Level level;
    std::optional<std::int64_t> degree = std::nullopt;
  };
  struct ConflictCase {
    std::string what;
    Described effect;
    std::vector<Described> others;
    VLSEValidity result;
  };
  // Builds the message shared by three kinds: stem("select", true) gives "You cannot have two
  // select special effects with the same skill and level. Try adjusting the effect you already
  // have".
  const auto stem = [](const std::string& sort, bool atLevel) {
    // The conditional needs its parentheses, because + binds more tightly than ?: and would
    // otherwise take the whole left side as the condition.
    return "You cannot have two " + sort + " special effects with the same skill" +
           (atLevel ? " and level" : "") + ". Try adjusting the effect you already have";
  };
  const DnDSkills stealth = DnDSkills::stealth;
  const DnDSkills arcana = DnDSkills::arcana;
  // Only the first skill is compared for flat bonuses: {arcana, stealth} beside {stealth, arcana}
  // is accepted although both skills are shared. The rows without skills of their own show that
  // this is reported before rivals matter, even with no rivals or with one at another level. For
  // jacks, levels 2 and 9 may stand together, while 2 and no level may not.
  const std::vector<ConflictCase> cases{
      {"selects of different degrees on the same first skill",
       {Kind::select, {stealth, arcana}, std::nullopt, 1},
       {{Kind::select, {stealth}, std::nullopt, 2}},
       {false, stem("select", false)}},
      {"selects at the same level",
       {Kind::select, {stealth}, 4, 1},
       {{Kind::select, {stealth}, 4, 1}},
       {false, stem("select", true)}},
      {"flat bonuses at the same level",
       {Kind::flatBonus, {stealth}, 4},
       {{Kind::flatBonus, {stealth, arcana}, 4}},
       {false, stem("flat bonus", true)}},
      {"flat bonuses with other first skills",
       {Kind::flatBonus, {arcana, stealth}, 4},
       {{Kind::flatBonus, {stealth, arcana}, 4}},
       accepted},
      {"proficiencies without levels",
       {Kind::proficiency, {stealth}, std::nullopt, 2},
       {{Kind::proficiency, {stealth}, 3, 1}},
       {false, stem("proficiency", false)}},
      {"proficiencies at different levels",
       {Kind::proficiency, {stealth}, 2, 2},
       {{Kind::proficiency, {stealth}, 3, 1}},
       accepted},
      {"proficiency beside a select",
       {Kind::proficiency, {stealth}, std::nullopt, 1},
       {{Kind::select, {stealth}, std::nullopt, 1}},
       accepted},
      {"rival without skills is passed over",
       {Kind::proficiency, {stealth}, std::nullopt, 1},
       {{Kind::proficiency, {}, std::nullopt, 1}},
       accepted},
      {"no skills of its own",
       {Kind::flatBonus, {}, std::nullopt},
       {},
       {false, "self doesn't have any skills"}},
      {"select without skills of its own, whatever the others",
       {Kind::select, {}, 2, 1},
       {{Kind::select, {stealth}, 3, 1}},
       {false, "self doesn't have any skills"}},
      {"proficiency without skills of its own",
       {Kind::proficiency, {}, std::nullopt, 1},
       {{Kind::jackOfAllTrades, {}, std::nullopt}},
       {false, "self doesn't have any skills"}},
      {"jacks at levels 2 and 9", {Kind::jackOfAllTrades, {}, 2}, {{Kind::jackOfAllTrades, {}, 9}}, accepted},
      {"jacks at 2 and without a level",
       {Kind::jackOfAllTrades, {}, 2},
       {{Kind::jackOfAllTrades, {}, std::nullopt}},
       {false, "You cannot have two jack of all trades special effects"}},
      {"jacks at the same level",
       {Kind::jackOfAllTrades, {}, 2},
       {{Kind::proficiency, {stealth}, 2, 1}, {Kind::jackOfAllTrades, {arcana}, 2}},
       {false, "You cannot have two jack of all trades special effects at the same level."}},
      {"advantage and disadvantage sharing a skill",
       {Kind::advantage, {arcana}, 2},
       {{Kind::disadvantage, {stealth, arcana}, 5}},
       {false,
        "You cannot have an advantage and disadvantage special effect with the same skill. Try adjusting the "
        "effect you already have."}},
      {"disadvantage and advantage on different skills",
       {Kind::disadvantage, {arcana}, 2},
       {{Kind::advantage, {stealth}, 2}},
       accepted},
      {"two advantages without levels",
       {Kind::advantage, {arcana}, std::nullopt},
       {{Kind::advantage, {stealth}, 3}},
       {false, "You cannot have two advantage special effects. Try adjusting the effect you already have"}},
      {"two disadvantages at the same level",
       {Kind::disadvantage, {arcana}, 3},
       {{Kind::disadvantage, {stealth}, 3}},
       {false,
        "You cannot have two disadvantage special effects at the same level. Try adjusting the effect you "
        "already have"}},
      {"two disadvantages at different levels",
       {Kind::disadvantage, {arcana}, 3},
       {{Kind::disadvantage, {arcana}, 4}},
       accepted},
      {"unknown kind", {Kind::fly, {arcana}, 3}, {}, {false, std::nullopt}},
  };
  // Leaves i1 unset, so the selects built here have no count. Their expected results are still
  // clashes, hence isValidWith does not ask for a count first.
  const auto build = [](const Described& described) {
    auto effect = madeSkill(described.kind, described.skills, described.level);
    effect->proficiencyIndex = described.degree;
    return effect;
  };
  for (const ConflictCase& example : cases) {
    SCOPED_TRACE(example.what);
    // The list starts with one null pointer, so each row also requires isValidWith to step over a
    // null rival, including the rows that name no rivals.
    std::vector<SkillEffect> others{nullptr};
    for (const Described& other : example.others)
      others.push_back(build(other));
    EXPECT_EQ(build(example.effect)->isValidWith(others), example.result);
  }
}

// Comparing a disadvantage with an advantage writes one log line. The skills differ, arcana
// against stealth, so the line appears without a clash; the verdict itself is not checked here.
TEST(VLSESkillTest, AdvantageComparisonsAreLogged) {
  // Must exist before the call below, or the line would be written with nothing collecting it.
  platform::foundation::LogCapture console;
  VLSESkill::isAdvantage(false, {DnDSkills::arcana}, std::nullopt)
      ->isValidWith({VLSESkill::isAdvantage(true, {DnDSkills::stealth}, std::nullopt)});
  EXPECT_EQ(console.lines(), std::vector<std::string>{"compare skills"});
}

// This class keeps the minimum in i3, whereas VLSESpecialSavingThrow keeps it in i2. Code that
// handles both must not take one field for the other.
TEST(VLSESkillTest, FormulaKeepsItsMinimumInI3) {
  VLSESkill effect(Kind::flatBonus);
  effect.skills = {DnDSkills::perception};
  effect.i1 = 2;
  // An unrelated value placed beforehand: if setMinimum wrote to i2, the 7 would be lost and the
  // check below would fail.
  effect.i2 = 7;
  effect.setMinimum(1);
  EXPECT_EQ(effect.i3, 1);
  EXPECT_EQ(effect.i2, 7);
  EXPECT_EQ(effect.condensed(false), "2 (min 1) to Perception skill(s)");

  // Six multipliers are read as a table by ability. Wisdom has index 4, so its entry 2 is picked
  // and m1Arr shrinks to one element, matching the single ability.
  effect.setModifiers({DnDStats::wisdom}, {0, 0, 0, 0, 2, 0});
  EXPECT_EQ(effect.m1Arr, std::vector<double>{2.0});
  // Without a multiplier the proficiency bonus counts once, giving the second 2 in the sum below.
  effect.setProficiencyBonus(true, std::nullopt);
  const std::vector<std::int64_t> modifiers{0, 0, 0, 0, -3, 0};
  EXPECT_EQ(effect.flatBonusUsing(1, 1, modifiers, 2), 1); // 2 + 2 - 6 = -2, raised to the minimum
  effect.setMinimum(-5);
  // The same sum of -2 now lies above the minimum of -5 and is returned as it is, so a negative
  // total is allowed.
  EXPECT_EQ(effect.flatBonusUsing(1, 1, modifiers, 2), -2);
  effect.setShouldRoundUp(true);
  EXPECT_TRUE(effect.b7);
}

// An effect without a level goes into group 0. That group comes first although the first effect in
// the list has level 2, so the groups do not follow the order of first appearance.
TEST(VLSESkillTest, GroupsByLevelKeepTheClass) {
  const std::vector<SkillEffect> effects{
      VLSESkill::bonus(1, kPool, 2), VLSESkill::bonus(2, kPool, std::nullopt), VLSESkill::bonus(3, kPool, 2)};
  const auto groups = groupSpecialEffectsByLevel(effects);
  // Stops the test on a wrong size, since the lines below index both groups.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].first, 0);
  EXPECT_EQ(groups[1].first, 2);
  // Compares pointers, so the group must hold the same objects in their input order, not equal
  // copies. The extra parentheses keep the comma inside the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(groups[1].second, (std::vector<SkillEffect>{effects[0], effects[2]}));
}

} // namespace
} // namespace quorin
