/*
 * Checks the formula's text, its plain value and its labelled evaluation against tables of fields
 * and character inputs. The main table sends each row through readableEquation, calculate and
 * calculateWithReadable without rolling, which shows where the three differ for the same fields.
 * The later tests cover rolled dice, the unlimited flag, missing inputs with their log lines,
 * extreme numbers and reading the fields back. A test that looks at console lines has to create
 * its LogCapture before the evaluation it observes.
 */
#include "framework/effects/vlse_modifier.h"

#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorin {
namespace {

using Fields = VLSEModifier::Fields;
using Parts = std::vector<std::pair<std::int64_t, std::string>>;
using Number = std::optional<std::int64_t>;
using Modifiers = std::optional<std::vector<std::int64_t>>;

// The two ends of the 64-bit range, at which sums and products have to stop.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

/// What a character brings to an evaluation.
struct Inputs {
  // All inputs start absent, so a row names only what its formula needs. In the main table a
  // switched-on term without its input would log a line and fail the closing check on the console.
  Number characterLevel{};
  Number parentLevel{};
  Modifiers statModifiers{};
  Number proficiencyBonus{};
};

// Read by ability index: the rows below get -3 for strength, 2 for dexterity and 4 for wisdom.
// Changing an entry changes the expected values of each row that uses the list.
const Modifiers kModifiers = std::vector<std::int64_t>{-3, 2, 1, 0, 4, -1};

// Makes a new roll worth 1 to 6 on each call, so two dice in one formula are separate objects. The
// expected texts call readable() on such a roll as well, so the table does not fix the wording of
// a roll, only its place in the text.
std::shared_ptr<VLDiceRoll> modifierD6Fire() {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 6), DnDDamageTypes::fire, std::nullopt);
}

// One set of fields and inputs with the results of all three methods. The value may differ from
// the total in the same row, because only the value is raised to the minimum. A row without a
// value is not compared with calculate.
struct FormulaCase {
  std::string what;
  Fields fields;
  Inputs inputs;
  std::string equation;
  /// `calculate`.
  Number value;
  /// `calculateWithReadable` without rolling.
  Parts parts;
  // Absent both for a formula without a minimum and for a minimum of 0, though calculate applies
  // its lower bound in either case.
  std::optional<std::string> minimumText;
  // The sum before any minimum: a base of 2 with a minimum of 5 has the value 5 and the total 2.0.
  double total;
};

// Designated initializers have to follow the declaration order of Fields, and a field left out
// keeps its default. Half of level 5 is 2.5, so with a base of 1 the value is 4 rounded up and 3
// rounded down. A multiplier of 0 removes a class level from both the text and the parts, while an
// ability with 0 leaves the text but stays in the parts. The parts list the character level before
// the class level; the text has them the other way round.
std::vector<FormulaCase> formulaCases() {
  // Shared by the three rows whose sum is -3, which differ only in the minimum: with none or with
  // 0 the value becomes 0, with -5 it stays -3. The total is -3.0 in all three.
  const std::vector<DnDStats> strength{DnDStats::strength};
  return {
      {"nothing set", {}, {}, "0", 0, {}, std::nullopt, 0.0},
      {"base alone", {.base = 7}, {}, "7", 7, {{7, ""}}, std::nullopt, 7.0},
      {"half the character level rounded up, with a minimum",
       {.base = 1,
        .characterLevel = true,
        .characterLevelMultiplier = 0.5,
        .minimumTotalValue = 1,
        .shouldRoundUp = true},
       {.characterLevel = 5},
       "1 + 0.5X CHARACTER LVL (min 1) (round up)",
       4,
       {{1, ""}, {3, "(0.5X CHARACTER LVL)"}},
       "(min 1)",
       4.0},
      {"half the character level rounded down",
       {.base = 1, .characterLevel = true, .characterLevelMultiplier = 0.5, .minimumTotalValue = 1},
       {.characterLevel = 5},
       "1 + 0.5X CHARACTER LVL (min 1)",
       3,
       {{1, ""}, {2, "(0.5X CHARACTER LVL)"}},
       "(min 1)",
       3.0},
      {"spell save DC",
       {.base = 8,
        .proficiencyBonus = true,
        .abilityScoreStats = std::vector<DnDStats>{DnDStats::wisdom},
        .abilityScoreModifiers = std::vector<double>{1.0},
        .name = "Spell Save DC"},
       {.statModifiers = std::vector<std::int64_t>{0, 2, 1, 0, 4, -1}, .proficiencyBonus = 3},
       "8 + PROF. BONUS + WIS Mod",
       15,
       {{8, ""}, {3, "(PROF. BONUS)"}, {4, "(WIS Mod)"}},
       std::nullopt,
       15.0},
      {"negative total without a minimum is raised to 0",
       {.abilityScoreStats = strength, .abilityScoreModifiers = std::vector<double>{1.0}},
       {.statModifiers = kModifiers},
       "STR Mod",
       0,
       {{-3, "(STR Mod)"}},
       std::nullopt,
       -3.0},
      {"negative minimum lets a negative total through",
       {.abilityScoreStats = strength,
        .abilityScoreModifiers = std::vector<double>{1.0},
        .minimumTotalValue = -5},
       {.statModifiers = kModifiers},
       "STR Mod (min -5)",
       -3,
       {{-3, "(STR Mod)"}},
       "(min -5)",
       -3.0},
      {"minimum 0 raises without a text",
       {.abilityScoreStats = strength,
        .abilityScoreModifiers = std::vector<double>{1.0},
        .minimumTotalValue = 0},
       {.statModifiers = kModifiers},
       "STR Mod",
       0,
       {{-3, "(STR Mod)"}},
       std::nullopt,
       -3.0},
      {"minimum above the total",
       {.base = 2, .minimumTotalValue = 5},
       {},
       "2 (min 5)",
       5,
       {{2, ""}},
       "(min 5)",
       2.0},
      {"ability with multiplier 0 is listed but not written",
       {.abilityScoreStats = std::vector<DnDStats>{DnDStats::dexterity, DnDStats::wisdom},
        .abilityScoreModifiers = std::vector<double>{0.0, 1.0}},
       {.statModifiers = kModifiers},
       "WIS Mod",
       4,
       {{0, "(0.0X DEX Mod)"}, {4, "(WIS Mod)"}},
       std::nullopt,
       4.0},
      {"half an ability modifier",
       {.abilityScoreStats = std::vector<DnDStats>{DnDStats::wisdom},
        .abilityScoreModifiers = std::vector<double>{0.5}},
       {.statModifiers = std::vector<std::int64_t>{0, 0, 0, 0, 3, 0}},
       "0.5X WIS Mod",
       1,
       {{1, "(0.5X WIS Mod)"}},
       std::nullopt,
       1.0},
      {"half an ability modifier rounded up",
       {.abilityScoreStats = std::vector<DnDStats>{DnDStats::wisdom},
        .abilityScoreModifiers = std::vector<double>{0.5},
        .shouldRoundUp = true},
       {.statModifiers = std::vector<std::int64_t>{0, 0, 0, 0, 3, 0}},
       "0.5X WIS Mod (round up)",
       2,
       {{2, "(0.5X WIS Mod)"}},
       std::nullopt,
       2.0},
      {"multipliers given as 1 read like absent ones",
       {.base = 2,
        .multiplier = 1.0,
        .classLevel = true,
        .classLevelMultiplier = 1.0,
        .characterLevel = true,
        .characterLevelMultiplier = 1.0,
        .proficiencyBonus = true,
        .proficiencyBonusMultiplier = 1.0},
       {.characterLevel = 4, .parentLevel = 3, .proficiencyBonus = 2},
       "2 + CLASS LVL + CHARACTER LEVEL + PROF. BONUS",
       11,
       {{2, ""}, {4, "(CHARACTER LVL)"}, {3, "(CLASS LVL)"}, {2, "(PROF. BONUS)"}},
       std::nullopt,
       11.0},
      {"class-level multiplier 0 leaves no piece and no part",
       {.base = 3, .classLevel = true, .classLevelMultiplier = 0.0},
       {.parentLevel = 5},
       "3",
       3,
       {{3, ""}},
       std::nullopt,
       3.0},
      {"class level written before, listed after the character level",
       {.classLevel = true,
        .classLevelMultiplier = 2.0,
        .characterLevel = true,
        .characterLevelMultiplier = 0.5},
       {.characterLevel = 4, .parentLevel = 3},
       "2.0X CLASS LVL + 0.5X CHARACTER LVL",
       8,
       {{2, "(0.5X CHARACTER LVL)"}, {6, "(2.0X CLASS LVL)"}},
       std::nullopt,
       8.0},
      {"plain class and character level",
       {.classLevel = true, .characterLevel = true},
       {.characterLevel = 4, .parentLevel = 3},
       "CLASS LVL + CHARACTER LEVEL",
       7,
       {{4, "(CHARACTER LVL)"}, {3, "(CLASS LVL)"}},
       std::nullopt,
       7.0},
      {"base multiplier rounds down",
       {.base = 5, .multiplier = 0.5},
       {},
       "(0.5 X 5)",
       2,
       {{2, ""}},
       std::nullopt,
       2.0},
      {"base multiplier rounds up",
       {.base = 5, .multiplier = 0.5, .shouldRoundUp = true},
       {},
       "(0.5 X 5) (round up)",
       3,
       {{3, ""}},
       std::nullopt,
       3.0},
      {"negative product rounds down towards minus infinity",
       {.base = 3, .multiplier = -0.5},
       {},
       "(-0.5 X 3)",
       0,
       {{-2, ""}},
       std::nullopt,
       -2.0},
      {"negative product rounds up towards zero",
       {.base = 3, .multiplier = -0.5, .shouldRoundUp = true},
       {},
       "(-0.5 X 3) (round up)",
       0,
       {{-1, ""}},
       std::nullopt,
       -1.0},
      {"base multiplier 0 is written, the base term is 0",
       {.base = 5, .multiplier = 0.0},
       {},
       "(0.0 X 5)",
       0,
       {},
       std::nullopt,
       0.0},
      {"a third written in its shortest form",
       {.proficiencyBonus = true, .proficiencyBonusMultiplier = 1.0 / 3.0},
       {.proficiencyBonus = 6},
       "0.3333333333333333X PROF. BONUS",
       2,
       {{2, "(0.3333333333333333X PROF. BONUS)"}},
       std::nullopt,
       2.0},
      {"negative proficiency multiplier counts but is not written",
       {.base = 10, .proficiencyBonus = true, .proficiencyBonusMultiplier = -1.0},
       {.proficiencyBonus = 3},
       "10",
       7,
       {{10, ""}, {-3, "(-1.0X PROF. BONUS)"}},
       std::nullopt,
       7.0},
      {"flag false adds nothing even with inputs",
       {.base = 1, .classLevel = false, .characterLevel = false, .proficiencyBonus = false},
       {.characterLevel = 9, .parentLevel = 9, .proficiencyBonus = 4},
       "1",
       1,
       {{1, ""}},
       std::nullopt,
       1.0},
      {"any has no modifier of its own",
       {.abilityScoreStats = std::vector<DnDStats>{DnDStats::any},
        .abilityScoreModifiers = std::vector<double>{1.0}},
       {.statModifiers = kModifiers},
       "ANY Mod",
       0,
       {{0, "(ANY Mod)"}},
       std::nullopt,
       0.0},
      {"a short modifier list reads missing abilities as 0",
       {.abilityScoreStats = std::vector<DnDStats>{DnDStats::strength, DnDStats::charisma},
        .abilityScoreModifiers = std::vector<double>{1.0, 1.0}},
       {.statModifiers = std::vector<std::int64_t>{2}},
       "STR Mod + CHR Mod",
       2,
       {{2, "(STR Mod)"}, {0, "(CHR Mod)"}},
       std::nullopt,
       2.0},
      {"an ability without a multiplier adds nothing",
       {.abilityScoreStats = std::vector<DnDStats>{DnDStats::dexterity, DnDStats::wisdom},
        .abilityScoreModifiers = std::vector<double>{1.0}},
       {.statModifiers = kModifiers},
       "DEX Mod",
       2,
       {{2, "(DEX Mod)"}},
       std::nullopt,
       2.0},
      {"unrolled dice are marked and left out of the total",
       {.base = 1, .dice = std::vector<std::shared_ptr<VLDiceRoll>>{modifierD6Fire(), modifierD6Fire()}},
       {},
       "1 + " + modifierD6Fire()->readable() + " + " + modifierD6Fire()->readable(),
       std::nullopt, // rolled: checked separately
       {{1, ""},
        {VLSEModifier::kUnrolledDiceMarker, "(" + modifierD6Fire()->readable() + ")"},
        {VLSEModifier::kUnrolledDiceMarker, "(" + modifierD6Fire()->readable() + ")"}},
       std::nullopt,
       1.0},
  };
}

TEST(VLSEModifierTest, FormulaTable) {
  // Spans the whole table, so a single log line from any row fails the check after the loop.
  platform::foundation::LogCapture console;
  for (const FormulaCase& example : formulaCases()) {
    // Adds the row's name to a failure message; without it a failure inside the loop would not
    // tell which row it belongs to.
    SCOPED_TRACE(example.what);
    const VLSEModifier modifier(example.fields);
    const Inputs& in = example.inputs;
    EXPECT_EQ(modifier.readableEquation(), example.equation);
    // calculate rolls whenever there are dice, so the row with dice has no fixed value and is
    // skipped here. RolledDiceCountInTheTotal checks the range of such a value.
    if (example.value) {
      EXPECT_EQ(modifier.calculate(in.characterLevel, in.parentLevel, in.statModifiers, in.proficiencyBonus),
                example.value);
    }
    // With false the dice stay at the marker, which makes the parts and the total the same on each
    // run.
    const auto result = modifier.calculateWithReadable(in.characterLevel, in.parentLevel, in.statModifiers,
                                                       in.proficiencyBonus, false);
    EXPECT_EQ(result.caption, example.fields.name.value_or(""));
    EXPECT_FALSE(result.isUnlimited);
    // The parts are optional, so comparing them with a plain list also requires them to be
    // present: a formula whose terms are all left out must give an empty list, not an absent one.
    EXPECT_EQ(result.parts, example.parts);
    EXPECT_EQ(result.minimumText, example.minimumText);
    // Exact comparison of doubles works here because the total is converted from a small whole
    // number.
    EXPECT_EQ(result.total, example.total);
  }
  // The streamed message is evaluated only when the check fails, that is when there is at least
  // one line, so front() is not called on an empty list.
  EXPECT_TRUE(console.lines().empty()) << console.lines().front();
}

TEST(VLSEModifierTest, RolledDiceCountInTheTotal) {
  // The calls below pass no source and so fall back on RandomSource::standard(), which is
  // evaluated at each call. The seeded source has to be in place before the first of them and stay
  // alive until the last.
  platform::foundation::ScopedRandomSource seeded(
      std::make_shared<platform::foundation::SeededRandomSource>(7));
  const VLSEModifier modifier(
      {.base = 1, .dice = std::vector<std::shared_ptr<VLDiceRoll>>{modifierD6Fire(), modifierD6Fire()}});
  // The bounds hold for each possible roll, so the number of attempts only widens the set of
  // values seen.
  for (int attempt = 0; attempt < 50; ++attempt) {
    const auto result =
        modifier.calculateWithReadable(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    // The fatal checks end the test before absent parts are dereferenced or positions 1 and 2 are
    // read from a list that is too short.
    ASSERT_TRUE(result.parts);
    ASSERT_EQ(result.parts->size(), 3u);
    // Position 0 holds the base of 1; the dice follow in the order of the field.
    const std::int64_t first = (*result.parts)[1].first;
    const std::int64_t second = (*result.parts)[2].first;
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 6);
    EXPECT_GE(second, 1);
    EXPECT_LE(second, 6);
    // Ties the total to the very rolls shown in the parts, so a roll drawn once for the label and
    // again for the sum would fail.
    EXPECT_EQ(result.total, static_cast<double>(1 + first + second));

    // A second evaluation with rolls of its own, so it cannot be compared with the first. Only the
    // range is known: 1 + 1 + 1 = 3 up to 1 + 6 + 6 = 13.
    const Number plain = modifier.calculate(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(plain);
    EXPECT_GE(*plain, 3);
    EXPECT_LE(*plain, 13);
  }
}

TEST(VLSEModifierTest, UnlimitedHasNoNumber) {
  platform::foundation::LogCapture console;
  // The character level is switched on but no level is passed below. Evaluating the terms would
  // therefore log a line, which makes the final check on the console meaningful.
  const VLSEModifier modifier({.base = 4, .characterLevel = true, .name = "Rage", .isUnlimited = true});
  EXPECT_EQ(modifier.calculate(std::nullopt, std::nullopt, std::nullopt, std::nullopt), std::nullopt);
  // Rolling is requested, yet the early return for an unlimited formula comes before the flag is
  // looked at.
  const auto result =
      modifier.calculateWithReadable(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
  EXPECT_EQ(result.caption, "Rage");
  EXPECT_TRUE(result.isUnlimited);
  // Absent, not empty: an empty list means a formula whose terms were all zero, as in the main
  // table's row with a base multiplier of 0.
  EXPECT_EQ(result.parts, std::nullopt);
  EXPECT_EQ(result.minimumText, std::nullopt);
  EXPECT_EQ(result.total, 0.0);
  // Nothing is evaluated, so no input is missed.
  EXPECT_TRUE(console.lines().empty());
}

TEST(VLSEModifierTest, MissingInputsAreLeftOutAndReported) {
  // One number serves both evaluations, because no row here has dice, a minimum or a negative sum.
  // A row with any of these would need a value and a total of its own.
  struct MissingCase {
    std::string what;
    Fields fields;
    Inputs inputs;
    std::vector<std::string> lines;
    std::int64_t value;
  };
  // A missing input costs only its own term: base 2 and character level 4 still give 6 when the
  // class level is absent. Absent ability modifiers and absent multipliers lead to the same log
  // line. In the row where everything is missing, the lines must come in the order in which the
  // terms are built, as the lists are compared in sequence.
  const std::vector<MissingCase> cases{
      {"class level",
       {.base = 2, .classLevel = true, .characterLevel = true},
       {.characterLevel = 4},
       {"calculate VLSEModifier: need classLevel!"},
       6},
      {"character level",
       {.base = 2, .characterLevel = true, .proficiencyBonus = true},
       {.proficiencyBonus = 3},
       {"calculate characterLevel VLSEModifier: need character level!"},
       5},
      {"proficiency bonus",
       {.base = 2, .proficiencyBonus = true},
       {},
       {"calculate VLSEModifier: need proficiencyBonus!"},
       2},
      {"ability modifiers",
       {.base = 2,
        .abilityScoreStats = std::vector<DnDStats>{DnDStats::wisdom},
        .abilityScoreModifiers = std::vector<double>{1.0}},
       {},
       {"calculate VLSEModifier: need ability scores!"},
       2},
      {"ability multipliers",
       {.base = 2, .abilityScoreStats = std::vector<DnDStats>{DnDStats::wisdom}},
       {.statModifiers = kModifiers},
       {"calculate VLSEModifier: need ability scores!"},
       2},
      {"everything, in term order",
       {.classLevel = true,
        .characterLevel = true,
        .proficiencyBonus = true,
        .abilityScoreStats = std::vector<DnDStats>{DnDStats::wisdom},
        .abilityScoreModifiers = std::vector<double>{1.0}},
       {},
       {"calculate characterLevel VLSEModifier: need character level!",
        "calculate VLSEModifier: need classLevel!", "calculate VLSEModifier: need proficiencyBonus!",
        "calculate VLSEModifier: need ability scores!"},
       0},
      {"flags off and an empty ability list need nothing",
       {.base = 2, .classLevel = false, .abilityScoreStats = std::vector<DnDStats>{}},
       {},
       {},
       2},
  };
  for (const MissingCase& example : cases) {
    SCOPED_TRACE(example.what);
    const VLSEModifier modifier(example.fields);
    const Inputs& in = example.inputs;
    {
      // The inner scope ends this capture before the next one starts, so each evaluation is
      // compared with its own lines and none are counted twice.
      platform::foundation::LogCapture console;
      EXPECT_EQ(modifier.calculate(in.characterLevel, in.parentLevel, in.statModifiers, in.proficiencyBonus),
                example.value);
      EXPECT_EQ(console.lines(), example.lines);
    }
    platform::foundation::LogCapture console;
    // Not rolling makes no difference to the reports: both methods build their terms the same way,
    // so the lines have to match those of calculate.
    const auto result = modifier.calculateWithReadable(in.characterLevel, in.parentLevel, in.statModifiers,
                                                       in.proficiencyBonus, false);
    EXPECT_EQ(result.total, static_cast<double>(example.value));
    EXPECT_EQ(console.lines(), example.lines);
  }
}

TEST(VLSEModifierTest, HostileNumbersSaturateInsteadOfOverflowing) {
  // Infinity times 3 stays infinite and is cut to the upper end, while infinity times 0 is NaN and
  // counts as 0.
  const double infinity = std::numeric_limits<double>::infinity();
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  struct HostileCase {
    std::string what;
    Fields fields;
    Inputs inputs;
    std::int64_t value;
  };
  // Products are clamped before they are summed. A base of kMax times -1e300 becomes kMin, and a
  // minimum of kMax then lifts the result to kMax. In the row that saturates below, 1 x -1e300
  // gives kMin and adding a bonus of kMin must stay there; its minimum of kMin is needed, since
  // without one the result would be raised to 0. In the last row, each of the two strength terms
  // is already kMax, so their sum has to stop there too.
  const std::vector<HostileCase> cases{
      {"huge base and level", {.base = kMax, .characterLevel = true}, {.characterLevel = kMax}, kMax},
      {"huge multiplier", {.base = kMax, .multiplier = 1e300}, {}, kMax},
      {"huge negative product, huge minimum",
       {.base = kMax, .multiplier = -1e300, .minimumTotalValue = kMax},
       {},
       kMax},
      {"sums saturate below",
       {.base = 1, .multiplier = -1e300, .proficiencyBonus = true, .minimumTotalValue = kMin},
       {.proficiencyBonus = kMin},
       kMin},
      {"infinite multiplier",
       {.characterLevel = true, .characterLevelMultiplier = infinity},
       {.characterLevel = 3},
       kMax},
      {"infinity times zero",
       {.characterLevel = true, .characterLevelMultiplier = infinity},
       {.characterLevel = 0},
       0},
      {"not a number", {.base = 4, .multiplier = notANumber, .shouldRoundUp = true}, {}, 0},
      {"huge ability modifiers",
       {.abilityScoreStats = std::vector<DnDStats>{DnDStats::strength, DnDStats::strength},
        .abilityScoreModifiers = std::vector<double>{1e18, 1e18}},
       {.statModifiers = std::vector<std::int64_t>{kMax}},
       kMax},
  };
  for (const HostileCase& example : cases) {
    SCOPED_TRACE(example.what);
    const VLSEModifier modifier(example.fields);
    const Inputs& in = example.inputs;
    EXPECT_EQ(modifier.calculate(in.characterLevel, in.parentLevel, in.statModifiers, in.proficiencyBonus),
              example.value);
    // The text falls back on "0" when it has no pieces, so it is not empty for any fields; the
    // call mainly shows that extreme multipliers can be written out.
    EXPECT_FALSE(modifier.readableEquation().empty());
  }
}

TEST(VLSEModifierTest, HugeDiceRollWithoutHanging) {
  platform::foundation::ScopedRandomSource seeded(
      std::make_shared<platform::foundation::SeededRandomSource>(3));
  // With all three numbers at the top of the range, the test finishes only if the cost of a roll
  // does not grow with them.
  auto roll = std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(kMax, kMax, kMax), DnDDamageTypes::none,
                                           std::nullopt);
  // The null entry must be skipped both as a term and as a dereference; the first roll alone makes
  // up the value.
  const VLSEModifier modifier({.dice = std::vector<std::shared_ptr<VLDiceRoll>>{roll, nullptr}});
  const Number value = modifier.calculate(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  ASSERT_TRUE(value);
  // calculate raises a negative sum to 0, so a roll that wrapped round to a negative number would
  // show up here as 0 and fail.
  EXPECT_GT(*value, 0);
}

TEST(VLSEModifierTest, FieldsStayAsBuilt) {
  // No flag is set and there are no abilities, so the evaluation below needs none of the
  // character's inputs and gives the base alone.
  const VLSEModifier modifier({.base = 3, .maximumTotalValue = 9, .name = "Ki"});
  // fields() hands out a const reference to the stored struct, so a caller can read the values but
  // not change them through it.
  EXPECT_EQ(modifier.fields().base, 3);
  EXPECT_EQ(modifier.fields().maximumTotalValue, 9);
  EXPECT_EQ(modifier.fields().name, "Ki");
  // The maximum is kept, never applied.
  EXPECT_EQ(modifier.calculate(std::nullopt, std::nullopt, std::nullopt, std::nullopt), 3);
}

} // namespace
} // namespace quorin
