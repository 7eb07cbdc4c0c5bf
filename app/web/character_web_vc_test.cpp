// The character web over a fresh store: what a web shows when it opens, dragging, adding custom
// and character tokens, joining two held tokens, deleting with the web's confirmation, deeper
// webs, the details of tokens and lines, and what is stored.

#include "app/web/character_web_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/cw_confirmation_alert.h"
#include "app/universal/web/character_web_store.h"
#include "app/web/character_token_detail_alert.h"
#include "app/web/connection_detail_alert.h"
#include "app/web/icon_selection_alert.h"
#include "app/web/new_character_token_alert.h"
#include "app/web/web_scenes.h"
#include "app/web/web_storyboard.h"
#include "framework/look/du_di_vozar.h"
#include "framework/utility/quorin.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/kept_screen.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace velmora {
namespace {

using platform::ui::testing::ScreenSize;

// Puts the real screen over a fresh store and checks both its views and the stored records. A test
// first writes tokens and lines straight into the store with token() and join(), then open()
// builds the screen, which makes its views from what is stored at that moment. Later steps go
// through taps, drags or direct calls to the screen. A record inserted into the store behind an
// open web therefore has no view until the web is loaded again.
class CharacterWebTest : public platform::ui::testing::ScreenTest {
protected:
  // The scenes have to be in the storyboard before open() can instantiate one. The campaign starts
  // without a web, so a test that wants one asks for it with getWeb().
  CharacterWebTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.character.web")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addWebScenes(storyboard_);
    campaign_ = store_.context().insert<Campaign>();
    // EXPECT is used here because the fatal ASSERT macros return from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(campaign_->setUserDefinedName(std::string("The Sunken Crown")).ok());
  }

  // The index becomes the tag of the token's view, so it must be unique within the web for
  // viewOf() and getToken() to find the right one. The position is that of the token's centre in
  // canvas points, and the last argument leaves the token without a character.
  CWToken* token(CWWeb& web, std::int64_t index, double x, double y, const std::string& name = "Vex") {
    return createCWToken(name, "", 3, index, 5, &web, x, y, nullptr);
  }

  // Stores a "Friend" line and attaches the given ends in one edit. The number of ends is not
  // checked, which lets a test make a broken line by passing a single token.
  CWLine* join(CWWeb& web, std::int64_t index, std::initializer_list<CWToken*> ends) {
    CWLine* line = createCWLine("", "Friend", 12, index, web);
    StoreEdit edit("joining");
    for (CWToken* end : ends)
      edit.change(line->addToTokens(end));
    // The ends are stored here, before a screen opens, so that later checks for unsaved changes
    // see the screen's own work only.
    edit.commit();
    return line;
  }

  // A null web makes the screen fall back to the main web. Each call builds a new screen and
  // replaces screen_, so token and line views fetched before it belong to the old screen and must
  // be fetched again.
  CharacterWebVC& open(CWWeb* web) {
    screen_ = storyboard_.instantiate(scene::characterWeb);
    // The web is handed over before the window gets the screen, because receive() merely keeps the
    // pointer and loads nothing itself.
    screen_->receive(web);
    navigation_ = std::make_shared<platform::ui::NavigationController>(screen_);
    window().setRootViewController(navigation_);
    settle();
    return *screen_;
  }

  // Searches the current screen, so open() must have run and the tag must belong to a token shown
  // there. Tags repeat between webs, and the result is for the web on screen now.
  MMTokenView& viewOf(std::int64_t tag) {
    const auto found =
        std::ranges::find_if(screen_->tokens, [tag](MMTokenView* view) { return view->tag() == tag; });
    EXPECT_NE(found, screen_->tokens.end()) << tag;
    return **found;
  }

  // Declared first and so destroyed last: the fixture's references to the screen, which points to
  // stored records, are released before the store goes.
  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;
  std::shared_ptr<CharacterWebVC> screen_;

private:
  // The registered bundle holds the storyboard; the fixture just refers to it.
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(CharacterWebTest, WithoutAHandedOverWebTheMainWebIsShownAndMadeOnce) {
  open(nullptr);
  ASSERT_NE(screen_->web, nullptr);
  EXPECT_TRUE(screen_->web->isMain());
  EXPECT_DOUBLE_EQ(screen_->scrollView->zoomScale(), kNewWebZoom);
  EXPECT_TRUE(screen_->resurfaceButton->isHidden());
  EXPECT_FALSE(screen_->deleteButton->isEnabled());
  // The fixture's campaign has no web yet, so the single record is the main web made by opening
  // the screen.
  EXPECT_EQ(testing::storedCount<CWWeb>(), 1U);
  snapshot("empty");
}

TEST_F(CharacterWebTest, AWebOpensWithItsTokensAndLinesAndLosesItsBrokenLines) {
  CWWeb& web = *getWeb(*campaign_);
  CWToken* a = token(web, 0, 400, 300, "Ilsa");
  CWToken* b = token(web, 1, 700, 700, "Brom");
  // The gap in the tags, 0, 1, 5, is deliberate: it tells the highest tag apart from the number of
  // tokens further down.
  CWToken* c = token(web, 5, 1000, 300, "Orin");
  join(web, 0, {a, b});
  join(web, 1, {b, c});
  // A line with one end cannot be drawn. Loading the web drops it from the store as well as from
  // the screen, which takes the stored lines from three to two.
  join(web, 2, {c});
  open(&web);
  EXPECT_EQ(screen_->tokens.size(), 3U);
  ASSERT_EQ(screen_->lines.size(), 2U);
  EXPECT_EQ(testing::storedCount<CWLine>(), 2U);
  // Each line is listed twice by each of its tokens once the web is loaded.
  EXPECT_EQ(std::ranges::count(viewOf(1).lineTags, 0), 2);
  EXPECT_EQ(std::ranges::count(viewOf(1).lineTags, 1), 2);
  const MMLineView& line = *screen_->lines.front();
  // The ends are 300 apart across and 400 down, so the line is 500 long. Its length is the height
  // of its bounds, whatever its slope, and its centre is the midpoint: (400 + 700) / 2 = 550 and
  // (300 + 700) / 2 = 500.
  EXPECT_DOUBLE_EQ(line.bounds().height(), std::hypot(300.0, 400.0));
  EXPECT_DOUBLE_EQ(line.bounds().width(), MMLineView::kWidth);
  EXPECT_EQ(line.center(), (platform::graphics::Point{550, 500}));
  EXPECT_EQ(screen_->getNextTokenTag(), 6);
  EXPECT_EQ(screen_->getNextLineTag(), 2);
  EXPECT_TRUE(shows("Ilsa"));
  snapshot("three-tokens");
}

TEST_F(CharacterWebTest, DraggingStoresEveryStepMovesItsLinesAndStopsWhileLocked) {
  CWWeb& web = *getMainWeb();
  CWToken* a = token(web, 0, 300, 300);
  CWToken* b = token(web, 1, 600, 300);
  join(web, 0, {a, b});
  open(&web);
  MMTokenView& dragged = viewOf(0);
  // The finger goes down on the token and moves over the canvas, which stays where it is.
  platform::ui::View& canvas = *screen_->scrollSubView;
  // Both points are in canvas coordinates, so the drag goes straight down by 320 whatever the
  // zoom.
  drag(canvas, {300, 300}, {300, 620});
  settle();
  EXPECT_NEAR(a->yPos(), 620, 1);
  // The stored place must match the drawn one far more closely than the finger's end point, as
  // both come from the same step.
  EXPECT_NEAR(a->yPos(), dragged.center().y, 0.001);
  // No unsaved change may remain after a drag, since the screen has no later moment at which it
  // would store one.
  EXPECT_FALSE(store_.context().hasChanges());
  const MMLineView& line = *screen_->lines.front();
  // The other end stays at (600, 300), so the line grows from 300 to about 439, the hypotenuse of
  // 300 and 320.
  EXPECT_NEAR(line.bounds().height(), std::hypot(300.0, a->yPos() - 300), 0.001);

  // The button toggles the lock; the second press below opens it again, and the same drag then
  // works.
  screen_->lockButtonPressed();
  const double before = a->yPos();
  // The drag starts from the token's present centre, as the first drag moved it away from (300,
  // 300). A fixed start would miss the token and prove nothing about the lock.
  drag(canvas, dragged.center(), {300, 900});
  settle();
  EXPECT_DOUBLE_EQ(a->yPos(), before);
  EXPECT_DOUBLE_EQ(dragged.center().y, before);
  screen_->lockButtonPressed();
  drag(canvas, dragged.center(), {300, 900});
  settle();
  EXPECT_NEAR(a->yPos(), 900, 1);
}

// A step of a drag repaints the token and its line where they were and are, not the rest of the
// canvas, and leaves the screen as a fresh picture shows it; at the new web's zoom and at 1.
TEST_F(CharacterWebTest, ADragStepRepaintsTheTokenAndItsLinesOnly) {
  CWWeb& web = *getMainWeb();
  CWToken* a = token(web, 0, 300, 300);
  CWToken* b = token(web, 1, 700, 500);
  token(web, 2, 1300, 1100, "Far");
  join(web, 0, {a, b});
  // The second pass opens the same stored web again, so its token starts where the four steps of
  // the first pass left it, at (354, 215).
  for (const double zoom : {kNewWebZoom, 1.0}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    open(&web);
    screen_->scrollView->setZoomScale(zoom, false);
    screen_->scrollView->setContentOffset({0, 0}, false);
    settle();
    // Gives a view's place in window coordinates, rounded outwards to whole pixels, so that pixels
    // the view covers only in part count as its own.
    const auto place = [](const platform::ui::View& view) {
      return view.convertRect(view.bounds(), nullptr).toQt().toAlignedRect();
    };
    // Taken once per zoom, because this token stays put while the other one moves.
    const QRect far = place(viewOf(2));
    platform::ui::testing::KeptScreen kept(window());
    for (int step = 0; step < 4; ++step) {
      // Must be read before the move: the old place has to be repainted too, or the token would
      // leave a copy of itself behind.
      const QRect tokenBefore = place(viewOf(0));
      // Fractions of a point make the edges fall between pixels, where a repaint area rounded too
      // tightly would leave remains.
      screen_->moveToken(viewOf(0), {13.5, -21.25});
      const QRegion repainted = kept.repaint();
      // Intersecting with the rectangle must give the whole rectangle back, which means full and
      // not partial cover. The line is merely required to be touched, since the box around a
      // slanted line is mostly empty canvas.
      EXPECT_EQ(repainted.intersected(tokenBefore), QRegion(tokenBefore)) << step;
      EXPECT_EQ(repainted.intersected(place(viewOf(0))), QRegion(place(viewOf(0)))) << step;
      EXPECT_TRUE(repainted.intersects(place(*screen_->lines.front()))) << step;
      EXPECT_FALSE(repainted.intersects(far)) << step;
      EXPECT_EQ(kept.stalePixels(), 0) << step;
    }
  }
}

TEST_F(CharacterWebTest, TheCanvasPositionIsStoredAndRestored) {
  CWWeb& web = *getMainWeb();
  EXPECT_TRUE(web.setZoom(1.5).ok());
  EXPECT_TRUE(web.setXOffset(120).ok());
  EXPECT_TRUE(web.setYOffset(80).ok());
  open(&web);
  EXPECT_DOUBLE_EQ(screen_->scrollView->zoomScale(), 1.5);
  // The offset is in the scroll view's own points and is not scaled by the zoom: at 1.5, a stored
  // 120 comes back as 120.
  EXPECT_EQ(screen_->scrollView->contentOffset(), (platform::graphics::Point{120, 80}));
  screen_->scrollView->setZoomScale(0.75);
  screen_->scrollView->setContentOffset({40, 30});
  // Setting zoom and offset from code ends no drag, so the delegate call is made by hand. With no
  // deceleration to follow, this is the moment when the canvas has come to rest and its position
  // is stored.
  screen_->scrollViewDidEndDragging(*screen_->scrollView, false);
  EXPECT_DOUBLE_EQ(web.zoom(), 0.75);
  EXPECT_DOUBLE_EQ(web.xOffset(), 40);
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(CharacterWebTest, ACustomTokenIsMadeThroughTheFormInTheMiddleOfTheView) {
  CWWeb& web = *getMainWeb();
  // Tag 4 in a web with one token makes the new token's tag 5, and its corner position leaves the
  // middle of the view free.
  token(web, 4, 100, 100);
  open(&web);
  tap(*screen_->addButton);
  settle();
  EXPECT_TRUE(shows("What kind of token would you like to add?"));
  tap("Custom");
  settle();
  auto* form = findVisible<NewCharacterTokenAlert>();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(shows("New Character"));
  // Nothing chosen yet: "Create" refuses and the form stays.
  form->dialogView->scrollRectToVisible(form->createButton->frame(), false);
  // The count stays at one, the token made above, so a refused form stores nothing, not even a
  // half-filled token.
  tap(*form->createButton);
  settle();
  EXPECT_EQ(testing::storedCount<CWToken>(), 1U);
  form->dialogView->scrollRectToVisible(form->nameLTF->frame(), false);
  tap(*form->nameLTF->textField);
  type("Harrow");
  form->didSelectItemAt(*form->iconCV, {.section = 0, .row = 14});
  // The second choice replaces the first. The chosen icon is the one whose state is false, so
  // exactly one false entry shows that icon 14 was released.
  form->didSelectItemAt(*form->iconCV, {.section = 0, .row = 2});
  form->didSelectItemAt(*form->colorCV, {.section = 0, .row = 9});
  EXPECT_EQ(std::ranges::count(form->highlightedIconStates, false), 1);
  snapshot("new-token");
  form->dialogView->scrollRectToVisible(form->createButton->frame(), false);
  tap(*form->createButton);
  settle();
  EXPECT_EQ(findVisible<NewCharacterTokenAlert>(), nullptr);
  CWToken* made = getToken(5, web);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Harrow");
  EXPECT_EQ(made->iconIndex(), 2);
  EXPECT_EQ(made->colorIndex(), 9);
  // The middle of the visible part has to be converted, because canvas points differ from the
  // scroll view's by both the offset and the zoom.
  const platform::graphics::Point middle =
      screen_->scrollView->convertPoint(screen_->scrollView->bounds().center(), screen_->scrollSubView);
  EXPECT_NEAR(made->xPos(), middle.x, 0.5);
  EXPECT_NEAR(made->yPos(), middle.y, 0.5);
  EXPECT_TRUE(shows("Harrow"));
}

TEST_F(CharacterWebTest, TheFormAddsTheKeyboardsScrollRoomOnce) {
  open(getMainWeb());
  auto& form = NewCharacterTokenAlert::make();
  form.show();
  settle();
  const double content = form.dialogView->contentSize().height;
  form.keyboardWillShow(300);
  // The keyboard can announce itself again while it is already up. The 64 points are added for the
  // first call alone, and hiding takes them off once, so the height returns exactly to where it
  // began.
  form.keyboardWillShow(300);
  EXPECT_DOUBLE_EQ(form.dialogView->contentSize().height, content + 64);
  form.keyboardWillHide();
  EXPECT_DOUBLE_EQ(form.dialogView->contentSize().height, content);
}

TEST_F(CharacterWebTest, ACharacterTokenShowsTheCharactersNameAndMainWebsHaveNoCharacters) {
  auto* character = store_.context().insert<CampaignCharacter>();
  EXPECT_TRUE(character->setName("Ilsa Marrow").ok());
  EXPECT_TRUE(character->setIconIndex(11).ok());
  EXPECT_TRUE(campaign_->addToCharacters(character).ok());
  CWWeb& web = *getWeb(*campaign_);
  open(&web);
  tap(*screen_->addButton);
  settle();
  tap("Character");
  settle();
  EXPECT_TRUE(shows("Which character would you like to add?"));
  tap("Ilsa Marrow");
  settle();
  ASSERT_EQ(screen_->tokens.size(), 1U);
  // The first token of an empty web gets tag 0.
  CWToken* made = getToken(0, web);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->character(), character);
  // A character's token stores no name of its own and shows the character's, so there is no second
  // copy to keep in step when the character is renamed.
  EXPECT_FALSE(made->name().has_value());
  EXPECT_TRUE(shows("Ilsa Marrow"));

  // The main web belongs to no campaign, so the characters of this one are not offered there and a
  // message takes the place of the list.
  open(getMainWeb());
  tap(*screen_->addButton);
  settle();
  tap("Character");
  settle();
  EXPECT_TRUE(shows("You don't have any player characters to add to this character web."));
}

TEST_F(CharacterWebTest, TwoHeldTokensAreJoinedByTheChosenRelationship) {
  CWWeb& web = *getMainWeb();
  CWToken* a = token(web, 0, 300, 300);
  CWToken* b = token(web, 1, 700, 300);
  open(&web);
  // Called directly, this stands for holding the token. One held token enables the delete button;
  // a second one turns the selection into a question about their relationship.
  viewOf(0).beginConnectionMode();
  EXPECT_TRUE(screen_->deleteButton->isEnabled());
  viewOf(1).beginConnectionMode();
  settle();
  EXPECT_TRUE(shows("What kind of relationship is this?"));
  // Both selections end as soon as the question is up, while connectionItems still has the pair
  // for the answer. It is emptied once the line is made.
  EXPECT_TRUE(screen_->activeTokens.empty());
  EXPECT_FALSE(viewOf(0).connectionMode);
  snapshot("relationship-types");
  tap("Enemy");
  settle();
  ASSERT_EQ(screen_->lines.size(), 1U);
  CWLine* line = getLine(0, web);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->type(), "Enemy");
  EXPECT_EQ(line->colorIndex(), 10);
  EXPECT_EQ(line->tokens().size(), 2U);
  // The result leaves out the token that was asked about, although the line itself lists both
  // ends.
  EXPECT_EQ(getConnectedTokens(*b), std::vector<CWToken*>{a});
  EXPECT_TRUE(screen_->connectionItems.empty());

  // Joined tokens held again ask nothing.
  viewOf(0).beginConnectionMode();
  viewOf(1).beginConnectionMode();
  // A short wait, so the checks run while both tokens are still held: with two selected there is
  // no single token to delete. The longer wait after them lets the selection time out.
  settle(0.1);
  EXPECT_FALSE(shows("What kind of relationship is this?"));
  EXPECT_FALSE(screen_->deleteButton->isEnabled());
  settle(4);
  EXPECT_TRUE(screen_->activeTokens.empty());
}

TEST_F(CharacterWebTest, TheSelectedTokenIsDeletedAfterTheWebsConfirmation) {
  CWWeb& web = *getMainWeb();
  CWToken* a = token(web, 0, 300, 300);
  CWToken* b = token(web, 1, 700, 300);
  join(web, 0, {a, b});
  // Called for its effect: it makes a web for the token, so two webs are stored before the
  // deletion and one after it.
  getDeepWeb(*a);
  open(&web);
  viewOf(0).beginConnectionMode();
  tap(*screen_->deleteButton);
  settle();
  EXPECT_TRUE(shows("Delete Token?"));
  snapshot("delete-confirmation");
  tap("No");
  settle();
  EXPECT_EQ(screen_->tokens.size(), 2U);
  // The selection ends three seconds after it began; then a new hold selects again.
  settle(3);
  EXPECT_FALSE(screen_->deleteButton->isEnabled());
  viewOf(0).beginConnectionMode();
  tap(*screen_->deleteButton);
  settle(0.5);
  tap("Yes");
  settle();
  EXPECT_EQ(screen_->tokens.size(), 1U);
  EXPECT_TRUE(screen_->lines.empty());
  // A loaded line is listed twice by each of its tokens, so the list is empty only if both entries
  // were removed.
  EXPECT_TRUE(viewOf(1).lineTags.empty());
  EXPECT_EQ(testing::storedCount<CWToken>(), 1U);
  EXPECT_EQ(testing::storedCount<CWLine>(), 0U);
  // The deleted token's own web went with it.
  EXPECT_EQ(testing::storedCount<CWWeb>(), 1U);
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(CharacterWebTest, DeeperWebsAreEnteredAndLeftOneLevelAtATime) {
  CWWeb& web = *getWeb(*campaign_);
  CWToken* holder = token(web, 0, 300, 300, "Harbour");
  open(&web);
  // The first visit makes the token's web and stores it on the token, so the screen shows an empty
  // canvas.
  screen_->openDeepWeb(*holder);
  CWWeb* deep = holder->deepWeb();
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(screen_->web, deep);
  EXPECT_TRUE(screen_->tokens.empty());
  EXPECT_FALSE(screen_->resurfaceButton->isHidden());
  // Written to the store after the deeper web was loaded, so it has no view. The single token
  // counted below is the one added through the screen.
  CWToken* inner = token(*deep, 0, 200, 200, "Cellar");
  screen_->addNewToken("Rat King", 4, 2, nullptr);
  EXPECT_EQ(screen_->tokens.size(), 1U);
  snapshot("deep-web");
  // Going deeper needs just the stored token, not a view of it.
  screen_->openDeepWeb(*inner);
  // Goes up to the web that holds the token, not straight to the top, so the way up stays visible
  // until the campaign's web is reached.
  screen_->resurfaceButtonPressed();
  EXPECT_EQ(screen_->web, deep);
  EXPECT_FALSE(screen_->resurfaceButton->isHidden());
  screen_->resurfaceButtonPressed();
  EXPECT_EQ(screen_->web, &web);
  EXPECT_TRUE(screen_->resurfaceButton->isHidden());
  EXPECT_EQ(screen_->tokens.size(), 1U);
  // A second visit must find the same web again; making a new one would lose what was put there.
  screen_->openDeepWeb(*holder);
  EXPECT_EQ(screen_->web, deep);
}

TEST_F(CharacterWebTest, ATokensDetailEditsItAndAnUntouchedNoteStoresNoPlaceholder) {
  CWWeb& web = *getMainWeb();
  CWToken* shown = token(web, 0, 300, 300, "Vex");
  EXPECT_TRUE(shown->setNote(std::nullopt).ok());
  open(&web);
  tap(viewOf(0));
  settle();
  auto* detail = findVisible<CharacterTokenDetailAlert>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->characterDetailsTV->text(), WebDetailAlert::kNotePlaceholder);
  snapshot("token-detail");
  // Despite its name, this button stores the edits while closing, as the second half of the test
  // relies on. Here the field still has the placeholder, which must be told apart from a typed
  // note.
  detail->cancelButtonPressed();
  settle();
  EXPECT_FALSE(shown->note().has_value());

  tap(viewOf(0));
  settle();
  detail = findVisible<CharacterTokenDetailAlert>();
  ASSERT_NE(detail, nullptr);
  tap(*detail->characterDetailsTV);
  type(" Owes the harbourmaster.");
  // The name is set without typing, so it reaches the store only if the field's text is read when
  // the card closes.
  detail->nameTF->setText("Vex the Quiet");
  detail->cancelButtonPressed();
  settle();
  EXPECT_EQ(shown->name(), "Vex the Quiet");
  EXPECT_NE(shown->note().value_or("").find("Owes the harbourmaster."), std::string::npos);
  EXPECT_TRUE(shows("Vex the Quiet"));
  EXPECT_FALSE(store_.context().hasChanges());
}

// A token's or a line's card opened and closed with nothing typed stores nothing: a token without
// a name keeps none, where its field shows "None", and so does a character's token at a line's end.
TEST_F(CharacterWebTest, ACardClosedUntouchedLeavesTheStoreAsItWas) {
  auto* character = store_.context().insert<CampaignCharacter>();
  EXPECT_TRUE(character->setName("Ilsa Marrow").ok());
  EXPECT_TRUE(campaign_->addToCharacters(character).ok());
  CWWeb& web = *getWeb(*campaign_);
  CWToken* unnamed = token(web, 0, 300, 300);
  EXPECT_TRUE(unnamed->setName(std::nullopt).ok());
  EXPECT_TRUE(unnamed->setNote(std::nullopt).ok());
  // The line's other end takes its name from the character, which its field shows but closing must
  // not copy onto the token.
  CWToken* player = createCWToken("", "", 0, 1, 0, &web, 800, 300, character);
  CWLine* line = join(web, 0, {unnamed, player});
  EXPECT_TRUE(line->setNote(std::nullopt).ok());
  // The changes made directly on the records have to be saved before the contents are read for
  // comparison.
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Read before the web opens, so opening it is held to the same rule as the cards: no attribute
  // may change.
  const std::string before = testing::storedContents(testing::StoredColumns::attributes);
  open(&web);
  // Works for both kinds of card through their common base. The card is looked up on each call, as
  // every tap on the canvas opens another one.
  const auto closeCard = [this] {
    settle();
    auto* card = findVisible<WebDetailAlert>();
    ASSERT_NE(card, nullptr);
    tap(*card->cancelButton);
    settle();
  };
  tap(viewOf(0));
  closeCard();
  tap(*screen_->lines.front());
  closeCard();
  EXPECT_EQ(testing::storedContents(testing::StoredColumns::attributes), before);
}

TEST_F(CharacterWebTest, TheIconPickerReportsEachTapAndClampsPositionsOutsideItsGrids) {
  CWWeb& web = *getMainWeb();
  CWToken* shown = token(web, 0, 300, 300);
  // Both positions lie outside the grids. The picker shows them as the nearest valid ones, 400 as
  // 24 and -7 as 0, but the store keeps the old values until something is chosen.
  EXPECT_TRUE(shown->setIconIndex(400).ok());
  EXPECT_TRUE(shown->setColorIndex(-7).ok());
  open(&web);
  tap(viewOf(0));
  settle();
  auto* detail = findVisible<CharacterTokenDetailAlert>();
  ASSERT_NE(detail, nullptr);
  tap(*detail->tokenImage);
  settle();
  auto* picker = findVisible<IconSelectionAlert>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->selectedIconIndex, 24);
  EXPECT_EQ(picker->selectedColorIndex, 0);
  snapshot("icon-grid");
  picker->didSelectItemAt(*picker->iconCV, {.section = 0, .row = 3});
  EXPECT_EQ(shown->iconIndex(), 3);
  // Choosing an icon writes the icon alone. Writing the clamped colour along with it would turn -7
  // into 0 without the user having chosen a colour.
  EXPECT_EQ(shown->colorIndex(), -7);
  picker->didSelectItemAt(*picker->colorCV, {.section = 0, .row = 6});
  EXPECT_EQ(shown->colorIndex(), 6);
  EXPECT_EQ(shown->iconIndex(), 3);
  EXPECT_EQ(std::ranges::count(picker->highlightedIconStates, false), 1);
}

TEST_F(CharacterWebTest, ALinesDetailChangesItsTypeAndDeletesItAfterTheConfirmation) {
  CWWeb& web = *getMainWeb();
  CWToken* a = token(web, 0, 300, 300, "Ilsa");
  CWToken* b = token(web, 1, 800, 300, "Brom");
  CWLine* line = join(web, 0, {a, b});
  EXPECT_TRUE(line->setNote(std::nullopt).ok());
  open(&web);
  screen_->linePressed(*screen_->lines.front());
  settle();
  auto* detail = findVisible<ConnectionDetailAlert>();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(shows("Friend"));
  snapshot("line-detail");
  // The choice stores type and colour together at once and recolours the line behind the card,
  // before the card is closed.
  detail->connectionTypeChosen("Enemy", 10);
  EXPECT_EQ(line->type(), "Enemy");
  EXPECT_EQ(line->colorIndex(), 10);
  EXPECT_EQ(screen_->lines.front()->backgroundColor(), quorin::DuDIvozar::actions().colorFrom(10));
  detail->cancelButtonPressed();
  settle();
  EXPECT_FALSE(line->note().has_value());

  screen_->linePressed(*screen_->lines.front());
  settle();
  detail = findVisible<ConnectionDetailAlert>();
  ASSERT_NE(detail, nullptr);
  tap(*detail->deleteButton);
  settle();
  EXPECT_TRUE(shows("Delete Connection?"));
  tap("Yes");
  settle();
  EXPECT_TRUE(screen_->lines.empty());
  EXPECT_EQ(testing::storedCount<CWLine>(), 0U);
  EXPECT_EQ(testing::storedCount<CWToken>(), 2U);
}

// The token's card comes on in steps: the screen dims while the picture stays on its token, the
// picture flies to the top of the card, grows to its size, and only then do the texts and buttons
// fade in, each at its own pace.
TEST_F(CharacterWebTest, ATokensCardGrowsItsPictureOutOfTheTokenBeforeTheRestFadesIn) {
  CWWeb& web = *getMainWeb();
  token(web, 0, 300, 300, "Vex");
  open(&web);
  MMTokenView& tapped = viewOf(0);
  // Measured in the screen's coordinates before the card opens, as this is where the picture has
  // to start for it to seem to leave the token.
  const platform::graphics::Point start = tapped.convertPoint(tapped.bounds().center(), screen_->view());
  const platform::graphics::Size canvasSize = tapped.bounds().size;
  screen_->tokenPressed(tapped);
  auto* detail = findVisible<CharacterTokenDetailAlert>();
  ASSERT_NE(detail, nullptr);
  const platform::graphics::Rect whole = detail->bounds();
  // On a phone the picture is half the card's width, on an iPad a third of the shorter side. A
  // phone card 390 wide gives 195; with a notch the picture's centre is then at 60 + 97.5 = 157.5
  // from the top.
  const double side = quorin::Quorin::actions().isIPad() ? std::min(whole.width(), whole.height()) / 3
                                                         : detail->backgroundView->bounds().width() / 2;
  const platform::graphics::Point top{detail->bounds().midX(),
                                      (quorin::Quorin::constants::hasNotch() ? 60 : 36) + side / 2};
  struct Moment {
    // Seconds since the card opened, not since the previous moment.
    double at;
    platform::graphics::Point center;
    double width;
    double nameAlpha;
  };
  const Moment moments[] = {
      {0.2, start, canvasSize.width, 0}, // dimming
      {0.5, top, canvasSize.width, 0},   // flying
      {0.85, top, side, 0},              // growing
      {1.1, top, side, 1},               // fading in
  };
  double now = 0;
  for (const Moment& moment : moments) {
    // The wait is the difference to the previous moment: 0.2, 0.3, 0.35 and 0.25 seconds.
    settle(moment.at - now);
    now = moment.at;
    SCOPED_TRACE(moment.at);
    // These are the values a running animation is heading for, so a sample may fall anywhere
    // within its step. The presented values further down are what shows on screen at that instant.
    EXPECT_NEAR(detail->tokenImage->center().x, moment.center.x, 0.5);
    EXPECT_NEAR(detail->tokenImage->center().y, moment.center.y, 0.5);
    EXPECT_NEAR(detail->tokenImage->bounds().width(), moment.width, 0.5);
    EXPECT_EQ(detail->nameTF->alpha(), moment.nameAlpha);
  }
  EXPECT_GT(detail->backgroundView->presentedAlpha(), 0.6);
  // Fading in at its own pace: the name (0.12 s) is in before "Delete" (0.2 s).
  while (detail->nameTF->presentedAlpha() < 1 && now < 2) {
    // Advances by single frames so the check falls right after the name is in. The 0.08 seconds
    // between the two fades are nearly five frames, and the limit of two seconds ends the loop if
    // the name never appears.
    settle(1.0 / 60);
    now += 1.0 / 60;
  }
  EXPECT_LT(detail->deleteButton->presentedAlpha(), 1);
  settle(0.5);
  for (platform::ui::View* part : {static_cast<platform::ui::View*>(detail->characterDetailsTV),
                                   static_cast<platform::ui::View*>(detail->deepWebButton),
                                   static_cast<platform::ui::View*>(detail->cancelButton)})
    EXPECT_EQ(part->presentedAlpha(), 1);
}

// A line's card flies both pictures from their tokens to a quarter and three quarters of the
// width, then lays out and fades in, "Deeper Web" only half way, as it does nothing here.
TEST_F(CharacterWebTest, ALinesCardFliesBothPicturesUpAndLeavesDeeperWebDimmed) {
  CWWeb& web = *getMainWeb();
  CWToken* a = token(web, 0, 300, 300, "Ilsa");
  CWToken* b = token(web, 1, 800, 500, "Brom");
  join(web, 0, {a, b});
  forEachLook([&](const platform::ui::testing::Look&) {
    open(&web);
    screen_->linePressed(*screen_->lines.front());
    auto* detail = findVisible<ConnectionDetailAlert>();
    ASSERT_NE(detail, nullptr);
    const platform::graphics::Rect whole = detail->bounds();
    // The side of each picture: 5/16 of the card's width on a phone, 3/16 of the shorter side on
    // an iPad. A phone card 390 wide gives about 122, with centres at 97.5 and 292.5 across and
    // about 125 down.
    const double pair = quorin::Quorin::actions().isIPad()
                            ? 3.0 / 16 * std::min(whole.width(), whole.height())
                            : 5.0 / 16 * detail->backgroundView->bounds().width();
    const double canvasSide = viewOf(0).bounds().width();
    settle(0.2); // flying, still of the canvas tokens' size
    EXPECT_NEAR(detail->tokenImage1->center().x, whole.width() / 4, 0.5);
    EXPECT_NEAR(detail->tokenImage2->center().x, 3 * whole.width() / 4, 0.5);
    EXPECT_NEAR(detail->tokenImage1->center().y, pair / 2 + 64, 0.5);
    EXPECT_NEAR(detail->tokenImage1->bounds().width(), canvasSide, 0.5);
    EXPECT_EQ(detail->connectionLabel->alpha(), 0);
    settle(0.35); // laid out
    EXPECT_NEAR(detail->tokenImage2->bounds().width(), pair, 0.5);
    EXPECT_EQ(detail->nameTF1->alpha(), 0);
    settle(1);
    for (platform::ui::View* part : {static_cast<platform::ui::View*>(detail->nameTF1),
                                     static_cast<platform::ui::View*>(detail->connectionLabel),
                                     static_cast<platform::ui::View*>(detail->connectionView),
                                     static_cast<platform::ui::View*>(detail->deleteButton)})
      EXPECT_EQ(part->presentedAlpha(), 1);
    EXPECT_DOUBLE_EQ(detail->deepWebButton->presentedAlpha(), 0.4);
    EXPECT_DOUBLE_EQ(detail->backgroundView->presentedAlpha(), WebDetailAlert::kShownAlpha);
    // Closed without animation, so that the next look does not find this card still on screen.
    detail->dismiss(false);
  });
}

// Choosing a related token: the picture drops in from above the card with the new token's look,
// the texts come back as the new token's, and what is typed then is stored on the new token.
TEST_F(CharacterWebTest, ARelatedTokenTakesTheCardsPlaceAndLaterEditsAreItsOwn) {
  CWWeb& web = *getMainWeb();
  CWToken* first = token(web, 0, 300, 300, "Vex");
  CWToken* second = createCWToken("Mara", "", 7, 1, 9, &web, 700, 300, nullptr);
  EXPECT_TRUE(second->setNote(std::nullopt).ok());
  // The relationship is added on the other token, yet the tapped one lists it too: it is seen from
  // both ends.
  EXPECT_TRUE(second->addToTokenRelationships(first).ok());
  open(&web);
  tap(viewOf(0));
  // Lets the opening animation finish, so that the position read below is the picture's resting
  // place.
  settle(2);
  auto* detail = findVisible<CharacterTokenDetailAlert>();
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->relationships.size(), 1U);
  const platform::graphics::Point settled = detail->tokenImage->center();
  detail->didSelectItemAt(*detail->relationshipsCV, {.section = 0, .row = 0});
  settle(0.1); // fading out: the old texts still show
  EXPECT_EQ(detail->nameTF->text(), "Vex");
  settle(0.15); // the new picture starts above the card's top
  // The bottom edge is at or above the card's top, so the picture is still out of sight when it
  // takes on the new look.
  EXPECT_LT(detail->tokenImage->presentedFrame().maxY(), 1);
  EXPECT_EQ(detail->tokenImage->backgroundColor(), tokenColor(*second));
  EXPECT_EQ(detail->nameTF->text(), "Mara");
  // A token without a note shows an empty field here, not the placeholder. Closing must not store
  // that empty text either, as the last check confirms.
  EXPECT_EQ(detail->characterDetailsTV->text(), "");
  settle(1);
  EXPECT_NEAR(detail->tokenImage->presentedCenter().y, settled.y, 0.5);
  EXPECT_EQ(detail->tokenImage->presentedAlpha(), 1);
  EXPECT_EQ(detail->nameTF->presentedAlpha(), 1);
  detail->nameTF->setText("Mara of the Docks");
  detail->cancelButtonPressed();
  settle();
  EXPECT_EQ(second->name(), "Mara of the Docks");
  EXPECT_EQ(first->name(), "Vex");
  EXPECT_FALSE(second->note().has_value());
}

// Tokens added one after the other from the same view do not land on each other: the first takes
// the middle, each next one the nearest spot that covers no token. Their names are large enough
// to read at the zoom a new web opens with, on the ring between the disc and the token's edge.
TEST_F(CharacterWebTest, TokensAddedOneAfterTheOtherStandApartWithReadableNames) {
  for (const char* name : {"Ilsa Marrow", "Brom Tallow", "Cass Vey"}) {
    auto* character = store_.context().insert<CampaignCharacter>();
    EXPECT_TRUE(character->setName(std::string(name)).ok());
    EXPECT_TRUE(campaign_->addToCharacters(character).ok());
  }
  CWWeb& web = *getWeb(*campaign_);
  open(&web);
  const platform::graphics::Point middle =
      screen_->scrollView->convertPoint(screen_->scrollView->bounds().center(), screen_->scrollSubView);
  for (const char* name : {"Ilsa Marrow", "Brom Tallow", "Cass Vey"}) {
    tap(*screen_->addButton);
    settle();
    tap("Character");
    settle();
    tap(name);
    settle();
  }
  ASSERT_EQ(screen_->tokens.size(), 3U);
  EXPECT_NEAR(screen_->tokens[0]->center().x, middle.x, 0.5);
  EXPECT_NEAR(screen_->tokens[0]->center().y, middle.y, 0.5);
  for (std::size_t one = 0; one < 3; ++one)
    for (std::size_t other = one + 1; other < 3; ++other) {
      const platform::graphics::Point a = screen_->tokens[one]->center();
      const platform::graphics::Point b = screen_->tokens[other]->center();
      // Centres at least one token side apart mean that neither covers the other. The loops take
      // each pair once: 0 with 1, 0 with 2 and 1 with 2.
      EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), MMTokenView::kSide) << one << " covers " << other;
    }
  // Where the store keeps them is where they are drawn.
  for (MMTokenView* view : screen_->tokens) {
    const CWToken* stored = getToken(view->tag(), web);
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->xPos(), view->center().x, 0.5);
    EXPECT_NEAR(stored->yPos(), view->center().y, 0.5);
  }
  const MMTokenView& token = *screen_->tokens[0];
  const double textHeight = QFontMetricsF(token.nameLabel->font().qFont()).height();
  // The size on screen is the font size times the zoom: 25 points at a zoom of 0.4 would just
  // reach 10.
  EXPECT_GE(token.nameLabel->font().pointSize() * screen_->scrollView->zoomScale(), 10);
  // The arc runs through the middle of the text, so half the text height is taken off to get its
  // inner edge, which must not reach into the disc.
  EXPECT_GE(token.nameLabel->arcRadius() - textHeight / 2, token.colorBackground->frame().width() / 2);
  snapshot("tokens-added");
}

// The "New" question and the relationship list close at a tap beside them, as the program's
// other questions do, and nothing is added.
TEST_F(CharacterWebTest, TheNewAndRelationshipQuestionsCloseAtATapBesideThem) {
  CWWeb& web = *getMainWeb();
  token(web, 0, 300, 300);
  token(web, 1, 700, 300);
  open(&web);
  const auto tapBeside = [this] {
    auto* alert = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(alert, nullptr);
    // The point is close to the corner of the dimmed background, clear of the question in the
    // middle.
    platform::ui::input::press(*alert->backgroundView, {8, 8});
    platform::ui::input::release(*alert->backgroundView, {8, 8});
    settle();
  };
  tap(*screen_->addButton);
  settle();
  ASSERT_TRUE(shows("What kind of token would you like to add?"));
  tapBeside();
  EXPECT_FALSE(shows("What kind of token would you like to add?"));
  EXPECT_EQ(screen_->tokens.size(), 2U);

  viewOf(0).beginConnectionMode();
  viewOf(1).beginConnectionMode();
  settle();
  ASSERT_TRUE(shows("What kind of relationship is this?"));
  tapBeside();
  EXPECT_FALSE(shows("What kind of relationship is this?"));
  EXPECT_TRUE(screen_->lines.empty());
  // Neither a view nor a record may be left over: the line is made after a type is chosen, not
  // when the question opens.
  EXPECT_EQ(getLine(0, web), nullptr);
}

TEST_F(CharacterWebTest, TheWebLooksRightOnEveryScreen) {
  CWWeb& web = *getMainWeb();
  CWToken* a = token(web, 0, 300, 250, "Ilsa");
  CWToken* b = token(web, 1, 650, 500, "Brom");
  join(web, 0, {a, b});
  forEachLook([&](const platform::ui::testing::Look&) {
    // Opened again inside the loop, so that the screen is laid out for each look from the same
    // stored web.
    open(&web);
    EXPECT_TRUE(shows("Brom"));
    snapshot("web");
  });
}

} // namespace
} // namespace velmora
