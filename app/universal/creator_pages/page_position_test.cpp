/*
 * Checks that several creators list their pages in the expected form order and that positions and
 * raw values lead back to the same page. Two templates do the shared work: one collects raw values
 * for comparison with a written list, the other walks `allCases()` and checks each entry. The
 * remaining tests cover titles, questions and the exact matching of raw values.
 */
#include "app/universal/creator_pages/ca_pages.h"
#include "app/universal/creator_pages/cust_sc_page.h"
#include "app/universal/creator_pages/cw_pages.h"
#include "app/universal/creator_pages/dmspl_pages.h"
#include "app/universal/creator_pages/t_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmora::CAPages;
using velmora::CustSCPage;
using velmora::CWPages;
using velmora::DMSPLPages;
using velmora::TPages;

// Collects raw values in `allCases()` order, so comparing the result with a written list checks
// names, order and count at once.
template <class Page>
std::vector<std::string> rawValuesOf() {
  std::vector<std::string> raws;
  for (Page page : Page::allCases())
    raws.push_back(page.rawValue());
  return raws;
}

// Needs a page type with `index()`, which rules out `DMSPLPages` with its `pageIndex()`. It would
// pass on an empty list, so its callers first compare the raw values with a written list.
template <class Page>
void expectPositionsMatchTheList() {
  const auto& pages = Page::allCases();
  for (std::size_t position = 0; position < pages.size(); ++position) {
    // Also catches duplicate raw values: if entries 3 and 5 shared one, the search would stop at 3
    // and the check at 5 would fail.
    EXPECT_EQ(pages[position].index(), static_cast<std::int64_t>(position));
    // The round trip from page to raw value and back must give the same page.
    EXPECT_EQ(Page::fromRawValue(pages[position].rawValue()), pages[position]);
  }
}

TEST(CreatorPages, ArmorCreatorPagesInFormOrder) {
  EXPECT_EQ(
      rawValuesOf<CAPages>(),
      (std::vector<std::string>{"name", "armorType", "weight", "cost", "armorClassType", "armorClassBase",
                                "armorClassBonus", "strengthRequirement", "stealthDisadvantage",
                                "additionalInformation", "rarity", "source", "tags", "review"}));
  // Positions start at 0, so the eighth name in the list above has index 7. A nonzero expectation
  // also tells a real match from the 0 returned when nothing is found.
  EXPECT_EQ(CAPages(CAPages::strengthRequirement).index(), 7);
  EXPECT_EQ(CAPages(CAPages::stealthDisadvantage).index(), 8);
  EXPECT_EQ(CAPages(CAPages::review).index(), 13);
  expectPositionsMatchTheList<CAPages>();
}

TEST(CreatorPages, SubclassCreatorPagesInFormOrder) {
  EXPECT_EQ(rawValuesOf<CustSCPage>(),
            (std::vector<std::string>{"name", "description", "ofClass", "features", "spells",
                                      "customSpellList", "source", "tags", "review"}));
  // Inserting a page ahead of this one shifts its index, so the list and these numbers change
  // together.
  EXPECT_EQ(CustSCPage(CustSCPage::customSpellList).index(), 5);
  EXPECT_EQ(CustSCPage(CustSCPage::review).index(), 8);
  expectPositionsMatchTheList<CustSCPage>();
}

// The macro turns case names into raw values, so renaming a case breaks this list as well as
// reordering one.
TEST(CreatorPages, WeaponCreatorPagesInFormOrder) {
  EXPECT_EQ(rawValuesOf<CWPages>(),
            (std::vector<std::string>{"name", "complexity", "range", "weight", "cost", "toHitAbility",
                                      "damage", "properties", "rarity", "additionalInformation", "source",
                                      "tags", "review"}));
  EXPECT_EQ(CWPages(CWPages::tags).index(), 11);
  EXPECT_EQ(CWPages(CWPages::review).index(), 12);
  expectPositionsMatchTheList<CWPages>();
}

TEST(CreatorPages, TableCreatorPagesInFormOrder) {
  EXPECT_EQ(rawValuesOf<TPages>(),
            (std::vector<std::string>{"name", "tableCreation", "additionalInformation", "review"}));
  // The last of four pages, hence 3.
  EXPECT_EQ(TPages(TPages::review).index(), 3);
  expectPositionsMatchTheList<TPages>();
}

// Compares titles as well as raw values, because some titles here are not the raw value in words:
// `fileSelection` shows "PDF" and `locationSelection` shows "Location".
TEST(CreatorPages, PdfLocationTileCreatorPagesInFormOrderWithTheirTitles) {
  EXPECT_EQ(rawValuesOf<DMSPLPages>(),
            (std::vector<std::string>{"name", "additionalInformation", "fileSelection", "locationSelection",
                                      "icon", "color", "review"}));
  std::vector<std::string> titles;
  for (DMSPLPages page : DMSPLPages::allCases())
    titles.push_back(page.title());
  EXPECT_EQ(titles, (std::vector<std::string>{"Name", "Additional Information", "PDF", "Location", "Icon",
                                              "Color", "Review"}));
  // Uses `pageIndex()` directly for the first, a middle and the last page, as the shared template
  // cannot be used with this type.
  EXPECT_EQ(DMSPLPages(DMSPLPages::name).pageIndex(), 0);
  EXPECT_EQ(DMSPLPages(DMSPLPages::locationSelection).pageIndex(), 3);
  EXPECT_EQ(DMSPLPages(DMSPLPages::review).pageIndex(), 6);
  EXPECT_EQ(DMSPLPages::fromRawValue("review"), DMSPLPages(DMSPLPages::review));
}

TEST(CreatorPages, RawValuesAreReadExactly) {
  // Each of the three types has pages "name" and "review", so these inputs fail only through a
  // capital letter, a trailing space or being empty. Titles such as "Name" are therefore not
  // accepted as raw values.
  for (const char* text : {"Review", "review ", "", "Name"}) {
    EXPECT_FALSE(CWPages::fromRawValue(text)) << text;
    EXPECT_FALSE(TPages::fromRawValue(text)) << text;
    EXPECT_FALSE(DMSPLPages::fromRawValue(text)) << text;
  }
}

// Titles come from the case name: `toHitAbility` splits before each capital and gains a leading
// one, giving "To Hit Ability". Questions are compared in full, punctuation included.
TEST(CreatorPages, WeaponPagesTitleTheirKeyAndAskTheirQuestion) {
  const struct {
    CWPages page;
    std::string title;
    std::string question;
  } cases[] = {
      {CWPages::toHitAbility, "To Hit Ability", "What ability modifier(s) does this weapon use to-hit?"},
      {CWPages::weight, "Weight", "How much does your weapon weigh? (lbs)"},
      {CWPages::source, "Source", "Where does this custom creation come from, for reference? (Optional)"},
      {CWPages::additionalInformation, "Additional Information",
       "Would you like to make any additional notes about your custom weapon? "
       "(lore/backstory/history/usage/etc)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.page.title(), c.title);
    EXPECT_EQ(c.page.question(), c.question);
  }
}

} // namespace
