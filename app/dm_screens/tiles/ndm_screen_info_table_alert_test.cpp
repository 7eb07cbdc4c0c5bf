// The information-table alert: which roll controls a tile gets, what a roll shows in the "Roll!"
// alert and what its re-roll keeps, the names by gender and element, and the edit button.

#include "app/dm_screens/tiles/ndm_screen_info_table_alert.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "framework/models/vl_entry.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::ScriptedFaces;

// The alert under test belongs to the host it is presented on, and the fixture only watches it. A
// test has to call `open` or set `alert_` itself before it uses `visibleControls` or `press`,
// because both go through `alert_` without a null check.
class InfoTableAlert : public quorin_alert::testing::AlertScreenTest {
protected:
  // The window comes first because a tile modal takes its frame from the alert host's size when it
  // is constructed.
  InfoTableAlert() { openWindow(platform::ui::testing::ScreenSize::phone); }

  // A built-in roll table's option, found again by its key.
  UVLDMScreenOption rollTable(const std::string& name, const std::string& key) {
    // `fromOption` reads the stored option, so name, type and key are set before it is called. A
    // setter that fails is reported here and not later as a missing roll control.
    auto* stored = store_.context().insert<ScreenOption>();
    EXPECT_TRUE(stored->setName(name).ok());
    EXPECT_TRUE(stored->setType("rollTable").ok());
    EXPECT_TRUE(stored->setRecoveryName(key).ok());
    const auto option = UVLDMScreenOption::fromOption(stored);
    EXPECT_TRUE(option);
    return *option;
  }

  // Builds the alert with a single one-cell header row and no text, presents it and points
  // `alert_` at it. The returned reference is valid only until the alert is dismissed and the main
  // queue has run; after that, `alert_` is the one to ask.
  NDMScreenInfoTableAlert& open(const std::optional<UVLDMScreenOption>& option) {
    const std::vector<quorin::VLRow> rows{
        quorin::VLRow({std::make_shared<quorin::VLEntry>("d20", quorin::VLTableSize::VL12)}, true)};
    auto made = NDMScreenInfoTableAlert::make(
        "Table", {platform::graphics::Color::black(), platform::graphics::Color::white()}, {std::nullopt},
        {rows});
    // Without an option `configure` is not called, which is the case of a plain information table:
    // no roll control is revealed.
    if (option) made->configure(*option);
    NDMScreenInfoTableAlert& shown = NDMScreenTileModal::present(std::move(made));
    settle();
    alert_ = &shown;
    return shown;
  }

  // The names come back in the order of the array below, whatever order the buttons were revealed
  // in, so expected lists must follow it: edit before roll, male before female, then the elements.
  std::vector<std::string> visibleControls() const {
    const NDMScreenInfoTableView& view = *alert_->view;
    const std::pair<const char*, const quorin::QuorinButton*> controls[] = {
        {"edit", view.editButton},     {"roll", view.rollButton}, {"male", view.maleButton},
        {"female", view.femaleButton}, {"fire", view.fireButton}, {"water", view.waterButton},
        {"earth", view.earthButton},   {"air", view.airButton},
    };
    std::vector<std::string> shown;
    for (const auto& [name, button] : controls)
      if (!button->isHidden()) shown.emplace_back(name);
    // A button can be unhidden while its row is still hidden. Nothing is on screen then, so the
    // list is emptied.
    if (view.actionStack->isHidden()) shown.clear();
    return shown;
  }

  // Calls the alert directly with a button's tag instead of tapping. The scripted faces replace
  // the random source only until this method returns, so a later re-roll needs faces of its own,
  // which `answer` takes.
  void press(std::int64_t tag, std::deque<std::int64_t> faces) {
    platform::foundation::ScopedRandomSource scoped(std::make_shared<ScriptedFaces>(std::move(faces)));
    alert_->rollPressed(tag);
    settle();
  }

  // Taps a button of the "Roll!" alert: the right one re-rolls, the left one closes. The default
  // of no faces suits closing, for which the tests script no roll.
  void answer(QuorinAlertButton button, std::deque<std::int64_t> faces = {}) {
    platform::foundation::ScopedRandomSource scoped(std::make_shared<ScriptedFaces>(std::move(faces)));
    tapButton(topAlert(), button);
  }

  // What the roll said, before the "Roll!" alert's own lines.
  static std::vector<std::string> firstLines(const platform::foundation::LogCapture& log, std::size_t count) {
    // The smaller of `count` and the number of lines keeps the range valid. With one line logged
    // and a count of 2 the result has one entry, so the comparison fails instead of reading past
    // the end.
    const auto& lines = log.lines();
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size()))};
  }

  // Gives the name expected for a face by asking the option itself with a script of one face, so
  // no names are spelled out in the tests. It is empty when nothing is drawn.
  static std::string name(const UVLDMScreenOption& option, quorin::DnDGender gender, std::int64_t face) {
    ScriptedFaces faces({face});
    return option.randomName(gender, std::nullopt, faces).value_or("");
  }

  testing::ScopedStore store_;
  // Turns null when the alert is deleted, which is how the tests tell a closed alert from an open
  // one.
  QPointer<NDMScreenInfoTableAlert> alert_;
};

// One case for each outcome of `configure`, plus the alert without an option. The Aarakocra table
// shows that a name table without genders gets the single roll button.
TEST_F(InfoTableAlert, RollControlsFollowTheTable) {
  const struct {
    std::optional<std::pair<std::string, std::string>> table;
    std::vector<std::string> controls;
  } cases[] = {
      {std::nullopt, {}},
      {std::pair{"Something Happens!", "somethingHappensTable"}, {"roll"}},
      {std::pair{"Aarakocra Names", "aarakocraNames"}, {"roll"}},
      {std::pair{"Dwarf Names", "dwarfNames"}, {"male", "female"}},
      {std::pair{"Genasi Names", "genasiNames"}, {"fire", "water", "earth", "air"}},
  };
  for (const auto& [table, controls] : cases) {
    std::optional<UVLDMScreenOption> option;
    if (table) option = rollTable(table->first, table->second);
    open(option);
    EXPECT_EQ(visibleControls(), controls) << (table ? table->first : "information table");
    // Dismissing without animation takes the alert off screen and queues its deletion on the main
    // queue. `settle` lets that run, so `alert_` is null afterwards and the next case starts
    // without the old alert.
    alert_->dismiss(false);
    settle();
    EXPECT_FALSE(alert_);
  }
}

TEST_F(InfoTableAlert, WithoutAnOptionNothingRolls) {
  open(std::nullopt);
  platform::foundation::LogCapture log;
  alert_->rollPressed(0);
  settle();
  // The whole log is compared, so the press may write this line and nothing else.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no option pressed"});
  EXPECT_EQ(topAlert(), nullptr);
}

TEST_F(InfoTableAlert, ANumberedRollShowsItsNumberAndReRollsUntilClosed) {
  open(rollTable("Something Happens!", "somethingHappensTable"));
  press(0, {7});
  QuorinAlert* shown = topAlert();
  ASSERT_NE(shown, nullptr);
  // An assertion that stops the test, because the lines below dereference the optional.
  ASSERT_TRUE(shown->subTitleContent);
  EXPECT_EQ(shown->titleContent, "Roll!");
  EXPECT_TRUE(shown->subTitleContent->starts_with("You rolled a 7\r\n")) << *shown->subTitleContent;
  // The prefix alone is 16 characters, 14 for the words and 2 for the line break, so a longer text
  // proves that the row follows the number.
  EXPECT_GT(shown->subTitleContent->size(), std::string("You rolled a 7\r\n").size());
  snapshot("rolled");

  answer(QuorinAlertButton::doubleIconRight, {3});
  // The same pointer means that the re-roll rewrites the open alert and does not stack a second
  // one over it.
  ASSERT_EQ(topAlert(), shown);
  EXPECT_TRUE(shown->subTitleContent->starts_with("You rolled a 3\r\n")) << *shown->subTitleContent;
  answer(QuorinAlertButton::doubleIconLeft);
  EXPECT_EQ(topAlert(), nullptr);
  // Closing the "Roll!" alert must leave the table alert beneath it open for further rolls.
  EXPECT_TRUE(alert_);
}

TEST_F(InfoTableAlert, NamesFollowTheGenderButtonAndTheReRollKeepsIt) {
  const UVLDMScreenOption dwarves = rollTable("Dwarf Names", "dwarfNames");
  // The two name lists have to differ at face 1; otherwise a roll that ignored the gender would
  // pass the checks below.
  ASSERT_NE(name(dwarves, quorin::DnDGender::female, 1), name(dwarves, quorin::DnDGender::male, 1));
  open(dwarves);
  // The capture starts after `open`, so whatever opening logs does not count among the first
  // lines.
  platform::foundation::LogCapture log;
  press(NDMScreenInfoTableView::kFemaleTag, {1});
  EXPECT_EQ(firstLines(log, 2), (std::vector<std::string>{"name roll table", "FEMALE name roll table"}));
  EXPECT_EQ(topAlert()->subTitleContent, name(dwarves, quorin::DnDGender::female, 1));
  // The re-roll button carries no gender, so the alert must have kept the tag of the first press.
  // Face 2 of the female list shows that it did.
  answer(QuorinAlertButton::doubleIconRight, {2});
  EXPECT_EQ(topAlert()->subTitleContent, name(dwarves, quorin::DnDGender::female, 2));
  answer(QuorinAlertButton::doubleIconLeft);

  // `firstLines` reads from the start of the log, which would still hold the lines of the female
  // roll.
  log.clear();
  press(NDMScreenInfoTableView::kMaleTag, {1});
  EXPECT_EQ(firstLines(log, 2), (std::vector<std::string>{"name roll table", "MALE name roll table"}));
  EXPECT_EQ(topAlert()->subTitleContent, name(dwarves, quorin::DnDGender::male, 1));
}

// Fire and water have the same tag values as male and female, 0 and 1, so the option has to decide
// what a tag means. Each case checks the log of the static `rollResult` first and then the text
// that a press shows.
TEST_F(InfoTableAlert, GenasiNamesFollowTheElementButton) {
  const UVLDMScreenOption genasi = rollTable("Genasi Names", "genasiNames");
  const struct {
    std::int64_t tag;
    quorin::DnDGenasiType element;
    std::vector<std::string> lines;
  } cases[] = {
      {NDMScreenInfoTableView::kFireTag, quorin::DnDGenasiType::fire, {"genasi roll table"}},
      {NDMScreenInfoTableView::kWaterTag, quorin::DnDGenasiType::water, {"genasi roll table", "water"}},
      {NDMScreenInfoTableView::kEarthTag, quorin::DnDGenasiType::earth, {"genasi roll table", "earth"}},
      {NDMScreenInfoTableView::kAirTag, quorin::DnDGenasiType::air, {"genasi roll table", "air"}},
  };
  open(genasi);
  for (const auto& [tag, element, lines] : cases) {
    {
      // `rollResult` is called without the alert so that the log holds its lines only and can be
      // compared whole. The inner block ends this capture and this random source before `press`
      // installs its own.
      platform::foundation::LogCapture log;
      platform::foundation::ScopedRandomSource scoped(
          std::make_shared<ScriptedFaces>(std::deque<std::int64_t>{2}));
      ASSERT_TRUE(NDMScreenInfoTableAlert::rollResult(genasi, tag));
      EXPECT_EQ(log.lines(), lines) << tag;
    }
    press(tag, {2});
    // A fresh script with the same face, since the one given to `press` serves that roll only.
    ScriptedFaces faces({2});
    EXPECT_EQ(topAlert()->subTitleContent, genasi.randomName(std::nullopt, element, faces)) << tag;
    answer(QuorinAlertButton::doubleIconLeft);
  }
}

TEST_F(InfoTableAlert, LongResultsOpenThePaddedShape) {
  // The limit itself still counts as short: 100 characters stay square and 101 are padded.
  const struct {
    std::string body;
    quorin_alert::QuorinAlertShape shape;
  } cases[] = {
      {std::string(100, 'a'), quorin_alert::QuorinAlertShape::square},
      {std::string(101, 'a'), quorin_alert::QuorinAlertShape::padded},
      // Characters, not bytes: a hundred two-byte letters still fit the square.
      {[] {
         // Builds 200 bytes for 100 letters, so a shape chosen by `size()` would come out padded
         // and fail.
         std::string text;
         for (int i = 0; i < 100; ++i)
           text += "\xC3\xA9";
         return text;
       }(),
       quorin_alert::QuorinAlertShape::square},
  };
  for (const auto& [body, shape] : cases)
    EXPECT_EQ(NDMScreenInfoTableAlert::rollAlertShape(body), shape) << body.size();
}

TEST_F(InfoTableAlert, TheEditButtonShowsOnlyWhenSetAndRunsItsCompletion) {
  open(rollTable("Something Happens!", "somethingHappensTable"));
  // No completion is set yet, and calling an empty `std::function` throws, so the alert has to
  // check for one before it runs it.
  alert_->editPressed();
  EXPECT_EQ(visibleControls(), std::vector<std::string>{"roll"});
  int edits = 0;
  alert_->setEdit([&edits] { ++edits; });
  settle();
  EXPECT_EQ(visibleControls(), (std::vector<std::string>{"edit", "roll"}));
  // The tap takes the full path: the button's target calls the view's delegate, which is the
  // alert, and that runs the completion.
  tap(*alert_->view->editButton);
  settle();
  EXPECT_EQ(edits, 1);
}

TEST_F(InfoTableAlert, TextsStandAboveTheirTablesAndTheCloseButtonCloses) {
  const std::vector<quorin::VLRow> rows{
      quorin::VLRow({std::make_shared<quorin::VLEntry>("Level", quorin::VLTableSize::VL12)}, true)};
  // The text and the table at index 0 form a pair, while index 1 has a table only. That makes
  // three items, and 48 is the gap expected between them.
  NDMScreenInfoTableAlert* made = &NDMScreenTileModal::present(NDMScreenInfoTableAlert::make(
      "Split", {platform::graphics::Color::black()}, {"First part", std::nullopt}, {rows, rows}, 48));
  settle();
  alert_ = made;
  // The hidden action row, then the text, its table and the second table.
  EXPECT_EQ(made->view->stack->arrangedSubviews().size(), 4u);
  EXPECT_DOUBLE_EQ(made->view->stack->spacing(), 48);
  EXPECT_TRUE(shows("First part"));
  EXPECT_DOUBLE_EQ(made->backgroundView->alpha(), 0.66);
  // Beside the card touches reach the backdrop; on it they stay with the card.
  EXPECT_FALSE(made->view->pointInside({1, 1}));
  EXPECT_TRUE(made->view->pointInside(made->view->backer->center()));
  // The title lies on the card, so this tap must not close the alert; only the close button tapped
  // next does.
  tap(*made->view->title);
  settle();
  EXPECT_TRUE(alert_);
  tap(*made->view->button);
  settle();
  EXPECT_FALSE(alert_);
}

// Constraint conflicts are looked for in the log, so every look opens the alert under a capture of
// its own, and a failure belongs to the look that caused it.
TEST_F(InfoTableAlert, TextsAndTablesOnPhoneAndTabletBreakNoConstraint) {
  const std::vector<quorin::VLRow> rows{
      quorin::VLRow({std::make_shared<quorin::VLEntry>("Pace", quorin::VLTableSize::VL6),
                     std::make_shared<quorin::VLEntry>("Minute", quorin::VLTableSize::VL6)},
                    true),
      quorin::VLRow({std::make_shared<quorin::VLEntry>("Fast", quorin::VLTableSize::VL6),
                     std::make_shared<quorin::VLEntry>("400 ft", quorin::VLTableSize::VL6)},
                    false)};
  forEachLook([&](const platform::ui::testing::Look&) {
    platform::foundation::LogCapture log;
    NDMScreenInfoTableAlert* made = &NDMScreenTileModal::present(
        NDMScreenInfoTableAlert::make("Travel Pace", {platform::graphics::Color::black()},
                                      {"How far a group goes.", std::nullopt}, {rows, rows}, 8));
    settle();
    alert_ = made;
    EXPECT_TRUE(shows("400 ft"));
    for (const std::string& line : log.lines())
      EXPECT_EQ(line.find("Unable to simultaneously satisfy constraints"), std::string::npos) << line;
    // Closed before the next look, so that `shows` cannot find the text in an alert left from this
    // one.
    made->dismissView();
    settle();
  });
}

} // namespace
} // namespace velmora
