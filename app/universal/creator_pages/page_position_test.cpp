#include "app/universal/creator_pages/ca_pages.h"
#include "app/universal/creator_pages/cust_sc_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmora::CAPages;
using velmora::CustSCPage;

template <class Page>
std::vector<std::string> rawValuesOf() {
  std::vector<std::string> raws;
  for (Page page : Page::allCases())
    raws.push_back(page.rawValue());
  return raws;
}

template <class Page>
void expectPositionsMatchTheList() {
  const auto& pages = Page::allCases();
  for (std::size_t position = 0; position < pages.size(); ++position) {
    EXPECT_EQ(pages[position].index(), static_cast<std::int64_t>(position));
    EXPECT_EQ(Page::fromRawValue(pages[position].rawValue()), pages[position]);
  }
}

TEST(CreatorPages, ArmorCreatorPagesInFormOrder) {
  EXPECT_EQ(
      rawValuesOf<CAPages>(),
      (std::vector<std::string>{"name", "armorType", "weight", "cost", "armorClassType", "armorClassBase",
                                "armorClassBonus", "strengthRequirement", "stealthDisadvantage",
                                "additionalInformation", "rarity", "source", "tags", "review"}));
  EXPECT_EQ(CAPages(CAPages::strengthRequirement).index(), 7);
  EXPECT_EQ(CAPages(CAPages::stealthDisadvantage).index(), 8);
  EXPECT_EQ(CAPages(CAPages::review).index(), 13);
  expectPositionsMatchTheList<CAPages>();
}

TEST(CreatorPages, SubclassCreatorPagesInFormOrder) {
  EXPECT_EQ(rawValuesOf<CustSCPage>(),
            (std::vector<std::string>{"name", "description", "ofClass", "features", "spells",
                                      "customSpellList", "source", "tags", "review"}));
  EXPECT_EQ(CustSCPage(CustSCPage::customSpellList).index(), 5);
  EXPECT_EQ(CustSCPage(CustSCPage::review).index(), 8);
  expectPositionsMatchTheList<CustSCPage>();
}

} // namespace
