/*
 * Holds the condition list to tables written out by hand: raw values, names, paragraph counts,
 * parsing, joined texts, removal and icons. Two orders run through the tests. allCases(),
 * constants::all() and canApply() follow declaration order, while ordered() and stringFrom() sort
 * by raw value, and names() and descriptions() are parallel lists that begin with Ablaze and end
 * with Unconscious. Exact lookup goes through fromRawValue(), and lookup without regard to letter
 * case through getConditionFrom().
 */
#include "framework/rules/dnd_conditions.h"

#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace quorin {
namespace {

using Condition = DnDConditions;

std::vector<std::string> conditionRawValuesOf(const std::vector<DnDConditions>& conditions) {
  std::vector<std::string> raws;
  for (DnDConditions condition : conditions)
    raws.push_back(condition.rawValue());
  return raws;
}

TEST(DnDConditionsTest, DeclarationOrderRawValuesNamesAndParagraphCounts) {
  struct Row {
    std::string raw;
    std::string name;
    std::size_t paragraphs;
  };
  // Row N describes case N of allCases(), so a new condition needs its row at the place where it
  // is declared. Exhaustion stands at 17, after unconscious, although its raw value would sort to
  // 7.
  const std::vector<Row> rows{
      {"ablaze", "Ablaze", 1},
      {"asleep", "Asleep", 1},
      {"blinded", "Blinded", 2},
      {"bloodied", "Bloodied", 1},
      {"charmed", "Charmed", 2},
      {"deafened", "Deafened", 1},
      {"frightened", "Frightened", 2},
      {"grappled", "Grappled", 3},
      {"incapacitated", "Incapacitated", 1},
      {"invisible", "Invisible", 2},
      {"paralyzed", "Paralyzed", 4},
      {"petrified", "Petrified", 6},
      {"poisoned", "Poisoned", 1},
      {"prone", "Prone", 3},
      {"restrained", "Restrained", 3},
      {"stunned", "Stunned", 3},
      {"unconscious", "Unconscious", 5},
      {"exhaustion", "Exhaustion", 6},
      {"diseased", "Diseased", 3},
      {"madness", "Madness", 5},
      {"stressed", "Stressed", 2},
  };
  // Must stop the test on a mismatch: the loop takes its bounds from the rows and indexes
  // allCases() with them, so a shorter list would be read past its end.
  ASSERT_EQ(Condition::allCases().size(), rows.size());
  EXPECT_EQ(Condition::constants::all(), Condition::allCases());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    const DnDConditions condition = Condition::allCases()[position];
    EXPECT_EQ(condition.rawValue(), row.raw);
    EXPECT_EQ(condition.name(), row.name);
    EXPECT_EQ(Condition::fromRawValue(row.raw), condition);
    const std::vector<std::string> paragraphs = condition.description();
    EXPECT_EQ(paragraphs.size(), row.paragraphs) << row.raw;
    for (const std::string& paragraph : paragraphs) {
      EXPECT_FALSE(paragraph.empty()) << row.raw;
      // descriptions() puts a blank line between paragraphs, so a paragraph with its own line
      // break at an end would widen that gap.
      EXPECT_EQ(platform::foundation::trimmingWhitespaceAndNewlines(paragraph), paragraph) << row.raw;
    }
  }
}

TEST(DnDConditionsTest, RawValuesAreCaseSensitive) {
  EXPECT_EQ(Condition::fromRawValue("blinded"), Condition::blinded);
  // fromRawValue() gives none for a changed letter or an added blank; text in another letter case
  // has to go through getConditionFrom().
  EXPECT_EQ(Condition::fromRawValue("Blinded"), std::nullopt);
  EXPECT_EQ(Condition::fromRawValue("blinded "), std::nullopt);
}

TEST(DnDConditionsTest, GetConditionFromIgnoresLetterCaseOnly) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDConditions> expected;
  };
  // Matching covers the whole text without trimming it. "deaf" is only the beginning of Deafened
  // and "exhausted" only resembles Exhaustion, so both give none, as do the empty and the missing
  // text.
  const std::vector<Case> cases{
      {"BLINDED", Condition::blinded},
      {"Blinded", Condition::blinded},
      {"blinded", Condition::blinded},
      {"StReSsEd", Condition::stressed},
      {"ablaze", Condition::ablaze},
      {" blinded", std::nullopt},
      {"blinded\n", std::nullopt},
      {"deaf", std::nullopt},
      {"DEAF", std::nullopt},
      {"exhausted", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Condition::actions().getConditionFrom(test.text), test.expected)
        << test.text.value_or("<none>");
  }
}

TEST(DnDConditionsTest, EveryDisplayNameReadsBackToItsCondition) {
  for (DnDConditions condition : Condition::allCases()) {
    // Two conditions with names that differ at most in letter case would fail here, because one
    // text can lead back to only one of them.
    EXPECT_EQ(Condition::actions().getConditionFrom(condition.name()), condition) << condition.rawValue();
  }
}

TEST(DnDConditionsTest, OrderedSortsByRawValueAndLeavesTheDeclaredListsAlone) {
  const std::vector<std::string> expected{
      "ablaze",     "asleep",     "blinded",  "bloodied",      "charmed",   "deafened", "diseased",
      "exhaustion", "frightened", "grappled", "incapacitated", "invisible", "madness",  "paralyzed",
      "petrified",  "poisoned",   "prone",    "restrained",    "stressed",  "stunned",  "unconscious",
  };
  EXPECT_EQ(conditionRawValuesOf(Condition::actions().ordered()), expected);
  // Checked after ordered() has run, so a sort done in place would show: sorted, position 17 holds
  // restrained and the last entry is unconscious.
  EXPECT_EQ(Condition::allCases()[17], Condition::exhaustion);
  EXPECT_EQ(Condition::constants::all().back(), Condition::stressed);
}

TEST(DnDConditionsTest, NamesAndDescriptionsAreParallel) {
  const std::vector<std::string> names = Condition::actions().names();
  const std::vector<std::string> descriptions = Condition::actions().descriptions();
  ASSERT_EQ(names.size(), 21u);
  ASSERT_EQ(descriptions.size(), 21u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"Ablaze", "Asleep", "Blinded"}));
  EXPECT_EQ(names.back(), "Unconscious");

  const auto exhaustion = std::find(names.begin(), names.end(), "Exhaustion");
  ASSERT_NE(exhaustion, names.end());
  // Six paragraphs become one text with five "\r\n\r\n" separators between them and none after the
  // last.
  EXPECT_EQ(descriptions[exhaustion - names.begin()],
            "Level 1 - Disadvantage on ability checks\r\n\r\nLevel 2 - Speed halved\r\n\r\n"
            "Level 3 - Disadvantage on attack rolls and saving throws\r\n\r\n"
            "Level 4 - Hit point maximum halved\r\n\r\nLevel 5 - Speed reduced to 0\r\n\r\nLevel 6 - Death");

  for (std::size_t position = 0; position < names.size(); ++position) {
    const DnDConditions condition = *Condition::actions().getConditionFrom(names[position]);
    const std::vector<std::string> paragraphs = condition.description();
    // Only the first and last paragraphs are compared, which ties each text to its condition
    // without rebuilding the join. With one paragraph both checks look at the same text.
    EXPECT_TRUE(descriptions[position].starts_with(paragraphs.front())) << names[position];
    EXPECT_TRUE(descriptions[position].ends_with(paragraphs.back())) << names[position];
  }
}

TEST(DnDConditionsTest, ASingleParagraphDescriptionIsUnchanged) {
  const std::vector<std::string> names = Condition::actions().names();
  const auto poisoned = std::find(names.begin(), names.end(), "Poisoned");
  ASSERT_NE(poisoned, names.end());
  EXPECT_EQ(Condition::actions().descriptions()[poisoned - names.begin()],
            DnDConditions(Condition::poisoned).description().front());
}

TEST(DnDConditionsTest, StringFromSortsRawValuesAndKeepsDuplicates) {
  struct Case {
    std::vector<DnDConditions> conditions;
    std::string expected;
  };
  // In the third row the declaration order would be deafened, unconscious, exhaustion (5, 16, 17).
  // The expected text puts exhaustion before unconscious, which shows that raw values decide.
  // Equal entries stay, so prone given twice appears twice.
  const std::vector<Case> cases{
      {{Condition::prone, Condition::blinded}, "blinded, prone"},
      {{Condition::prone, Condition::blinded, Condition::prone}, "blinded, prone, prone"},
      {{Condition::unconscious, Condition::exhaustion, Condition::deafened},
       "deafened, exhaustion, unconscious"},
      {{Condition::stunned}, "stunned"},
      {{}, ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Condition::actions().stringFrom(test.conditions), test.expected);
  }
}

TEST(DnDConditionsTest, StringArrayFromKeepsTheGivenOrder) {
  // Display names here, not the raw values that stringFrom() joins. A sort would put Ablaze first,
  // so this input shows that the given order survives.
  EXPECT_EQ(Condition::actions().stringArrayFrom({Condition::stunned, Condition::ablaze}),
            (std::vector<std::string>{"Stunned", "Ablaze"}));
  EXPECT_EQ(Condition::actions().stringArrayFrom({Condition::prone, Condition::blinded, Condition::prone}),
            (std::vector<std::string>{"Prone", "Blinded", "Prone"}));
  EXPECT_TRUE(Condition::actions().stringArrayFrom({}).empty());
}

TEST(DnDConditionsTest, RemoveDropsEveryOccurrenceAndLeavesTheInputAlone) {
  // Prone stands at both ends, so removing just the first match would leave a second one behind.
  const std::vector<DnDConditions> list{Condition::prone, Condition::blinded, Condition::prone};
  EXPECT_EQ(Condition::actions().remove(Condition::prone, list),
            (std::vector<DnDConditions>{Condition::blinded}));
  EXPECT_EQ(Condition::actions().remove(Condition::madness, list), list);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_TRUE(Condition::actions().remove(Condition::prone, {}).empty());
}

TEST(DnDConditionsTest, CanApplyIsEveryConditionButBloodiedAndExhaustionInDeclarationOrder) {
  std::vector<DnDConditions> expected;
  for (DnDConditions condition : Condition::allCases()) {
    if (condition != Condition::bloodied && condition != Condition::exhaustion) expected.push_back(condition);
  }
  // The fixed count catches what the comparison cannot: expected is built from allCases(), so it
  // grows along with a new condition. Here 21 less 2 gives 19.
  EXPECT_EQ(Condition::constants::canApply().size(), 19u);
  EXPECT_EQ(Condition::constants::canApply(), expected);
}

TEST(DnDConditionsTest, StressedKeepsItsThreeWaysOfRecoveryInOneParagraph) {
  const std::vector<std::string> paragraphs = DnDConditions(Condition::stressed).description();
  ASSERT_EQ(paragraphs.size(), 2u);
  // The three ways are parted by the same "\r\n\r\n" that descriptions() puts between paragraphs.
  // Splitting the joined text of stressed would therefore give at least four pieces for two
  // paragraphs, so paragraphs have to be read from description().
  EXPECT_EQ(platform::foundation::split(paragraphs[1], "\r\n\r\n").size(), 3u);
}

// Icons are compared by their pixels with the image of the expected icon.
TEST(DnDConditionsTest, EachConditionShowsItsOwnSymbol) {
  const std::vector<std::pair<DnDConditions, ZiVUzeri>> rows{
      {Condition::ablaze, ZiVUzeri::flame},
      {Condition::asleep, ZiVUzeri::asleep},
      {Condition::blinded, ZiVUzeri::blinded},
      {Condition::bloodied, ZiVUzeri::bloodied},
      {Condition::charmed, ZiVUzeri::charmed},
      {Condition::deafened, ZiVUzeri::deaf},
      {Condition::frightened, ZiVUzeri::frightened},
      {Condition::grappled, ZiVUzeri::grappled},
      {Condition::incapacitated, ZiVUzeri::incapacitated},
      {Condition::invisible, ZiVUzeri::invisible},
      {Condition::paralyzed, ZiVUzeri::paralyzed},
      {Condition::petrified, ZiVUzeri::petrified},
      {Condition::poisoned, ZiVUzeri::poisoned},
      {Condition::prone, ZiVUzeri::prone},
      {Condition::restrained, ZiVUzeri::restrained},
      {Condition::stunned, ZiVUzeri::stunned},
      {Condition::unconscious, ZiVUzeri::unconscious},
      {Condition::exhaustion, ZiVUzeri::exhaustion},
      {Condition::diseased, ZiVUzeri::diseased},
      {Condition::madness, ZiVUzeri::madness},
      {Condition::stressed, ZiVUzeri::stressed},
  };
  ASSERT_EQ(rows.size(), Condition::allCases().size());
  // Set up before the first icon is drawn, so that log lines from that work count; the test ends
  // by expecting none.
  platform::foundation::LogCapture log;
  std::vector<QImage> seen;
  for (const auto& [condition, symbol] : rows) {
    const QImage pixels = condition.icon().pixels();
    // Two null images compare equal in Qt, so without this check an icon missing on both sides
    // would pass the next comparison.
    EXPECT_FALSE(pixels.isNull()) << condition.rawValue();
    EXPECT_TRUE(pixels == symbol.icon().pixels()) << condition.rawValue() << " shows " << symbol.rawValue();
    // Every condition has a symbol of its own, so a mix-up of two rows cannot go unseen.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels), 0) << condition.rawValue();
    // Added after the count, or each image would find itself in the list.
    seen.push_back(pixels);
  }
  EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace quorin
