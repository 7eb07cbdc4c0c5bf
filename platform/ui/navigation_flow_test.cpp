// A whole flow through the controller layer, as the program's screens use it: a navigation
// controller over a table of 1,000 rows, a detail screen pushed by a segue, a sheet presented
// from it and dismissed, and an unwind back to the table.

#include <gtest/gtest.h>

#include "platform/ui/animator.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/testing/recording_view_controller.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

using testing::EventLog;
using testing::nameOf;
using testing::RecordingViewController;
using Strings = std::vector<std::string>;

// The last valid index is 999, the row that the test expects to have no cell because it lies far
// below the screen.
constexpr std::int64_t kRowCount = 1000;

class RowCell : public TableViewCell {
public:
  explicit RowCell(const std::string& reuseIdentifier) : TableViewCell(reuseIdentifier) {
    label = new Label(graphics::Rect{16, 0, 400, 44});
    // The content view owns the label once it is added; `label` is only a shortcut for setting its
    // text.
    contentView()->addSubview(label);
  }
  Label* label;
};

// Declared ahead because the scene and segue ids name the class, while the class's own methods
// need `toDetail`.
class ListController;
constexpr SceneId<NavigationController> flowMainScene{"main"};
constexpr SceneId<ListController> listScene{"list"};
constexpr SceneId<RecordingViewController> detailScene{"detail"};
constexpr SceneId<RecordingViewController> sheetScene{"sheet"};
// The second type is the sender's: `didSelectRowAt` passes an `IndexPath`, and `prepare` reads it
// back as one.
constexpr SegueId<RecordingViewController, IndexPath> toDetail{"toDetail"};
constexpr SegueId<RecordingViewController> toSheet{"toSheet"};
constexpr SegueId<ListController> unwindToList{"unwindToList"};

// The list: one row per number; choosing a row shows it on the detail screen.
class ListController : public RecordingViewController, TableViewDataSource, TableViewDelegate {
public:
  explicit ListController(EventLog& log) : RecordingViewController("list", log) {
    setTitle("Rows");
    // The action's name has to match the id in `unwindToList`. It runs while the source is still
    // on the stack, so the log shows it before `detail.willMoveToNone`.
    addUnwindAction("unwindToList", [this](Segue& segue) {
      record("unwindToList from " + nameOf(&segue.source()));
      unwoundFrom = &segue.source();
    });
  }

  // `table` stays null until the view is loaded. The class is registered under "row", the
  // identifier that `cellForRowAt` dequeues with.
  void loadView() override {
    table = new TableView(graphics::Rect{0, 0, 1180, 770});
    table->setRowHeight(44);
    table->registerClass<RowCell>("row");
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
  }

  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return kRowCount; }
  TableViewCell* cellForRowAt(TableView& tableView, IndexPath indexPath) override {
    auto& cell = tableView.dequeue<RowCell>("row", indexPath);
    // Set on every call, since a dequeued cell may still carry the text of another row.
    cell.label->setText("Row " + std::to_string(indexPath.row));
    return &cell;
  }
  void didSelectRowAt(TableView&, IndexPath indexPath) override {
    // Stored before the segue starts, because `prepare` builds the detail title from it.
    chosenRow = indexPath.row;
    performSegue(toDetail, indexPath);
  }

  void prepare(Segue& segue, const std::any& sender) override {
    // The base class records the segue, which gives the log its `list.prepare(toDetail)` entry and
    // fills `preparedSegues()`.
    RecordingViewController::prepare(segue, sender);
    // Other segues need not carry an `IndexPath`, so they must not reach `senderAs` below.
    if (!segue.is(toDetail)) return;
    if (chosenRow)
      segue.destinationAs<RecordingViewController>().setTitle("Row " + std::to_string(*chosenRow));
    // Kept apart from `chosenRow` to show that the sender itself travelled through the segue; a
    // tap on row 3 leaves 3 in both.
    senderRow = segue.senderAs<IndexPath>().row;
  }

  TableView* table = nullptr;
  std::optional<std::int64_t> chosenRow;
  std::optional<std::int64_t> senderRow;
  // Compared by address only; the test holds its own handle on the detail controller, so the
  // pointer still refers to a live object then.
  ViewController* unwoundFrom = nullptr;
};

// Builds the storyboard that the flow runs through: a navigation scene around the list, a detail
// scene and a sheet scene, joined by segues. The scene factories capture the fixture to hand every
// controller the same log, so they may run only while the fixture lives.
class NavigationFlowTest : public ::testing::Test {
protected:
  void SetUp() override {
    Bundle& bundle = Bundle::registerBundle("test.flow");
    // The bundle takes ownership; the fixture keeps a plain pointer.
    storyboard = &bundle.addStoryboard(std::make_unique<Storyboard>("Flow"));
    storyboard->addScene(listScene, [this] { return std::make_shared<ListController>(log); });
    storyboard->addScene(detailScene,
                         [this] { return std::make_shared<RecordingViewController>("detail", log); });
    storyboard->addScene(sheetScene, [this] {
      auto sheet = std::make_shared<RecordingViewController>("sheet", log);
      // The view is loaded here so that its colour can be set, which is why `sheet.viewDidLoad` is
      // logged before `detail.prepare(toSheet)`, whereas the detail view loads only after its
      // `prepare`.
      sheet->loadViewIfNeeded();
      sheet->view()->setBackgroundColor(graphics::Color::fromRgb255(175, 104, 192));
      return sheet;
    });
    storyboard->addNavigationScene(flowMainScene, listScene);
    storyboard->setInitialScene(flowMainScene);
    storyboard->addSegue(SegueDefinition::show(listScene, toDetail, detailScene));
    storyboard->addSegue(
        SegueDefinition::presentModally(detailScene, toSheet, sheetScene, ModalPresentationStyle::pageSheet));
    // An unwind names no destination scene; the list is reached through the action it registered.
    storyboard->addSegue(SegueDefinition::unwind(detailScene, unwindToList));
  }

  // Transitions run on this clock, so each `advance(1)` in the test carries the one just started
  // to its end without real waiting.
  TestClock clock;
  EventLog log;
  Storyboard* storyboard = nullptr;
};

TEST_F(NavigationFlowTest, PushPresentDismissAndUnwindKeepTheLifeCycleInOrder) {
  auto root = std::dynamic_pointer_cast<NavigationController>(storyboard->instantiateInitialViewController());
  ASSERT_TRUE(root);
  root->view()->setFrame({0, 0, 1180, 820});
  // The test plays the part of a host and sends the appearance calls itself. The second argument
  // is false, so the list's first appearance is logged without "(animated)".
  root->beginAppearanceTransition(true, false);
  root->endAppearanceTransition();
  // The layout pass comes before any cell is looked up, so that the table has its size and visible
  // rows by then.
  root->view()->layoutIfNeeded();
  auto& list = dynamic_cast<ListController&>(*root->topViewController());

  // Only the rows on screen have cells.
  EXPECT_EQ(list.table->numberOfRowsInSection(0), kRowCount);
  // Even the full height of 820 holds 820 / 44 = 18.6 rows, so 19 cells with a partial one, which
  // stays within the bound.
  EXPECT_LE(list.table->visibleCells().size(), 20u);
  EXPECT_EQ(list.table->cellForRow({0, 999}), nullptr);

  // Section 0, row 3: rows count from zero, so this is the fourth row, from y = 132 to 176, and it
  // is titled "Row 3".
  TableViewCell* third = list.table->cellForRow({0, 3});
  ASSERT_NE(third, nullptr);
  // The tap leads through `didSelectRowAt` and `performSegue` to `prepare`, which sets the title
  // before the push.
  input::tap(*third);
  clock.advance(1);
  // Kept alive past the unwind, which pops it.
  auto detailHandle = std::dynamic_pointer_cast<RecordingViewController>(root->viewControllers().back());
  ASSERT_TRUE(detailHandle);
  auto& detail = *detailHandle;
  ASSERT_EQ(nameOf(&detail), "detail");
  EXPECT_EQ(detail.title(), "Row 3");
  // An empty optional is unequal to 3, so this also fails when `prepare` never ran.
  EXPECT_EQ(list.senderRow, 3);
  EXPECT_EQ(root->navigationBar().displayedTitle(), "Row 3");
  // The list sets no back item, so the button falls back to the list's own title.
  EXPECT_EQ(root->navigationBar().backButtonTitle(), "Rows");

  detail.performSegue(toSheet);
  clock.advance(1);
  // The visible controller follows the presentation to the sheet, while the navigation stack still
  // ends with the detail screen.
  ASSERT_EQ(nameOf(root->visibleViewController()), "sheet");
  root->view()->layoutIfNeeded();
  input::saveSnapshot(*root->view(), "navigation_flow_sheet");

  bool dismissed = false;
  // The completion writes to a local by reference, so the clock has to advance while `dismissed`
  // is still in scope.
  root->visibleViewController()->dismiss(true, [&] { dismissed = true; });
  clock.advance(1);
  EXPECT_TRUE(dismissed);

  detail.performSegue(unwindToList);
  clock.advance(1);
  EXPECT_EQ(root->topViewController(), &list);
  EXPECT_EQ(list.unwoundFrom, &detail);
  // The list is the bottom of the stack again, with nothing to go back to.
  EXPECT_EQ(root->navigationBar().backButtonView(), nullptr);
  root->view()->layoutIfNeeded();
  EXPECT_FALSE(input::saveSnapshot(*root->view(), "navigation_flow_list").empty());

  // The whole sequence is compared, so a missing, extra or swapped event fails. In a push or pop
  // both "will" calls precede both "did" calls, the leaving screen first each time, and the move
  // to or from the parent finishes last.
  EXPECT_EQ(log.events(), (Strings{
                              "list.willMoveToParent",
                              "list.didMoveToParent",
                              "list.viewDidLoad",
                              "list.viewWillAppear",
                              "list.viewDidAppear",
                              // the tap on row 3
                              "list.prepare(toDetail)",
                              "detail.willMoveToParent",
                              "detail.viewDidLoad",
                              "list.viewWillDisappear(animated)",
                              "detail.viewWillAppear(animated)",
                              "list.viewDidDisappear(animated)",
                              "detail.viewDidAppear(animated)",
                              "detail.didMoveToParent",
                              // the sheet leaves the detail screen on screen
                              "sheet.viewDidLoad",
                              "detail.prepare(toSheet)",
                              "sheet.viewWillAppear(animated)",
                              "sheet.viewDidAppear(animated)",
                              "sheet.viewWillDisappear(animated)",
                              "sheet.viewDidDisappear(animated)",
                              // the unwind
                              "detail.prepare(unwindToList)",
                              "list.unwindToList from detail",
                              "detail.willMoveToNone",
                              "detail.viewWillDisappear(animated)",
                              "list.viewWillAppear(animated)",
                              "detail.viewDidDisappear(animated)",
                              "list.viewDidAppear(animated)",
                              "detail.didMoveToNone",
                          }));
  EXPECT_EQ(list.preparedSegues(), Strings{"toDetail->detail"});
  // An unwind is prepared by the controller it starts from, so it is listed here and not with the
  // list.
  EXPECT_EQ(detail.preparedSegues(), (Strings{"toSheet->sheet", "unwindToList->list"}));
}

} // namespace
} // namespace platform::ui
