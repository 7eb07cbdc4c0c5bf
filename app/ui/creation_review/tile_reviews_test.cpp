/*
 * Checks the tile reviews against entities inserted into a scoped store, comparing titles and
 * contents as whole lists so that box order is tested as well. The fixture's helpers create named
 * tiles and glossary rows. The compendium group is tested twice: once with items matched directly
 * against a hand-made object list, and once through setUpDetail, where the main queue has to run
 * before the pane has content.
 */
#include "app/ui/creation_review/tile_reviews.h"

#include "app/content-file/compendium_groups.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/object/uvl_object.h"
#include "framework/look/du_di_vozar.h"
#include "platform/services/main_queue.h"
#include "platform/ui/stack_view.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so each one starts with its own store and
// entities do not carry over.
class TileReviewTest : public ::testing::Test {
protected:
  testing::ScopedStore store;

  // Uses EXPECT rather than ASSERT because a fatal assertion needs a function that returns void,
  // and this one returns the tile. The pointer is borrowed: the entity was inserted into the
  // store's context.
  template <class Tile>
  Tile* tile(const std::string& name) {
    auto* entity = store.context().insert<Tile>();
    EXPECT_TRUE(entity->setName(name).ok());
    return entity;
  }

  // An ASSERT that fails here ends only this helper, not the test that called it, so later
  // expectations may then fail as a consequence.
  void addRow(CDMSGlossaryDropdown& glossary, std::int16_t order, const Strings& entries) {
    auto* row = store.context().insert<CDMSTableRow>();
    ASSERT_TRUE(row->setOrder(order).ok());
    ASSERT_TRUE(row->setGlossary(&glossary).ok());
    // Entries are stored out of order: the order field decides.
    for (std::size_t i = entries.size(); i-- > 0;) {
      auto* entry = store.context().insert<CDMSTableRowEntry>();
      ASSERT_TRUE(entry->setContent(entries[i]).ok());
      ASSERT_TRUE(entry->setOrder(static_cast<std::int16_t>(i)).ok());
      ASSERT_TRUE(entry->setRow(row).ok());
    }
  }
};

TEST_F(TileReviewTest, CardAndBoxesOfTheSimpleKinds) {
  auto* text = tile<CDMSSimpleText>("House Rules");
  // Content made of spaces only counts as blank and has to be shown as "None".
  ASSERT_TRUE(text->setContent("  ").ok());
  ASSERT_TRUE(text->setColorIndex(3).ok());
  const auto review = reviewOf(*text);
  ASSERT_TRUE(review);
  EXPECT_EQ(review->titles, Strings{"Content"});
  EXPECT_EQ(review->contents, Strings{"None"});
  EXPECT_EQ(review->card.subtitle1, "DM Screen Tile");
  EXPECT_EQ(review->card.subtitle2, "Simple Text");
  const auto color = quorin::DuDIvozar::actions().colorFrom(3);
  EXPECT_EQ(review->card.color, color);
  EXPECT_EQ(review->card.secondColor, color.darkened(50));

  // Inserted without the helper so that the name stays unset, which is what leads to the "error"
  // title.
  auto* unnamed = store.context().insert<CDMSRollTable>();
  const auto roll = reviewOf(*unnamed);
  EXPECT_EQ(roll->card.title, "error");
  EXPECT_EQ(roll->titles, (Strings{"Additional Information", "Table"}));
  EXPECT_EQ(roll->contents, (Strings{"None", "Press to view table"}));
  EXPECT_EQ(reviewOf(*tile<CDMSScrollableImage>("Map"))->contents, (Strings{"Click To View", "None"}));
}

TEST_F(TileReviewTest, PDFLocationCountsPagesFromOne) {
  auto* location = tile<CDMSPDFLocation>("Chapter One");
  const auto withoutFile = reviewOf(*location);
  // Neither a file nor a page was set: the missing file gives the error text, and the page
  // number's default of 0 is shown as 1.
  EXPECT_EQ(withoutFile->contents.front(), "error - couldnt get file name\r\nPage 1");
  auto* file = store.context().insert<VLCDFile>();
  ASSERT_TRUE(file->setName("Atlas.pdf").ok());
  ASSERT_TRUE(location->setFile(file).ok());
  ASSERT_TRUE(location->setPageNumber(11).ok());
  const auto review = reviewOf(*location);
  EXPECT_EQ(review->titles, (Strings{"PDF", "Location", "Additional Information"}));
  EXPECT_EQ(review->contents, (Strings{"Atlas.pdf\r\nPage 12", "Press here to view location", "None"}));
}

TEST_F(TileReviewTest, GlossaryRowsBecomeBoxesInRowOrder) {
  auto* empty = tile<CDMSGlossaryDropdown>("Empty");
  EXPECT_EQ(reviewOf(*empty)->titles, (Strings{"Additional Information", "Entries"}));
  EXPECT_EQ(reviewOf(*empty)->contents, (Strings{"None", "❌ None"}));

  auto* glossary = tile<CDMSGlossaryDropdown>("Road words");
  // Rows are added with orders 2, 0, 1, so the expected boxes follow the order field and not the
  // insertion.
  addRow(*glossary, 2, {"Cinderfolk", "The Ashborn"});
  addRow(*glossary, 0, {"Lamp-lane", "A lit road"});
  // Having a title but no second entry, this row shows the content fallback while its title is
  // kept.
  addRow(*glossary, 1, {"Lone title"});
  const auto review = reviewOf(*glossary);
  EXPECT_EQ(review->titles, (Strings{"Additional Information", "Lamp-lane", "Lone title", "Cinderfolk"}));
  EXPECT_EQ(review->contents, (Strings{"None", "A lit road", "error - content", "The Ashborn"}));
}

// Follows four items through matching: a built-in name, a name nobody has, a known name under an
// unknown kind, and a home-made one. Two are found and two are missing.
TEST_F(TileReviewTest, CompendiumGroupNamesTheObjectsItsItemsMatch) {
  auto* group = tile<CDMSCompendiumGroup>("Kit");
  const auto addItem = [&](const std::string& name, const std::string& type, bool isCustom) {
    auto* item = store.context().insert<CDMSCompendiumGroupItem>();
    EXPECT_TRUE(item->setName(name).ok());
    EXPECT_TRUE(item->setType(type).ok());
    EXPECT_TRUE(item->setIsCustom(isCustom).ok());
    EXPECT_TRUE(item->setGroup(group).ok());
  };
  const auto matched = [&](const UVLObjectList& objects) {
    return findCompendiumGroupItems(storedCompendiumGroupItems(group->items()), objects);
  };
  // The group has no items yet, so the box is there but its text is empty.
  EXPECT_EQ(reviewOf(*group, matched({})).contents.back(), "");
  // The surrounding spaces and lower case are deliberate: the item still has to match the object
  // named "Common".
  addItem("  common ", "language", false);
  addItem("Nowhere", "language", false);
  // "Elvish" exists as a language, but the kind stored here matches no object, so this item ends
  // up as "Elvish (missing)".
  addItem("Elvish", "noSuchKind", false);
  addItem("Elvish", "language", true);
  auto* homeMade = store.context().insert<CustomPLanguage>();
  ASSERT_TRUE(homeMade->setName("Elvish").ok());
  const UVLObjectPtr builtInElvish = UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr}.asObject();
  const UVLObjectPtr homeMadeElvish = UVLLanguage{true, std::nullopt, homeMade}.asObject();
  const UVLObjectList objects{UVLLanguage{false, quorin::DnDLanguages::common, nullptr}.asObject(),
                              builtInElvish, homeMadeElvish};

  // The home-made item finds the home-made language, never the built-in one listed before it;
  // what names nothing is shown as missing, not left out.
  const ResolvedCompendiumGroupItems found = matched(objects);
  ASSERT_EQ(found.found.size(), 2u);
  // Compares pointers, not names, because both Elvish objects carry the same name and only
  // identity tells them apart.
  EXPECT_EQ(std::count(found.found.begin(), found.found.end(), homeMadeElvish), 1);
  EXPECT_EQ(std::count(found.found.begin(), found.found.end(), builtInElvish), 0);
  std::vector<std::string> contents = reviewOf(*group, found).contents;
  ASSERT_EQ(contents.size(), 2u);
  // Looks for each name separately, so the test does not depend on the sequence in which the names
  // are joined.
  for (const char* named : {"Common", "Elvish", "Nowhere (missing)", "Elvish (missing)"})
    EXPECT_NE(contents[1].find(named), std::string::npos) << named << " in " << contents[1];

  // Without the home-made language its item is missing, and the built-in one does not stand in.
  const ResolvedCompendiumGroupItems builtInOnly = matched({objects[0], builtInElvish});
  EXPECT_EQ(builtInOnly.found.size(), 1u);
  // The three missing are "Nowhere", the "Elvish" of unknown kind and the home-made "Elvish"; only
  // "Common" is found.
  EXPECT_EQ(builtInOnly.missing.size(), 3u);
}

// The pane is expected to be empty right after the call and filled only after the queue has run.
// The group has no items, yet both boxes appear: the additional information and the empty item
// list.
TEST_F(TileReviewTest, CompendiumGroupPaneFillsOnceObjectsAreBuilt) {
  auto* group = tile<CDMSCompendiumGroup>("Kit");
  ASSERT_TRUE(group->setAdditionalInformatino("Carry it.").ok());
  vlo::VLOReviewPane pane;
  setUpDetail(pane, *group);
  EXPECT_TRUE(pane.reviewContentStack->arrangedSubviews().empty());
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_EQ(pane.reviewContentStack->arrangedSubviews().size(), 2u);
}

} // namespace
} // namespace velmora
