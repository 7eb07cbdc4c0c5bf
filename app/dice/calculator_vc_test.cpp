// The calculator screen pushed from a host screen in its navigation controller, as the program's
// storyboard opens it: what the game master sees and taps, the copied total and the way back.

#include "app/dice/calculator_vc.h"

#include "app/dice/calculator_scenes.h"
#include "app/dice/calculator_storyboard.h"
#include "app/dice/vl_calculator.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"
#include "app/ui/quick_rolls/vl_quick_roll_results_view.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "framework/kit/quorin_buttons.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/accessible_tree.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora {
namespace {

using platform::graphics::Color;
using platform::ui::testing::ScreenSize;

/// Opens the calculator from wherever `conductor` says, and records the way back it receives.
class HostVC : public ScreenController<platform::ui::ViewController> {
public:
  // Set by `openCalculator` before the segue; `prepare` hands it to the calculator as its
  // `conductor`.
  DnDLocation opener = DnDLocation::main;
  // The raw value of the last unwind segue that arrived here, empty until one does.
  std::string wayBack;

  void viewDidLoad() override {
    ViewController::viewDidLoad();
    // Registers one action per way back under the segue's own name. The name is copied into the
    // closure because `back` lives for one turn of the loop.
    for (const DnDSegue back : CalculatorVC::unwindSegues())
      addUnwindAction(back.rawValue(),
                      [this, name = back.rawValue()](platform::ui::Segue&) { wayBack = name; });
  }
  void prepare(platform::ui::Segue& transition, const std::any& sender) override {
    ViewController::prepare(transition, sender);
    if (transition.is(segue::toCalculatorFromMain))
      transition.destinationAs<CalculatorVC>().conductor = opener;
  }
};

constexpr platform::ui::SceneId<platform::ui::NavigationController> kNavigation{"navigation"};
constexpr platform::ui::SceneId<HostVC> kHost{"host"};

// Gives the tests a storyboard with a host screen inside a navigation controller, plus the scenes
// from `addCalculatorScenes`. The segue that opens the calculator is added here, since that
// function registers just the scene and its ways back.
class CalculatorScreenTest : public platform::ui::testing::ScreenTest {
protected:
  CalculatorScreenTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.calculator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    storyboard_.addScene(kHost, [] { return std::make_shared<HostVC>(); });
    storyboard_.addNavigationScene(kNavigation, kHost, "navigation");
    addCalculatorScenes(storyboard_);
    storyboard_.addSegue(
        platform::ui::SegueDefinition::show(kHost, segue::toCalculatorFromMain, scene::calculator));
  }

  // Makes a new navigation controller and host on each call, so one test can open the calculator
  // several times without an earlier stack. `opener` has to be set before the segue is performed,
  // because `prepare` reads it during the transition.
  CalculatorVC& openCalculator(DnDLocation from) {
    navigation_ = storyboard_.instantiate(kNavigation);
    host_ = storyboard_.instantiate(kHost);
    navigation_->setViewControllers({host_}, false);
    window().setRootViewController(navigation_);
    settle();
    host_->opener = from;
    host_->performSegue(segue::toCalculatorFromMain);
    settle();
    auto* calculator = dynamic_cast<CalculatorVC*>(navigation_->topViewController());
    EXPECT_NE(calculator, nullptr);
    return *calculator;
  }

  // Taps keys by title in the given order and settles once, after the last. A title must be on the
  // pad when its turn comes: "d6" can follow "d", which shows the dice, but not come before it.
  void press(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
      tap(key);
    settle();
  }

  HostVC& host() { return *host_; }

private:
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  // Kept beside the navigation controller so that a test can read `wayBack` after the unwind.
  std::shared_ptr<HostVC> host_;
};

TEST_F(CalculatorScreenTest, RollsTypedDiceAndCopiesTheTotal) {
  CalculatorVC& screen = openCalculator(DnDLocation::main);
  VLCalculator& calculator = *screen.calculator;
  EXPECT_EQ(screen.title(), "Calculator");
  EXPECT_TRUE(calculator.specialButton->isHidden());
  // `digitKeys` is indexed by digit, not by place on the pad: entry 7 is the first key of the top
  // row.
  EXPECT_EQ(calculator.digitKeys[7]->title(), "7");
  // A cleared calculator shows a dash for the maximum and the half, while the total itself is
  // empty.
  EXPECT_EQ(calculator.maxTotal->text(), "-");
  snapshot("empty");

  // "d" brings up the dice pad, where "d6" is found. The "+" has to bring the digits back, or
  // there would be no "3" to tap.
  press({"2", "d", "d6", "+", "3"});
  EXPECT_EQ(calculator.equation->text(), "2d6 + 3");
  tap(*calculator.roll);
  settle();
  const std::string total = calculator.resultTotal->text();
  const int value = std::stoi(total);
  // The faces are random here, so the total is checked by its bounds: 2d6 + 3 runs from 2 + 3 = 5
  // to 12 + 3 = 15.
  EXPECT_GE(value, 5);
  EXPECT_LE(value, 15);
  EXPECT_EQ(calculator.maxTotal->text(), "15");
  // Integer division, as in `rollPressed`: a total of 9 shows 4 as its half.
  EXPECT_EQ(calculator.halfTotal->text(), std::to_string(value / 2));
  EXPECT_EQ(calculator.calculatedEquation->text().front(), '(');
  snapshot("rolled");

  // Calls the method that the long press on the totals box calls when it begins.
  calculator.copyResult();
  // The alert's dismiss timer is 0.75 seconds, so it is still showing after this short wait; the
  // full settle further down outlasts it.
  settle(0.2);
  EXPECT_TRUE(shows("Copied"));
  EXPECT_TRUE(shows(total + " copied to your clipboard"));
  EXPECT_EQ(platform::services::Pasteboard::general().string(), total);
  settle();
  EXPECT_FALSE(shows("Copied")); // goes by itself
}

TEST_F(CalculatorScreenTest, RefusesADivisionByADieWithoutFaces) {
  CalculatorVC& screen = openCalculator(DnDLocation::main);
  // "dx" enters a die whose faces are still to be typed, so the equation ends in a bare "1d" and
  // the roll has nothing to divide by.
  press({"8", "/", "d", "dx"});
  EXPECT_EQ(screen.calculator->equation->text(), "8 / 1d");
  tap(*screen.calculator->roll);
  settle();
  EXPECT_TRUE(shows("Type the faces of the die after the division sign before rolling."));
  // A refused roll brings no result, and `rollPressed` then returns before it writes the totals,
  // so the label is as empty as after opening.
  EXPECT_EQ(screen.calculator->resultTotal->text(), "");
  snapshot("division-refused");
}

TEST_F(CalculatorScreenTest, BackGoesToTheScreenThatOpenedIt) {
  // One row for each entry of `CalculatorVC::unwindSegues()`; a new place that opens the
  // calculator needs a row here too.
  const struct {
    DnDLocation from;
    std::string wayBack;
  } cases[] = {{DnDLocation::main, "unwindToMain"},
               {DnDLocation::campaign, "unwindToCampaign"},
               {DnDLocation::session, "unwindToSession"},
               {DnDLocation::screen, "unwindToScreen"},
               {DnDLocation::initiative, "unwindFromCalculatorToInitiative"}};
  for (const auto& c : cases) {
    // A new host comes with each row, so `wayBack` starts empty and cannot match by a value left
    // from the row before.
    CalculatorVC& screen = openCalculator(c.from);
    screen.backPressed();
    settle();
    EXPECT_EQ(host().wayBack, c.wayBack);
  }
}

TEST_F(CalculatorScreenTest, TheToggleOpensTheQuickRollsThatRollDiceWithoutACharacter) {
  CalculatorVC& screen = openCalculator(DnDLocation::session);
  ASSERT_NE(screen.navigationItem().rightBarButtonItem(), nullptr);
  EXPECT_EQ(screen.navigationItem().rightBarButtonItem()->tintColor(), Color::fromRgb255(175, 104, 192));
  screen.navigationItem().rightBarButtonItem()->perform();
  settle();
  ASSERT_FALSE(screen.quickRoll.isNull());
  VLQuickRollAlert& modal = *screen.quickRoll;
  EXPECT_EQ(modal.delegate, &screen);
  EXPECT_EQ(modal.dataSource, &screen);
  EXPECT_EQ(screen.title(), "Dice");
  EXPECT_TRUE(screen.calculator->isHidden());
  EXPECT_TRUE(shows("Press '+' to build a roll"));
  // Pressed again while the modal is open: `toggleDiceCalculatorState` returns early because
  // `quickRoll` is set.
  screen.navigationItem().rightBarButtonItem()->perform();
  settle();
  EXPECT_EQ(platform::ui::subviewsOf<VLQuickRollAlert>(*screen.view()).size(), 1u) << "one modal at a time";

  // Without a character the numbers a roll would ask for are absent; dice still roll.
  EXPECT_EQ(modal.dataSource->initiativeModifier(), std::nullopt);
  EXPECT_EQ(modal.dataSource->proficiencyBonus(), std::nullopt);
  // Fixed faces make the 2d6 below predictable: 3 + 5 = 8.
  testing::ScriptedFaces faces({3, 5});
  modal.view->randomSource = &faces;
  modal.view->addDice(std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(2, 6, 0), quorin::DnDDamageTypes::fire, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt));
  settle();
  modal.view->rollPressed();
  settle(0.5);
  EXPECT_EQ(modal.view->results->roll->text(), "8");
  snapshot("quick-roll");

  modal.view->dismissPressed();
  settle();
  // The QPointer is null because the modal has been destroyed, so `modal` must not be used from
  // here on.
  EXPECT_TRUE(screen.quickRoll.isNull());
  EXPECT_EQ(screen.title(), "Calculator");
  EXPECT_FALSE(screen.calculator->isHidden());
  press({"4"});
  EXPECT_EQ(screen.calculator->equation->text(), "4") << "the keypad works again";
}

TEST_F(CalculatorScreenTest, KeysDrawnAsSignsOrPicturesReadWhatTheyDoAndPressAsTapped) {
  CalculatorVC& screen = openCalculator(DnDLocation::session);
  using platform::ui::testing::findNode;
  const auto tree = platform::ui::testing::readAccessibleTree(window());
  for (const char* name : {"Plus", "Minus", "Multiply", "Divide", "Roll", "Dice"})
    EXPECT_NE(findNode(tree, name, QAccessible::Button), nullptr) << name << "\n"
                                                                  << platform::ui::testing::outline(tree);
  // The signs stay as titles for the eye but must not be the names a listener hears; the last
  // entry is the toggle's die.
  for (const char* glyph : {"+", "-", "x", "/", "\U0001F3B2"})
    EXPECT_EQ(findNode(tree, glyph, QAccessible::Button), nullptr) << glyph;
  EXPECT_EQ(screen.calculator->divide->title(), "/") << "the key still shows its sign";

  press({"8"});
  const auto keys = platform::ui::testing::readAccessibleTree(window());
  // Goes through the accessibility action instead of a tap, and has to reach the same handler: the
  // equation then reads "8 / 2", and the roll gives 4.
  platform::ui::testing::doAccessibleAction(*findNode(keys, "Divide", QAccessible::Button), "Press");
  press({"2"});
  EXPECT_EQ(screen.calculator->equation->text(), "8 / 2");
  platform::ui::testing::doAccessibleAction(*findNode(keys, "Roll", QAccessible::Button), "Press");
  settle();
  EXPECT_EQ(screen.calculator->resultTotal->text(), "4");
}

// The totals are read with the captions shown under them, "Max, 8", not as a dash and a caption apart.
TEST_F(CalculatorScreenTest, EachTotalIsReadWithItsCaptionAndNoneUntilRolled) {
  openCalculator(DnDLocation::session);
  using platform::ui::testing::findNode;
  const auto totalsRead = [this] {
    std::vector<std::string> read;
    for (const auto& node : platform::ui::testing::readAccessibleTree(window()))
      if (node.role == QAccessible::StaticText) read.push_back(node.name);
    return read;
  };
  // The total is empty and the other two show a dash, and `nameTotals` reads both as "None". The
  // captions are hidden from the tree, so they do not appear as texts of their own.
  EXPECT_EQ(totalsRead(), (std::vector<std::string>{"Total, None", "Max, None", "Half, None"}));
  press({"8"});
  const auto keys = platform::ui::testing::readAccessibleTree(window());
  platform::ui::testing::doAccessibleAction(*findNode(keys, "Roll", QAccessible::Button), "Press");
  settle();
  const std::vector<std::string> rolled = totalsRead();
  // A lone 8 has no breakdown to show, so that label adds no fifth text.
  ASSERT_EQ(rolled.size(), 4U); // the equation, then the totals
  EXPECT_EQ(std::vector<std::string>(rolled.begin() + 1, rolled.end()),
            (std::vector<std::string>{"Total, 8", "Max, 8", "Half, 4"}));
}

TEST_F(CalculatorScreenTest, DarkAndLightColours) {
  // The window gets its style before the screen is opened, because `viewDidLoad` calls
  // `updateColors`, which picks the colours for the style it finds.
  openWindow(ScreenSize::phone, platform::ui::InterfaceStyle::dark);
  CalculatorVC& dark = openCalculator(DnDLocation::main);
  // Spelled out in numbers rather than taken from `screen_colors`, so a change of the shared
  // colour shows up here.
  EXPECT_EQ(dark.view()->backgroundColor(), Color::fromRgb255(53, 65, 71));
  EXPECT_EQ(dark.navigationItem().leftBarButtonItem()->tintColor(), Color::fromRgb255(175, 104, 192));
  snapshot("dark");
  openWindow(ScreenSize::phone, platform::ui::InterfaceStyle::light);
  CalculatorVC& light = openCalculator(DnDLocation::main);
  EXPECT_EQ(light.view()->backgroundColor(), Color::white());
  snapshot("light");
}

} // namespace
} // namespace velmora
