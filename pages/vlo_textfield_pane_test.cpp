/*
 * Puts the single-line field pane and the multi-line box pane through the same editing steps, then
 * through the keyboard behaviour in which they differ. Text tests loop over a list of closures,
 * one entry for the field and one for the box, and read what a shared recording delegate
 * collected. Keyboard tests keep an order: take focus, post the show, advance the virtual time,
 * then read the frame, because a pane makes room only while it is being edited.
 */
#include "pages/vlo_textfield_pane.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/testing/pane_host.h"
#include "pages/vlo_textbox_pane.h"
#include "platform/foundation/log.h"
#include "platform/services/pasteboard.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using testing::PaneHost;

// Both callbacks append to one list, so the same expectation serves the field and the box. Tests
// that read the list clear it before each round, since nothing here does.
class RecordingTextDelegate : public VLOTextfieldPaneDelegate, public VLOTextboxPaneDelegate {
public:
  void VLOTextfieldPaneDidEndEditing(VLOTextfieldPane&, const std::string& text) override {
    texts.push_back(text);
  }
  void VLOTextboxPaneDidEndEditing(VLOTextboxPane&, const std::string& text) override {
    texts.push_back(text);
  }
  std::vector<std::string> texts;
};

// The field and the box behave alike in everything but how they make room for the keyboard; each
// test runs its steps on both.
class TextPanesTest : public ::testing::Test {
protected:
  TextPanesTest() : field(host.place<VLOTextfieldPane>()), box(host.place<VLOTextboxPane>()) {
    field.delegate = &delegate;
    box.delegate = &delegate;
  }

  struct Control {
    // Printed in failure messages, and also compared with "field" by the paste test to choose how
    // that control's cursor is placed.
    std::string name;
    std::function<void()> begin;
    std::function<std::string()> text;
    std::function<void(const std::string&)> type;
    std::function<void()> clear;
    std::function<void()> paste;
    std::function<void()> done;
  };

  std::vector<Control> controls() {
    return {
        {"field", [this] { field.textfield->becomeFirstResponder(); },
         [this] { return field.textfield->text(); },
         [this](const std::string& text) { field.textfield->insertText(text); },
         [this] { field.toolbarClearPressed(); }, [this] { field.toolbarPastePressed(); },
         [this] { field.toolbarDonePressed(); }},
        {"box", [this] { box.textbox->becomeFirstResponder(); }, [this] { return box.textbox->text(); },
         [this](const std::string& text) { box.textbox->insertText(text); },
         [this] { box.toolbarClearPressed(); }, [this] { box.toolbarPastePressed(); },
         [this] { box.toolbarDonePressed(); }},
    };
  }

  // Declared before the two references because members are initialised in declaration order and
  // both references come from host.place.
  PaneHost host;
  VLOTextfieldPane& field;
  VLOTextboxPane& box;
  RecordingTextDelegate delegate;
};

TEST_F(TextPanesTest, DoneTrimsTheTextAndHandsItToTheDelegate) {
  struct Case {
    std::string typed;
    std::string expected;
  };
  // Blank typing must still produce one callback: " \t\n " trims to "", so the delegate's list is
  // {""} rather than empty.
  const std::vector<Case> cases{
      {"  word \n", "word"},
      {"two words", "two words"},
      {" \t\n ", ""},
      {"", ""},
  };
  for (auto& control : controls()) {
    for (const auto& c : cases) {
      delegate.texts.clear();
      host.page.calls.clear();
      control.begin();
      control.type(c.typed);
      control.done();
      EXPECT_EQ(control.text(), c.expected) << control.name << " '" << c.typed << "'";
      EXPECT_EQ(delegate.texts, std::vector<std::string>{c.expected}) << control.name;
      EXPECT_EQ(host.page.calls, (std::vector<std::string>{"begin", "end"})) << control.name;
      // Done leaves the trimmed text in the control; emptying it keeps "word" from leading the
      // next case's text.
      control.clear();
    }
  }
}

TEST_F(TextPanesTest, ClearEmptiesTheTextAndTheDelegateHearsItAtTheEnd) {
  for (auto& control : controls()) {
    delegate.texts.clear();
    control.begin();
    control.type("Gandalf");
    control.clear();
    // Clearing alone does not notify; the delegate gets the empty string once, when done ends the
    // editing.
    EXPECT_TRUE(delegate.texts.empty()) << control.name;
    control.done();
    EXPECT_EQ(delegate.texts, std::vector<std::string>{""}) << control.name;
  }
}

TEST_F(TextPanesTest, PasteInsertsOnlyTextThatIsNotBlank) {
  struct Case {
    std::string pasteboard;
    std::string expected;
  };
  // Line breaks are not blank: only spaces and tabs make a paste empty.
  const std::vector<Case> cases{{" \t ", "ab"}, {"", "ab"}, {"xyz", "axyzb"}, {"\n", "a\nb"}};
  for (auto& control : controls()) {
    for (const auto& c : cases) {
      // A fresh capture per case keeps an earlier paste's log line from satisfying the check
      // below.
      LogCapture log;
      control.begin();
      control.type("ab");
      // The cursor goes between a and b, so an accepted "xyz" gives "axyzb" and a refused paste
      // leaves "ab". The field takes a position, the box a range of length zero.
      if (control.name == "field")
        field.textfield->setCursorPosition(1);
      else
        box.textbox->setSelectedRange({1, 0});
      platform::services::Pasteboard::general().setString(c.pasteboard);
      control.paste();
      EXPECT_TRUE(log.contains("toolbarPastePressed"));
      // Skips the clear and done steps too, which leaves the field focused with its text. The
      // line-break case therefore has to stay last in the list, or a following case would type
      // into leftovers.
      if (control.name == "field" && c.pasteboard == "\n") continue; // one line: the editor drops breaks
      EXPECT_EQ(control.text(), c.expected) << control.name << " '" << c.pasteboard << "'";
      control.clear();
      control.done();
    }
  }
}

TEST_F(TextPanesTest, ArrowsAskThePageToMoveAndWithoutAPageOnlyLog) {
  LogCapture log;
  field.moveLeft();
  box.moveRight();
  EXPECT_EQ(host.page.calls, (std::vector<std::string>{"left", "right"}));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"move left", "move right"}));

  // A pane that was never placed has no page to ask, so the host's count stays at the two calls
  // made above.
  VLOTextfieldPane loose;
  loose.moveRight();
  EXPECT_EQ(host.page.calls.size(), 2U);
}

TEST_F(TextPanesTest, OnlyTheEditingFieldRisesAboveTheKeyboardAndItComesBack) {
  const double resting = field.textfield->frame().minY();
  ASSERT_EQ(field.originalY, resting);
  field.textfield->becomeFirstResponder();
  // The area's middle is 200 below its top at 100; the field 25 above that: room 844 - 600 - 20 - 325.
  PaneHost::postKeyboardWillShow(600);
  host.time.advance(0.5);
  EXPECT_TRUE(field.needsAdjustment);
  // The room comes to -101, so the field rises by 101: from 175 within the pane to 74.
  EXPECT_DOUBLE_EQ(field.textfield->frame().minY(), 200 - 25 - 101.0);
  // The box is not editing: it keeps its height.
  EXPECT_FALSE(box.isKeyboardShowing);
  EXPECT_EQ(box.textbox->frame().height(), *box.originalHeight);

  // A second show without a hide changes nothing; a layout pass keeps the resting place.
  PaneHost::postKeyboardWillShow(700);
  host.time.advance(0.5);
  host.settle();
  // Worked out again for a keyboard of 700 the room would be -201, yet the field still sits at 74.
  EXPECT_DOUBLE_EQ(field.textfield->frame().minY(), 200 - 25 - 101.0);
  EXPECT_EQ(field.originalY, resting);

  field.textfield->resignFirstResponder();
  PaneHost::postKeyboardWillHide();
  host.time.advance(0.5);
  host.settle();
  EXPECT_DOUBLE_EQ(field.textfield->frame().minY(), resting);
  EXPECT_FALSE(field.needsAdjustment);

  // Another pane's editing later does not move this field again.
  box.textbox->becomeFirstResponder();
  PaneHost::postKeyboardWillShow(600);
  host.time.advance(0.5);
  EXPECT_DOUBLE_EQ(field.textfield->frame().minY(), resting);
  EXPECT_FALSE(field.isKeyboardShowing);
}

// Room is 844 - 499 - 20 - 325 = 0, and zero still counts as enough, so the field is not moved.
TEST_F(TextPanesTest, AFieldWithRoomAboveTheKeyboardStaysWhereItIs) {
  const double resting = field.textfield->frame().minY();
  field.textfield->becomeFirstResponder();
  PaneHost::postKeyboardWillShow(499); // room exactly 0
  host.time.advance(0.5);
  EXPECT_FALSE(field.needsAdjustment);
  EXPECT_DOUBLE_EQ(field.textfield->frame().minY(), resting);
}

TEST_F(TextPanesTest, TheEditingBoxEndsAboveTheKeyboardAndGrowsBack) {
  const double resting = box.textbox->frame().height();
  box.textbox->becomeFirstResponder();
  PaneHost::postKeyboardWillShow(300);
  host.time.advance(0.5);
  host.settle();
  // Screen 844 - keyboard 300 - (area top 100 + 8) - 16.
  EXPECT_DOUBLE_EQ(box.textbox->frame().height(), 420);
  EXPECT_EQ(box.originalHeight, resting);
  EXPECT_FALSE(field.needsAdjustment);

  box.textbox->resignFirstResponder();
  PaneHost::postKeyboardWillHide();
  host.time.advance(0.5);
  host.settle();
  EXPECT_DOUBLE_EQ(box.textbox->frame().height(), resting);
}

// The form asks every pane to restore its height after each of its layout passes.
TEST_F(TextPanesTest, ABoxLeftWhileTheKeyboardStaysUpGrowsBackAtTheFormsNextLayout) {
  const double resting = box.textbox->frame().height();
  box.textbox->becomeFirstResponder();
  PaneHost::postKeyboardWillShow(300);
  host.time.advance(0.5);
  host.settle();
  box.restoreOriginalHeight();
  host.time.advance(0.5);
  EXPECT_DOUBLE_EQ(box.textbox->frame().height(), 420) << "still editing: stays above the keyboard";

  // The focus moves on to the field; the keyboard stays up and never reports a hide.
  field.textfield->becomeFirstResponder();
  // Restoring has no effect while the box is edited, but works once the focus has left, even
  // though no hide was posted.
  box.restoreOriginalHeight();
  host.time.advance(0.5);
  host.settle();
  EXPECT_DOUBLE_EQ(box.textbox->frame().height(), resting);
  EXPECT_EQ(box.originalHeight, resting);

  // Editing it again makes room again.
  box.textbox->becomeFirstResponder();
  // No hide came in between, yet this show must count: restoring the height has to leave the box
  // ready to shrink again, unlike the field, which ignores a second show while it is raised.
  PaneHost::postKeyboardWillShow(300);
  host.time.advance(0.5);
  host.settle();
  EXPECT_DOUBLE_EQ(box.textbox->frame().height(), 420);
}

TEST_F(TextPanesTest, TheBoxTakesItsColoursAndInsets) {
  box.set(platform::graphics::Color::fromRgb255(1, 2, 3), platform::graphics::Color::fromRgb255(4, 5, 6));
  EXPECT_EQ(box.textbox->textColor(), platform::graphics::Color::fromRgb255(1, 2, 3));
  EXPECT_EQ(box.textbox->backgroundColor(), platform::graphics::Color::fromRgb255(4, 5, 6));
  EXPECT_EQ(box.textbox->textContainerInset(), (platform::graphics::EdgeInsets{8, 8, 8, 8}));
}

TEST_F(TextPanesTest, StartEditingGivesTheFieldTheKeyboardAtTheNextTurn) {
  field.startEditing();
  // Focus is deferred: nothing has changed when startEditing returns, and host.settle runs the
  // waiting turn.
  EXPECT_FALSE(field.textfield->isEditing());
  host.settle();
  EXPECT_TRUE(field.textfield->isEditing());
}

} // namespace
} // namespace vlo
