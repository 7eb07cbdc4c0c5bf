/*
 * Pins the character editor's full page list, the shorter review list with its labels, and a
 * sample of titles and questions.
 */
#include "app/universal/creator_pages/ncc_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(NCCPages, TheFullListNumbersEveryPageAndTheReviewListLeavesSomeOut) {
  // Stops the test here on a wrong size. The 24 pages less the 7 named below leave the 17 of the
  // review.
  ASSERT_EQ(NCCPages::pages().size(), 24u);
  EXPECT_EQ(NCCPages(NCCPages::name).index(), 0);
  // Positions count in the full list, so `stats` is 10 here although it opens the review list.
  EXPECT_EQ(NCCPages(NCCPages::stats).index(), 10);
  EXPECT_EQ(NCCPages(NCCPages::review).index(), 23);
  const std::vector<NCCPages>& review = NCCPages::reviewPages();
  ASSERT_EQ(review.size(), 17u);
  EXPECT_EQ(review.front(), NCCPages::stats);
  // Equal addresses show that both calls return the same shared list, not a rebuilt one.
  EXPECT_EQ(&NCCPages::reviewPages(), &review);
  for (NCCPages left : {NCCPages::name, NCCPages::subrace, NCCPages::spellSlots, NCCPages::playerName,
                        NCCPages::color, NCCPages::icon, NCCPages::review})
    EXPECT_EQ(std::count(review.begin(), review.end(), left), 0) << left.rawValue();
  // Compares order as well as text, with the combined race label in eighth place.
  EXPECT_EQ(NCCPages::reviewTitles(),
            (std::vector<std::string>{
                "Stats", "Initiative Bonus", "Armor Class", "Hitpoints", "Passive Perception", "Inspiration",
                "Classes/Subclasses", "Race/Subrace", "Background", "Saving Throws", "Skills", "Alignment",
                "Image", "Additional Notes", "Spells", "Equipment", "Character Actions"}));
}

TEST(NCCPages, TitlesAndQuestions) {
  const struct {
    NCCPages::Case page;
    const char* title;
    const char* question;
  } rows[] = {
      {NCCPages::name, "Name", "What is this character's name?"},
      {NCCPages::hp, "Hitpoints", "What is this character's hitpoints?"},
      {NCCPages::race, "Race", "What race is this character?"},
      {NCCPages::spells, "Spells", "What spells does this character know?"},
      {NCCPages::review, "Review", "How does everything look?"},
  };
  // The expectations do not stop the loop, so one run reports each mismatching row.
  for (const auto& row : rows) {
    EXPECT_EQ(NCCPages(row.page).title(), row.title);
    EXPECT_EQ(NCCPages(row.page).question(), row.question);
  }
}

} // namespace
} // namespace velmora
