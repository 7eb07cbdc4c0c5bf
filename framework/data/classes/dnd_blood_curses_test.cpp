/*
 * Checks the order of the curses and the difference between the two lookups: names are matched
 * whatever their letter case, raw values only exactly.
 */
#include "framework/data/classes/dnd_blood_curses.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Curse = DnDBloodCurses;

// The literal lists pin the order as well as the texts, so reordering the definition file fails
// here.
TEST(DnDBloodCursesTest, ShortNamesInCaseOrder) {
  EXPECT_EQ(testing::rawValuesOf(Curse::allCases()),
            (std::vector<std::string>{"binding", "eyeless", "fallenPuppet", "fendingRite", "marked",
                                      "mutualSuffering", "purgation", "spellSunder"}));
  EXPECT_EQ(Curse::constants::all(), Curse::allCases());
  EXPECT_EQ(Curse::actions().allNames(),
            (std::vector<std::string>{"Binding", "Eyeless", "Fallen Puppet", "Fending Rite", "Marked",
                                      "Mutual Suffering", "Purgation", "Spell Sunder"}));
}

// Each full, short and recovery name is tried in more than one letter case, then near misses: a
// missing "the", a leading space and empty text, none of which may match.
TEST(DnDBloodCursesTest, ReadFromText) {
  testing::expectFinds<Curse>(
      [](const std::string& text) { return Curse::actions().getBloodCurseFrom(text); },
      {
          {"Blood Curse of the Marked", Curse::marked},
          {"BLOOD CURSE OF THE MARKED", Curse::marked},
          {"Marked", Curse::marked},
          {"mArKeD", Curse::marked},
          {"bloodCurseOfTheMarked", Curse::marked},
          {"BLOODCURSEOFTHEMARKED", Curse::marked},
          {"Blood Curse of Marked", std::nullopt},
          {"fending rite", Curse::fendingRite},
          // Raw values are not names: only the one-word ones read, as short names.
          {"fendingRite", std::nullopt},
          {"fallenPuppet", std::nullopt},
          {"purgation", Curse::purgation},
          {"binding", Curse::binding},
          {"Blood Curse of Spell Sunder", Curse::spellSunder},
          {" Marked", std::nullopt},
          {"", std::nullopt},
      });
  // Tested apart from the table because the lambda there takes a plain string, which cannot stand
  // for missing text.
  EXPECT_EQ(Curse::actions().getBloodCurseFrom(std::nullopt), std::nullopt);
  // "fendingRite" is found here though the name lookup rejects it: its short name has a space.
  // "purgation" works in both, as its short name differs only by the capital, which in turn makes
  // "Purgation" fail as a raw value.
  EXPECT_EQ(Curse::fromRawValue("fendingRite"), Curse::fendingRite);
  EXPECT_EQ(Curse::fromRawValue("purgation"), Curse::purgation);
  EXPECT_EQ(Curse::fromRawValue("Purgation"), std::nullopt);
}

} // namespace
} // namespace quorin
