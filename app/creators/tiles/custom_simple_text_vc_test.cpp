// The simple-text tile creator in its navigation scene over a fresh store with a main DM screen
// and a campaign's screen, as the DM screen opens it: its pages, saving onto every screen, the
// checks, editing and leaving.

#include "app/creators/tiles/custom_simple_text_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/dmsst_pages.h"
#include "app/universal/object/uvl_object.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_review_pane.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// The taken-name refusal, kept in one place because several tests compare the whole message.
constexpr const char* kTakenTileName =
    "There seems to be a custom or standard Simple Text with this name already. "
    "Please change the name to something unique.";

// Stands in for the DM screen that opened the creator and records what it is told, so tests can
// check both the number of calls and their values.
struct TileOpener : CompendiumDelegate {
  std::vector<bool> changes;
  int refreshes = 0;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override { ++refreshes; }
};

// Adds a second screen and a standard option to the base fixture's main screen, so tests can see a
// save reach both screens and a new name collide with an existing one.
class SimpleTextCreatorTest : public testing::TileCreatorTest<CustomSimpleTextVC, CDMSSimpleText> {
protected:
  SimpleTextCreatorTest()
      : TileCreatorTest("test.simple.text.creator", scene::simpleTextCreatorNavigation,
                        &UVLDMScreenOption::customSimpleText) {
    auto& context = store_.context();
    campaignScreen_ = context.insert<Screen>();
    // Not the main screen, so a tile found here shows that saving went beyond main_.
    EXPECT_TRUE(campaignScreen_->setIsMain(false));
    auto* travel = context.insert<ScreenOption>();
    // The standard option whose name the taken-name cases try to reuse.
    EXPECT_TRUE(travel->setName(std::string("Travel Pace")));
    EXPECT_TRUE(travel->setType(std::string("informationTable")));
    EXPECT_TRUE(travel->setRecoveryName(std::string("Travel Pace")));
    EXPECT_TRUE(travel->setMainScreen(main_));
    EXPECT_TRUE(CoreDataStack::saveContext());
  }

  // A stored tile shown on the main screen, as an earlier creation left it.
  CDMSSimpleText* storeTile(const std::string& name, const std::string& content) {
    // The last two numbers are the colour index, 4, and the icon index, 2; the edit test reads
    // them back.
    CDMSSimpleText* tile = saveSimpleTextTile(nullptr, {name, content, 4, 2}).value();
    // Saving the tile record does not put it on a screen, so its option is inserted separately, at
    // the top of the main one.
    insertUserTileOption(*main_, *UVLDMScreenOption{.isCustom = true, .customSimpleText = tile}.uvlObject(),
                         0);
    EXPECT_TRUE(CoreDataStack::saveContext());
    return tile;
  }

  // Passes the recording opener each time, so its lists grow over all the creators opened in one
  // test.
  CustomSimpleTextVC& open(CDMSSimpleText* edited = nullptr) {
    return TileCreatorTest::open(edited, opener_);
  }

  void goTo(DMSSTPages page) {
    creator_->goToPage(std::string(page.rawValue()));
    settle();
  }

  // Writes the values into basics and then pushes them to the panes, so the fields and the values
  // agree before a save. The creator must be open.
  void fill(const std::string& name, const std::string& content) {
    creator_->basics.name = name;
    creator_->basics.description = content;
    creator_->fillPanes();
  }

  void save() {
    creator_->validateCreation();
    settle();
  }

  // The names of the tiles each screen shows.
  static std::vector<std::string> optionNames(Screen& screen) {
    std::vector<std::string> names;
    for (ScreenOption* option : getScreenOptions(screen))
      names.push_back(option->name().value_or(""));
    // Sorted so that the result does not depend on the order the options are fetched in.
    std::ranges::sort(names);
    return names;
  }

  // Collects the texts of the review card's long state, in the order of its parts. Parts that are
  // not labels are skipped by the cast.
  std::vector<std::string> reviewCard() {
    auto* review = platform::ui::findSubview<vlo::VLOReviewPane>(
        *creator_->vloPages->getPageAt(DMSSTPages(DMSSTPages::review).index()));
    std::vector<std::string> card;
    for (platform::ui::View* part : review->card->group(vlo::VLOCardState::long_))
      if (auto* label = dynamic_cast<platform::ui::Label*>(part)) card.push_back(label->text());
    return card;
  }

  std::shared_ptr<TileOpener> opener_ = std::make_shared<TileOpener>();
  Screen* campaignScreen_ = nullptr;
};

TEST_F(SimpleTextCreatorTest, ShowsItsFivePagesWithTheirQuestions) {
  // Runs all pages on a light phone and then on a dark tablet. The checks after the loop use the
  // tablet creator, which is still open.
  for (const auto& [size, style] :
       {std::pair{platform::ui::testing::ScreenSize::phone, platform::ui::InterfaceStyle::light},
        std::pair{platform::ui::testing::ScreenSize::tablet, platform::ui::InterfaceStyle::dark}}) {
    openWindow(size, style);
    open();
    for (const DMSSTPages shown : DMSSTPages::allCases()) {
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
      // Every page has its question checked, but only the name and review pages are compared as
      // pictures.
      if (shown != DMSSTPages::name && shown != DMSSTPages::review) continue;
      settle(4); // the page turn scrolls on for a while
      snapshot(std::string(shown.rawValue()));
    }
  }
  goTo(DMSSTPages::simpleTextContent);
  for (const char* button : {"Clear", "Paste"})
    EXPECT_TRUE(shows(button)) << button;
  creator_->showJumpMenu();
  settle();
  // The second page appears under its review title, Content.
  for (const char* title : {"Name", "Content", "Icon", "Color", "Review"})
    EXPECT_TRUE(shows(title)) << title;
}

TEST_F(SimpleTextCreatorTest, SavingStoresTheTrimmedTileOnEveryScreenThenTellsTheOpener) {
  open();
  fill("  Table Rules \n", "\tEvery player rolls in the open.  ");
  // Icon 3 and colour 5 differ on purpose, so a swap of the two indexes would fail the checks
  // below.
  creator_->VLOIconPickerPaneSelected(3);
  creator_->VLOColorPickerPaneSelected(
      *platform::ui::findSubview<vlo::VLOColorPickerPane>(
          *creator_->vloPages->getPageAt(DMSSTPages(DMSSTPages::color).index())),
      5);
  goTo(DMSSTPages::review);
  // The name field has the keyboard from the start, so leaving its page hands back its trimmed text.
  EXPECT_EQ(reviewCard(), (std::vector<std::string>{"Table Rules", "DM Screen Tile", "Simple Text"}));
  // The content is still untrimmed on the review page; its tab and trailing blanks go only when
  // the writer stores it.
  EXPECT_TRUE(shows("\tEvery player rolls in the open.  "));
  settle(4);
  snapshot("review-filled");
  save();
  EXPECT_FALSE(isOpen());
  const auto tiles = storedRecords<CDMSSimpleText>();
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0]->name(), "Table Rules");
  EXPECT_EQ(tiles[0]->content(), "Every player rolls in the open.");
  EXPECT_EQ(tiles[0]->iconIndex(), 3);
  EXPECT_EQ(tiles[0]->colorIndex(), 5);
  // One option on each screen: a count of 0 would mean a screen was missed, 2 that the tile was
  // added twice.
  for (Screen* screen : {main_, campaignScreen_}) {
    const auto names = optionNames(*screen);
    EXPECT_EQ(std::ranges::count(names, "Table Rules"), 1) << screen->isMain();
  }
  // The opener is refreshed once and told once that the content changed.
  EXPECT_EQ(opener_->refreshes, 1);
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
  // With no pending changes left, the save has committed everything it made.
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(SimpleTextCreatorTest, TheChecksRefuseAnEmptyOrBlankNameNoContentAndATakenName) {
  // Each row breaks one rule. The last two match the stored Travel Pace although case and outer
  // blanks differ, so the comparison ignores both.
  const struct {
    const char* name;
    const char* content;
    const char* refusal;
  } cases[] = {{"", "Text", "Please give your DM screen tile a name!"},
               {" \n ", "Text", "Please give your DM screen tile a name!"},
               {"Rules", "", "Please give your DM screen tile some content!"},
               {"travel pace", "Text", kTakenTileName},
               {" TRAVEL PACE\n", "Text", kTakenTileName}};
  open();
  for (const auto& c : cases) {
    fill(c.name, c.content);
    save();
    EXPECT_TRUE(shows(c.refusal)) << c.name;
    EXPECT_TRUE(isOpen()) << c.name;
    // The alert is closed before the next case. Neighbouring cases share a message, and one left
    // open would let the next check pass without a new refusal.
    press(alertShowing(c.refusal), QuorinAlertButton::singleIcon);
  }
  // None of the five refusals left a record behind.
  EXPECT_TRUE(storedRecords<CDMSSimpleText>().empty());
  // A content of blanks is content: the writer stores it trimmed.
  fill("Rules", "   ");
  save();
  ASSERT_EQ(storedRecords<CDMSSimpleText>().size(), 1u);
  EXPECT_EQ(storedRecords<CDMSSimpleText>()[0]->content(), "");
}

// Two tiles are stored first, so the edited one can meet both its own name and the name of
// another.
TEST_F(SimpleTextCreatorTest, AnEditKeepsItsOwnNameButCannotTakeAnotherTilesName) {
  CDMSSimpleText* alpha = storeTile("Alpha", "First");
  storeTile("Beta", "Second");
  open(alpha);
  settle();
  EXPECT_EQ(creator_->basics.name, "Alpha");
  EXPECT_EQ(creator_->basics.description, "First");
  EXPECT_EQ(creator_->basics.iconIndex, 2);
  EXPECT_EQ(creator_->basics.colorIndex, 4);
  // Collides with Beta in spite of the leading blank and the small letter.
  fill(" beta", "Changed");
  save();
  EXPECT_TRUE(shows(kTakenTileName));
  press(alertShowing(kTakenTileName), QuorinAlertButton::singleIcon);
  // The refused save has not touched the record, although the creator's fields already hold other
  // values.
  EXPECT_EQ(alpha->name(), "Alpha");
  // The tile's own name is not counted as taken, so an edit of the content alone goes through.
  fill("Alpha", "Changed");
  save();
  EXPECT_FALSE(isOpen());
  // Still two records: the edit updated Alpha instead of adding a third.
  EXPECT_EQ(storedRecords<CDMSSimpleText>().size(), 2u);
  EXPECT_EQ(alpha->content(), "Changed");
  // Saving an edit must not put a second option for the same tile on the screen.
  EXPECT_EQ(std::ranges::count(optionNames(*main_), "Alpha"), 1);
}

TEST_F(SimpleTextCreatorTest, LeavingAsksFirstForANewTileAndForAnEdit) {
  open();
  fill("Draft", "Unsaved");
  creator_->VLOPagesBackPressed();
  settle();
  const char* question = "Are you sure you want to leave custom Simple Text creation?";
  press(alertShowing(question), QuorinAlertButton::doubleTextRight); // "Yes"
  EXPECT_FALSE(isOpen());
  // Leaving a new tile still tells the opener, this time that nothing changed.
  EXPECT_EQ(opener_->changes, std::vector<bool>{false});
  EXPECT_TRUE(storedRecords<CDMSSimpleText>().empty());

  // An edit is neither saved nor dropped without the user's word.
  CDMSSimpleText* alpha = storeTile("Alpha", "First");
  // Either answer closes an edit: the left one drops the change and the right one saves it. The
  // left runs first, so the second round again starts from First.
  for (const auto& [button, content] : {std::pair{QuorinAlertButton::doubleTextLeft, "First"},
                                        std::pair{QuorinAlertButton::doubleTextRight, "Second"}}) {
    // The previous answer closed the creator, so each round opens a new one on the same record.
    open(alpha);
    settle();
    fill("Alpha", "Second");
    creator_->VLOPagesBackPressed();
    settle();
    ASSERT_TRUE(shows(question));
    EXPECT_TRUE(isOpen());
    press(alertShowing(question), button);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(alpha->content(), content);
  }
}

} // namespace
} // namespace velmora
