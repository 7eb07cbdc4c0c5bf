// The page wrappers the race, subrace, class, background, monster and special-effect creators
// share, over a window and a fresh store: the movement and starting-equipment lists with their
// prompts and starting gold, the skills and sizes toggles and the two-way decision; what each
// tells its host, and prompts that change nothing when left.

#include "app/ui/creator/page_wrappers/vlo_decision_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_movement_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_sizes_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_skills_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_starting_equipment_page_wrapper.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_cell_state.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_content_views.h"
#include "alert/quorin_alert_view.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "alert/testing/window_keys.h"
#include "app/store/testing/scoped_store.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/kit/wrapping_list_buttons.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDSizes;
using quorin::DnDSkills;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// Keeps page updates and status updates in separate lists, because a change of starting gold is
// expected as a status update and a change of the listed rows as a page update. The null
// navigation controller means prompts are presented without one.
struct ListHost : VLOListSubclassDelegate {
  std::vector<std::pair<std::string, bool>> updates;
  std::vector<std::string> statusUpdates;
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override {
    updates.emplace_back(pageName, updateReview);
  }
  platform::ui::NavigationController* VLOListSubclassNavigationController() override { return nullptr; }
  void VLOListSubclassUpdateStatus(const std::string& pageName) override {
    statusUpdates.push_back(pageName);
  }
  void VLOListSubclassUpdatePageVisibility() override {}
};

// Counts updates and lends the wrapper the page whose buttons it sets. Only the name "skills"
// finds that page, so a wrapper with another page name gets null.
struct ToggleHost : VLOWrappingListSubclassDelegate {
  int updates = 0;
  // Not owned: it points at the fixture's page.
  vlo::VLOPage* page = nullptr;
  void VLOWrappingListSubclassDidUpdate() override { ++updates; }
  vlo::VLOPage* VLOWrappingListSubclassPageFor(const std::string& pageName) override {
    return pageName == "skills" ? page : nullptr;
  }
  platform::ui::NavigationController* VLOWrappingListSubclassNavigationController() override {
    return nullptr;
  }
};

// Both kinds of notice go into one list, so a test can also check that "update" comes before
// "visibility".
struct PickerHost : VLOPickerSubclassDelegate {
  std::vector<std::string> notices;
  void VLOPickerSubclassDidUpdate() override { notices.emplace_back("update"); }
  void VLOPickerSubclassUpdatePageVisibility() override { notices.emplace_back("visibility"); }
};

class SharedPageWrappersTest : public quorin_alert::testing::AlertScreenTest {
protected:
  /// Writes `text` into the prompt showing `title` and closes it by a tap beside it.
  void answer(std::string_view title, const std::string& text) {
    QuorinAlert* prompt = alertShowing(title);
    ASSERT_NE(prompt, nullptr) << title;
    // Prompts come with a multi-line text view or a single-line field, and the text has to go to
    // whichever this one has. If neither is found nothing is written, and the prompt is closed
    // with the text it had.
    if (prompt->view->type == quorin_alert::QuorinAlertType::textview) {
      if (prompt->view->textviewModule != nullptr) prompt->view->textviewModule->textview->setText(text);
    } else if (auto* field = platform::ui::findSubview<platform::ui::TextField>(*prompt)) {
      field->setText(text);
    }
    // Closing by a tap outside hands the text over, which makes this the shortest way to finish a
    // prompt of either kind.
    prompt->didTappedOnBackgroundView();
    settle();
  }

  /// Presses row `row` of the button list of the alert showing `text`.
  void pressRow(std::string_view text, std::int64_t row) {
    QuorinAlert* list = alertShowing(text);
    ASSERT_NE(list, nullptr) << text;
    // Calls the list's press handler directly, so the row need not be visible or hit by a tap.
    // Rows count from 0.
    list->pressed(row, quorin_alert::QuorinAlertButtonCellState::deselected, std::nullopt);
    settle();
  }

  // Gives "<no field>" when the prompt or its field is missing, so that a missing field cannot
  // pass for an empty one.
  std::string fieldText(std::string_view title) {
    QuorinAlert* prompt = alertShowing(title);
    auto* field = prompt != nullptr ? platform::ui::findSubview<platform::ui::TextField>(*prompt) : nullptr;
    return field != nullptr ? field->text() : "<no field>";
  }

  // Writes each row as "title / subtitle", with " / icon" added when the row has one and " / dim"
  // when its alpha is below 1. A speed of 30 reads "Speed / 30 FT. / icon", an unset one "Speed /
  // None / dim".
  std::vector<std::string> rows(vlo::VLOListPaneDelegate& wrapper) {
    std::vector<std::string> shown;
    const auto count = wrapper.VLOListPaneNumberOfItems(pane).value_or(0);
    for (std::int64_t row = 0; row < count; ++row) {
      const auto item = wrapper.VLOListPaneItemFor(pane, row);
      shown.push_back(item->title + " / " + item->subtitle + (item->icon ? " / icon" : "") +
                      (item->alpha < 1 ? " / dim" : ""));
    }
    return shown;
  }

  // Built before the members that follow and before the wrappers of the derived fixtures, and
  // destroyed after them.
  testing::ScopedStore store;
  ListHost host;
  vlo::VLOListPane pane;
};

// Movement.

class MovementPageTest : public SharedPageWrappersTest {
protected:
  // The creation name "race" is what the speed prompt is expected to show in its question, "How
  // fast is this race? (FT/round)".
  MovementPageTest() {
    movement->delegate = &host;
    movement->pageName = "movement";
    movement->creationName = "race";
  }
  /// The prompt a press on the speed row opens; null when none shows.
  QuorinAlert* openSpeedPrompt() {
    movement->VLOListPanePressedFor(pane, 0);
    settle();
    return alertShowing("Speed");
  }
  /// Opens the speed prompt over the speed 30 and, through the window, erases it and types `typed`.
  void typeOverSpeed30(const std::string& typed) {
    // Setting the speed directly bypasses the host. The updates are then cleared, so a test that
    // counts them sees only what its own keys caused.
    movement->movement[0] = 30;
    host.updates.clear();
    QuorinAlert* prompt = openSpeedPrompt();
    ASSERT_NE(prompt, nullptr);
    auto* field = platform::ui::findSubview<platform::ui::TextField>(*prompt);
    // Erases the preset by real key presses until the field is empty, two for "30". An assertion
    // that fails in this helper ends only the helper, not the test that called it.
    while (!field->text().empty())
      quorin_alert::testing::pressKey(window(), Qt::Key_Backspace);
    quorin_alert::testing::typeKeys(window(), typed);
  }
  std::shared_ptr<VLOMovementPageWrapper> movement = std::make_shared<VLOMovementPageWrapper>();
};

TEST_F(MovementPageTest, SpeedsAreEnteredClearedAndReviewed) {
  // A fresh wrapper has six slots in this order, and a row's number is also its index in
  // `movement`: 0 is Speed, 2 is Fly, 5 is Swim.
  EXPECT_EQ(rows(*movement),
            (std::vector<std::string>{"Speed / None / dim", "Climb / None / dim", "Fly / None / dim",
                                      "Hover / None / dim", "Burrow / None / dim", "Swim / None / dim"}));
  EXPECT_EQ(movement->reviewText(), "None");
  // With no speed set there is nothing to reset, so no question is expected.
  movement->confirmReset();
  settle();
  EXPECT_FALSE(shows("Reset"));

  movement->VLOListPanePressedFor(pane, 0);
  settle();
  ASSERT_TRUE(shows("How fast is this race? (FT/round)"));
  answer("Speed", "30");
  movement->VLOListPanePressedFor(pane, 2);
  settle();
  // Zero is a speed that was set, not an unset one: the row reads "0 FT." instead of "None", and
  // the review lists it.
  answer("Fly", "0");
  EXPECT_EQ(rows(*movement)[0], "Speed / 30 FT. / icon");
  // A speed of 0 is set, yet dimmed and without its clearing icon.
  EXPECT_EQ(rows(*movement)[2], "Fly / 0 FT. / dim");
  EXPECT_EQ(movement->reviewText(), "SPD 30 ft., FLY 0 ft.");
  EXPECT_EQ(host.updates,
            (std::vector<std::pair<std::string, bool>>{{"movement", true}, {"movement", true}}));

  // The set speed is the preset; an emptied field clears it, the cancel icon keeps it.
  movement->VLOListPanePressedFor(pane, 0);
  settle();
  EXPECT_EQ(fieldText("Speed"), "30");
  press(alertShowing("Speed"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(movement->movement[0], 30);
  movement->VLOListPanePressedFor(pane, 0);
  settle();
  answer("Speed", "");
  EXPECT_EQ(movement->movement[0], VLOMovementPageWrapper::kNoSpeed);
  // The detail press unsets the Fly speed of 0. Speed was emptied just before, so no speed is left
  // and the review falls back to "None".
  movement->VLOListPaneDetailPressedFor(pane, 2);
  EXPECT_EQ(movement->reviewText(), "None");
}

// The number pad of the speed prompt shows beside, under or over the prompt's card, never over its
// buttons, and inside the window; and the digits typed land in the field.
TEST_F(MovementPageTest, TheNumberPadLeavesThePromptAndItsButtonsUncovered) {
  // The body runs once for each look the fixture offers, so it has to leave the page as it found
  // it.
  forEachLook([this](const platform::ui::testing::Look&) {
    QuorinAlert* prompt = openSpeedPrompt();
    ASSERT_NE(prompt, nullptr);
    auto* field = platform::ui::findSubview<platform::ui::TextField>(*prompt);
    ASSERT_NE(field, nullptr);
    platform::ui::View* panel = field->inputPanel();
    ASSERT_NE(panel, nullptr) << "the number pad shows at once";
    platform::ui::View& root = *window().rootViewController()->view();
    // The pad and the card lie in different parts of the view tree, so both rectangles are
    // converted to the root view's coordinates before they are compared.
    const auto within = [&root](const platform::ui::View& view) {
      return view.convertRect(view.bounds(), &root);
    };
    const platform::graphics::Rect pad = within(*panel);
    const platform::graphics::Rect card = within(*prompt->view);
    // The comparisons are strict, so edges that merely touch do not count as overlap: a pad
    // starting at y 400 under a card ending at y 400 passes.
    const bool overlap = pad.minX() < card.maxX() && card.minX() < pad.maxX() && pad.minY() < card.maxY() &&
                         card.minY() < pad.maxY();
    EXPECT_FALSE(overlap) << "pad " << pad.minX() << "," << pad.minY() << " " << pad.width() << "x"
                          << pad.height() << " card " << card.minX() << "," << card.minY() << " "
                          << card.width() << "x" << card.height();
    EXPECT_TRUE(pad.minX() >= 0 && pad.minY() >= 0 && pad.maxX() <= root.bounds().maxX() &&
                pad.maxY() <= root.bounds().maxY());
    // Typing goes to whatever has the input focus, not to `field` by name, so this also shows that
    // the prompt took the focus when it opened.
    ASSERT_TRUE(platform::ui::input::type("2"));
    EXPECT_EQ(field->text(), "2");
    prompt->didTappedOnBackgroundView();
    settle();
    EXPECT_EQ(movement->movement[0], 2);
    // Empties the speeds for the next look. Otherwise the 2 entered here would be the preset
    // there, and the field would not read just "2" after typing.
    movement->takeSpeeds({});
  });
}

// At a desktop, Enter in the speed prompt hands over the number typed, as the pad's Done does, also
// once the field was left for the card; Escape leaves the prompt and the speed stays as it was.
TEST_F(MovementPageTest, EnterTakesTheSpeedTypedAndEscapeLeavesItAsItWas) {
  // `leavesTheField` taps the card first, so the key arrives while the field is no longer being
  // edited; `speed` is the value expected after the key.
  struct Case {
    const char* name;
    bool leavesTheField;
    int key;
    std::int64_t speed;
  };
  const Case cases[] = {
      {"Return", false, Qt::Key_Return, 45},
      {"Enter of the keypad", false, Qt::Key_Enter, 45},
      {"card tapped, Return", true, Qt::Key_Return, 45},
      {"Escape", false, Qt::Key_Escape, 30},
      {"card tapped, Escape", true, Qt::Key_Escape, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left 45, and an Escape case can only show that the old speed
    // survives if it starts from 30.
    movement->movement[0] = 30;
    QuorinAlert* prompt = openSpeedPrompt();
    ASSERT_NE(prompt, nullptr);
    auto* field = platform::ui::findSubview<platform::ui::TextField>(*prompt);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isEditing());
    // One deletion for each digit of the preset 30.
    ASSERT_TRUE(platform::ui::input::deleteBackward());
    ASSERT_TRUE(platform::ui::input::deleteBackward());
    ASSERT_TRUE(platform::ui::input::type("45"));
    ASSERT_EQ(field->text(), "45");
    if (c.leavesTheField) {
      // Beside the field: the card's middle is the field itself.
      tap(*prompt->view->title);
      settle();
      ASSERT_FALSE(field->isEditing());
    }
    QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
    // After the card was tapped there may be no focused widget. The key then goes to the native
    // window, and the prompt has to answer it from there.
    QWidget* focused = platform::ui::input::focusedWidget();
    QApplication::sendEvent(focused != nullptr ? focused : &window().nativeWindow(), &key);
    settle();
    EXPECT_EQ(alertShowing("Speed"), nullptr) << "the prompt is gone";
    EXPECT_EQ(movement->movement[0], c.speed);
  }
}

// Keys at a user's pace through the window after "45" typed: the first Return hands the speed
// over and the keys after it find the prompt leaving and do nothing; after Escape nothing is handed
// over at all.
TEST_F(MovementPageTest, KeysAfterThePromptsAnswerHandNothingOver) {
  // `updates` is the number of times the host may hear of a change over the whole run of keys, not
  // for each key.
  struct Case {
    const char* name;
    int first;
    std::int64_t speed;
    std::size_t updates;
  };
  const Case cases[] = {{"twenty Returns", Qt::Key_Return, 45, 1},
                        {"Escape, then Returns", Qt::Key_Escape, 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typeOverSpeed30("45");
    // Return carries its carriage-return text, as a key press from a keyboard would; Escape
    // carries none.
    quorin_alert::testing::pressKey(window(), c.first,
                                    c.first == Qt::Key_Return ? QStringLiteral("\r") : QString());
    // Starts at 1 because the key above was the first press: 19 more make twenty. The pause of
    // 0.05 is kept short so that presses can still meet the prompt while it is closing.
    for (int pressed = 1; pressed < 20; ++pressed) {
      settle(0.05);
      quorin_alert::testing::pressReturn(window());
    }
    settle();
    EXPECT_EQ(alertShowing("Speed"), nullptr);
    EXPECT_EQ(movement->movement[0], c.speed);
    // Checking the speed alone would miss a repeated handover, since 45 written twice is still 45;
    // the count shows it.
    EXPECT_EQ(host.updates.size(), c.updates);
  }
}

// Typed at a desktop keyboard over the speed 30 and ended with Return: text that is no whole number,
// or one the store cannot keep however long, is refused with a message and 30 stays; only an
// emptied field leaves the speed unset.
TEST_F(MovementPageTest, TextThatIsNoWholeNumberIsRefusedAndTheSpeedStays) {
  // A null `title` marks input that is accepted. For the others `speed` is the untouched 30, and
  // the title and message name the refusal.
  struct Case {
    const char* typed;
    std::int64_t speed;
    const char* title;
    std::string message;
  };
  const std::string range = "The speed must be a whole number from 0 to 32767.";
  // The twenty-digit numbers do not fit a 64-bit integer, whose largest value has nineteen digits.
  // They still have to be refused for their size, by sign as too large or too small, and not as
  // text that is no number. Blanks around 45 are ignored.
  const Case cases[] = {
      {"4a5", 30, "Not a Number", "\"4a5\" is not a whole number, so nothing was changed."},
      {"1.5", 30, "Not a Number", "\"1.5\" is not a whole number, so nothing was changed."},
      {"12345678901234567890", 30, "Too Large", range},
      {"-12345678901234567890", 30, "Too Small", range},
      {" 45 ", 45, nullptr, ""},
      {"", VLOMovementPageWrapper::kNoSpeed, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeOverSpeed30(c.typed);
    quorin_alert::testing::pressReturn(window());
    settle();
    EXPECT_EQ(movement->movement[0], c.speed);
    if (c.title == nullptr) {
      EXPECT_EQ(alertShowing("Not a Number"), nullptr);
      continue;
    }
    EXPECT_TRUE(shows(c.message));
    // Closes the refusal, so the next case starts without a message left over from this one.
    press(alertShowing(c.title), QuorinAlertButton::singleIcon);
  }
}

// A speed the store cannot hold is refused with a message; the speed before it stays.
TEST_F(MovementPageTest, ASpeedTooLargeForTheStoreIsRefused) {
  movement->movement[0] = 30;
  // The values sit just outside the range of 0 to 32767. Typing -1 has to be refused like -5,
  // because a stored -1 stands for an unset speed and would silently clear the row.
  for (const auto& [typed, title] :
       {std::pair{"32768", "Too Large"}, std::pair{"-5", "Too Small"}, std::pair{"-1", "Too Small"}}) {
    movement->VLOListPanePressedFor(pane, 0);
    settle();
    answer("Speed", typed);
    EXPECT_EQ(movement->movement[0], 30) << typed;
    EXPECT_TRUE(shows("The speed must be a whole number from 0 to 32767.")) << typed;
    press(alertShowing(title), QuorinAlertButton::singleIcon);
  }
  movement->VLOListPanePressedFor(pane, 0);
  settle();
  // Both ends of the range are themselves allowed: 32767 here and 0 below.
  answer("Speed", "32767");
  EXPECT_EQ(movement->movement[0], 32767);
  movement->VLOListPanePressedFor(pane, 0);
  settle();
  answer("Speed", "0");
  EXPECT_EQ(movement->movement[0], 0);
}

TEST_F(MovementPageTest, ResetAsksAndOnlyYesClearsEverySpeed) {
  // Slots 0, 2 and 5 are set and the rest hold -1, so the review names Speed, Fly and Swim and
  // skips the others.
  movement->movement = {30, -1, 60, -1, -1, 15};
  movement->confirmReset();
  settle();
  press(alertShowing("Are you sure you want to reset your movement stats?"),
        QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(movement->reviewText(), "SPD 30 ft., FLY 60 ft., SWIM 15 ft.");
  movement->confirmReset();
  settle();
  press(alertShowing("Are you sure you want to reset your movement stats?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(movement->movement, std::vector<std::int64_t>(6, VLOMovementPageWrapper::kNoSpeed));
  // Neither the direct assignment nor the declined question reaches the host; the one update comes
  // from the confirmed reset.
  EXPECT_EQ(host.updates.size(), 1U);
}

// Starting equipment.

class StartingEquipmentPageTest : public SharedPageWrappersTest {
protected:
  StartingEquipmentPageTest() {
    equipment->delegate = &host;
    equipment->pageName = "startingEquipment";
    equipment->creationName = "background";
  }

  /// Ticks the rows named `names` in the open equipment picker and confirms.
  void pickItems(const std::vector<std::string>& names) {
    // Works on the picker itself instead of tapping rows. It builds one flag for each entry of
    // `all`, at the same index, so the order of `names` has no effect on the result.
    auto* picker = findVisible<quorin::VLSearchAlert>();
    ASSERT_NE(picker, nullptr);
    std::vector<bool> on(picker->all.size(), false);
    for (const std::string& name : names) {
      // A name the picker does not offer fails here, before its position could be used as an index
      // past the end.
      const auto at = std::ranges::find(picker->all, name);
      ASSERT_NE(at, picker->all.end()) << name;
      on[static_cast<std::size_t>(at - picker->all.begin())] = true;
    }
    // The flags are handed over before the picker is dismissed, in place of the confirming press.
    picker->statesCompletion(on);
    picker->cleanDismiss();
    settle();
    settle();
  }

  std::shared_ptr<VLOStartingEquipmentPageWrapper> equipment =
      std::make_shared<VLOStartingEquipmentPageWrapper>();
};

TEST_F(StartingEquipmentPageTest, OptionLinesJoinItemsByAndAndChoicesByOr) {
  using Choices = std::vector<std::vector<std::string>>;
  // The outer list holds the choices, joined by "or"; each inner list holds the items of one
  // choice, joined by "and". Empty choices drop out before joining, and "None" stands only when
  // nothing is left.
  const std::vector<std::pair<Choices, std::string>> cases{
      {{{}}, "\u274C None"},
      {{{"(1) Longsword", "(2) Dagger"}, {"(1) Simple Weapon(s)"}},
       "(1) Longsword and (2) Dagger or (1) Simple Weapon(s)"},
      {{{}, {"(1) Longsword"}}, "(1) Longsword"},
      // An empty choice after a filled one adds no dangling "or".
      {{{"(1) Longsword"}, {}}, "(1) Longsword"},
  };
  for (const auto& [choices, line] : cases)
    EXPECT_EQ(VLOStartingEquipmentPageWrapper::optionLine(choices), line);
}

TEST_F(StartingEquipmentPageTest, TheBuilderMakesALineOfChoicesWithQuantities) {
  equipment->addOption();
  settle();
  ASSERT_TRUE(shows("Choices : 1"));
  tap("Choices : 1");
  settle();
  // Raising the number to 2 changes the alert's title and adds a row for the second choice; rows 1
  // and 2 of the list are the choices from here on.
  answer("Options", "2");
  ASSERT_TRUE(shows("Choices : 2"));

  pressRow("Choices : 2", 1);
  settle();
  // The items come in the picker's order.
  pickItems({"Longsword", "Dagger"});
  ASSERT_TRUE(shows("Press a line to edit its quantity"));
  tap("(1) Longsword");
  settle();
  EXPECT_EQ(fieldText("How many of this item?"), "1");
  // Each picked item starts with the quantity 1. Only the Longsword is raised to 2, so the choice
  // reads "(1) Dagger, (2) Longsword".
  answer("How many of this item?", "2");
  press(alertShowing("Quantities"), QuorinAlertButton::singleIcon);
  EXPECT_TRUE(shows("(1) Dagger, (2) Longsword"));

  // Two special groups in one choice are refused and the choice stays empty.
  pressRow("Choices : 2", 2);
  settle();
  // The picker lists the weapon groups with a leading "X", and the finished line shows the
  // quantity in its place, as in "(1) Simple Weapon(s)".
  pickItems({"X Simple Weapon(s)", "X Martial Weapon(s)"});
  ASSERT_TRUE(shows("Limitations"));
  press(alertShowing("Limitations"), QuorinAlertButton::singleIcon);
  // The same choice is filled again after the refusal, which shows that the limit message leads
  // back to a usable builder.
  pressRow("Choices : 2", 2);
  settle();
  pickItems({"X Simple Weapon(s)"});
  press(alertShowing("Quantities"), QuorinAlertButton::singleIcon);

  // The icon beside the text finishes the builder. Its two choices become one line: the items of
  // the first joined by "and", then "or" and the single item of the second.
  press(alertShowing("Choices : 2"), QuorinAlertButton::singleTextRightIconIcon);
  EXPECT_EQ(equipment->startingEquipment,
            std::vector<std::string>{"(1) Dagger and (2) Longsword or (1) Simple Weapon(s)"});
  EXPECT_EQ(host.updates, (std::vector<std::pair<std::string, bool>>{{"startingEquipment", false}}));
  EXPECT_FALSE(shows("Choices : 2"));
  EXPECT_EQ(rows(*equipment),
            std::vector<std::string>{"(1) Dagger and (2) Longsword or (1) Simple Weapon(s) / "
                                     "equipment option 1 / icon"});
}

TEST_F(StartingEquipmentPageTest, TypedLinesAreKeptOnlyWithText) {
  equipment->addOption();
  settle();
  // The text part of the button leaves the builder for a prompt in which the line is typed freely.
  press(alertShowing("Choices : 1"), QuorinAlertButton::singleTextRightIconText);
  answer("Starting Equipment", "");
  EXPECT_TRUE(equipment->startingEquipment.empty());

  equipment->addOption();
  settle();
  press(alertShowing("Choices : 1"), QuorinAlertButton::singleTextRightIconText);
  // The surrounding blanks and the line break are trimmed off, leaving "(7) gold pieces".
  answer("Starting Equipment", "  (7) gold pieces\n");
  EXPECT_EQ(equipment->startingEquipment, std::vector<std::string>{"(7) gold pieces"});

  // An emptied edit keeps the line; an edit replaces it trimmed.
  equipment->editOption(0);
  settle();
  answer("Starting Equipment", "");
  EXPECT_EQ(equipment->startingEquipment, std::vector<std::string>{"(7) gold pieces"});
  equipment->editOption(0);
  settle();
  answer("Starting Equipment", " (1) Shield ");
  EXPECT_EQ(equipment->startingEquipment, std::vector<std::string>{"(1) Shield"});

  equipment->confirmClearAll();
  settle();
  press(alertShowing("Are you sure you want to remove all starting equipment entries?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(equipment->startingEquipment.empty());
  // The list is already empty, so the question is not asked a second time.
  equipment->confirmClearAll();
  settle();
  EXPECT_FALSE(shows("Are you sure you want to remove all starting equipment entries?"));
}

// The lines are stored joined by "##": a typed line holding it is refused, new or edited, and
// the list stays as it was.
TEST_F(StartingEquipmentPageTest, ATypedLineHoldingTheStoredSeparatorIsRefused) {
  equipment->addOption();
  settle();
  press(alertShowing("Choices : 1"), QuorinAlertButton::singleTextRightIconText);
  // Kept as typed, this line would split at the separator when read back and return as two
  // entries, "(1) Rope" and "(1) Torch".
  answer("Starting Equipment", "(1) Rope##(1) Torch");
  EXPECT_TRUE(equipment->startingEquipment.empty());
  ASSERT_NE(alertShowing("Not Added"), nullptr);
  press(alertShowing("Not Added"), QuorinAlertButton::singleIcon);

  equipment->startingEquipment = {"(1) Rope"};
  equipment->editOption(0);
  settle();
  // Blanks around the separator make no difference: the edit is refused and the old line stays in
  // its place.
  answer("Starting Equipment", "(1) Rope ## (2) Torches");
  EXPECT_EQ(equipment->startingEquipment, std::vector<std::string>{"(1) Rope"});
  EXPECT_NE(alertShowing("Not Added"), nullptr);
  // One "#" is no separator.
  press(alertShowing("Not Added"), QuorinAlertButton::singleIcon);
  equipment->editOption(0);
  settle();
  answer("Starting Equipment", "(1) Rope #2");
  EXPECT_EQ(equipment->startingEquipment, std::vector<std::string>{"(1) Rope #2"});
}

TEST_F(StartingEquipmentPageTest, StartingGoldReadsAsFixedOrRolled) {
  EXPECT_EQ(equipment->startingGoldText(), "or Starting Gold : 0 gp");
  // Rolled gold without dice has nothing to show, so the text reads "error" until a roll is set.
  equipment->isRollingStartingGold = true;
  EXPECT_EQ(equipment->startingGoldText(), "or Starting Gold : error x 10 gp");
  // The first number is how many dice, the second how many sides: 5 and 4 read as "5d4".
  equipment->startingGoldRollDice.emplace(5, 4);
  EXPECT_EQ(equipment->startingGoldText(), "or Starting Gold : 5d4 x 10 gp");
  // The dice stay set, yet the text follows the flag and shows the fixed amount again.
  equipment->isRollingStartingGold = false;
  equipment->startingGold = 15;
  EXPECT_EQ(equipment->startingGoldText(), "or Starting Gold : 15 gp");

  // With editing switched off, a press on the status line must open no prompt.
  equipment->allowGoldEdit = false;
  equipment->VLOListPaneStatusPressedFor(pane);
  settle();
  EXPECT_FALSE(shows("Starting Gold"));
}

// Switching kinds abandons what the prompt that was left held: the gold is what the user finished with.
TEST_F(StartingEquipmentPageTest, ASwitchOfGoldKindKeepsOnlyThePromptFinishedWith) {
  equipment->VLOListPaneStatusPressedFor(pane);
  settle();
  // The stored gold is 0, and the prompt shows that as an empty field.
  EXPECT_EQ(fieldText("Starting Gold"), "");
  if (auto* field = platform::ui::findSubview<platform::ui::TextField>(*alertShowing("Starting Gold")))
    field->setText("25");
  // Leaves the fixed-gold prompt for the roll prompt. The 25 in the field is dropped, so the gold
  // stays 0 and the host hears nothing.
  press(alertShowing("Starting Gold"), QuorinAlertButton::singleTextRightIconText);
  EXPECT_EQ(equipment->startingGold, 0);
  EXPECT_TRUE(host.statusUpdates.empty());

  QuorinAlert* roll = alertShowing("How is your starting gold roll calculated?");
  ASSERT_NE(roll, nullptr);
  EXPECT_EQ(roll->getIntArrayResult(), (std::vector<std::int64_t>{0, 0, 0}));
  auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(*roll);
  ASSERT_NE(wheel, nullptr);
  // The wheels take row numbers, not values. Row 2 of the first means 3 dice, because its rows
  // begin at 1, and row 9 of the last means a factor of 10, which gives "3d6 x 10 gp".
  wheel->selectRow(2, 0, false);
  wheel->selectRow(3, 1, false); // d6
  wheel->selectRow(9, 2, false); // x10
  roll->didTappedOnBackgroundView();
  settle();
  EXPECT_EQ(equipment->startingGoldText(), "or Starting Gold : 3d6 x 10 gp");
  EXPECT_EQ(host.statusUpdates, std::vector<std::string>{"startingEquipment"});

  equipment->editStartingGold();
  settle();
  // Reopening has to turn the stored roll back into the same wheel rows, 2, 3 and 9.
  EXPECT_EQ(alertShowing("How is your starting gold roll calculated?")->getIntArrayResult(),
            (std::vector<std::int64_t>{2, 3, 9}));
  press(alertShowing("How is your starting gold roll calculated?"),
        QuorinAlertButton::singleTextRightIconText);
  answer("Starting Gold", "15");
  EXPECT_FALSE(equipment->isRollingStartingGold);
  EXPECT_EQ(equipment->startingGoldText(), "or Starting Gold : 15 gp");
  // Two updates for two finished prompts, the roll and then the fixed 15; the switches between the
  // prompts add none.
  EXPECT_EQ(host.statusUpdates.size(), 2U);
}

// Skills, sizes and the decision.

class TogglePanesTest : public SharedPageWrappersTest {
protected:
  // The buttons are named in the order of `DnDSkills::constants::all()`, so a button's index is
  // also its skill's index. `buttonsOn` and the presses by number rely on that.
  TogglePanesTest() {
    auto& shownPane = page.add<vlo::VLOWrappingListPane>();
    toggles = shownPane.wrappingList;
    std::vector<std::string> names;
    for (const DnDSkills skill : DnDSkills::constants::all())
      names.push_back(skill.proper());
    toggles->setList(names);
    toggleHost.page = &page;
    skills->delegate = sizes.delegate = &toggleHost;
    skills->pageName = "skills";
  }

  // Reads the state from the buttons and not from the wrapper, so a test can tell whether the two
  // agree.
  std::vector<DnDSkills> buttonsOn() const {
    std::vector<DnDSkills> on;
    for (std::size_t index = 0; index < toggles->selected.size(); ++index)
      if (toggles->selected[index]) on.push_back(DnDSkills::constants::all()[index]);
    return on;
  }

  void quickSelect(const std::string& row) {
    skills->showSelectOptions();
    settle();
    tap(row);
    settle();
  }

  vlo::VLOPage page;
  // Points into the pane added to `page`, so it is valid only as long as the page is.
  vlo::WrappingListButtons* toggles = nullptr;
  ToggleHost toggleHost;
  // Handed to the press calls as their pane. It is not the pane inside `page`, so a press leaves
  // the buttons that `buttonsOn` reads unchanged.
  vlo::VLOWrappingListPane listPane;
  std::shared_ptr<VLOSkillsPaneWrapper> skills = std::make_shared<VLOSkillsPaneWrapper>();
  VLOSizesPaneWrapper sizes;
};

TEST_F(TogglePanesTest, QuickSelectionReplacesTheChoiceAndSetsTheButtons) {
  skills->VLOWrappingListPanePressed(listPane, 16); // stealth
  skills->VLOWrappingListPanePressed(listPane, 2);  // arcana
  // Replaces the choice instead of adding to it: arcana goes, and stealth, chosen first, now
  // stands last because the new choice follows the order of the skill list.
  quickSelect("DEX");
  const std::vector<DnDSkills> dexterity{DnDSkills::acrobatics, DnDSkills::sleightOfHand, DnDSkills::stealth};
  EXPECT_EQ(skills->skills, dexterity);
  EXPECT_EQ(buttonsOn(), dexterity);
  quickSelect("STR");
  EXPECT_EQ(skills->skills, std::vector<DnDSkills>{DnDSkills::athletics});
  EXPECT_EQ(buttonsOn(), std::vector<DnDSkills>{DnDSkills::athletics});
  quickSelect("All");
  EXPECT_EQ(skills->skills, DnDSkills::constants::all());
  skills->clearSelection();
  EXPECT_TRUE(skills->skills.empty());
  EXPECT_TRUE(buttonsOn().empty());
  // Two presses, three quick selections and one clearing make six updates, one for each action.
  EXPECT_EQ(toggleHost.updates, 6);
}

TEST_F(TogglePanesTest, PressesToggleInTheOrderChosenAndReview) {
  skills->VLOWrappingListPanePressed(listPane, 1);  // animal handling
  skills->VLOWrappingListPanePressed(listPane, 15); // sleight of hand
  EXPECT_EQ(skills->reviewText(), DnDSkills(DnDSkills::animalHandling).proper() + ", " +
                                      DnDSkills(DnDSkills::sleightOfHand).proper());
  // Switching a skill off and on again moves it to the end: animal handling was first and now
  // follows sleight of hand.
  skills->VLOWrappingListPanePressed(listPane, 1);
  skills->VLOWrappingListPanePressed(listPane, 1);
  EXPECT_EQ(skills->skills, (std::vector<DnDSkills>{DnDSkills::sleightOfHand, DnDSkills::animalHandling}));
  skills->clearSelection();
  EXPECT_EQ(skills->reviewText(), "None");
  // The pane's buttons are the wrapper's to set, not a press's.
  EXPECT_TRUE(buttonsOn().empty());

  EXPECT_EQ(sizes.reviewText(), "No size selected.");
  sizes.VLOWrappingListPanePressed(listPane, 3);
  sizes.VLOWrappingListPanePressed(listPane, 1);
  // Pressed twice, size 0 is added and taken out again. The review keeps the order of the presses,
  // so Large (3) stands before Small (1).
  sizes.VLOWrappingListPanePressed(listPane, 0);
  sizes.VLOWrappingListPanePressed(listPane, 0);
  EXPECT_EQ(sizes.reviewText(), "Large, Small");
  EXPECT_EQ(sizes.sizes, (std::vector<DnDSizes>{DnDSizes::large, DnDSizes::small}));
}

TEST_F(SharedPageWrappersTest, ADecisionTellsItsHostOnlyOfAChange) {
  PickerHost pickerHost;
  VLODecisionPageWrapper decision;
  decision.delegate = &pickerHost;
  vlo::VLOPickerPane picker(platform::graphics::Rect(0, 0, 300, 240));
  EXPECT_EQ(decision.VLOPickerPaneNumberOfRows(picker), 2);
  EXPECT_EQ(decision.VLOPickerPaneTitleFor(picker, 1), "Yes");
  EXPECT_DOUBLE_EQ(decision.VLOPickerPaneFontSize(picker), 30);
  // Row 0 is already the selected one, so selecting it again is no change and gives no notice.
  decision.VLOPickerPaneDidSelect(picker, 0);
  EXPECT_TRUE(pickerHost.notices.empty());
  // Row 1 is "Yes" and sets the state to true. The visibility notice is missing because its flag
  // is still off.
  decision.VLOPickerPaneDidSelect(picker, 1);
  EXPECT_TRUE(decision.state);
  EXPECT_EQ(pickerHost.notices, std::vector<std::string>{"update"});
  decision.shouldUpdateVisibilityOnChange = true;
  // Going back to row 0 is a change again. With the flag on, the visibility notice follows the
  // update, so the host has heard of the new state first.
  decision.VLOPickerPaneDidSelect(picker, 0);
  EXPECT_EQ(pickerHost.notices, (std::vector<std::string>{"update", "update", "visibility"}));
  EXPECT_EQ(decision.selectedRow(), 0);
}

} // namespace
} // namespace velmora
