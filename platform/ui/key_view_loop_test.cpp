/*
 * Checks how editing moves between text inputs inside real shown windows, by sending Tab key
 * events, taps and direct calls and then looking at which input edits and which widget has focus.
 * One fixture lays out a window whose tree order differs from its reading order; the other tests
 * build their own windows for a presented screen, a lone field and an opening view. Most tests run
 * a table of cases over one window, so a case begins by putting editing where it needs it. Windows
 * are shown and activated, and events processed, before focus is asked for.
 */
#include "platform/ui/key_view_loop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/view_controller.h"

namespace platform::ui {
namespace {

// Tab (or Shift+Tab, which the desktop sends as Backtab) to the focused widget.
void pressTab(bool forward) {
  // A failed ASSERT here returns from this helper alone; the calling test goes on and fails at its
  // own checks.
  QWidget* target = input::focusedWidget();
  ASSERT_NE(target, nullptr);
  const int key = forward ? Qt::Key_Tab : Qt::Key_Backtab;
  const Qt::KeyboardModifiers modifiers = forward ? Qt::NoModifier : Qt::ShiftModifier;
  // Tab carries its character as text, so an editor that took the key as typing would insert it;
  // Backtab carries none.
  const QString text = forward ? QStringLiteral("\t") : QString();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  // sendEvent delivers before it returns, so editing has already moved when the release is built.
  // The release still goes to the widget that had focus at the press.
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// Names what each input's delegate is asked and told, in one list for all of them.
struct SharedRecord {
  std::vector<std::string> calls;
};

// Answers the two questions from flags a test can flip between steps. A question is recorded
// before it is answered, so a refusal still shows in the list, and the order of calls across two
// fields can be compared as one sequence.
struct NamedFieldDelegate : TextFieldDelegate {
  NamedFieldDelegate(SharedRecord& record, std::string name) : record(record), name(std::move(name)) {}
  bool textFieldShouldBeginEditing(TextField&) override {
    record.calls.push_back(name + ":shouldBegin");
    return allowBegin;
  }
  void textFieldDidBeginEditing(TextField&) override { record.calls.push_back(name + ":didBegin"); }
  bool textFieldShouldEndEditing(TextField&) override {
    record.calls.push_back(name + ":shouldEnd");
    return allowEnd;
  }
  void textFieldDidEndEditing(TextField& field) override {
    // The text is part of the entry, which shows that the field still holds its content when its
    // delegate is told of the end.
    record.calls.push_back(name + ":didEnd:" + field.text());
  }
  // Held by reference: the record has to be declared before the delegates that write to it, so
  // that it outlives them.
  SharedRecord& record;
  std::string name;
  bool allowBegin = true;
  bool allowEnd = true;
};

// A shown window whose inputs were added out of reading order, with inputs Tab must skip placed
// between them:
//   row 20:  name
//   row 60:  (hidden field)  (disabled field)
//   row 100: race                 class
//   row 140: (read-only text view)
//   row 200: notes (text view)
//   row 300: (hidden box: field)
//   row 320: box: player          (box at y 300, field at 20 inside it)
class KeyViewLoopTest : public ::testing::Test {
protected:
  // The tree order of the reachable inputs is class, notes, player, race, name, while reading
  // order is name, race, class, notes, player. A walk in tree order would therefore fail the cases
  // below.
  KeyViewLoopTest() {
    root.addSubview(classField);
    root.addSubview(notes);
    root.addSubview(box);
    box->addSubview(player);
    root.addSubview(hiddenBox);
    // This field is not hidden itself; its box is. At window y 290 it would fall between notes
    // (200) and player (320) if the walk did not stop at the hidden parent.
    hiddenBox->addSubview(new TextField({20, 0, 100, 30}));
    hiddenBox->setHidden(true);
    root.addSubview(race);
    root.addSubview(name);
    auto* hidden = new TextField({20, 60, 100, 30});
    hidden->setHidden(true);
    root.addSubview(hidden);
    auto* disabled = new TextField({200, 60, 100, 30});
    disabled->setEnabled(false);
    root.addSubview(disabled);
    auto* readOnly = new TextView({20, 140, 300, 40});
    readOnly->setEditable(false);
    root.addSubview(readOnly);
    root.show();
    // Focus is checked through the application's focus widget, so the window has to be active and
    // its pending events handled before a test begins.
    root.activateWindow();
    QApplication::processEvents();
  }
  ~KeyViewLoopTest() override { root.hide(); }

  View root{{0, 0, 400, 600}};
  TextField* classField = new TextField({200, 100, 100, 30});
  TextView* notes = new TextView({20, 200, 300, 80});
  View* box = new View({0, 300, 400, 100});
  View* hiddenBox = new View({0, 290, 400, 30});
  // Its own y of 20 equals that of name; the box's 300 makes it 320 in the window. Compared
  // without converting to window coordinates, it would tie with name instead of coming last.
  TextField* player = new TextField({20, 20, 100, 30});
  TextField* race = new TextField({20, 100, 100, 30});
  TextField* name = new TextField({20, 20, 100, 30});
};

// Takes a TextField or a TextView; the second cast is not checked, so another kind of view would
// be a null dereference.
bool isEditing(View* view) {
  if (auto* field = dynamic_cast<TextField*>(view)) return field->isEditing();
  return dynamic_cast<TextView*>(view)->isEditing();
}

QWidget* editorOf(View* view) {
  if (auto* field = dynamic_cast<TextField*>(view)) return field->editorWidget();
  return dynamic_cast<TextView*>(view)->editorWidget();
}

TEST_F(KeyViewLoopTest, TabMovesEditingInReadingOrderSkippingWhatCannotEditAndWraps) {
  struct Case {
    const char* name;
    TextField* from;
    bool forward;
    View* to;
  };
  // The five stops are name 0, race 1, class 2, notes 3, player 4. Forward from player is (4 + 1)
  // % 5 = 0, name; back from name is (0 + 4) % 5 = 4, player. Race and class share y 100, so x
  // decides between them: 20 before 200.
  const std::vector<Case> cases{
      {"down past hidden and disabled fields", name, true, race},
      {"along a row", race, true, classField},
      {"into a text view past a read-only one", classField, true, notes},
      {"from the last around to the first", player, true, name},
      {"back from the first around to the last", name, false, player},
      {"back into a text view past a hidden box", player, false, notes},
      {"back along a row", classField, false, race},
  };
  for (const Case& c : cases) {
    // Also moves editing away from where the previous case left it. Several cases start in the
    // field that the one before ended in, so this has to answer true for a field that is already
    // editing.
    ASSERT_TRUE(c.from->becomeFirstResponder()) << c.name;
    pressTab(c.forward);
    EXPECT_TRUE(isEditing(c.to)) << c.name;
    EXPECT_FALSE(c.from->isEditing()) << c.name;
    EXPECT_EQ(QApplication::focusWidget(), editorOf(c.to)) << c.name;
    EXPECT_TRUE(c.from->text().empty()) << c.name << ": Tab types nothing";
  }
}

TEST_F(KeyViewLoopTest, TabMovesOnFromATextViewAndTypesNoTabCharacter) {
  ASSERT_TRUE(notes->becomeFirstResponder());
  // The letters on both sides of Tab tell the outcomes apart: a Tab taken as text would leave more
  // than "a" in notes, and a Tab that did not move editing would let "b" in too.
  input::type("a");
  pressTab(true);
  input::type("b");
  EXPECT_EQ(notes->text(), "a");
  EXPECT_FALSE(notes->isEditing());
}

TEST_F(KeyViewLoopTest, TabGoesThroughBothDelegatesAndARefusalKeepsEditingWhereItWas) {
  struct Case {
    const char* name;
    bool raceMayBegin;
    bool nameMayEnd;
    std::vector<std::string> calls;
  };
  // The next field is asked first, so its refusal leaves the current one unasked and untouched.
  // Only when both have agreed is the old field told that it ended, and then the new one that it
  // began.
  const std::vector<Case> cases{
      {"both agree", true, true, {"race:shouldBegin", "name:shouldEnd", "name:didEnd:Ayla", "race:didBegin"}},
      {"the next refuses to begin", false, true, {"race:shouldBegin"}},
      {"the current refuses to end", true, false, {"race:shouldBegin", "name:shouldEnd"}},
  };
  for (const Case& c : cases) {
    SharedRecord record;
    NamedFieldDelegate nameDelegate(record, "name");
    NamedFieldDelegate raceDelegate(record, "race");
    name->setDelegate(&nameDelegate);
    race->setDelegate(&raceDelegate);
    name->setText("Ayla");
    ASSERT_TRUE(name->becomeFirstResponder()) << c.name;
    // Drops the calls made while name began editing, so the list holds those of the Tab alone.
    record.calls.clear();
    // The refusals are set after name has begun editing, so they bear on the move and not on the
    // setup.
    raceDelegate.allowBegin = c.raceMayBegin;
    nameDelegate.allowEnd = c.nameMayEnd;
    pressTab(true);
    EXPECT_EQ(record.calls, c.calls) << c.name;
    TextField* editing = c.raceMayBegin && c.nameMayEnd ? race : name;
    EXPECT_TRUE(editing->isEditing()) << c.name;
    EXPECT_EQ(QApplication::focusWidget(), editing->editorWidget()) << c.name;
    // After the case where name refuses to end, it would refuse endEditing as well and go on
    // editing.
    nameDelegate.allowEnd = true;
    root.endEditing();
    // The delegates are locals of this pass while the fields live as long as the fixture, so they
    // are detached before they go out of scope.
    name->setDelegate(nullptr);
    race->setDelegate(nullptr);
  }
}

TEST_F(KeyViewLoopTest, MovingBetweenInputsAnnouncesTheKeyboardWithoutHidingIt) {
  struct Case {
    const char* name;
    std::function<void()> move;
    View* to;
  };
  // The four ways to move are expected to announce the same thing: Tab, taps on both kinds of
  // input, and a plain call.
  const std::vector<Case> cases{
      {"Tab", [] { pressTab(true); }, race},
      {"a tap on the next field", [this] { input::tap(*race); }, race},
      {"a tap on a text view", [this] { input::tap(*notes); }, notes},
      {"a call from code", [this] { race->becomeFirstResponder(); }, race},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    foundation::NotificationCenter center;
    KeyboardNotifications keyboard(center);
    std::vector<std::string> posted;
    // The hide notifications are observed as well, so that an unwanted hide between two inputs
    // would show up in the list.
    for (const char* notification :
         {KeyboardNotifications::willShowNotification, KeyboardNotifications::didShowNotification,
          KeyboardNotifications::willHideNotification, KeyboardNotifications::didHideNotification})
      center.addObserver(notification, nullptr,
                         [&](const foundation::Notification& note) { posted.push_back(note.name); });
    ASSERT_TRUE(name->becomeFirstResponder());
    // The first field's own beginning also announces the keyboard; clearing leaves what the move
    // posts.
    posted.clear();
    c.move();
    EXPECT_TRUE(isEditing(c.to));
    EXPECT_EQ(QApplication::focusWidget(), editorOf(c.to));
    EXPECT_EQ(posted, (std::vector<std::string>{KeyboardNotifications::willShowNotification,
                                                KeyboardNotifications::didShowNotification}));
    // Ends editing while the list the observers write to still exists, and lets the next case
    // start with no input editing.
    root.endEditing();
  }
}

// A window's root screen with a field, and a sheet over it with fields of its own.
TEST(KeyViewLoopPresentedTest, TabStaysInsideTheScreenOnTop) {
  TestClock clock;
  auto screen = std::make_shared<ViewController>();
  View& root = *screen->view();
  root.setFrame({0, 0, 800, 600});
  auto& under = root.add<TextField>(graphics::Rect{20, 20, 200, 30});
  root.show();
  root.activateWindow();
  QApplication::processEvents();
  struct Case {
    const char* name;
    std::vector<graphics::Rect> fields; // in the sheet
    std::size_t from;
    std::size_t to; // the field that edits after Tab
  };
  // With one field there is a single stop and next() gives null, so editing stays. With two, Tab
  // from index 1 wraps to (1 + 1) % 2 = 0 and does not reach the covered field.
  const Case cases[] = {
      {"the sheet's only field keeps editing", {{20, 20, 200, 30}}, 0, 0},
      {"on to the sheet's next field, never the covered one", {{20, 20, 200, 30}, {20, 80, 200, 30}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sheet = std::make_shared<ViewController>();
    std::vector<TextField*> fields;
    for (const graphics::Rect& frame : c.fields)
      fields.push_back(&sheet->view()->add<TextField>(frame));
    // From here the sheet is the top-most presented view, which is where the stops are collected,
    // although the covered field is still in the window.
    screen->present(sheet, false);
    ASSERT_TRUE(fields[c.from]->becomeFirstResponder());
    pressTab(true);
    EXPECT_TRUE(fields[c.to]->isEditing());
    EXPECT_FALSE(under.isEditing());
    EXPECT_EQ(QApplication::focusWidget(), fields[c.to]->editorWidget());
    // Takes the sheet away before the next one is presented, and before the last check: with a
    // sheet still up, next() would count its fields plus the covered one and would not be null.
    screen->dismiss(false);
  }
  // Without the sheet, the covered screen's field takes Tab in again.
  EXPECT_EQ(KeyViewLoop::next(under, true), nullptr);
  root.hide();
}

TEST(KeyViewLoop, ALoneFieldKeepsEditingOnTab) {
  View root({0, 0, 300, 200});
  auto* only = new TextField({10, 10, 200, 30});
  root.addSubview(only);
  auto* hidden = new TextField({10, 50, 200, 30});
  hidden->setHidden(true);
  root.addSubview(hidden);
  root.show();
  root.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(only->becomeFirstResponder());
  // The hidden field is no stop, which leaves one, and fewer than two stops give null in both
  // directions.
  EXPECT_EQ(KeyViewLoop::next(*only, true), nullptr);
  pressTab(false);
  EXPECT_TRUE(only->isEditing());
  EXPECT_EQ(QApplication::focusWidget(), only->editorWidget());
  root.hide();
}

// An alert opens on its first control when that is a text input; its own close icon, named as a
// mark, does not count, another button or a switch above the input does. A list is one control,
// or, when its rows hold inputs (a sheet's form), its first input.
TEST(KeyViewLoop, AnOpeningBeginsEditingWhenItsFirstControlIsAnInput) {
  // Gives a builder and the input it expects to edit; null means that nothing may begin editing,
  // even though a field is present.
  struct Case {
    const char* name;
    // Adds the controls to the root; gives the input that takes the editing, or none.
    std::function<View*(View&, std::vector<const View*>&)> build;
  };
  const auto field = [](View& root, double y) {
    auto* input = new TextField({10, y, 200, 30});
    root.addSubview(input);
    return input;
  };
  const auto button = [](View& root) {
    auto* pressed = new Button(graphics::Rect{10, 10, 30, 30});
    root.addSubview(pressed);
    return pressed;
  };
  // A list whose rows are the views put in it.
  const auto list = [](View& root, graphics::Rect frame) -> View& {
    auto* rows = new TableView(frame);
    root.addSubview(rows);
    return *rows;
  };
  const std::vector<Case> cases{
      {"its close icon above the field",
       [&](View& root, std::vector<const View*>& marks) -> View* {
         // A marked view is passed over along with all that is inside it, so the field at y 50
         // comes first despite the icon at y 10.
         marks.push_back(button(root));
         TextField* first = field(root, 50);
         field(root, 90);
         return first;
       }},
      {"the field laid out after a later one",
       [&](View& root, std::vector<const View*>&) -> View* {
         // Added first but lower down: the choice goes by position, 50 before 90, not by the order
         // of adding.
         field(root, 90);
         return field(root, 50);
       }},
      {"a text view first",
       [&](View& root, std::vector<const View*>&) -> View* {
         auto* notes = new TextView({10, 10, 200, 60});
         root.addSubview(notes);
         field(root, 90);
         return notes;
       }},
      {"a hidden field skipped",
       [&](View& root, std::vector<const View*>&) -> View* {
         field(root, 10)->setHidden(true);
         return field(root, 50);
       }},
      {"a button above the field",
       [&](View& root, std::vector<const View*>&) -> View* {
         button(root);
         field(root, 50);
         return nullptr;
       }},
      {"a switch above the field",
       [&](View& root, std::vector<const View*>&) -> View* {
         root.addSubview(new SwitchControl(graphics::Rect{10, 10, 50, 30}));
         field(root, 50);
         return nullptr;
       }},
      {"a disabled field first",
       [&](View& root, std::vector<const View*>&) -> View* {
         // Unlike Tab, an opening does not skip a disabled field: it counts as the first control,
         // and since it cannot take editing, nothing begins. The enabled field at y 50 is not
         // tried.
         field(root, 10)->setEnabled(false);
         field(root, 50);
         return nullptr;
       }},
      {"a list whose rows hold fields under a heading button",
       [&](View& root, std::vector<const View*>&) -> View* {
         // The list is represented by its first input, the one at y 50, so the button at y 10
         // inside it does not compete.
         View& form = list(root, {0, 0, 300, 200});
         button(form);
         field(form, 90);
         return field(form, 50);
       }},
      {"a list of buttons above a field",
       [&](View& root, std::vector<const View*>&) -> View* {
         // With no inputs in its rows the list stands for itself at y 0, ahead of the field at y
         // 50, and a list takes no editing.
         button(list(root, {0, 0, 300, 40}));
         field(root, 50);
         return nullptr;
       }},
      {"a field above a list that holds one",
       [&](View& root, std::vector<const View*>&) -> View* {
         // The list's field is at window y 40 + 10 = 50, so the one outside at y 5 wins, though
         // its own y differs from the other's by just 5.
         field(list(root, {0, 40, 300, 160}), 10);
         return field(root, 5);
       }},
  };
  for (const Case& c : cases) {
    View root({0, 0, 300, 200});
    std::vector<const View*> marks;
    View* expected = c.build(root, marks);
    root.show();
    root.activateWindow();
    QApplication::processEvents();
    if (marks.empty())
      KeyViewLoop::beginEditingAtOpening(root);
    else
      KeyViewLoop::beginEditingAtOpening(root, {marks.front()});
    // The start is queued and not run at once, which leaves the caller time to finish setting up
    // the opening view.
    EXPECT_EQ(input::focusedWidget(), nullptr) << c.name << ": not before the next turn";
    // Runs the queued block while root is alive; it holds a guarded pointer and would do nothing
    // had the view gone. The marks were copied into it, so the temporary list passed above need
    // not last.
    services::MainQueue::main().runUntilIdle();
    EXPECT_EQ(input::focusedWidget(), expected != nullptr ? editorOf(expected) : nullptr) << c.name;
    root.hide();
  }
}

} // namespace
} // namespace platform::ui
