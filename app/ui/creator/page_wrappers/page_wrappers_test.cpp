// The source and tags pages every creator shares, over a window and a fresh store: their rows,
// their edits, the defaults they keep for the next creation, what they tell their host, and a
// prompt's cancel icon that changes nothing.

#include "app/ui/creator/page_wrappers/vlo_source_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_tags_page_wrapper.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/settings/creation_defaults.h"
#include "pages/vlo_list_pane.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDTags;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// Records each update as a pair of page name and review flag, in the order they arrive, so a test
// can check both what was told and how often. Status and visibility notices are swallowed.
struct Host : VLOListSubclassDelegate {
  std::vector<std::pair<std::string, bool>> updates;
  // Left null in these tests, so the prompts are presented without a navigation controller and are
  // still found in the window.
  platform::ui::NavigationController* navigation = nullptr;
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override {
    updates.emplace_back(pageName, updateReview);
  }
  platform::ui::NavigationController* VLOListSubclassNavigationController() override { return navigation; }
  void VLOListSubclassUpdateStatus(const std::string&) override {}
  void VLOListSubclassUpdatePageVisibility() override {}
};

class PageWrappersTest : public quorin_alert::testing::AlertScreenTest {
protected:
  // Both wrappers report to the one host, so the page names are what tells their updates apart.
  // The creation name ends up in the wording of prompts, as in "What page does this language start
  // on?".
  PageWrappersTest() {
    source->delegate = tags->delegate = &host;
    source->pageName = "source";
    tags->pageName = "tags";
    source->creationName = "language";
  }

  // Joins each row into "title / subtitle", which lets a whole page be compared in one
  // expectation. A wrapper that gives no count yields an empty list.
  std::vector<std::string> titles(vlo::VLOListPaneDelegate& wrapper) {
    std::vector<std::string> shown;
    const auto count = wrapper.VLOListPaneNumberOfItems(pane).value_or(0);
    for (std::int64_t row = 0; row < count; ++row)
      shown.push_back(wrapper.VLOListPaneItemFor(pane, row)->title + " / " +
                      wrapper.VLOListPaneItemFor(pane, row)->subtitle);
    return shown;
  }

  // Declared before the wrappers, so the store is set up before they are built and outlives them.
  testing::ScopedStore store;
  Host host;
  vlo::VLOListPane pane;
  std::shared_ptr<VLOSourcePageWrapper> source = std::make_shared<VLOSourcePageWrapper>();
  std::shared_ptr<VLOTagsPageWrapper> tags = std::make_shared<VLOTagsPageWrapper>();
};

TEST_F(PageWrappersTest, ANewSourceShowsNoneOnEveryRowAndTheBookRowClearsBookAndName) {
  EXPECT_EQ(titles(*source), (std::vector<std::string>{"\u274C None / source type", "\u274C None / book name",
                                                       "\u274C None / book page", "\u274C None / web link"}));
  EXPECT_FALSE(source->VLOListPaneItemFor(pane, 1)->icon);
  // The fields are set directly, which tells the host nothing; the single update expected further
  // down therefore comes from the detail press alone.
  source->source->sourceType = quorin::DnDSourceType::homebrew;
  source->source->customName = "Notebook";
  source->source->page = 12;
  EXPECT_EQ(titles(*source),
            (std::vector<std::string>{"Homebrew / from the wily depths of your imagination!",
                                      "Notebook / book name", "12 / book page", "\u274C None / web link"}));
  EXPECT_TRUE(source->VLOListPaneItemFor(pane, 1)->icon);

  // Row 1 stands for both the book and the own name, so its detail press has to clear the name
  // even though no book is set.
  source->VLOListPaneDetailPressedFor(pane, 1);
  EXPECT_FALSE(source->source->customName);
  EXPECT_EQ(host.updates, (std::vector<std::pair<std::string, bool>>{{"source", true}}));
  // Every edit is the next new creation's source.
  EXPECT_EQ(loadCreationDefault().source->page, 12);
  // A reset is written to the defaults as well, so the page number 12 kept a moment ago is gone
  // from them.
  source->resetSource();
  EXPECT_FALSE(loadCreationDefault().source->page);
}

// The book picker's two options: "Clear" takes the book and keeps an own name, "Other Book" (ticked
// while an own name that is not blank is kept) asks for the name.
TEST_F(PageWrappersTest, TheBookPickerClearsTheBookOrAsksForAnotherBook) {
  source->source->book = quorin::DnDBooks::systemReferenceDocument;
  // Book and name are both set, so that "Clear" can be seen to take the one and leave the other.
  source->source->customName = "Notebook";
  source->VLOListPanePressedFor(pane, 1);
  settle();
  ASSERT_TRUE(shows("\u2705 Other Book"));
  tap("Clear");
  settle();
  EXPECT_FALSE(source->source->book);
  EXPECT_EQ(source->source->customName, "Notebook");
  EXPECT_FALSE(shows("\u2705 Other Book"));
  EXPECT_EQ(host.updates.size(), 1U);

  // Three blanks count as no name: the option shows without its tick, yet can still be chosen.
  source->source->customName = "   ";
  source->VLOListPanePressedFor(pane, 1);
  settle();
  EXPECT_FALSE(shows("\u2705 Other Book"));
  tap("Other Book");
  settle();
  EXPECT_TRUE(shows("Do you want to add another name identifier to this source?"));
  EXPECT_FALSE(shows("Clear"));
}

// The text prompts hand their text over however they close, except by their cancel icon.
TEST_F(PageWrappersTest, APromptClosedByItsCancelIconChangesNothing) {
  source->source->page = 7;
  source->VLOListPanePressedFor(pane, 2);
  settle();
  ASSERT_TRUE(shows("What page does this language start on?"));
  type("40");
  press(alertShowing("Book Page"), QuorinAlertButton::singleIcon);
  // The 40 in the field is thrown away: the page stays 7 and the host hears nothing.
  EXPECT_EQ(source->source->page, 7);
  EXPECT_TRUE(host.updates.empty());

  source->askCustomName();
  settle();
  type("Notebook");
  // A tap beside the prompt counts as finishing it, so this close hands the name over and gives
  // the one update.
  alertShowing("Custom Name")->didTappedOnBackgroundView();
  settle();
  EXPECT_EQ(source->source->customName, "Notebook");
  EXPECT_EQ(host.updates.size(), 1U);
}

TEST_F(PageWrappersTest, TagRowsRenumberAndEveryChangeIsTheNextDefault) {
  tags->tags = makeTags({DnDTags::typeLanguage, DnDTags::hardcodedContent, DnDTags::typeDeity});
  EXPECT_EQ(tags->VLOListPaneItemFor(pane, 2)->subtitle, "tag 3");
  // Removes the middle of three tags. The deity tag moves up from row 2 to row 1, and its subtitle
  // changes from "tag 3" to "tag 2".
  tags->VLOListPaneDetailPressedFor(pane, 1);
  EXPECT_EQ(tags->VLOListPaneItemFor(pane, 1)->subtitle, "tag 2");
  EXPECT_EQ(tags->reviewText(), tags->tags[0].name() + ", " + tags->tags[1].name());
  // Kept by name; read back in name order.
  std::vector<std::string> kept;
  for (const UVLTag& tag : loadCreationDefaultTags())
    kept.push_back(tag.name());
  std::vector<std::string> chosen = tags->names();
  // The defaults come back in name order while the page keeps the order chosen, so both lists are
  // sorted before they are compared.
  std::ranges::sort(kept);
  std::ranges::sort(chosen);
  EXPECT_EQ(kept, chosen);
  EXPECT_EQ(host.updates, (std::vector<std::pair<std::string, bool>>{{"tags", true}}));

  tags->confirmClearAll();
  settle();
  // The left button declines, so both remaining tags stay; the right one further down clears them
  // and the kept defaults.
  press(alertShowing("Are you sure you want to remove all tags?"), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(tags->tags.size(), 2U);
  tags->confirmClearAll();
  settle();
  press(alertShowing("Are you sure you want to remove all tags?"), QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(tags->tags.empty());
  EXPECT_EQ(tags->reviewText(), "None");
  EXPECT_TRUE(loadCreationDefaultTags().empty());
  // With no tags left there is nothing to confirm, so the question must not appear.
  tags->confirmClearAll();
  settle();
  EXPECT_FALSE(shows("Are you sure you want to remove all tags?"));
}

} // namespace
} // namespace velmora
