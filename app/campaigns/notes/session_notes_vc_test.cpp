// The session notes editor opened from the session screen over a fresh store: the note it opens on,
// its rich text kept through the store and a content file, a save on every way out, literal search
// whose highlights are never stored, and pastes that restyle only themselves.

#include "app/campaigns/notes/session_notes_vc.h"

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/content-file/records/rich_text_html.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/notes/note_rich_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/bundle.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <QKeySequence>

#include <functional>
#include <memory>
#include <string>

namespace velmora {
namespace {

using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;
using platform::foundation::TextColor;

// Each run gets size 15 and opaque black, so runs differ only in face and the three flags unless a
// test changes the colour itself.
TextAttributes styled(const char* font, bool bold = false, bool italic = false, bool underline = false) {
  TextAttributes attributes;
  attributes.fontName = font;
  attributes.pointSize = 15;
  attributes.bold = bold;
  attributes.italic = italic;
  attributes.underline = underline;
  attributes.foregroundColor = TextColor{0, 0, 0, 1};
  return attributes;
}

// How `view` gives back a run set in `face`. Where the program's fonts are installed (a suite that
// ran before in the same program may have installed them), the face that the view's base font
// already is comes back without a name of its own, and a bold face as bold.
TextAttributes readBack(platform::ui::TextView& view, const char* face) {
  // One letter is enough, as its attributes stand for the whole run. The view's own text is
  // replaced, so a test must read what it needs from the view before calling this.
  AttributedString text;
  text.append("x", styled(face));
  view.setAttributedText(text);
  return view.attributedText().attributes(0);
}

// Every style the editor makes: its faces after a paste, bold, italic, underline and their mix,
// the two text colours, and a line break.
AttributedString everyStyle() {
  AttributedString text;
  text.append("Light ", styled("Montserrat-Light"));
  text.append("Bold ", styled("Montserrat-Bold"));
  text.append("Italic\n", styled("Montserrat-Italic"));
  text.append("toggled bold ", styled("Montserrat-Light", true));
  text.append("toggled italic ", styled("Montserrat-Light", false, true));
  text.append("both ", styled("Montserrat-Light", true, true));
  text.append("underlined ", styled("Montserrat-Light", false, false, true));
  TextAttributes white = styled("Montserrat-SemiBold");
  white.foregroundColor = TextColor{1, 1, 1, 1};
  // The last run joins a second text colour with letters outside ASCII, so an encoding mistake in
  // the store or the content file shows up as well.
  text.append("white é 🐉", white);
  return text;
}

// Works without a screen, so what comes back can be compared with everyStyle() itself and not with
// a text view's version of it.
TEST(SessionNoteRichText, EveryStyleSurvivesTheStoreAndAContentFile) {
  testing::ScopedStore store;
  auto* campaign = store.context().insert<Campaign>();
  ASSERT_TRUE(CoreDataManager::createSession(*campaign, "Storm", 0, 1, std::nullopt));
  Session& session = *CoreDataManager::getSessions(*campaign)[0];
  ASSERT_TRUE(setNote(session, SessionNoteType::during, everyStyle().string(), storedRichText(everyStyle())));
  ASSERT_TRUE(CoreDataStack::saveContext());
  // The campaign and session above belong to the store as it was before reopening, so both are
  // fetched again from what was saved.
  store.reopen();
  const Session& reloaded = *CoreDataManager::getSessions(*CoreDataManager::fetchCampaigns()[0])[0];
  const auto stored = attributedNote(reloaded, SessionNoteType::during);
  EXPECT_EQ(attributedText(stored), everyStyle());
  EXPECT_EQ(plainNote(reloaded, SessionNoteType::during), everyStyle().string());
  // Out to a content file and back in.
  EXPECT_EQ(attributedText(richTextFrom(htmlData(stored))), everyStyle());
  // None in gives none out, which is what lets the editor's loadNote fall back to the plain text.
  EXPECT_EQ(attributedText(std::nullopt), std::nullopt);
}

// Reaches the editor as a user does, through the session screen, over a store with one campaign
// and one session. Checks of what was saved go through reopenStore first; without it they could be
// met by objects still in memory.
class SessionNotesTest : public platform::ui::testing::ScreenTest {
protected:
  SessionNotesTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.notes")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    // The scenes have to be in the storyboard before openNote or a test instantiates one.
    addCampaignScenes(storyboard_);
    campaign_ = store_.context().insert<Campaign>();
    (void)campaign_->setUserDefinedName(std::string("Barovia Nights"));
    // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(CoreDataManager::createSession(*campaign_, "Into the Mists", 3, 4, std::nullopt));
    session_ = CoreDataManager::getSessions(*campaign_)[0];
    openWindow(platform::ui::testing::ScreenSize::tablet);
  }

  // The note of `row` (1 before, 2 during, 3 after) opened from the session screen.
  SessionNotesVC& openNote(std::int64_t row) {
    // Each call builds a new session screen and navigation controller and puts them in the window
    // in place of the last ones, so a test can open several notes in turn.
    menu_ = storyboard_.instantiate(scene::sessionMenu);
    menu_->session = session_;
    menu_->campaign = campaign_;
    navigation_ = std::make_shared<platform::ui::NavigationController>(menu_);
    window().setRootViewController(navigation_);
    settle();
    // The Notes section is toggled before one of its rows is picked, with a settle after each step
    // so that the next one meets a finished screen.
    menu_->toggleSection(2);
    settle();
    menu_->didSelectRowAt(*menu_->tableView, {.section = 2, .row = row});
    settle();
    auto* notes = dynamic_cast<SessionNotesVC*>(navigation_->topViewController());
    EXPECT_NE(notes, nullptr);
    return *notes;
  }

  // The screens closed (they hold stored objects), then the store read afresh from its file.
  void reopenStore() {
    // The window shares ownership of the navigation controller, so it needs another root first;
    // resetting the two pointers alone would leave the screens alive. Closing an open editor this
    // way also runs its save.
    window().setRootViewController(std::make_shared<platform::ui::ViewController>());
    settle();
    navigation_.reset();
    menu_.reset();
    store_.reopen();
    // The old pointers belong to the store before it was reopened, so both members are fetched
    // anew.
    campaign_ = CoreDataManager::fetchCampaigns()[0];
    session_ = CoreDataManager::getSessions(*campaign_)[0];
  }

  // Closes the screens on the way, so a reference from openNote must not be used after this call.
  std::optional<std::string> storedPlain(SessionNoteType type) {
    reopenStore();
    return plainNote(*session_, type);
  }

  // Declared first and so destroyed last: the fixture lets go of menu_ and navigation_ while the
  // store still exists.
  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;
  Session* session_ = nullptr;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<SessionMenuVC> menu_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(SessionNotesTest, OpensTheTappedNoteAndTheKeyboardOnlyWhenItIsEmpty) {
  // Only the plain form is set, so row 2 also covers loadNote's fallback for a note without rich
  // text.
  EXPECT_TRUE(session_->setDuringNote(std::string("Plain words from before")).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  struct Case {
    std::int64_t row;
    const char* title;
    std::string text;
    bool keyboard;
  };
  // Rows 1 and 3 have no text and must bring up the keyboard; row 2 has some and must not.
  for (const Case& c : {Case{1, "Before", "", true}, Case{2, "During", "Plain words from before", false},
                        Case{3, "After", "", true}}) {
    SessionNotesVC& notes = openNote(c.row);
    EXPECT_EQ(notes.session, session_);
    EXPECT_EQ(notes.noteNameButton->title(), c.title);
    EXPECT_EQ(notes.textView->text(), c.text) << c.title;
    EXPECT_EQ(notes.textView->isFirstResponder(), c.keyboard) << c.title;
    if (c.row == 2) snapshot("during");
  }
}

TEST_F(SessionNotesTest, TheRichTextWinsOverThePlainTextWhenReopened) {
  SessionNotesVC& notes = openNote(1);
  notes.textView->setAttributedText(everyStyle());
  // Read back from the view because it may name a face differently from everyStyle(); the reopened
  // note is compared with this version.
  const AttributedString shown = notes.textView->attributedText();
  notes.backButtonPressed();
  settle();
  EXPECT_EQ(navigation_->topViewController(), menu_.get()) << "back on the session screen";
  EXPECT_EQ(storedPlain(SessionNoteType::before), everyStyle().string());
  SessionNotesVC& again = openNote(1);
  EXPECT_EQ(again.textView->attributedText(), shown);
  // Taken before readBack below replaces the view's text with a single letter.
  const TextAttributes reopened = again.textView->attributedText().attributes(0);
  EXPECT_FALSE(again.textView->isFirstResponder());
  EXPECT_EQ(reopened.fontName, readBack(*again.textView, "Montserrat-Light").fontName);
}

TEST_F(SessionNotesTest, EveryWayOutKeepsTheWrittenText) {
  struct Case {
    const char* way;
    std::function<void(SessionNotesVC&)> leave;
  };
  const Case cases[] = {
      {"the back button", [](SessionNotesVC& notes) { notes.backButtonPressed(); }},
      {"the navigation's own back", [this](SessionNotesVC&) { (void)navigation_->popViewController(false); }},
      {"the program going to the background",
       [](SessionNotesVC&) {
         // The same name that the editor observes; with any other spelling the save would not run.
         platform::foundation::NotificationCenter::defaultCenter().post("AppWillBackground");
       }},
      {"the window closing under it",
       [this](SessionNotesVC&) {
         // The editor leaves together with the whole navigation controller, without a pop or the
         // back button.
         window().setRootViewController(std::make_shared<platform::ui::ViewController>());
       }},
  };
  for (const Case& c : cases) {
    SessionNotesVC& notes = openNote(3);
    // The text names its way out, so a note stored by an earlier case cannot pass for this one.
    const std::string written = std::string("Left by ") + c.way;
    // From the second case on, the note opens with the text of the case before, so it is emptied
    // before typing.
    notes.textView->setText("");
    tap(*notes.textView);
    type(written);
    // Capturing starts after the typing and is checked before storedPlain, whose closing of the
    // screens can save too. The log line therefore shows that the way out itself called saveNote,
    // which matters most for the background case, where the editor stays open.
    platform::foundation::LogCapture log;
    c.leave(notes);
    settle();
    EXPECT_TRUE(log.contains("saving note")) << c.way;
    EXPECT_EQ(storedPlain(SessionNoteType::after), written) << c.way;
  }
}

// A note opened and left by the back button with nothing typed is stored as it was: a note never
// written stays none, and a plain one gets no rich text.
TEST_F(SessionNotesTest, ANoteLeftUntouchedLeavesTheStoreAsItWas) {
  EXPECT_TRUE(session_->setDuringNote(std::string("Plain words from before")).ok());
  // The three notes now cover the three stored states: before has neither form, during only plain
  // text, after both.
  ASSERT_TRUE(
      setNote(*session_, SessionNoteType::after, everyStyle().string(), storedRichText(everyStyle())));
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Taken after the save, so it holds what the store contains before any editor opens; one
  // rewritten attribute would make the last comparison fail.
  const std::string before = testing::storedContents(testing::StoredColumns::attributes);
  for (const std::int64_t row : {1, 2, 3}) {
    SCOPED_TRACE(row);
    SessionNotesVC& notes = openNote(row);
    // Taps the real bar button, so the action set in layOut is covered along with
    // backButtonPressed.
    tap(*navigation_->navigationBar().viewForItem(*notes.navigationItem().leftBarButtonItem()));
    settle();
    EXPECT_EQ(navigation_->topViewController(), menu_.get());
  }
  EXPECT_EQ(testing::storedContents(testing::StoredColumns::attributes), before);
}

TEST_F(SessionNotesTest, SearchIsLiteralAndItsHighlightsAreNeverStored) {
  SessionNotesVC& notes = openNote(2);
  notes.textView->setText("The DRAGON (old) sleeps. A dragon wakes.");
  struct Case {
    const char* search;
    std::int64_t matches;
  };
  // "dragon" finds DRAGON and dragon, so case is ignored. "." finds the two full stops and not
  // every character, "(" is no broken pattern, and "a+" finds nothing although as a pattern it
  // would match each a. An empty search clears the marks.
  for (const Case& c : {Case{"dragon", 2}, Case{".", 2}, Case{"(", 1}, Case{"a+", 0}, Case{"", 0}}) {
    tap(*notes.searchbar->searchTextField());
    notes.searchbar->searchTextField()->setText("");
    type(c.search);
    EXPECT_EQ(std::ssize(notes.textView->highlights()), c.matches) << c.search;
  }
  // The last case left the field empty, so it now holds just "dragon", and the note is left while
  // both matches are highlighted.
  type("dragon");
  snapshot("search");
  notes.backButtonPressed();
  settle();
  reopenStore();
  const auto stored = attributedText(attributedNote(*session_, SessionNoteType::during));
  ASSERT_TRUE(stored);
  // The store must hold rich text for this check to mean anything, hence the assertion above; then
  // no run may carry a background colour.
  for (const auto& run : stored->runs())
    EXPECT_FALSE(run.attributes.backgroundColor);
}

// A note holding a word thousands of letters long is edited and searched as any other: the typed
// text goes where the cursor is, the match is marked where it stands in the note, and the note is
// stored as typed.
TEST_F(SessionNotesTest, ANoteWithAWordThousandsOfLettersLongIsTypedIntoAndSearchedAsWritten) {
  const std::string word(3000, 'x');
  ASSERT_TRUE(session_->setDuringNote("Runes " + word + " end").ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  SessionNotesVC& notes = openNote(2);
  EXPECT_EQ(notes.textView->text(), "Runes " + word + " end");
  tap(*notes.textView);
  ASSERT_TRUE(notes.textView->isFirstResponder());
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::MoveToStartOfDocument));
  type("Ancient ");
  // "Ancient " is eight characters long, typed from position 0.
  EXPECT_EQ(notes.textView->cursorPosition(), 8);
  tap(*notes.searchbar->searchTextField());
  type("end");
  // The match starts after "Ancient " (8), "Runes " (6), the word (3000) and one space, so at
  // 3015, and is three letters long.
  EXPECT_EQ(notes.textView->highlights(), (std::vector<platform::ui::TextRange>{{8 + 6 + 3000 + 1, 3}}));
  notes.backButtonPressed();
  settle();
  EXPECT_EQ(storedPlain(SessionNoteType::during), "Ancient Runes " + word + " end");
}

// A note's word thousands of letters long, edited in its middle with the keys, undone, searched,
// copied and pasted, is stored exactly as the user wrote it: the breaks the editor puts into the
// word to lay it out stay out of the text, the marks, the clipboard and the store.
TEST_F(SessionNotesTest, ANoteWithALongWordEditedInItsMiddleIsStoredAsTheUserWroteIt) {
  const std::string word(3000, 'x');
  std::string written = "Runes " + word + " end";
  ASSERT_TRUE(session_->setDuringNote(written).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  SessionNotesVC& notes = openNote(2);
  tap(*notes.textView);
  ASSERT_TRUE(notes.textView->isFirstResponder());
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::MoveToStartOfDocument));
  // Six steps pass "Runes " and a thousand more lead into the word. If a layout break counted as a
  // character, the cursor would stop short of the thousandth letter and the text typed next would
  // land in the wrong place.
  for (int press = 0; press < 1006; ++press)
    ASSERT_TRUE(platform::ui::input::press(QKeySequence::MoveToNextChar));
  EXPECT_EQ(notes.textView->cursorPosition(), 1006);
  type("Ancient");
  EXPECT_EQ(notes.textView->text(), written.substr(0, 1006) + "Ancient" + written.substr(1006));
  // One undo takes back the whole typed word, not just its last letter.
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Undo));
  EXPECT_EQ(notes.textView->text(), written);
  type("Old");
  written.insert(1006, "Old");
  EXPECT_EQ(notes.textView->cursorPosition(), 1009);

  // Five steps back from 1009 select "Old" and the two letters before it, so the copy starts
  // inside the long word.
  for (int press = 0; press < 5; ++press)
    ASSERT_TRUE(platform::ui::input::press(QKeySequence::SelectPreviousChar));
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Copy));
  EXPECT_EQ(platform::services::Pasteboard::general().string(), "xxOld");
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::MoveToEndOfDocument));
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Paste));
  written += "xxOld";
  tap(*notes.searchbar->searchTextField());
  // Only the "Old" in the middle has an x after it; the pasted one ends the note. So there is one
  // match, at 1006 and four letters long.
  type("Oldx");
  EXPECT_EQ(notes.textView->highlights(), (std::vector<platform::ui::TextRange>{{1006, 4}}));
  notes.backButtonPressed();
  settle();
  EXPECT_EQ(storedPlain(SessionNoteType::during), written);
  // Both stored forms are checked, since setNote writes them separately and a break could slip
  // into just one.
  const auto stored = attributedText(attributedNote(*session_, SessionNoteType::during));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->string(), written);
}

TEST_F(SessionNotesTest, APasteRestylesOnlyThePastedText) {
  SessionNotesVC& notes = openNote(2);
  AttributedString text;
  text.append("Kept bold", styled("Montserrat-Regular", true));
  text.append(" and kept semi-bold", styled("Montserrat-SemiBold"));
  notes.textView->setAttributedText(text);
  // Kept as the view shows it, so the runs on both sides of the paste are compared with the view's
  // own version of them.
  const AttributedString before = notes.textView->attributedText();
  platform::services::Pasteboard::general().setString(" pasted");
  tap(*notes.textView);
  notes.textView->setCursorPosition(9); // after "Kept bold"
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Paste));
  const AttributedString after = notes.textView->attributedText();
  ASSERT_EQ(after.string(), "Kept bold pasted and kept semi-bold");
  EXPECT_EQ(after.attributes(0), before.attributes(0));
  // " and" moves from 9 to 16 when the seven characters of " pasted" go in, so it is looked up in
  // each text separately.
  EXPECT_EQ(after.attributes(after.string().find(" and")), before.attributes(before.string().find(" and")));
  const TextAttributes pasted = after.attributes(after.string().find("pasted"));
  // The paste should come out in Montserrat-Bold. The expected values go through the same view,
  // because installed fonts can change how a face is given back; `after` was read earlier, as this
  // call replaces the text.
  const TextAttributes bold = readBack(*notes.textView, "Montserrat-Bold");
  EXPECT_EQ(pasted.fontName, bold.fontName);
  EXPECT_EQ(pasted.bold, bold.bold);
}

TEST_F(SessionNotesTest, ASecondKeyboardKeepsTheFirstInset) {
  SessionNotesVC& notes = openNote(2);
  // The empty note took the focus on opening, so a keyboard may already count as showing; hiding
  // it starts the test from a known state.
  notes.keyboardWillHide();
  // Builds the notification with the frame under the key that keyboardWillShow reads; of the frame
  // only the height matters to it.
  const auto keyboardOf = [](double height) {
    platform::foundation::Notification notification;
    notification.name = platform::ui::KeyboardNotifications::willShowNotification;
    notification.userInfo = {{platform::ui::KeyboardNotifications::frameEndKey,
                              {{"x", 0}, {"y", 700}, {"width", 768}, {"height", height}}}};
    return notification;
  };
  notes.keyboardWillShow(keyboardOf(300));
  // Comes without a hide in between, so it must not replace the 300.
  notes.keyboardWillShow(keyboardOf(120));
  EXPECT_EQ(notes.textViewBottomConstraint->constant(), 300);
  notes.keyboardWillHide();
  EXPECT_EQ(notes.textViewBottomConstraint->constant(), 0);
  EXPECT_FALSE(notes.isKeyboardShowing);
}

TEST_F(SessionNotesTest, WithoutANoteTypeNothingIsLoadedOrWritten) {
  // Taken straight from the storyboard, since the session screen is what picks a note. The session
  // is set, so the missing type alone must keep the note from being loaded or written.
  auto notes = storyboard_.instantiate(scene::sessionNotes);
  notes->session = session_;
  (void)session_->setBeforeNote(std::string("untouched"));
  ASSERT_TRUE(CoreDataStack::saveContext());
  present(notes);
  EXPECT_EQ(notes->noteNameButton->title(), "error");
  EXPECT_EQ(notes->textView->text(), "");
  // The empty text view took the focus on appearing, so the typing reaches it and leaves a text
  // that differs from the one opened.
  type("typed");
  notes->saveNote();
  EXPECT_EQ(storedPlain(SessionNoteType::before), "untouched");
  // session_ is the fresh one here, as storedPlain has just reopened the store.
  EXPECT_EQ(plainNote(*session_, SessionNoteType::during), std::nullopt);
}

} // namespace
} // namespace velmora
