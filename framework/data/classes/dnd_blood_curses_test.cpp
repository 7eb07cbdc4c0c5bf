#include "framework/data/classes/dnd_blood_curses.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using C = DnDBloodCurses;

TEST(DnDBloodCursesTest, ShortNamesInCaseOrder) {
  EXPECT_EQ(testing::rawValuesOf(C::allCases()),
            (std::vector<std::string>{"binding", "eyeless", "fallenPuppet", "fendingRite", "marked",
                                      "mutualSuffering", "purgation", "spellSunder"}));
  EXPECT_EQ(C::constants::all(), C::allCases());
  EXPECT_EQ(C::actions().allNames(),
            (std::vector<std::string>{"Binding", "Eyeless", "Fallen Puppet", "Fending Rite", "Marked",
                                      "Mutual Suffering", "Purgation", "Spell Sunder"}));
}

TEST(DnDBloodCursesTest, ReadFromText) {
  testing::expectFinds<C>([](const std::string& text) { return C::actions().getBloodCurseFrom(text); },
                          {
                              {"Blood Curse of the Marked", C::marked},
                              {"BLOOD CURSE OF THE MARKED", C::marked},
                              {"Marked", C::marked},
                              {"mArKeD", C::marked},
                              {"bloodCurseOfTheMarked", C::marked},
                              {"BLOODCURSEOFTHEMARKED", C::marked},
                              {"Blood Curse of Marked", std::nullopt},
                              {"fending rite", C::fendingRite},
                              // Raw values are not names: only the one-word ones read, as short names.
                              {"fendingRite", std::nullopt},
                              {"fallenPuppet", std::nullopt},
                              {"purgation", C::purgation},
                              {"binding", C::binding},
                              {"Blood Curse of Spell Sunder", C::spellSunder},
                              {" Marked", std::nullopt},
                              {"", std::nullopt},
                          });
  EXPECT_EQ(C::actions().getBloodCurseFrom(std::nullopt), std::nullopt);
  EXPECT_EQ(C::fromRawValue("fendingRite"), C::fendingRite);
  EXPECT_EQ(C::fromRawValue("purgation"), C::purgation);
  EXPECT_EQ(C::fromRawValue("Purgation"), std::nullopt);
}

} // namespace
} // namespace quorin
