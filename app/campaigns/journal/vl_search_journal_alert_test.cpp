// The campaign journal over a fresh store, with the note editor and the new-note alert it opens:
// its rows in title order, a note opened from narrowed rows, notes created, edited and deleted (the
// text written is kept whatever way the editor is left), and the read-only notes of a session.

#include "app/campaigns/journal/vl_search_journal_alert.h"

#include "app/campaigns/notes/quorin_mf_edit_note_alert.h"
#include "app/campaigns/notes/quorin_mf_new_note_alert.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/notes/note_rich_text.h"
#include "framework/ui/vl_search_alert_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/view_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Each test gets its own store, a tablet-sized window and one campaign. The pointers kept here are
// not owned: after `store_.reopen()` the campaign has to be fetched again before it is used.
class JournalTest : public platform::ui::testing::ScreenTest {
protected:
  void SetUp() override {
    openWindow(platform::ui::testing::ScreenSize::tablet);
    campaign_ = store_.context().insert<Campaign>();
    (void)campaign_->setUserDefinedName(std::string("Barovia Nights"));
  }

  // Passing no title leaves it missing, which is not the same as an empty one. Colour 3 is the
  // value the update test later expects to find preselected. The save check is an EXPECT because
  // ASSERT can't be used in a function that returns a value.
  VLCDNote* addNote(std::optional<std::string> title, const std::string& content = "") {
    auto* note = store_.context().insert<VLCDNote>();
    if (title) (void)note->setTitle(*title);
    (void)note->setContent(content);
    (void)note->setColor(3);
    (void)campaign_->addToNotes(note);
    EXPECT_TRUE(CoreDataStack::saveContext());
    return note;
  }

  // Sets `journal_`, which `titles()` reads, so it has to run before that helper.
  VLSearchJournalAlert& openJournal() {
    journal_ = &quorin::VLSearchAlert::present(VLSearchJournalAlert::make(*campaign_));
    settle();
    return *journal_;
  }

  // Null when no editor is on screen, which the tests use to check both that it opened and that it
  // closed.
  QuorinMFEditNoteAlert* editor() { return findVisible<QuorinMFEditNoteAlert>(); }

  // Writes a missing title as "(none)" so that it can't be mistaken for an empty one.
  std::vector<std::string> titles() const {
    std::vector<std::string> result;
    for (const VLCDNote* note : journal_->notes)
      result.push_back(note->title().value_or("(none)"));
    return result;
  }

  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;
  VLSearchJournalAlert* journal_ = nullptr;
};

TEST_F(JournalTest, RowsAreInTitleOrderAndATapOpensTheTappedNoteEvenWhenNarrowed) {
  for (const char* title : {"beta", "alpha", "Alpha"})
    addNote(std::string(title), std::string("About ") + title);
  addNote(std::nullopt);
  VLSearchJournalAlert& journal = openJournal();
  // The missing title sorts as empty text and so comes first; then capital A (65) precedes small a
  // (97), which precedes b (98).
  EXPECT_EQ(titles(), (std::vector<std::string>{"(none)", "Alpha", "alpha", "beta"}));
  EXPECT_EQ(journal.all, (std::vector<std::string>{"", "Alpha", "alpha", "beta"}));
  EXPECT_TRUE(shows("About beta"));
  snapshot("journal");
  tap(*journal.view->searchBar->searchTextField());
  type("beta");
  settle();
  tap("About beta");
  settle();
  ASSERT_NE(editor(), nullptr);
  // "beta" is row 3 of the full list, though the search has narrowed what is shown. The tap must
  // therefore report the row's place in the full list, not its place among the matches.
  EXPECT_EQ(editor()->previous(), journal.notes[3]);
  EXPECT_EQ(editor()->view->title->text(), "beta");
  snapshot("editor");
}

TEST_F(JournalTest, ANewEntryIsStoredListedAndOpenedAtOnce) {
  addNote(std::string("Zed"));
  openJournal();
  tap("New Entry");
  settle();
  auto* naming = findVisible<QuorinMFNewNoteAlert>();
  ASSERT_NE(naming, nullptr);
  naming->save(); // no name yet: refused
  settle();
  EXPECT_TRUE(shows("Please give your note a name before saving!"));
  naming->view->nameTF->setText("Ravenloft");
  naming->didSelectItemAt(*naming->view->colorCV, {.section = 0, .row = 5});
  naming->save();
  settle(2);
  // "Ravenloft" sorts before "Zed", so the new note is `notes[0]` although it was added last.
  ASSERT_EQ(titles(), (std::vector<std::string>{"Ravenloft", "Zed"}));
  const VLCDNote& created = *journal_->notes[0];
  EXPECT_EQ(created.content(), "");
  // The colour is the row picked in the naming alert, while the icon, never touched, stays at 0.
  EXPECT_EQ(created.color(), 5);
  EXPECT_EQ(created.icon(), 0);
  // `createNote` writes only the plain content, as empty text, so no rich text exists yet.
  EXPECT_FALSE(created.attributedContent());
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(editor()->previous(), &created);
  EXPECT_TRUE(editor()->view->tv->isFirstResponder()) << "an empty note raises the keyboard";
}

TEST_F(JournalTest, TheWrittenTextIsKeptByEveryWayOutOfTheEditor) {
  // `way` labels a failure and is also part of the text typed, so each pass expects different
  // words and can't succeed on what an earlier pass stored. `reportsDelete` marks the way out that
  // raises the deletion question.
  struct Case {
    const char* way;
    std::function<void(QuorinMFEditNoteAlert&)> leave;
    bool reportsDelete;
  };
  const Case cases[] = {
      {"close", [](QuorinMFEditNoteAlert& e) { e.view->closeButtonPressed(*e.view->cancelButton); }, false},
      {"backdrop", [](QuorinMFEditNoteAlert& e) { e.didTappedOnBackgroundView(); }, false},
      {"delete, then No",
       [](QuorinMFEditNoteAlert& e) { e.view->deleteButtonPressed(*e.view->deleteButton); }, true},
  };
  VLCDNote* note = addNote(std::string("Castle"), "old text");
  VLSearchJournalAlert& journal = openJournal();
  for (const Case& c : cases) {
    journal.openNote(0);
    settle();
    ASSERT_NE(editor(), nullptr) << c.way;
    editor()->view->tv->setText(std::string("written before ") + c.way);
    c.leave(*editor());
    settle();
    if (c.reportsDelete) {
      EXPECT_TRUE(shows("Do you want to delete this entry?")) << c.way;
      // Refusing must leave the note in place with the text typed before the delete button was
      // pressed.
      tap("No");
      settle();
    }
    EXPECT_EQ(editor(), nullptr) << c.way;
    // Reading from a reopened store shows that the text was really saved and isn't just held in
    // memory. The campaign and note are then fetched anew, and the journal is given the new
    // campaign because the next pass opens row 0 from it.
    store_.reopen();
    campaign_ = CoreDataManager::fetchCampaigns()[0];
    note = campaign_->notes()[0];
    journal.reload(*campaign_);
    EXPECT_EQ(note->content(), std::string("written before ") + c.way);
    EXPECT_EQ(attributedText(note->attributedContent())->string(), std::string("written before ") + c.way);
  }
}

// A note opened and closed with nothing typed is stored as it was: one without a title or a text,
// which the editor shows as "error", keeps none, and a plain note gets no rich text.
TEST_F(JournalTest, ANoteClosedUntouchedLeavesTheStoreAsItWas) {
  // Inserted directly because `addNote` always sets a content and a colour, and this note must
  // have neither. Without a title it sorts first, so it is row 0 and "Castle" is row 1.
  VLCDNote* bare = store_.context().insert<VLCDNote>();
  EXPECT_TRUE(campaign_->addToNotes(bare).ok());
  addNote(std::string("Castle"), "Plain words");
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Taken before the journal opens, so the comparison at the end covers whatever opening and
  // closing both notes may write.
  const std::string before = testing::storedContents(testing::StoredColumns::attributes);
  VLSearchJournalAlert& journal = openJournal();
  ASSERT_EQ(journal.notes.size(), 2u);
  for (const std::int64_t row : {0, 1}) {
    SCOPED_TRACE(row);
    // Taps the real cell, so the path from the table through the index completion is covered,
    // unlike in tests that call `openNote`.
    tap(*journal.view->table->cellForRow({.section = 0, .row = row}));
    settle();
    ASSERT_NE(editor(), nullptr);
    tap(*editor()->view->cancelButton);
    settle();
    EXPECT_EQ(editor(), nullptr);
  }
  EXPECT_EQ(testing::storedContents(testing::StoredColumns::attributes), before);
}

TEST_F(JournalTest, DeletingAskedAndConfirmedRemovesTheNote) {
  addNote(std::string("Keep"));
  addNote(std::string("Drop"));
  VLSearchJournalAlert& journal = openJournal();
  // "Drop" sorts before "Keep", so row 0 is the note to delete.
  journal.openNote(0);
  settle();
  ASSERT_NE(editor(), nullptr);
  editor()->view->deleteButtonPressed(*editor()->view->deleteButton);
  settle();
  tap("Yes");
  // The deletion is queued on the main queue after the answer, so it has to be waited for before
  // the rows are checked.
  settle();
  EXPECT_EQ(titles(), (std::vector<std::string>{"Keep"}));
  // The reopened store shows that the deletion was committed and not merely dropped from the list.
  store_.reopen();
  ASSERT_EQ(CoreDataManager::fetchCampaigns()[0]->notes().size(), 1u);
}

TEST_F(JournalTest, IconAndColourChangedInTheUpdateModeAreStoredAndShown) {
  VLCDNote* note = addNote(std::string("Tokens"), "text");
  VLSearchJournalAlert& journal = openJournal();
  journal.openNote(0);
  settle();
  ASSERT_NE(editor(), nullptr);
  // The icon button opens the naming alert for an existing note: the name is shown but locked, the
  // button reads "Update" and the note's colour, 3, is already chosen.
  editor()->view->iconButtonPressed(*editor()->view->iconButton);
  settle();
  auto* update = findVisible<QuorinMFNewNoteAlert>();
  ASSERT_NE(update, nullptr);
  EXPECT_FALSE(update->view->nameTF->isEnabled());
  EXPECT_EQ(update->view->nameTF->text(), "Tokens");
  EXPECT_EQ(update->view->doneButton->title(), "Update");
  EXPECT_EQ(update->colorIndex, 3);
  update->didSelectItemAt(*update->view->iconCV, {.section = 0, .row = 2});
  update->didSelectItemAt(*update->view->colorCV, {.section = 0, .row = 7});
  update->save();
  settle();
  EXPECT_EQ(note->icon(), 2);
  EXPECT_EQ(note->color(), 7);
  // Nothing pending means that `save()` has committed the new icon and colour itself.
  EXPECT_FALSE(store_.context().hasChanges());
  EXPECT_EQ(editor()->view->backer1->backgroundColor(), editor()->view->deleteButton->backgroundColor());
}

TEST_F(JournalTest, SessionsShowTheirNotesReadOnly) {
  openJournal();
  tap("Sessions");
  settle();
  EXPECT_TRUE(shows("You do not have any sessions for this campaign yet."));
  // The sessions are added while the journal is open. No reload is needed, as `showSessions` asks
  // the campaign for them on each call.
  ASSERT_TRUE(CoreDataManager::createSession(*campaign_, "Mists", 0, 1, std::nullopt));
  ASSERT_TRUE(CoreDataManager::createSession(*campaign_, "", 0, 1, std::nullopt));
  // The first session loses its name and gets only a before note, which covers both the "No name"
  // label and the headings left blank.
  Session* first = CoreDataManager::getSessions(*campaign_)[0];
  (void)first->setName(std::nullopt);
  (void)first->setBeforeNote(std::string("Bring rope"));
  ASSERT_TRUE(CoreDataStack::saveContext());
  journal_->showSessions();
  settle();
  EXPECT_TRUE(shows("S1: No name"));
  tap("S1: No name");
  settle();
  EXPECT_TRUE(shows("S1: No name\r\n\r\nBefore: Bring rope\r\n\r\nDuring: \r\n\r\nAfter: "));
  snapshot("session-notes");
}

} // namespace
} // namespace velmora
