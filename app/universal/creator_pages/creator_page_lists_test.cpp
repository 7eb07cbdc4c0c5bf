// The creators' page lists: each page's position, its exact raw value, its title and question, and
// the source, tags and review pages last in every list.

#include "app/universal/creator_pages/cd_pages.h"
#include "app/universal/creator_pages/cei_pages.h"
#include "app/universal/creator_pages/cfg_pages.h"
#include "app/universal/creator_pages/ci_pages.h"
#include "app/universal/creator_pages/cl_pages.h"
#include "app/universal/creator_pages/cmi_pages.h"
#include "app/universal/creator_pages/cust_b_page.h"
#include "app/universal/creator_pages/cust_r_page.h"
#include "app/universal/creator_pages/cust_sp_page.h"
#include "app/universal/creator_pages/cust_sr_page.h"
#include "app/universal/creator_pages/dmscg_pages.h"
#include "app/universal/creator_pages/dmsgd_pages.h"
#include "app/universal/creator_pages/dmsit_pages.h"
#include "app/universal/creator_pages/dmsrt_pages.h"
#include "app/universal/creator_pages/dmssi_pages.h"
#include "app/universal/creator_pages/dmsst_pages.h"
#include "app/universal/creator_pages/m_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Checks what the question-asking creators share. Pages must offer allCases(), fromRawValue(),
// index() and question(); CFGPages declares no question(), so it has a test of its own. count must
// be at least 3 for the last-pages check.
template <class Pages>
void expectCommonForm(std::size_t count) {
  const auto& pages = Pages::allCases();
  // A wrong count ends this call only, before the count-based subscripts below can run out of
  // range. The caller goes on to the next list.
  ASSERT_EQ(pages.size(), count);
  for (std::size_t position = 0; position < pages.size(); ++position)
    EXPECT_EQ(pages[position].index(), static_cast<std::int64_t>(position)) << pages[position].rawValue();
  // With count 5 this reads positions 2, 3 and 4.
  const std::vector<std::string> last{pages[count - 3].rawValue(), pages[count - 2].rawValue(),
                                      pages[count - 1].rawValue()};
  EXPECT_EQ(last, (std::vector<std::string>{"source", "tags", "review"}));
  EXPECT_EQ(pages.back().question(), "How does everything look?");
  // Lookup is exact: a capital letter, a leading space or a trailing space each makes it fail. The
  // positive check after the loop shows that the rejections are not due to the page being absent.
  for (const char* near : {"Name", " name", "name "})
    EXPECT_FALSE(Pages::fromRawValue(near)) << near;
  EXPECT_TRUE(Pages::fromRawValue("name"));
}

// The number is the full length of each list, so adding or removing a page in a .def means
// changing it here too.
TEST(CreatorPageLists, EveryListHasTheCommonForm) {
  expectCommonForm<CLPages>(5);
  expectCommonForm<CustSpPage>(16);
  expectCommonForm<CDPages>(13);
  expectCommonForm<CustBPage>(15);
  expectCommonForm<CustSRPage>(12);
  expectCommonForm<CIPages>(11);
  expectCommonForm<CMIPages>(14);
  expectCommonForm<CEIPages>(10);
  expectCommonForm<CustRPage>(19);
}

// The selection-group creator titles and asks itself: its list has only the common order.
TEST(CreatorPageLists, TheSelectionGroupPagesEndInSourceTagsAndReview) {
  // Seven pages put the closing three at positions 4, 5 and 6, which is where the literal numbers
  // below come from.
  const auto& pages = CFGPages::allCases();
  ASSERT_EQ(pages.size(), 7U);
  // index() also answers 0 for a page it can't find, so it is positions 1 to 6 that show the
  // lookup really works.
  for (std::size_t position = 0; position < pages.size(); ++position)
    EXPECT_EQ(pages[position].index(), static_cast<std::int64_t>(position)) << pages[position].rawValue();
  EXPECT_EQ(CFGPages(CFGPages::review).index(), 6);
  // A raw value must come back as the same page, while the all-lowercase spelling must find
  // nothing.
  EXPECT_EQ(CFGPages::fromRawValue("groupSelection"), CFGPages(CFGPages::groupSelection));
  EXPECT_FALSE(CFGPages::fromRawValue("groupselection"));
  EXPECT_EQ(pages[4].rawValue(), "source");
}

// Mixes titles that differ from their raw value's words with titles that match them, so both
// routes to a title are covered.
TEST(CreatorPageLists, FixedTitlesAndQuestions) {
  // Splitting additionalInformation into words would give "Additional Information"; the shorter
  // form has to come from the list's own title. castingTime on the next line is just its words.
  EXPECT_EQ(CustSpPage(CustSpPage::additionalInformation).title(), "Additional Info");
  EXPECT_EQ(CustSpPage(CustSpPage::castingTime).title(), "Casting Time");
  EXPECT_EQ(CDPages(CDPages::godOf).title(), "God of...");
  EXPECT_EQ(CDPages(CDPages::godGoddess).title(), "God/Goddess");
  // numSkills is another fixed title, as its words alone could not produce the "#".
  EXPECT_EQ(CustBPage(CustBPage::numSkills).title(), "# of Skills");
  EXPECT_EQ(CLPages(CLPages::description).question(),
            "Any additional facts you would like to note down here about this language?");
  // Checks that the pane column reaches the page, and not only the texts.
  EXPECT_EQ(CLPages(CLPages::source).pane(), CreatorPane::source);
  EXPECT_EQ(CustSRPage(CustSRPage::ofRace).question(), "What race is your subrace associated with?");
  // shortLongRest shares no word with its title, and eldritchBlastRequirement drops its last word.
  // spells is the plain case beside them.
  EXPECT_EQ(CEIPages(CEIPages::shortLongRest).title(), "Resting");
  EXPECT_EQ(CEIPages(CEIPages::eldritchBlastRequirement).title(), "Eldritch Blast");
  EXPECT_EQ(CEIPages(CEIPages::spells).title(), "Spells");
  EXPECT_EQ(CEIPages(CEIPages::source).question(), "Where does this custom creation come from? (Optional)");
}

// The monster creator shows its pages in an order of their own, not the declaration order.
TEST(CreatorPageLists, TheMonsterPagesFollowTheirOwnOrder) {
  // Reads pages() and not allCases(), because only pages() carries the display order. Collecting
  // raw values lets one comparison catch a missing, extra, repeated or swapped page and print both
  // lists when it fails.
  std::vector<std::string> order;
  for (const MPages page : MPages::pages())
    order.push_back(page.rawValue());
  EXPECT_EQ(order, (std::vector<std::string>{"name",
                                             "description",
                                             "sizes",
                                             "race",
                                             "alignment",
                                             "ac",
                                             "hp",
                                             "movement",
                                             "challengeRating",
                                             "experiencePoints",
                                             "stats",
                                             "skills",
                                             "monsterTraits",
                                             "actions",
                                             "bonusActions",
                                             "legendaryActions",
                                             "reactions",
                                             "picture",
                                             "source",
                                             "tags",
                                             "review"}));
  // A page's index must follow the display order above, not the numeric value of its case.
  for (std::size_t position = 0; position < MPages::pages().size(); ++position)
    EXPECT_EQ(MPages::pages()[position].index(), static_cast<std::int64_t>(position));
  // Counting from 0 in the list above, skills is twelfth and review is the last of 21.
  EXPECT_EQ(MPages(MPages::skills).index(), 11);
  EXPECT_EQ(MPages(MPages::review).index(), 20);
  EXPECT_EQ(MPages::fromRawValue("hp"), MPages(MPages::hp));
  EXPECT_FALSE(MPages::fromRawValue("HP"));
  // hp and ac need fixed titles, since their raw values don't contain the words shown.
  // challengeRating, monsterTraits and stats are titled by their own words.
  const struct {
    MPages::Case page;
    const char* title;
  } titles[] = {{MPages::hp, "Hitpoints"},
                {MPages::ac, "Armor Class"},
                {MPages::challengeRating, "Challenge Rating"},
                {MPages::monsterTraits, "Monster Traits"},
                {MPages::stats, "Stats"}};
  for (const auto& row : titles)
    EXPECT_EQ(MPages(row.page).title(), row.title);
  EXPECT_EQ(MPages(MPages::experiencePoints).question(),
            "How many experience points are gained when this monster is defeated?");
}

// The tile creators' lists: the name first, the icon, colour and review pages last, each page at
// its own position.
template <class Pages>
void expectTileForm(const std::vector<std::string>& rawValues) {
  // rawValues is the whole expected list in order, so it checks the length as well and no separate
  // count is passed. The list must not be empty, because front() and back() are read below.
  const auto& pages = Pages::allCases();
  std::vector<std::string> shown;
  for (std::size_t position = 0; position < pages.size(); ++position) {
    shown.push_back(pages[position].rawValue());
    EXPECT_EQ(pages[position].index(), static_cast<std::int64_t>(position)) << pages[position].rawValue();
  }
  // This check is not fatal, so the pane and question checks still run and report when the order
  // is wrong.
  EXPECT_EQ(shown, rawValues);
  EXPECT_EQ(pages.front().pane(), CreatorPane::textfield);
  EXPECT_EQ(pages.back().pane(), CreatorPane::review);
  EXPECT_EQ(pages.back().question(), "How does everything look?");
  EXPECT_FALSE(Pages::fromRawValue("Name"));
}

// Each call names every page of one tile list; a page added to a .def must be added here at the
// same place.
TEST(CreatorPageLists, TheTileListsHaveTheTileForm) {
  expectTileForm<DMSSTPages>({"name", "simpleTextContent", "icon", "color", "review"});
  expectTileForm<DMSITPages>({"name", "tableCreation", "additionalInformation", "icon", "color", "review"});
  expectTileForm<DMSSIPages>({"name", "additionalInformation", "imagePicker", "icon", "color", "review"});
  expectTileForm<DMSCGPages>({"name", "additionalInformation", "items", "icon", "color", "review"});
  expectTileForm<DMSGDPages>({"name", "additionalInformation", "entries", "icon", "color", "review"});
  EXPECT_EQ(DMSSTPages(DMSSTPages::simpleTextContent).title(), "Content");
  // The same raw value may be titled differently by each list: additionalInformation is
  // "Additional Info" here but "Additional Information" for DMSCGPages below.
  EXPECT_EQ(DMSITPages(DMSITPages::additionalInformation).title(), "Additional Info");
  EXPECT_EQ(DMSSIPages(DMSSIPages::imagePicker).title(), "Image");
  EXPECT_EQ(DMSCGPages(DMSCGPages::additionalInformation).title(), "Additional Information");
  EXPECT_EQ(DMSGDPages(DMSGDPages::entries).question(),
            "What entries would you like to be in your dropdown?");
  // The longest tile list, with eight pages: four of its own kind between the name and the closing
  // icon, color and review.
  expectTileForm<DMSRTPages>({"name", "combinationTable", "tables", "tableCreation", "additionalInformation",
                              "icon", "color", "review"});
  EXPECT_EQ(DMSRTPages(DMSRTPages::combinationTable).title(), "Combination Table");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Positions count every page, shown or hidden; three pages have fixed titles, the rest are words.
TEST(CreatorPageLists, TheRacePagesTitleAndPlaceEveryPage) {
  // The fixed titles are "Edition" for is2024, "Height/Weight" for heightWeightRange and "# of
  // Skills" for numSkills. The rows skip some positions, so index holds the real place in the
  // list: review is at 18 because the list has 19 pages.
  const struct {
    CustRPage::Case page;
    std::int64_t index;
    const char* title;
  } rows[] = {{CustRPage::name, 0, "Name"},
              {CustRPage::is2024, 2, "Edition"},
              {CustRPage::nameGenerators, 3, "Name Generators"},
              {CustRPage::heightWeightRange, 7, "Height/Weight"},
              {CustRPage::freeSkills, 9, "Free Skills"},
              {CustRPage::numSkills, 10, "# of Skills"},
              {CustRPage::skills, 11, "Skills"},
              {CustRPage::color, 15, "Color"},
              {CustRPage::review, 18, "Review"}};
  // title() returns a std::string, so comparing it with the row's character pointer compares the
  // text. The title is also printed when an index is wrong, to tell which row failed.
  for (const auto& row : rows) {
    EXPECT_EQ(CustRPage(row.page).index(), row.index) << row.title;
    EXPECT_EQ(CustRPage(row.page).title(), row.title);
  }
  // The raw value keeps the full case name even though the title shortens it to "Height/Weight".
  EXPECT_EQ(CustRPage::fromRawValue("heightWeightRange"), CustRPage(CustRPage::heightWeightRange));
  EXPECT_EQ(CustRPage(CustRPage::languages).question(), "What languages do your new race know?");
}

} // namespace
} // namespace velmora
