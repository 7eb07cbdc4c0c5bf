// The class creator's pages: its own display order that leaves the languages page out, the page
// index in that order, and the fixed titles.

#include "app/universal/creator_pages/cust_c_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Contrasts the two orders: allCases() has all 24 pages, ordered() leaves out one.
TEST(CustCPage, ShowsTwentyThreeOfItsTwentyFourPagesInItsOwnOrder) {
  ASSERT_EQ(CustCPage::allCases().size(), 24U);
  const auto& shown = CustCPage::ordered();
  ASSERT_EQ(shown.size(), 23U);
  for (std::size_t position = 0; position < shown.size(); ++position)
    EXPECT_EQ(shown[position].index(), static_cast<std::int64_t>(position)) << shown[position].rawValue();
  // With the counts above, this shows that languages is the page left out.
  for (const CustCPage page : shown)
    EXPECT_NE(page, CustCPage(CustCPage::languages));
  // startingEquipment comes first among the cases but twelfth on screen, so its index is 11, not
  // 0.
  EXPECT_EQ(CustCPage::allCases().front(), CustCPage(CustCPage::startingEquipment));
  EXPECT_EQ(shown.front(), CustCPage(CustCPage::name));
  EXPECT_EQ(CustCPage(CustCPage::startingEquipment).index(), 11);
  EXPECT_EQ(CustCPage(CustCPage::review).index(), 22);
  // languages falls back to 0, the index name also has, yet it can still be found by its raw
  // value.
  EXPECT_EQ(CustCPage(CustCPage::languages).index(), 0);
  EXPECT_EQ(CustCPage::fromRawValue("languages"), CustCPage(CustCPage::languages));
  EXPECT_FALSE(CustCPage::fromRawValue("Languages"));
}

TEST(CustCPage, TitlesAndQuestions) {
  // unlockLevel, abilityScoreIncrease and numSkills have titles their words would not give; the
  // other three are plain words. languages has a title even though the form never shows it.
  const std::vector<std::pair<CustCPage, std::string>> titles{
      {CustCPage::unlockLevel, "Subclass Unlock"}, {CustCPage::abilityScoreIncrease, "Ability Score Levels"},
      {CustCPage::numSkills, "# of Skills"},       {CustCPage::customSpellList, "Custom Spell List"},
      {CustCPage::languages, "Languages"},         {CustCPage::color, "Color"},
  };
  for (const auto& [page, title] : titles)
    EXPECT_EQ(page.title(), title) << page.rawValue();
  EXPECT_EQ(CustCPage(CustCPage::name).question(), "What is your new class called?");
  EXPECT_EQ(CustCPage(CustCPage::review).question(), "How does everything look?");
}

} // namespace
} // namespace velmora
