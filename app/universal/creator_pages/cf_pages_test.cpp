/*
 * Pins the feature pages' order and titles through a few sample pages.
 */
#include "app/universal/creator_pages/cf_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using velmora::CFPages;

// The samples hold absolute positions, so a page inserted ahead of abilityScores moves all five
// and also breaks the count.
TEST(CFPages, PagePositionsAreTheCreatorsIndexes) {
  // Fatal on purpose: the loop below reads up to position 44, which exists only when the list has
  // 45 pages.
  ASSERT_EQ(CFPages::allCases().size(), 45u);
  const std::vector<std::pair<CFPages, std::size_t>> cases{{CFPages::abilityScores, 5},
                                                           {CFPages::conditions, 10},
                                                           {CFPages::toggle, 32},
                                                           {CFPages::weaponProficiency, 35},
                                                           {CFPages::review, 44}};
  for (const auto& [page, position] : cases)
    EXPECT_EQ(CFPages::allCases()[position], page) << page.rawValue();
}

TEST(CFPages, TitlesSplitTheRawValueExceptTwo) {
  // The first two pages carry fixed titles; the last two show the word split, as in toHit giving
  // "To Hit".
  const std::vector<std::pair<CFPages, std::string>> cases{{CFPages::conditions, "Conditions/Resistances"},
                                                           {CFPages::spellSaveDC, "Spell Save DC"},
                                                           {CFPages::spellAttackBonus, "Spell Attack Bonus"},
                                                           {CFPages::toHit, "To Hit"}};
  for (const auto& [page, title] : cases)
    EXPECT_EQ(page.title(), title);
}

} // namespace
