/*
 * Runs tables of damage texts through Quorin::actions and checks both stages: the four picker
 * positions first, then the dice roll built from them. A separate test covers the log line written
 * between the two. The tables lean on texts that are partly wrong, because each word falls back to
 * its default independently of the others.
 */
#include "framework/utility/quorin.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using Positions = std::vector<std::int64_t>;

// Expected for any text without three or four words; position 50 is a modifier of 0.
const Positions kDefaults{0, 0, 0, 50};

TEST(QuorinDamageTextTest, PositionsOfTheWords) {
  struct Case {
    std::string text;
    Positions expected;
  };
  // Fire sits at position 0, which is also the default, so only rows with another type, such as
  // Acid or Slashing, prove that the damage type was found. The modifiers -50 and +50 reach both
  // ends of their column, 0 and 100.
  const std::vector<Case> cases{
      {"2 d6 Fire +3", {2, 3, 0, 53}},
      {"2 d6 Fire 3", {2, 3, 0, 53}},
      {"1 d8 Bludgeoning", {1, 4, 5, 50}},
      {"50 d100 Slashing -50", {50, 8, 13, 0}},
      {"0 d2 Fire +50", {0, 0, 0, 100}},
      {"+4 d4 Acid", {4, 2, 1, 50}},
      // Four words: the damage type ignores letter case; three words: it must match exactly.
      {"3 d10 acid -2", {3, 5, 1, 48}},
      {"3 d10 ACID -2", {3, 5, 1, 48}},
      {"3 d10 acid", {3, 5, 0, 50}},
      {"3 d10 Acid", {3, 5, 1, 50}},
      // Words out of range or not recognised keep their defaults.
      {"51 d6 Fire", {0, 3, 0, 50}},
      {"-1 d6 Fire", {0, 3, 0, 50}},
      {"two d6 Fire", {0, 3, 0, 50}},
      {"2 d7 Fire", {2, 0, 0, 50}},
      {"2 D6 Fire", {2, 0, 0, 50}},
      {"2 d6 Fire +51", {2, 3, 0, 50}},
      {"2 d6 Fire 3.5", {2, 3, 0, 50}},
      {"2 d6 Plasma +1", {2, 3, 0, 51}},
      {"  2   d6  Cold  ", {2, 3, 2, 50}},
      // Only blanks separate words: a tab stays inside a word.
      {"2\td6 Fire", kDefaults},
      {"2d6 fire", kDefaults},
      {"2 d6 Fire +3 extra", kDefaults},
      {"", kDefaults},
      {"Fire", kDefaults},
  };
  LogCapture quiet;
  for (const Case& c : cases)
    EXPECT_EQ(Quorin::actions().getDamageTypeIndices(c.text), c.expected) << c.text;
}

TEST(QuorinDamageTextTest, LogsTheWordCount) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"2 d6 Fire +3", {"split count 4 damage string : 2 d6 Fire +3"}},
      {"1 d8 Bludgeoning", {"split count 3 damage string : 1 d8 Bludgeoning"}},
      {"2d6 fire", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the compared lines come from this one call.
    LogCapture capture;
    Quorin::actions().getDamageTypeIndices(c.text);
    EXPECT_EQ(capture.lines(), c.lines) << c.text;
  }
}

TEST(QuorinDamageTextTest, RollFromTheText) {
  struct Case {
    std::string text;
    std::int64_t num;
    std::int64_t faces;
    std::int64_t base;
    DnDDamageTypes type;
  };
  // A lone newline does not count as blank text, yet it is a single word, so it ends with the
  // position defaults: no dice, 2 faces, Fire. Blanks and tabs alone take the early return with 0
  // faces and no type.
  const std::vector<Case> cases{
      {"2 d6 Fire +3", 2, 6, 3, DnDDamageTypes::fire},
      {"1 d8 Bludgeoning", 1, 8, 0, DnDDamageTypes::bludgeoning},
      {"4 d12 thunder -1", 4, 12, -1, DnDDamageTypes::thunder},
      {"2d6 fire", 0, 2, 0, DnDDamageTypes::fire},
      {"\n", 0, 2, 0, DnDDamageTypes::fire},
      {"", 0, 0, 0, DnDDamageTypes::none},
      {"   ", 0, 0, 0, DnDDamageTypes::none},
      {" \t ", 0, 0, 0, DnDDamageTypes::none},
  };
  LogCapture quiet;
  for (const Case& c : cases) {
    const auto roll = Quorin::actions().getDiceRollFrom(c.text);
    // Fatal, because the checks below dereference the roll.
    ASSERT_NE(roll, nullptr) << c.text;
    EXPECT_EQ(roll->dice->num, c.num) << c.text;
    EXPECT_EQ(roll->dice->type, c.faces) << c.text;
    EXPECT_EQ(roll->dice->base, c.base) << c.text;
    EXPECT_EQ(roll->type, c.type) << c.text;
    // Every other field is absent.
    EXPECT_EQ(roll->dict().size(), 2u) << c.text;
    EXPECT_EQ(roll->standardDamage, std::nullopt) << c.text;
  }
}

} // namespace
} // namespace quorin
