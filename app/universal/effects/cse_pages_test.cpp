/*
 * Pins down what callers can rely on from the page table: the order and number of the pages, exact
 * matching of raw values, the titles, the fallback question and the search in a list. Several
 * tests walk a table or the whole case list, so a changed row shows up as a failed expectation,
 * with the raw value printed where a loop checks single pages.
 */
#include "app/universal/effects/cse_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmora::CSEPages;

TEST(CSEPages, KeepsEveryPageInItsPlace) {
  // ASSERT rather than EXPECT: the lines below index up to 47, which would read past the end of a
  // shorter list.
  ASSERT_EQ(CSEPages::allCases().size(), 48u);
  EXPECT_EQ(CSEPages::allCases()[7], CSEPages::level);
  EXPECT_EQ(CSEPages::allCases()[41], CSEPages::standardEquipmentButtons);
  EXPECT_EQ(CSEPages::allCases()[47], CSEPages::name);
}

TEST(CSEPages, ReadsOnlyTheExactRawValue) {
  EXPECT_EQ(CSEPages::fromRawValue("level"), CSEPages::level);
  // Neither case nor surrounding blanks are forgiven; both give no page instead of a near match.
  EXPECT_EQ(CSEPages::fromRawValue("Level"), std::nullopt);
  EXPECT_EQ(CSEPages::fromRawValue(" level"), std::nullopt);
}

TEST(CSEPages, TitlesAreFixedForFivePagesAndWordsOfTheRawValueOtherwise) {
  const std::vector<std::pair<CSEPages, std::string>> cases{
      {CSEPages::statsMultipliersList, "Modifiers"},    {CSEPages::numberOfStats, "Number Of Stats"},
      {CSEPages::customEquipmentList, "Custom"},        {CSEPages::equipmentList, "Type"},
      {CSEPages::standardEquipmentButtons, "Standard"}, {CSEPages::abilityScores, "Ability Scores"},
      {CSEPages::sameAsSpeed, "Same As Speed"},         {CSEPages::level, "Level"},
  };
  for (const auto& [page, title] : cases)
    EXPECT_EQ(page.title(), title) << page.rawValue();
}

TEST(CSEPages, PagesWithoutAQuestionAskTheGeneralOne) {
  const std::vector<CSEPages> general{CSEPages::wrappingList, CSEPages::dropdown,
                                      CSEPages::imageButton,  CSEPages::numberTextfield,
                                      CSEPages::picker,       CSEPages::list,
                                      CSEPages::cardButton,   CSEPages::help,
                                      CSEPages::review,       CSEPages::standardEquipmentButtons};
  // Counting over every page catches a page that falls back without being listed above; the loop
  // after it then proves that the listed ones are those counted.
  std::size_t generalCount = 0;
  for (const CSEPages page : CSEPages::allCases())
    if (page.question() == "How does everything look?") ++generalCount;
  EXPECT_EQ(generalCount, general.size());
  for (const CSEPages page : general)
    EXPECT_EQ(page.question(), "How does everything look?") << page.rawValue();
  EXPECT_EQ(CSEPages(CSEPages::standardSpellList).question(),
            "What spell filter(s) do you want to apply to this special effect?");
  EXPECT_EQ(CSEPages(CSEPages::features).question().back(), 'l'); // no closing full stop
}

TEST(CSEPages, FindsTheFirstPositionOfAPage) {
  const std::vector<CSEPages> pages{CSEPages::level, CSEPages::review, CSEPages::level};
  EXPECT_EQ(CSEPages::firstIndex(pages, CSEPages::level), 0u);
  EXPECT_EQ(CSEPages::firstIndex(pages, CSEPages::review), 1u);
  EXPECT_EQ(CSEPages::firstIndex(pages, CSEPages::dice), std::nullopt);
  // The braces make an empty vector, for which the answer is none, not 0.
  EXPECT_EQ(CSEPages::firstIndex({}, CSEPages::level), std::nullopt);
}

} // namespace
