/*
 * Drives the note card with simulated taps, key presses and direct handler calls, then checks its
 * text, highlights, colours and what reached its container. The fixture opens a light window
 * holding a card joined to a recording container; a test that needs dark appearance calls show
 * again and gets a new card and an empty recording. The styled sample text uses faces, a size and
 * a colour that a paste would change, so a restyled stretch can be told from an untouched one.
 */
#include "app/campaigns/notes/quorin_mf_edit_note_alert_view.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/font_library.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/view_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;
using platform::foundation::TextColor;
using platform::graphics::Color;

// Saves, completions and dismissals share one list so that a test can check their order; icon
// requests go to entries and leave that list unchanged.
class RecordingNoteContainer : public QuorinMFEditNoteAlertViewDelegate {
public:
  explicit RecordingNoteContainer(QuorinMFEditNoteAlertView& view) : view_(view) {}
  void saveNote() override {
    calls.push_back("save");
    // Copies the text at the moment of the save. A background colour cleared only after this call
    // would still be in the copy, so the copy proves the order of the steps too.
    saved = view_.tv->attributedText();
  }
  void completion(bool isDeleted) override {
    calls.push_back(isDeleted ? "completion(true)" : "completion(false)");
  }
  void dismiss() override { calls.push_back("dismiss"); }
  VLCDNote* previous() const override { return note; }
  void showIconAndColorChoice(const QMFJournalEntry& entry) override { entries.push_back(entry); }

  std::vector<std::string> calls;
  std::optional<AttributedString> saved;
  VLCDNote* note = nullptr;
  std::vector<QMFJournalEntry> entries;

private:
  QuorinMFEditNoteAlertView& view_;
};

// Differs on purpose from what a paste leaves: 22 points against 15, and red against black or
// white. The flags are independent of the name, so a run named Regular can be bold.
TextAttributes face(const std::string& name, bool bold = false, bool italic = false) {
  TextAttributes attributes;
  attributes.fontName = name;
  attributes.pointSize = 22;
  attributes.bold = bold;
  attributes.italic = italic;
  attributes.foregroundColor = TextColor{1, 0, 0, 1};
  return attributes;
}

// The stretches of the text that a search highlights (ASCII texts: code units are bytes).
std::vector<std::string> highlighted(const platform::ui::TextView& view) {
  std::vector<std::string> pieces;
  const std::string text = view.text();
  for (const platform::ui::TextRange& range : view.highlights())
    pieces.push_back(
        text.substr(static_cast<std::size_t>(range.location), static_cast<std::size_t>(range.length)));
  return pieces;
}

// The stretches of the text with a background colour of their own.
std::vector<std::string> backgrounds(const AttributedString& text) {
  std::vector<std::string> pieces;
  text.enumerateRuns([&](const platform::foundation::AttributeRun& run, std::string_view part) {
    if (run.attributes.backgroundColor) pieces.emplace_back(part);
  });
  return pieces;
}

class EditNoteAlertViewTest : public platform::ui::testing::ScreenTest {
protected:
  // With the program's own fonts installed, as in the program: a light run then reads back as the
  // view's light base face, without a name of its own.
  void SetUp() override {
    platform::ui::FontLibrary::registerBundledFonts();
    show(platform::ui::InterfaceStyle::light);
  }

  // Each call makes a new card and container, so text, searches and recorded calls from before do
  // not carry over. The container needs the card to be constructed, hence the delegate is set
  // last.
  void show(platform::ui::InterfaceStyle style) {
    openWindow(platform::ui::testing::ScreenSize::phone, style);
    editor = &root().view()->add<QuorinMFEditNoteAlertView>(root().view()->bounds());
    container = std::make_unique<RecordingNoteContainer>(*editor);
    editor->delegate = container.get();
    settle();
  }

  // "Plain " in a semi-bold face, "Bold" bold, " and " light, "Slanted" italic.
  void fillStyledNote() {
    AttributedString text;
    text.append("Plain ", face("Montserrat-SemiBold"));
    text.append("Bold", face("Montserrat-Regular", true));
    text.append(" and ", face("Helvetica"));
    text.append("Slanted", face("Montserrat-Medium", false, true));
    editor->tv->setAttributedText(text);
  }

  // The tap sends the typed keys to the search field. The field is emptied because a second search
  // would otherwise extend the first: "." after "dragon" would look for "dragon.".
  void searchFor(const std::string& text) {
    tap(*editor->searchbar->searchTextField());
    editor->searchbar->searchTextField()->setText("");
    type(text);
  }

  // The cursor is set after the tap because the tap may place it elsewhere. Using the byte count
  // as the position holds for ASCII text only.
  void startTypingAtEnd() {
    tap(*editor->tv);
    editor->tv->setCursorPosition(static_cast<std::int64_t>(editor->tv->text().size()));
  }

  // Whether the text at byte `position` is in the face a paste leaves, the view's light base face
  // (no run of the note starts light).
  bool restyledAt(std::size_t position) {
    const TextAttributes attributes = editor->tv->attributedText().attributes(position);
    // The flags are tested as well as the name, since a light face with the bold flag is drawn
    // bold. Size and colour are not looked at here.
    return attributes.fontName.value_or("Montserrat-Light") == "Montserrat-Light" && !attributes.bold &&
           !attributes.italic;
  }

  QuorinMFEditNoteAlertView* editor = nullptr;
  std::unique_ptr<RecordingNoteContainer> container;
};

TEST_F(EditNoteAlertViewTest, SearchHighlightsTheTypedTextLiterallyIgnoringCase) {
  struct Case {
    std::string search;
    std::vector<std::string> expected;
  };
  // Read as a regular expression, "." would match every character, "(" would be invalid and "a+"
  // would match each run of the letter a. The empty result for "a+" also shows that the highlight
  // left by the "(red" case is gone, as the cases share one card and text.
  const std::vector<Case> cases{
      {"dragon", {"Dragon", "DRAGON", "dragon"}}, // and the first six letters of dragonfly
      {"DrAgOn", {"Dragon", "DRAGON", "dragon"}},
      {".", {"."}},
      {"(", {"("}},
      {"(red", {"(red"}},
      {"a+", {}},
      {"wyrm", {}},
  };
  editor->tv->setText("Dragon, DRAGON and a dragonfly (red).");
  for (const Case& c : cases) {
    searchFor(c.search);
    EXPECT_EQ(highlighted(*editor->tv), c.expected) << c.search;
  }
  EXPECT_EQ(editor->tv->text(), "Dragon, DRAGON and a dragonfly (red).");
}

TEST_F(EditNoteAlertViewTest, EmptyingTheSearchRemovesEveryHighlight) {
  editor->tv->setText("Fire and fire.");
  searchFor("fire");
  ASSERT_EQ(highlighted(*editor->tv).size(), 2u);
  // From here the field is shortened by key presses. After "fi" comes "f", which still matches
  // twice, and then the empty search, which is the one that must clear.
  editor->searchbar->searchTextField()->setText("fir");
  platform::ui::input::deleteBackward(); // "fi": both still match
  EXPECT_EQ(highlighted(*editor->tv), (std::vector<std::string>{"Fi", "fi"}));
  platform::ui::input::deleteBackward();
  platform::ui::input::deleteBackward();
  EXPECT_TRUE(highlighted(*editor->tv).empty());
}

TEST_F(EditNoteAlertViewTest, HighlightsLeaveTheTextAsItIsAndTakeTheAppearancesColour) {
  fillStyledNote();
  const AttributedString before = editor->tv->attributedText();
  searchFor("d s"); // "d" of "and", " ", "S" of "Slanted": across two runs
  EXPECT_EQ(highlighted(*editor->tv), (std::vector<std::string>{"d S"}));
  EXPECT_EQ(editor->tv->highlightColor(), Color::fromRgb255(255, 255, 0));
  EXPECT_EQ(editor->tv->attributedText(), before);

  show(platform::ui::InterfaceStyle::dark);
  fillStyledNote();
  searchFor("plain");
  EXPECT_EQ(editor->tv->highlightColor(), Color::fromRgb255(205, 205, 0));
}

TEST_F(EditNoteAlertViewTest, HighlightsFollowMultiByteText) {
  // Ranges count UTF-16 units. É, g and a space take 0 to 2, the emoji 3 and 4 and the next space
  // 5, so the first match starts at 6, where a byte count would give 9. Its six letters, a comma
  // and a space lead to 14. The second match also needs ó and Ó to count as the same letter.
  editor->tv->setText("Ég 🐉 dragón, DRAGÓN");
  searchFor("dragón");
  const std::vector<platform::ui::TextRange> expected{{6, 6}, {14, 6}}; // the dragon takes two units
  EXPECT_EQ(editor->tv->highlights(), expected);
}

TEST_F(EditNoteAlertViewTest, HighlightsAreNeverSaved) {
  editor->tv->setText("The lich waits.");
  searchFor("lich");
  ASSERT_FALSE(highlighted(*editor->tv).empty());
  editor->closeButtonPressed(*editor->cancelButton);
  ASSERT_TRUE(container->saved);
  EXPECT_TRUE(backgrounds(*container->saved).empty());
  EXPECT_TRUE(editor->tv->highlights().empty());
  EXPECT_EQ(container->saved->string(), "The lich waits.");
}

TEST(EditNoteAlertViewPasteTest, BoldAndItalicStayAndEveryOtherFaceTurnsLight) {
  struct Case {
    std::string fontName;
    bool bold;
    bool italic;
    std::string expected;
  };
  // SemiBold does not count as bold, and a run that is both bold and italic ends up light, as
  // Helvetica-BoldOblique and the row with both flags show. Faces of other families pass on their
  // style: Georgia-Italic becomes Montserrat-Italic.
  const std::vector<Case> cases{
      {"Montserrat-Bold", false, false, "Montserrat-Bold"},
      {"Georgia-Italic", false, false, "Montserrat-Italic"},
      {"Montserrat-SemiBold", false, false, "Montserrat-Light"},
      {"Helvetica-BoldOblique", false, false, "Montserrat-Light"},
      {"Montserrat-Regular", false, false, "Montserrat-Light"},
      {"Georgia", false, false, "Montserrat-Light"},
      {"--", false, false, "Montserrat-Light"},
      {"", false, false, "Montserrat-Light"},
      {"Montserrat-Light", true, false, "Montserrat-Bold"}, // made bold in the editor
      {"Montserrat-Light", false, true, "Montserrat-Italic"},
      {"Montserrat-Light", true, true, "Montserrat-Light"},
  };
  for (const Case& c : cases) {
    TextAttributes before = face(c.fontName, c.bold, c.italic);
    before.underline = true;
    const TextAttributes after = QuorinMFEditNoteAlertView::pastedAttributes(before);
    EXPECT_EQ(after.fontName, c.expected) << c.fontName << c.bold << c.italic;
    EXPECT_EQ(after.pointSize, 15.0);
    EXPECT_FALSE(after.bold || after.italic);
    EXPECT_TRUE(after.underline) << "the rest of the styling stays";
  }
}

TEST_F(EditNoteAlertViewTest, APasteRestylesOnlyThePastedTextAtOnce) {
  fillStyledNote();
  const AttributedString before = editor->tv->attributedText();
  searchFor("and");
  platform::services::Pasteboard::general().setString("two words ");
  // Moves the focus out of the search field, which would otherwise receive the paste shortcut.
  tap(*editor->tv);
  editor->tv->setCursorPosition(6); // after "Plain ": the paste takes the semi-bold face
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Paste));
  // No further edit: the paste itself was restyled.
  const AttributedString text = editor->tv->attributedText();
  EXPECT_EQ(text.string(), "Plain two words Bold and Slanted");
  EXPECT_TRUE(restyledAt(text.string().find("two words")));
  EXPECT_EQ(text.attributes(text.string().find("two words")).foregroundColor, (TextColor{0, 0, 0, 1}));
  // The note's own styling around the paste is the user's and stays exactly as it was.
  for (const std::string piece : {"Plain", "Bold", " and ", "Slanted"})
    EXPECT_EQ(text.attributes(text.string().find(piece)), before.attributes(before.string().find(piece)))
        << piece;
  // The search for "and" had marked the note before the paste, so an empty list means the paste
  // cleared it.
  EXPECT_TRUE(editor->tv->highlights().empty());
  // The six characters of "Plain " and the ten of "two words " make 16.
  EXPECT_EQ(editor->tv->cursorPosition(), 16) << "the cursor stays after the pasted text";
}

// The restyling keeps what the user typed undoable: one undo takes the paste out, the next the typing.
TEST_F(EditNoteAlertViewTest, UndoTakesAPasteOutAndThenWhatWasTypedBeforeIt) {
  fillStyledNote();
  startTypingAtEnd();
  type(" typed");
  platform::services::Pasteboard::general().setString(" pasted");
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Paste));
  ASSERT_EQ(editor->tv->text(), "Plain Bold and Slanted typed pasted");
  // Text inserted here takes on the red of the run before it, so black proves that the restyling
  // ran. Without this check the undo steps could pass with nothing restyled.
  ASSERT_EQ(editor->tv->attributedText().attributes(editor->tv->text().find("pasted")).foregroundColor,
            (TextColor{0, 0, 0, 1}))
      << "the paste was restyled";
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Undo));
  EXPECT_EQ(editor->tv->text(), "Plain Bold and Slanted typed");
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Undo));
  EXPECT_EQ(editor->tv->text(), "Plain Bold and Slanted");
}

TEST_F(EditNoteAlertViewTest, APasteInDarkAppearanceTurnsTheTextWhite) {
  show(platform::ui::InterfaceStyle::dark);
  fillStyledNote();
  platform::services::Pasteboard::general().setString("ash");
  startTypingAtEnd();
  ASSERT_TRUE(platform::ui::input::press(QKeySequence::Paste));
  const AttributedString text = editor->tv->attributedText();
  EXPECT_EQ(text.attributes(text.string().rfind("ash")).foregroundColor, (TextColor{1, 1, 1, 1}));
}

TEST_F(EditNoteAlertViewTest, TypingAndReplacementsNeverRestyle) {
  struct Case {
    std::string label;
    std::string clipboard;
    std::function<void(QuorinMFEditNoteAlertView&)> edit;
  };
  // Clipboards equal to the typed text would expose a card that recognises a paste by comparing
  // the two. The last case inserts many characters in one step, which must not be taken for a
  // paste either.
  const std::vector<Case> cases{
      {"typed characters", "xyz", [](auto&) { platform::ui::input::type("abc"); }},
      {"a typed character equal to the clipboard", "a", [](auto&) { platform::ui::input::type("a"); }},
      {"typed text equal to the clipboard", "ab", [](auto&) { platform::ui::input::type("ab"); }},
      {"a replacement such as an autocorrection", "teh",
       [](QuorinMFEditNoteAlertView& view) { view.tv->insertText("the correction"); }},
  };
  for (const Case& c : cases) {
    fillStyledNote();
    platform::services::Pasteboard::general().setString(c.clipboard);
    startTypingAtEnd();
    // Created anew for each case, after the sample text and cursor are in place, so a message
    // found in it comes from the edits under test.
    platform::foundation::LogCapture log;
    c.edit(*editor);
    settle();
    platform::ui::input::type("z"); // the next edit does not restyle late either
    settle();
    // The last character is the "z", so length minus 2 is the end of the edit itself: the c when
    // "abc" was typed.
    EXPECT_FALSE(restyledAt(editor->tv->attributedText().length() - 2)) << c.label;
    EXPECT_FALSE(log.contains("textViewDidChange - pasted, updating font")) << c.label;
  }
}

TEST_F(EditNoteAlertViewTest, ToolbarPasteInsertsTheClipboardAtTheCursor) {
  struct Case {
    std::string clipboard;
    std::string expected;
  };
  // Line breaks count as content, so two newlines are inserted although they look blank. Spaces
  // around a letter are kept, not trimmed.
  const std::vector<Case> cases{
      {"  \t ", "Dusk"},
      {"abc", "Duabcsk"},
      {"\n\n", "Du\n\nsk"},
      {" x ", "Du x sk"},
  };
  for (const Case& c : cases) {
    editor->tv->setAttributedText(AttributedString("Dusk", face("Montserrat-SemiBold")));
    editor->tv->setSelectedRange({2, 0});
    platform::services::Pasteboard::general().setString(c.clipboard);
    platform::foundation::LogCapture log;
    editor->toolbarPastePressed();
    EXPECT_TRUE(log.contains("toolbarPastePressed"));
    EXPECT_EQ(editor->tv->text(), c.expected) << "[" << c.clipboard << "]";
    // Position 2 is the first pasted character, or the s of "Dusk" when the paste was ignored, and
    // that s must still be semi-bold.
    EXPECT_EQ(restyledAt(2), c.expected != "Dusk") << "[" << c.clipboard << "]";
    EXPECT_FALSE(restyledAt(0)) << "the text before the paste keeps its face";
  }
}

TEST_F(EditNoteAlertViewTest, CloseSavesAndReportsFalseDeleteReportsTrueWithoutSaving) {
  editor->closeButtonPressed(*editor->cancelButton);
  // Comparing the whole list checks the order too: the text is stored before the outcome is
  // reported and the card goes away.
  EXPECT_EQ(container->calls, (std::vector<std::string>{"save", "completion(false)", "dismiss"}));
  container->calls.clear();
  editor->deleteButtonPressed(*editor->deleteButton);
  EXPECT_EQ(container->calls, (std::vector<std::string>{"completion(true)", "dismiss"}));

  editor->delegate = nullptr; // without a container every button does nothing
  editor->closeButtonPressed(*editor->cancelButton);
  editor->deleteButtonPressed(*editor->deleteButton);
  editor->iconButtonPressed(*editor->iconButton);
  EXPECT_EQ(container->calls.size(), 2u);
}

TEST_F(EditNoteAlertViewTest, TheIconButtonOffersTheNotesIconAndColour) {
  testing::ScopedStore store;
  editor->iconButtonPressed(*editor->iconButton); // no note
  auto* note = store.context().insert<VLCDNote>();
  container->note = note;
  editor->iconButtonPressed(*editor->iconButton); // a note without a title
  // Covers both presses above: neither a missing note nor one without a title opens the choice.
  EXPECT_TRUE(container->entries.empty());
  ASSERT_TRUE(note->setTitle(std::string("Ruins")).ok());
  ASSERT_TRUE(note->setIcon(4).ok());
  ASSERT_TRUE(note->setColor(7).ok());
  editor->iconButtonPressed(*editor->iconButton);
  // Icon and colour have different numbers so that swapped fields would be noticed.
  EXPECT_EQ(container->entries, (std::vector<QMFJournalEntry>{{"Ruins", 4, 7, ""}}));
}

TEST_F(EditNoteAlertViewTest, EditingHidesTheActionBarAndEndingTheTitleSaves) {
  tap(*editor->title);
  EXPECT_TRUE(editor->actionContainer->isHidden());
  // The newline acts as the return key and ends editing of the title, which brings the action bar
  // back and causes the single save.
  type("Camp\n");
  EXPECT_FALSE(editor->actionContainer->isHidden());
  EXPECT_EQ(container->calls, (std::vector<std::string>{"save"}));
  tap(*editor->tv);
  EXPECT_TRUE(editor->actionContainer->isHidden());
  editor->toolbarDonePressed();
  EXPECT_FALSE(editor->actionContainer->isHidden());
}

TEST_F(EditNoteAlertViewTest, ColoursFollowTheAppearance) {
  struct Case {
    platform::ui::InterfaceStyle style;
    Color surface;
    Color actions;
  };
  for (const Case& c :
       {Case{platform::ui::InterfaceStyle::light, Color::white(), Color::fromRgb255(241, 242, 246)},
        Case{platform::ui::InterfaceStyle::dark, Color::fromRgb255(53, 65, 71),
             Color::fromRgb255(83, 95, 101)}}) {
    // Opens a new card for each style, so the colours checked are those of a card created in that
    // appearance, not of one that is open while it changes.
    show(c.style);
    EXPECT_EQ(editor->tv->backgroundColor(), c.surface);
    EXPECT_EQ(editor->contentView->backgroundColor(), c.surface);
    EXPECT_EQ(editor->actionContainer->backgroundColor(), c.actions);
  }
}

} // namespace
} // namespace velmora
