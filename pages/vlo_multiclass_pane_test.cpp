/*
 * Drives the pane in a window against a small delegate that keeps levels in memory and records
 * what it is asked. The fixture attaches the delegate, reloads, titles the button and lays the
 * window out, so cells exist before a test body starts. Tests then press buttons or withdraw
 * answers and compare tiles, titles, recorded presses and log lines. The appearance test at the
 * end builds its own page and cell instead of using the fixture.
 */
#include "pages/vlo_multiclass_pane.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/kit/quorin_buttons.h"
#include "pages/vlo_multiclass_cell.h"
#include "pages/vlo_page.h"
#include "pages/vlo_tile_view.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::ControlEvent;
using Strings = std::vector<std::string>;

const Color kRed = Color::fromRgb255(200, 40, 20);
const Color kBlue = Color::fromRgb255(51, 119, 204);

// Three classes with levels 3, 2 and 1 out of a budget; plus and minus move levels while the
// budget allows, and every question is counted.
class Levels : public VLOMulticlassPaneDelegate {
public:
  // Rogue is the one class with a second colour, so both the given and the derived colour are
  // covered. The entries are optional so that a test can take an answer away.
  std::vector<std::optional<VLOMulticlassClass>> classes{
      VLOMulticlassClass{"Wizard", kRed, std::nullopt, Image::filled(kRed)},
      VLOMulticlassClass{"Rogue", kRed, kBlue, Image::filled(kBlue)},
      VLOMulticlassClass{"Cleric", kBlue, std::nullopt, Image::filled(kBlue)},
  };
  std::vector<std::optional<std::int64_t>> levels{3, 2, 1};
  // Equal to 3 + 2 + 1, so every test starts with 0 levels left.
  std::optional<std::int64_t> budget = 6;
  // When false, plus is refused but the press is still recorded.
  bool plusChanges = true;
  Strings presses;
  // cellForRowAt asks for the class once per class row it fills, so the growth of this count tells
  // how many rows were redrawn.
  int classQuestions = 0;

  std::int64_t VLOMulticlassNumberOfClasses(VLOMulticlassPane&) override {
    return static_cast<std::int64_t>(classes.size());
  }
  std::optional<VLOMulticlassClass> VLOMulticlassClassFor(VLOMulticlassPane&, std::int64_t index) override {
    ++classQuestions;
    // at throws for an index outside the list, so a question about the spacer row, index 3, would
    // fail the test instead of reading past the end.
    return classes.at(static_cast<std::size_t>(index));
  }
  std::optional<std::int64_t> VLOMulticlassLevelFor(VLOMulticlassPane&, std::int64_t index) override {
    return levels.at(static_cast<std::size_t>(index));
  }
  std::optional<std::int64_t> VLOMulticlassLevelsToDistribute(VLOMulticlassPane&) override {
    if (!budget) return std::nullopt;
    std::int64_t given = 0;
    // A missing level counts as 0: levels 3, none and 1 with a budget of 6 leave 2.
    for (const auto& level : levels)
      given += level.value_or(0);
    return *budget - given;
  }
  bool VLOMulticlassMinusPressed(VLOMulticlassPane&, std::int64_t index) override {
    presses.push_back("minus " + std::to_string(index));
    auto& level = levels.at(static_cast<std::size_t>(index));
    // A class keeps at least one level. The dereference relies on the pane having checked that the
    // row has a level before it passes the press on.
    if (*level <= 1) return false;
    --*level;
    return true;
  }
  bool VLOMulticlassPlusPressed(VLOMulticlassPane&, std::int64_t index) override {
    presses.push_back("plus " + std::to_string(index));
    if (!plusChanges) return false;
    ++*levels.at(static_cast<std::size_t>(index));
    return true;
  }
  bool VLOMulticlassCoverPressed(VLOMulticlassPane&, std::int64_t index) override {
    presses.push_back("cover " + std::to_string(index));
    // A cover press is recorded but answers that nothing changed, so the pane does not redraw.
    return false;
  }
};

class VLOMulticlassPaneTest : public ::testing::Test {
protected:
  // Members are destroyed in reverse order, so the window goes while the virtual time and these
  // defaults still exist.
  ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  std::unique_ptr<platform::ui::Window> window =
      std::make_unique<platform::ui::Window>(platform::graphics::Size{500, 700});
  VLOMulticlassPane* pane = nullptr;
  Levels levels;

  void SetUp() override {
    // At this height the table has 636 for rows that need 3 * 110 + 70 = 400, so none of them is
    // scrolled out of view.
    pane = &window->add<VLOMulticlassPane>(Rect(0, 0, 500, 700));
    pane->delegate = &levels;
    // The pane was built before it had a delegate, so the rows and the title have to be asked for
    // now.
    pane->table->reloadData();
    pane->updateLevelsToDistribute();
    window->show();
    window->layoutIfNeeded();
  }
  // Meant for class rows: the spacer is a plain TableViewCell, for which the cast gives null.
  VLOMulticlassCell& cell(std::int64_t row) {
    auto* found = dynamic_cast<VLOMulticlassCell*>(pane->table->cellForRow({0, row}));
    EXPECT_NE(found, nullptr) << row;
    return *found;
  }
  std::string buttonTitle() const { return pane->distributionButton->title().value_or("<none>"); }
};

TEST_F(VLOMulticlassPaneTest, ClassRowsEndInASpacer) {
  ASSERT_EQ(pane->table->numberOfRowsInSection(0), 4);
  for (std::int64_t row = 0; row < 4; ++row)
    EXPECT_DOUBLE_EQ(pane->table->rectForRow({0, row}).height(), row < 3 ? 110 : 70) << row;
  EXPECT_EQ(dynamic_cast<VLOMulticlassCell*>(pane->table->cellForRow({0, 3})), nullptr);

  // The derived colours are worked out by channel: (200, 40, 20) less 30 is (170, 10, 0), stopping
  // at 0, and (51, 119, 204) less 30 is (21, 89, 174). Rogue keeps its own blue.
  struct Row {
    const char* title;
    const char* level;
    const char* subtitle;
    Color color2;
  };
  // Without a second colour the tile fades to the first darkened by 30.
  const Row rows[] = {{"Wizard", "Level 3", "Base Class", Color::fromRgb255(170, 10, 0)},
                      {"Rogue", "Level 2", "", kBlue},
                      {"Cleric", "Level 1", "", Color::fromRgb255(21, 89, 174)}};
  for (std::int64_t row = 0; row < 3; ++row) {
    const Row& expected = rows[row];
    VLOTileView& tile = *cell(row).card;
    EXPECT_EQ(tile.longTitle->text(), expected.title) << row;
    EXPECT_EQ(tile.longSublabel1->text(), expected.level) << row;
    EXPECT_EQ(tile.longSublabel2->text(), expected.subtitle) << row;
    EXPECT_EQ(tile.color2, expected.color2) << row;
    EXPECT_FALSE(tile.cover->isHidden()) << row;
  }
  EXPECT_EQ(cell(1).card->color1, kRed);
}

TEST_F(VLOMulticlassPaneTest, DistributionButtonMarksWhetherLevelsAreLeft) {
  struct Case {
    std::optional<std::int64_t> budget;
    bool withDelegate;
    const char* title;
  };
  // Six levels are given, so a budget of 6 leaves 0 and one of 8 leaves 2. No budget and no
  // delegate must read alike, with a cross and no number.
  const Case cases[] = {
      {6, true, "Levels to Distribute : 0 \u2705"},
      {8, true, "Levels to Distribute : 2 \u274C"},
      {std::nullopt, true, "Levels to Distribute : \u274C"},
      {6, false, "Levels to Distribute : \u274C"},
  };
  for (const Case& c : cases) {
    levels.budget = c.budget;
    pane->delegate = c.withDelegate ? &levels : nullptr;
    pane->updateLevelsToDistribute();
    EXPECT_EQ(buttonTitle(), c.title);
  }
}

TEST_F(VLOMulticlassPaneTest, PressesReachTheDelegateByRowAndRedrawOnlyWhatChanged) {
  // One more than the 6 levels given, so there is exactly one left for the plus press that is
  // accepted later.
  levels.budget = 7;
  pane->updateLevelsToDistribute();
  levels.plusChanges = false;
  // Taken after the first layout, so that only redraws caused by the presses add to it.
  const int asked = levels.classQuestions;
  cell(1).add->sendActions(ControlEvent::touchUpInside);
  // Time moves on before the count is read, so that a delayed redraw would be noticed too.
  time.advance(1);
  EXPECT_EQ(levels.classQuestions, asked);
  EXPECT_EQ(buttonTitle(), "Levels to Distribute : 1 \u274C");

  levels.plusChanges = true;
  cell(1).add->sendActions(ControlEvent::touchUpInside);
  time.advance(1);
  // One further question means that row 1 alone was filled again; a full reload would have asked
  // three times.
  EXPECT_EQ(levels.classQuestions, asked + 1);
  EXPECT_EQ(cell(1).card->longSublabel1->text(), "Level 3");
  EXPECT_EQ(buttonTitle(), "Levels to Distribute : 0 \u2705");

  // Two presses with different outcomes: minus takes Wizard from 3 to 2 and redraws, while the
  // cover press changes nothing.
  cell(0).minus->sendActions(ControlEvent::touchUpInside);
  cell(2).card->cover->sendActions(ControlEvent::touchUpInside);
  time.advance(1);
  // The refused plus is in the list as well, which shows that the delegate decides and not the
  // pane.
  EXPECT_EQ(levels.presses, (Strings{"plus 1", "plus 1", "minus 0", "cover 2"}));
  EXPECT_EQ(cell(0).card->longSublabel1->text(), "Level 2");
}

TEST_F(VLOMulticlassPaneTest, MissingAnswersLeaveRowsAndPressesAlone) {
  LogCapture capture;
  // Row 1 now has a class without a level and row 2 a level without a class. Either gap stops the
  // tile's setup with one log line, hence the count of 2 below.
  levels.levels[1] = std::nullopt;
  levels.classes[2] = std::nullopt;
  pane->table->reloadData();
  window->layoutIfNeeded();
  // Stops at the level check, so no press is recorded and one line is logged.
  pane->plusPressed(*cell(1).add);
  EXPECT_TRUE(levels.presses.empty());
  // The delegate test comes before the level test, so this press logs a different line.
  pane->delegate = nullptr;
  pane->minusPressed(*cell(0).minus);
  EXPECT_TRUE(levels.presses.empty());
  const Strings lines = capture.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "failed to get class in multiclass pane"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "no valid level at index"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "delegate not set"), 1);

  // Without a delegate one row remains, at the class height of 110. Filling it logs nothing, so
  // the height message is the last line.
  pane->table->reloadData();
  EXPECT_EQ(pane->table->numberOfRowsInSection(0), 1);
  EXPECT_DOUBLE_EQ(pane->table->rectForRow({0, 0}).height(), 110);
  EXPECT_EQ(capture.lines().back(), "error in height for cell from multiclasses");
}

TEST(VLOMulticlassPaneLookTest, ButtonsTakeTheAppearancesPanelAndInk) {
  ScopedUserDefaults defaults;
  for (auto [style, panel, ink] :
       {std::tuple{platform::ui::InterfaceStyle::light, Color::fromRgb255(241, 242, 246), Color::black()},
        std::tuple{platform::ui::InterfaceStyle::dark, Color::fromRgb255(83, 95, 101), Color::white()}}) {
    // Has to be in force before the pane and the cell are built, because both read the appearance
    // in their constructors.
    platform::ui::ScopedInterfaceStyle appearance(style);
    VLOPage page(Rect(0, 0, 390, 700));
    auto* pane = new VLOMulticlassPane();
    page.addAndConstrainTo(VLOPaneConstraintOptions::full, pane);
    EXPECT_EQ(page.getPaneType(), VLOPaneType::multiclass);
    // In the dark style the pane lightens the surface colour by 30 while the cell calls
    // darkPanelColor; the shared expected value holds the two to the same result.
    EXPECT_EQ(pane->distributionButton->backgroundColor(), panel);
    EXPECT_EQ(pane->distributionButton->titleColor(), ink);
    // No table is needed, since the cell colours its buttons on construction.
    VLOMulticlassCell cell("multiclassCell");
    EXPECT_EQ(cell.add->backgroundColor(), panel);
    EXPECT_EQ(cell.minus->tintColor(), ink);
  }
}

} // namespace
} // namespace vlo
