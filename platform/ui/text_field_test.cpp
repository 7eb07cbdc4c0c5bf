/*
 * Runs a text field in real windows with simulated touches, clicks and keys, and checks what its
 * delegate, its control events and the keyboard notifications report, and in which order. The
 * fixture keeps one field in an active window and logs delegate calls and events in one list;
 * EditingWindow starts with editing under way and a pad on screen, for tests that take the field
 * away or destroy it. Other tests cover where the input panel goes, edits a delegate refuses,
 * undo, and border drawing. Deferred deletions are sent by hand where a test needs their outcome.
 */
#include "platform/ui/text_field.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/number_pad.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

// Logs the calls it gets in order and answers the two questions with allowBegin and allowEnd, so a
// test can play a delegate that refuses.
struct RecordingDelegate : TextFieldDelegate {
  std::vector<std::string> calls;
  bool allowBegin = true;
  bool allowEnd = true;
  bool textFieldShouldBeginEditing(TextField&) override {
    calls.emplace_back("shouldBegin");
    return allowBegin;
  }
  void textFieldDidBeginEditing(TextField&) override { calls.emplace_back("didBegin"); }
  bool textFieldShouldEndEditing(TextField&) override {
    calls.emplace_back("shouldEnd");
    return allowEnd;
  }
  void textFieldDidEndEditing(TextField& field) override { calls.push_back("didEnd:" + field.text()); }
  void textFieldDidChange(TextField& field) override { calls.push_back("change:" + field.text()); }
  bool textFieldShouldReturn(TextField&) override {
    calls.emplace_back("shouldReturn");
    return true;
  }
};

// A shown, active window with one text field, so that keyboard focus really moves.
class TextFieldTest : public ::testing::Test {
protected:
  TextFieldTest() : field(new TextField({20, 40, 200, 34})) {
    root.addSubview(field);
    field->setDelegate(&delegate);
    // The events go into the delegate's list, so a test sees how the two kinds of news interleave.
    for (auto [event, name] : {std::pair{ControlEvent::editingDidBegin, "event:begin"},
                               std::pair{ControlEvent::editingChanged, "event:changed"},
                               std::pair{ControlEvent::editingDidEnd, "event:end"}})
      field->addTarget(this, event, [this, name = name](Control&) { delegate.calls.emplace_back(name); });
    root.show();
    root.activateWindow();
    // Showing and activating finish through events, and keyboard focus needs an active window.
    QApplication::processEvents();
    root.layoutIfNeeded();
  }
  // Members are destroyed in reverse order, so the delegate goes before root and its field; hiding
  // comes first, while the delegate still exists.
  ~TextFieldTest() override { root.hide(); }

  View root{{0, 0, 400, 600}};
  TextField* field;
  RecordingDelegate delegate;
};

TEST_F(TextFieldTest, TapTypeReturnAndEndEditingInOrder) {
  input::tap(*field);
  ASSERT_TRUE(field->isEditing());
  EXPECT_EQ(QApplication::focusWidget(), field->editorWidget());
  // The line break stands for Return: it asks the delegate but changes no text and does not end
  // editing.
  ASSERT_TRUE(input::type("ab\n"));
  EXPECT_TRUE(root.endEditing());
  EXPECT_FALSE(field->isEditing());
  // At the start and for each letter the event comes before the delegate's call; at the end it
  // comes after. There is no "shouldEnd", since endEditing does not ask.
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{
                                "shouldBegin", "event:begin", "didBegin", "event:changed", "change:a",
                                "event:changed", "change:ab", "shouldReturn", "didEnd:ab", "event:end"}));
}

// Two clicks on a word 0.2 s apart through the window are the desktop's double click, which the
// line editor keeps for itself: the word is selected, and typing replaces it.
TEST_F(TextFieldTest, ADoubleClickSelectsTheWordThatTypingReplaces) {
  input::VirtualTime time;
  field->setText("alpha beta");
  auto* editor = static_cast<QLineEdit*>(field->editorWidget());
  editor->setCursorPosition(8); // where "alpha be|ta" shows
  // The cursor's rectangle gives a point inside the second word without assuming the font's
  // widths; it is then mapped from the editor to the widget and to view coordinates.
  const QPointF inBeta =
      editor->mapTo(field, editor->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center());
  // Put back to the start, so that the selection can come from the clicks alone.
  editor->setCursorPosition(0);
  const graphics::Point at = graphics::Point::fromQt(field->toWidget().inverted().map(inBeta));
  input::tapRepeatedly(*field, at, 2, time, 0.2);
  ASSERT_TRUE(field->isEditing());
  ASSERT_TRUE(input::type("gamma"));
  EXPECT_EQ(field->text(), "alpha gamma");
}

TEST_F(TextFieldTest, RefusalsKeepTheStateAsItWas) {
  delegate.allowBegin = false;
  input::tap(*field);
  EXPECT_FALSE(field->isEditing());
  EXPECT_NE(QApplication::focusWidget(), field->editorWidget());
  delegate.allowBegin = true;
  ASSERT_TRUE(field->becomeFirstResponder());
  delegate.allowEnd = false;
  // The refusal shows in the result, and the field goes on editing until the delegate agrees.
  EXPECT_FALSE(field->resignFirstResponder());
  EXPECT_TRUE(field->isEditing());
  delegate.allowEnd = true;
  EXPECT_TRUE(field->resignFirstResponder());
}

TEST_F(TextFieldTest, InsertAndDeleteWorkAtTheCursorAndCountAsChanges) {
  field->setText("15");
  // Between the 1 and the 5, so "15" becomes "1.5"; from position 3, the end, one step back
  // removes the 5.
  field->setCursorPosition(1);
  field->insertText(".");
  EXPECT_EQ(field->text(), "1.5");
  field->setCursorPosition(3);
  field->deleteBackward();
  EXPECT_EQ(field->text(), "1.");
  EXPECT_EQ(delegate.calls,
            (std::vector<std::string>{"event:changed", "change:1.5", "event:changed", "change:1."}));
}

TEST(TextFieldWithoutWindowTest, EndEditingEndsWithoutFocusAndWithoutAsking) {
  View root({0, 0, 300, 300});
  auto* field = new TextField({10, 10, 200, 30});
  root.addSubview(field);
  RecordingDelegate delegate;
  // The delegate refuses, so resigning fails; endEditing ends editing anyway and asks nothing,
  // which is why "shouldEnd" is listed once.
  delegate.allowEnd = false;
  field->setDelegate(&delegate);
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_FALSE(field->resignFirstResponder());
  root.endEditing();
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"shouldBegin", "didBegin", "shouldEnd", "didEnd:"}));
}

TEST_F(TextFieldTest, SecondFieldTakesOverEditing) {
  auto* other = new TextField({20, 100, 200, 34});
  root.addSubview(other);
  field->becomeFirstResponder();
  // Drops what beginning logged; the other field has no delegate, so the rest comes from the first
  // field.
  delegate.calls.clear();
  ASSERT_TRUE(other->becomeFirstResponder());
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(QApplication::focusWidget(), other->editorWidget());
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"shouldEnd", "didEnd:", "event:end"}));
}

TEST_F(TextFieldTest, NumberKeyboardShowsAPadAnchoredUnderTheField) {
  field->setKeyboardType(KeyboardType::numberPad);
  input::tap(*field);
  View* panel = field->inputPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->superview(), &root);
  // 40 + 34 = 74: the pad's top edge touches the field's lower edge.
  EXPECT_EQ(panel->frame().minY(), field->frame().maxY());
  EXPECT_EQ(panel->frame().minX(), field->frame().minX());
  // Without an accessory view the pad is the panel's first subview.
  auto* pad = dynamic_cast<NumberPad*>(panel->subviews().front());
  ASSERT_NE(pad, nullptr);
  pad->layoutIfNeeded();
  // The text goes 4, 42, 4, 47, so the delete key must take back just the 2.
  for (const char* key : {"4", "2", NumberPad::kDeleteKey, "7"})
    input::tap(*pad->key(key));
  EXPECT_EQ(field->text(), "47");
  EXPECT_TRUE(field->isEditing()); // pressing keys does not take the focus away
  field->resignFirstResponder();
  EXPECT_EQ(field->inputPanel(), nullptr);
  EXPECT_EQ(root.subviews().size(), 1u);
}

// A click outside the pad and its field goes on to where it was aimed, then closes the pad: on
// another field it starts editing there, and the digits then typed reach only that field.
TEST_F(TextFieldTest, APressOutsideThePadClosesItAndReachesWhatItWasAimedAt) {
  field->setKeyboardType(KeyboardType::numberPad);
  // Beside the first field and not below it, where the pad would open.
  auto* other = new TextField({220, 40, 160, 34});
  other->setKeyboardType(KeyboardType::numberPad);
  root.addSubview(other);
  auto* plain = new View({20, 500, 100, 40});
  root.addSubview(plain);
  int plainPresses = 0;
  struct Counter : QObject {
    int& count;
    explicit Counter(int& c) : count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) ++count;
      return false;
    }
  } counter(plainPresses);
  plain->installEventFilter(&counter);

  input::tap(*field);
  ASSERT_NE(field->inputPanel(), nullptr);
  input::tap(*plain);
  // Gives closing that is put off until after the press a chance to run.
  QApplication::processEvents();
  EXPECT_EQ(plainPresses, 1); // the press was not swallowed
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(field->inputPanel(), nullptr);

  // This time the press lands on another field, so one pad closes and another opens.
  input::tap(*field);
  input::tap(*other);
  QApplication::processEvents();
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(field->inputPanel(), nullptr);
  ASSERT_TRUE(other->isEditing());
  View* panel = other->inputPanel();
  ASSERT_NE(panel, nullptr);
  auto* pad = dynamic_cast<NumberPad*>(panel->subviews().front());
  ASSERT_NE(pad, nullptr);
  pad->layoutIfNeeded();
  for (const char* key : {"1", "2"})
    input::tap(*pad->key(key));
  EXPECT_EQ(other->text(), "12");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(other->isEditing()); // a press on the pad keeps it
  other->resignFirstResponder();
}

TEST_F(TextFieldTest, InputViewSetWhenEditingBeginsIsShownWithTheAccessoryBarOnTop) {
  auto* bar = new InputAccessoryBar({0, 0, 400, InputAccessoryBar::kHeight});
  field->setInputAccessoryView(bar);
  int padsMade = 0;
  // The handler runs before the panel is built, so the view it sets is the one shown.
  field->addTarget(this, ControlEvent::editingDidBegin, [&padsMade](Control& sender) {
    // A new pad each time, as number fields do; the field deletes the previous one.
    ++padsMade;
    static_cast<TextField&>(sender).setInputView(new View({0, 0, 400, 150}));
  });
  // The second round shows that the bar survives the end of editing and that a replaced input view
  // is not shown again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(field->becomeFirstResponder());
    View* panel = field->inputPanel();
    ASSERT_NE(panel, nullptr);
    // The top is the field's lower edge, 40 + 34 = 74; the height is the bar's 44 plus the view's
    // 150. At 400 wide the panel fills the root view, so it starts at 0 and not at the field's 20.
    EXPECT_EQ(panel->frame(), (graphics::Rect{0, 74, 400, 194}));
    ASSERT_EQ(panel->subviews().size(), 2u);
    EXPECT_EQ(panel->subviews()[0], bar);
    EXPECT_EQ(panel->subviews()[1]->frame(), (graphics::Rect{0, 44, 400, 150}));
    field->resignFirstResponder();
  }
  EXPECT_EQ(padsMade, 2);
}

TEST_F(TextFieldTest, PanelGoesAboveWhenThereIsNoRoomBelow) {
  // The field ends at 534 and leaves 66 of 600 below, less than the 200 needed, so the panel goes
  // from 300 to 500.
  field->setFrame({20, 500, 200, 34});
  field->setInputView(new View({0, 0, 400, 200}));
  field->becomeFirstResponder();
  ASSERT_NE(field->inputPanel(), nullptr);
  EXPECT_EQ(field->inputPanel()->frame(), (graphics::Rect{0, 300, 400, 200}));
}

// Editing often begins while the field is still on its way: its alert body slides in and is laid
// out afterwards. The panel keeps to the field, so a tap on the field never lands on the panel.
TEST_F(TextFieldTest, PanelKeepsToItsFieldAsTheFieldAndWhatHoldsItMove) {
  auto* body = new View({0, 330, 400, 200});
  root.addSubview(body);
  // Moves the field out of root; this happens before editing begins, since a change of superview
  // ends it.
  body->addSubview(field);
  field->setFrame({20, 0, 200, 34});
  field->setInputAccessoryView(new InputAccessoryBar({0, 0, 240, InputAccessoryBar::kHeight}));
  ASSERT_TRUE(field->becomeFirstResponder());
  struct Move {
    const char* name;
    std::function<void()> move;
    bool below;
  };
  // The moves build on one another: the field keeps y = 30 in the body from the first one on, so
  // its lower edge in root goes 394, 164, 144, 564.
  const std::vector<Move> moves{
      {"the field is laid out lower in the body",
       [this] {
         field->setFrame({20, 30, 300, 34});
       },
       true},
      {"the body comes in",
       [body] {
         body->setFrame({0, 100, 400, 200});
       },
       true},
      {"the body grows",
       [body] {
         body->setFrame({0, 80, 400, 300});
       },
       true},
      {"the body goes low",
       [body] {
         // The field's lower edge is now at 500 + 30 + 34 = 564, and the 36 left below are less
         // than the bar's 44.
         body->setFrame({0, 500, 400, 100});
       },
       false},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.name);
    m.move();
    View* panel = field->inputPanel();
    ASSERT_NE(panel, nullptr);
    const graphics::Rect shown = field->convertRect(field->bounds(), &root);
    EXPECT_EQ(panel->frame().minY(), m.below ? shown.maxY() : shown.minY() - panel->frame().height());
    EXPECT_EQ(panel->frame().minX(), shown.minX());
    EXPECT_EQ(root.hitTest(shown.center()), field) << "a tap on the field reaches it";
  }
  field->resignFirstResponder();
  body->setFrame({0, 0, 400, 200});
  EXPECT_EQ(field->inputPanel(), nullptr);
}

TEST_F(TextFieldTest, DeletingAnEditingFieldTakesItsPanelAway) {
  field->setKeyboardType(KeyboardType::decimalPad);
  field->becomeFirstResponder();
  ASSERT_NE(field->inputPanel(), nullptr);
  delete field;
  // Runs deletions left for the event loop, so the panel is gone before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(root.subviews().empty());
}

TEST_F(TextFieldTest, FocusChangesPostKeyboardNotificationsWithAZeroHeightFrame) {
  // A center of the test's own, so the record holds just what is posted to it.
  foundation::NotificationCenter center;
  KeyboardNotifications notifications(center);
  std::vector<std::string> posted;
  std::vector<double> heights;
  for (const char* name :
       {KeyboardNotifications::willShowNotification, KeyboardNotifications::willHideNotification})
    center.addObserver(name, nullptr, [&](const foundation::Notification& notification) {
      posted.push_back(notification.name);
      // A missing frame becomes a height of -1, so it cannot pass for the expected zero.
      heights.push_back(
          KeyboardNotifications::frameEnd(notification).value_or(graphics::Rect{0, 0, 0, -1}).height());
    });
  input::tap(*field);
  field->resignFirstResponder();
  EXPECT_EQ(posted, (std::vector<std::string>{KeyboardNotifications::willShowNotification,
                                              KeyboardNotifications::willHideNotification}));
  EXPECT_EQ(heights, (std::vector<double>{0, 0}));
}

TEST_F(TextFieldTest, TextRectOverridesPlaceTheEditor) {
  struct PaddedField : TextField {
    using TextField::TextField;
    // Overriding textRect is enough, as placeholderRect and editingRect use it by default; the
    // field is empty here, so the first of these is the one used.
    graphics::Rect textRect(const graphics::Rect& bounds) const override {
      return bounds.insetBy({0, 5, 0, 5});
    }
  };
  auto* padded = new PaddedField({0, 0, 100, 30});
  root.addSubview(padded);
  padded->layoutIfNeeded();
  EXPECT_EQ(padded->editorWidget()->geometry(), QRect(5, 0, 90, 30));
}

TEST_F(TextFieldTest, AnEditTheDelegateRefusesNeverApplies) {
  // Digits only, at most three, as a number field's delegate would have it.
  struct DigitsOnly : TextFieldDelegate {
    bool textFieldShouldChangeCharacters(TextField& field, TextRange range,
                                         const std::string& replacement) override {
      asked.push_back({range, replacement});
      const bool digits = replacement.find_first_not_of("0123456789") == std::string::npos;
      // The length after the edit is the old length less the part replaced plus the new part: 2 -
      // 0 + 1 = 3 passes, 3 - 0 + 1 = 4 does not. A deletion has an empty replacement, which
      // counts as digits.
      return digits && field.text().size() - static_cast<std::size_t>(range.length) + replacement.size() <= 3;
    }
    void textFieldDidChange(TextField& field) override { changes.push_back(field.text()); }
    std::vector<std::pair<TextRange, std::string>> asked;
    std::vector<std::string> changes;
  } digits;
  field->setDelegate(&digits);
  field->setText("12");
  input::tap(*field);
  // Set after the tap, since a click places the cursor itself.
  field->setCursorPosition(1);
  // The x is refused and the cursor stays at 1, so the 5 goes in there: "152" with the cursor at
  // 2.
  ASSERT_TRUE(input::type("x5"));
  EXPECT_EQ(field->text(), "152");
  EXPECT_EQ(field->cursorPosition(), 2);
  ASSERT_TRUE(input::type("9")); // a fourth digit
  field->insertText("7");
  EXPECT_EQ(field->text(), "152");
  EXPECT_EQ(field->cursorPosition(), 2);
  field->deleteBackward();
  EXPECT_EQ(field->text(), "12");
  using Asked = std::vector<std::pair<TextRange, std::string>>;
  // Ranges count in the text before each edit; the last one, {1, 1} with nothing to put in,
  // deletes the 5. The text given to setText is not asked about.
  EXPECT_EQ(digits.asked, (Asked{{{1, 0}, "x"}, {{1, 0}, "5"}, {{2, 0}, "9"}, {{2, 0}, "7"}, {{1, 1}, ""}}));
  EXPECT_EQ(digits.changes, (std::vector<std::string>{"152", "12"}));
  // digits is local and ends before the field does.
  field->setDelegate(&delegate);
}

TEST_F(TextFieldTest, UndoAndRedoGoThroughTheTypedEditsWithOrWithoutADelegate) {
  // Refuses "#", as a name field's delegate might.
  struct NoHashes : TextFieldDelegate {
    bool textFieldShouldChangeCharacters(TextField& field, TextRange,
                                         const std::string& replacement) override {
      seen.push_back(field.text());
      return replacement.find('#') == std::string::npos;
    }
    std::vector<std::string> seen; // the text as the delegate reads it while asked
  };
  struct Case {
    const char* name;
    bool delegated;
    const char* typed;
  };
  // The refused # falls in the middle of the word, where it would break the run of letters if it
  // left a trace in the undo history.
  const Case cases[] = {
      {"no delegate", false, "Owlbear"},
      {"a delegate that agrees", true, "Owlbear"},
      {"a refused keystroke", true, "Owl#bear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoHashes noHashes;
    field->setDelegate(c.delegated ? &noHashes : nullptr);
    // Setting the text also clears the line editor's undo history, so the cases do not reach into
    // one another.
    field->setText("Giant ");
    input::tap(*field);
    // 6 is the end of "Giant "; the tap may have put the cursor elsewhere.
    field->setCursorPosition(6);
    ASSERT_TRUE(input::type(c.typed));
    EXPECT_EQ(field->text(), "Giant Owlbear");
    if (c.delegated) {
      ASSERT_FALSE(noHashes.seen.empty());
      EXPECT_EQ(noHashes.seen.front(), "Giant ");
    }
    // Letters typed in a row are one undo step, so a single undo takes the whole word away.
    ASSERT_TRUE(input::press(QKeySequence::Undo));
    EXPECT_EQ(field->text(), "Giant ");
    ASSERT_TRUE(input::press(QKeySequence::Redo));
    EXPECT_EQ(field->text(), "Giant Owlbear");
    // Ends editing while noHashes still exists; it goes at the end of the round.
    root.endEditing();
    field->setDelegate(&delegate);
  }
}

TEST_F(TextFieldTest, BorderStylesInsetTheTextAndAddRoomAroundIt) {
  struct Case {
    TextField::BorderStyle style;
    double sideInset;
    double extraHeight;
    QRgb middleOfTheTopEdge; // what the border draws there over a clear background
  };
  const Case cases[] = {
      {TextField::BorderStyle::none, 0, 0, 0},
      {TextField::BorderStyle::line, 2, 4, qRgb(0, 0, 0)},
      {TextField::BorderStyle::bezel, 3, 6, qRgb(128, 128, 128)},
      {TextField::BorderStyle::roundedRect, 7, 14, qRgb(204, 204, 204)},
  };
  field->setText("Owlbear");
  field->setBorderStyle(TextField::BorderStyle::none);
  // The size without a border is the base the other styles are compared with; a rounded box adds 2
  // * 7 = 14 in width and 14 in height.
  const graphics::Size plain = field->intrinsicContentSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    field->setBorderStyle(c.style);
    field->layoutIfNeeded();
    EXPECT_EQ(field->intrinsicContentSize(),
              graphics::Size(plain.width + 2 * c.sideInset, plain.height + c.extraHeight));
    EXPECT_EQ(field->editorWidget()->geometry().left(), static_cast<int>(c.sideInset));
    const QImage image = field->renderedImage();
    // The field is 200 wide, so 100 on row 0 is the middle of the top edge, away from the rounded
    // corners.
    const QColor edge = image.pixelColor(100, 0);
    if (c.middleOfTheTopEdge == 0)
      EXPECT_EQ(edge.alpha(), 0);
    else
      EXPECT_NEAR(edge.red(), qRed(c.middleOfTheTopEdge), 70); // a half-point line is blended
  }
  // A rounded box is filled white inside.
  EXPECT_EQ(field->renderedImage().pixelColor(3, 17), QColor(Qt::white));
}

// The keyboard notifications a test hears, by name.
struct KeyboardRecord {
  KeyboardRecord() {
    for (const char* name :
         {KeyboardNotifications::willShowNotification, KeyboardNotifications::willHideNotification})
      center.addObserver(name, nullptr, [this](const foundation::Notification& notification) {
        posted.push_back(notification.name);
      });
  }
  foundation::NotificationCenter center;
  KeyboardNotifications notifications{center};
  std::vector<std::string> posted;
};

// A key window with a field editing inside a container, typed into, with a pad on screen.
struct EditingWindow {
  EditingWindow() : window(std::make_unique<Window>(graphics::Size{400, 600})) {
    window->addSubview(container);
    window->addSubview(other);
    container->addSubview(field);
    field->setDelegate(&delegate);
    field->addTarget(this, ControlEvent::editingDidEnd,
                     [this](Control&) { delegate.calls.emplace_back("event:end"); });
    field->setKeyboardType(KeyboardType::numberPad);
    window->makeKeyAndVisible();
    QApplication::setActiveWindow(&window->nativeWindow());
    QApplication::processEvents();
    field->becomeFirstResponder();
    input::type("abc");
    panel = field->inputPanel();
    delegate.allowEnd = false; // leaving the screen cannot be refused
    // Beginning and typing have been logged by now; once cleared, the lists hold just what leaving
    // causes.
    delegate.calls.clear();
    keyboard.posted.clear();
  }
  ~EditingWindow() {
    // Views taken out of the window belong to the test.
    if (container && !container->superview()) delete container.data();
    // Deleting the container may have taken the field along; the pointer is then null.
    if (field && !field->superview()) delete field.data();
  }

  // The records are declared before window and so outlive it: the field may still report while the
  // window is being destroyed.
  KeyboardRecord keyboard;
  RecordingDelegate delegate;
  std::unique_ptr<Window> window;
  // These pointers turn null when their objects are deleted, which some cases do on purpose.
  QPointer<View> container = new View({0, 0, 400, 300});
  View* other = new View({0, 300, 400, 300});
  QPointer<TextField> field = new TextField({20, 40, 200, 34});
  QPointer<View> panel;
};

TEST(TextFieldLeavingTheScreenTest, EndsEditingOnceAsAResignWould) {
  struct Case {
    const char* name;
    std::function<void(EditingWindow&)> leave;
  };
  const std::vector<Case> cases{
      {"removed from its superview", [](EditingWindow& s) { s.field->removeFromSuperview(); }},
      {"its container removed", [](EditingWindow& s) { s.container->removeFromSuperview(); }},
      {"moved to another superview", [](EditingWindow& s) { s.other->addSubview(s.field); }},
      {"hidden", [](EditingWindow& s) { s.field->setHidden(true); }},
      {"its container hidden", [](EditingWindow& s) { s.container->setHidden(true); }},
      {"its window destroyed", [](EditingWindow& s) { s.window.reset(); }},
  };
  for (const Case& c : cases) {
    EditingWindow screen;
    ASSERT_TRUE(screen.field->isEditing()) << c.name;
    ASSERT_NE(screen.panel, nullptr) << c.name;
    c.leave(screen);
    // Each piece of news comes once and "shouldEnd" is missing, though the delegate would refuse.
    EXPECT_EQ(screen.delegate.calls, (std::vector<std::string>{"didEnd:abc", "event:end"})) << c.name;
    EXPECT_EQ(screen.keyboard.posted, std::vector<std::string>{KeyboardNotifications::willHideNotification})
        << c.name;
    EXPECT_EQ(TextInputSession::current(), nullptr) << c.name;
    EXPECT_EQ(screen.panel, nullptr) << c.name << ": the pad leaves with the editing";
    // Destroying the window deletes the field as well, so there is nothing left to ask.
    if (screen.field) {
      EXPECT_FALSE(screen.field->isFirstResponder()) << c.name;
      EXPECT_NE(QApplication::focusWidget(), screen.field->editorWidget()) << c.name;
    }
  }
}

TEST(TextFieldLeavingTheScreenTest, ADelegateMayDeleteTheFieldWhenItsEditingEnds) {
  struct DeletingDelegate : TextFieldDelegate {
    int ended = 0;
    void textFieldDidEndEditing(TextField& field) override {
      ++ended;
      // Deletes the field in the middle of its own ending; the code that called must not touch it
      // afterwards.
      delete &field;
    }
  };
  for (bool hide : {false, true}) {
    EditingWindow screen;
    DeletingDelegate deleting;
    screen.field->setDelegate(&deleting);
    if (hide)
      screen.field->setHidden(true);
    else
      screen.field->removeFromSuperview();
    EXPECT_EQ(deleting.ended, 1) << hide;
    EXPECT_EQ(screen.field, nullptr) << hide;
    EXPECT_TRUE(screen.container->subviews().empty()) << hide;
  }
}

TEST(TextFieldDestroyedWhileEditingTest, TellsNoOneButTheKeyboardAndTakesThePadAway) {
  struct Case {
    const char* name;
    std::function<void(EditingWindow&)> destroy;
  };
  const std::vector<Case> cases{
      {"the field", [](EditingWindow& s) { delete s.field.data(); }},
      {"its container", [](EditingWindow& s) { delete s.container.data(); }},
  };
  for (const Case& c : cases) {
    EditingWindow screen;
    c.destroy(screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Unlike leaving the screen, destruction tells neither the delegate nor the event's handler.
    EXPECT_TRUE(screen.delegate.calls.empty()) << c.name;
    EXPECT_EQ(screen.keyboard.posted, std::vector<std::string>{KeyboardNotifications::willHideNotification})
        << c.name;
    EXPECT_EQ(TextInputSession::current(), nullptr) << c.name;
    EXPECT_EQ(screen.panel, nullptr) << c.name;
  }
}

// A screen that owns its views and keeps what was typed when editing ends. Its record goes
// before its views do, as a controller's members go before its base deletes the view: a field
// that told its delegate while being destroyed would write into freed memory.
TEST(TextFieldDestroyedWhileEditingTest, DoesNotCallBackIntoTheScreenBeingDestroyed) {
  struct SavingScreen : TextFieldDelegate {
    SavingScreen() {
      root->addSubview(field);
      field->setDelegate(this);
      // Gives the list memory before the test, so a late write would hit memory already given
      // back.
      saved.reserve(4);
      root->show();
      root->activateWindow();
      QApplication::processEvents();
    }
    void textFieldDidEndEditing(TextField& edited) override { saved.push_back(edited.text()); }

    std::unique_ptr<View> root = std::make_unique<View>(graphics::Rect{0, 0, 400, 600});
    TextField* field = new TextField({20, 40, 200, 34});
    std::vector<std::string> saved;
  };
  auto screen = std::make_unique<SavingScreen>();
  ASSERT_TRUE(screen->field->becomeFirstResponder());
  input::type("ab");
  // Members go in reverse order: saved first, then root with the field still editing.
  screen.reset();
  EXPECT_EQ(TextInputSession::current(), nullptr);
}

} // namespace
} // namespace platform::ui
