/*
 * Pins the order of the languages, their display names and the loose reading of text. Positions
 * are checked as numbers, so a case inserted in the middle of the catalogue shows up here.
 */
#include "framework/data/languages/dnd_languages.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorin {
namespace {

TEST(DnDLanguagesTest, PinnedCases) {
  // The last four indexes are pinned: two languages, then the two choice markers that close the
  // list.
  const auto& all = DnDLanguages::allCases();
  EXPECT_EQ(all[0], DnDLanguages::aquan);
  EXPECT_EQ(all[24], DnDLanguages::druidic);
  EXPECT_EQ(all[25], DnDLanguages::thievesCant);
  EXPECT_EQ(all[26], DnDLanguages::anyChoice);
  EXPECT_EQ(all[27], DnDLanguages::anyTwoChoices);
}

TEST(DnDLanguagesTest, StandardListPutsDruidicFourth) {
  const auto& standard = DnDLanguages::constants::standard();
  // Stops the test on a wrong size, because the iterator arithmetic below needs at least five
  // elements.
  ASSERT_EQ(standard.size(), 26u);
  EXPECT_EQ(std::vector<DnDLanguages>(standard.begin(), standard.begin() + 5),
            (std::vector<DnDLanguages>{DnDLanguages::aquan, DnDLanguages::common, DnDLanguages::dwarvish,
                                       DnDLanguages::druidic, DnDLanguages::elvish}));
  EXPECT_EQ(standard.back(), DnDLanguages::thievesCant);
  // The markers are absent here although allCases() holds them: 28 cases less 2 make 26.
  EXPECT_EQ(std::find(standard.begin(), standard.end(), DnDLanguages::anyChoice), standard.end());
  EXPECT_EQ(std::find(standard.begin(), standard.end(), DnDLanguages::anyTwoChoices), standard.end());
}

TEST(DnDLanguagesTest, Names) {
  const auto names = DnDLanguages::actions().allNames();
  ASSERT_EQ(names.size(), 28u);
  EXPECT_EQ(names[13], "Deep Speech");
  EXPECT_EQ(names[17], "Undercommon");
  EXPECT_EQ(names[25], "Thieves' Cant");
  EXPECT_EQ(names[26], "Any Choice");
  EXPECT_EQ(names[27], "Any Two Choices");
  const DnDLanguages::actions actions;
  // No languages give empty text, without a stray separator.
  EXPECT_EQ(actions.stringFrom({}), "");
  EXPECT_EQ(actions.stringFrom({DnDLanguages::common, DnDLanguages::deepSpeech}), "Common, Deep Speech");
}

TEST(DnDLanguagesTest, GetLanguageFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDLanguages> expected;
  };
  // Outer white space, letter case and both kinds of apostrophe are forgiven. "Deep  Speech" still
  // fails, because the doubled space lies inside the text, where nothing is trimmed. Empty and
  // absent text both find nothing.
  const Parsed cases[] = {
      {"  COMMON \n", DnDLanguages::common},
      {"Thieves' Cant", DnDLanguages::thievesCant},
      {"thieves\u2019 cant", DnDLanguages::thievesCant},
      {"THIEVES CANT", DnDLanguages::thievesCant},
      {"thievesCant", DnDLanguages::thievesCant},
      {"deepspeech", DnDLanguages::deepSpeech},
      {"Deep  Speech", std::nullopt},
      {"Any Two Choices", DnDLanguages::anyTwoChoices},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDLanguages::actions().getLanguageFrom(parsed.text), parsed.expected);
  }
}

} // namespace
} // namespace quorin
