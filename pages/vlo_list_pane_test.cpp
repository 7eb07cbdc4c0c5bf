/*
 * Runs the list pane in a 400 by 600 window against a delegate that writes each call down as a
 * short string. The fixture makes the pane with its status hidden and sets the delegate
 * afterwards; `load` then fills the rows and lays out the window, which must happen before `cell`
 * can find anything. Tests send actions or drag with virtual time, and compare the recorded
 * strings including their order, so a missing or doubled report fails as well.
 */
#include "pages/vlo_list_pane.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/kit/quorin_buttons.h"
#include "pages/kit/quorin_views.h"
#include "pages/vlo_list_pane_cell.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

namespace vlo {
namespace {

using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::ui::ControlEvent;
using platform::ui::IndexPath;
using Strings = std::vector<std::string>;

const Color kBacker = Color::fromRgb255(241, 90, 37);

class RecordingRows : public VLOListPaneDelegate {
public:
  // Kept apart from the items, so a test can withdraw the count while the rows are still there.
  std::optional<std::int64_t> count = 0;
  std::vector<VLOListPaneItem> items;
  Strings events;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(VLOListPane&) override { return count; }
  std::optional<VLOListPaneItem> VLOListPaneItemFor(VLOListPane&, std::int64_t index) override {
    // An index past the items gives no item, which lets count and items disagree without reading
    // outside the vector.
    if (index < 0 || index >= static_cast<std::int64_t>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(index)];
  }
  void VLOListPanePressedFor(VLOListPane&, std::int64_t index) override {
    events.push_back("row " + std::to_string(index));
  }
  void VLOListPaneDetailPressedFor(VLOListPane&, std::int64_t index) override {
    events.push_back("detail " + std::to_string(index));
  }
  void VLOListPaneStatusPressedFor(VLOListPane&) override { events.emplace_back("status"); }
  void VLOListPaneReorder(VLOListPane&, std::int64_t from, std::int64_t to) override {
    events.push_back("move " + std::to_string(from) + " " + std::to_string(to));
  }
};

VLOListPaneItem item(std::string title, std::optional<std::string> detail, bool withIcon, double alpha = 1) {
  // Filled in by position, so the values must keep the field order of `VLOListPaneItem`.
  return {std::move(title),
          "sub",
          std::move(detail),
          withIcon ? std::optional(Image::filled(Color::black())) : std::nullopt,
          Color::white(),
          kBacker,
          alpha};
}

class VLOListPaneTest : public ::testing::Test {
protected:
  ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  std::unique_ptr<platform::ui::Window> window =
      std::make_unique<platform::ui::Window>(platform::graphics::Size{400, 600});
  VLOListPane* pane = nullptr;
  RecordingRows rows;

  void SetUp() override {
    // The window owns the pane, and the fixture only keeps a pointer to it.
    pane = &window->add<VLOListPane>(Color::fromRgb255(51, 119, 204), false);
    pane->setFrame(Rect(0, 0, 400, 600));
    pane->delegate = &rows;
  }
  void load(std::vector<VLOListPaneItem> items) {
    rows.items = std::move(items);
    // Taken from the stored items, since the argument has been moved from by now.
    rows.count = static_cast<std::int64_t>(rows.items.size());
    pane->list->reloadData();
    window->show();
    // Cells are made during layout, so rows can be looked up only after this.
    window->layoutIfNeeded();
  }
  // Needs a row that has been laid out. Ask again after a reload, as the table may then use
  // another cell for the row.
  VLOListPaneCell& cell(std::int64_t row) {
    auto* found = dynamic_cast<VLOListPaneCell*>(pane->list->cellForRow({0, row}));
    EXPECT_NE(found, nullptr);
    return *found;
  }
};

TEST_F(VLOListPaneTest, RightEdgeShowsTheDetailElseTheIconAsAButton) {
  struct Case {
    std::optional<std::string> detail;
    bool icon;
    bool detailShown;
    bool iconShown;
  };
  // The first two cases offer both a detail and an icon: "+2" is shown in place of the icon, and
  // an empty detail hides itself and still keeps the icon away.
  const std::vector<Case> cases{
      {"+2", true, true, false},
      {"", true, false, false},
      {std::nullopt, true, false, true},
      {std::nullopt, false, false, false},
  };
  std::vector<VLOListPaneItem> items;
  for (const Case& c : cases)
    items.push_back(item("Row", c.detail, c.icon));
  load(items);
  for (std::size_t index = 0; index < cases.size(); ++index) {
    VLOListPaneCell& row = cell(static_cast<std::int64_t>(index));
    // The index is printed on failure to tell which case went wrong.
    EXPECT_EQ(!row.rightDetail->isHidden(), cases[index].detailShown) << index;
    EXPECT_EQ(!row.icon->isHidden(), cases[index].iconShown) << index;
    EXPECT_EQ(row.rightDetailButton->isEnabled(), cases[index].iconShown) << index;
    EXPECT_EQ(row.title->textColor(), Color::white());
    EXPECT_EQ(row.backer->backgroundColor(), kBacker);
  }
  EXPECT_EQ(cell(0).rightDetail->text(), "+2");
  EXPECT_EQ(cell(2).icon->tintColor(), Color::white());
  // The fixture's 51, 119, 204 with 10 taken off each channel.
  EXPECT_EQ(pane->list->backgroundColor(), Color::fromRgb255(41, 109, 194));
}

TEST_F(VLOListPaneTest, PressesReportTheirRow) {
  // Only the second row has an icon, which is what enables its edge button for the press below.
  load({item("A", std::nullopt, false), item("B", std::nullopt, true, 0.5)});
  EXPECT_DOUBLE_EQ(cell(1).contentView()->alpha(), 0.5);
  cell(1).cover->sendActions(ControlEvent::touchUpInside);
  cell(1).rightDetailButton->sendActions(ControlEvent::touchUpInside);
  cell(0).cover->sendActions(ControlEvent::touchUpInside);
  // The button is hidden in this fixture, but `sendActions` runs its targets directly, without a
  // touch.
  pane->status->sendActions(ControlEvent::touchUpInside);
  // After a reload the same cells report once each.
  pane->refreshList();
  // Gives the animated reload time to finish before the cell is looked up again.
  time.advance(1);
  cell(0).cover->sendActions(ControlEvent::touchUpInside);
  // A single "row 0" at the end shows that filling the cells again did not add a second report.
  EXPECT_EQ(rows.events, (Strings{"row 1", "detail 1", "row 0", "status", "row 0"}));
  EXPECT_DOUBLE_EQ(pane->list->rectForRow({0, 1}).height(), 72);
}

// The fixture's pane is made with its status set and given its delegate afterwards, as a paged
// form's host makes its panes: the first layout shows the delegate's rows without a reload.
TEST_F(VLOListPaneTest, ADelegateGivenAfterMakingFillsTheFirstLayout) {
  // Set by hand because `load` calls `reloadData`, which would hide whether the first layout is
  // enough.
  rows.items = {item("Friday", std::nullopt, false), item("Saturday", std::nullopt, false)};
  rows.count = 2;
  window->show();
  window->layoutIfNeeded();
  ASSERT_EQ(pane->list->numberOfRowsInSection(0), 2);
  EXPECT_EQ(cell(1).title->text(), "Saturday");
  EXPECT_TRUE(pane->status->isHidden());
}

TEST_F(VLOListPaneTest, AbsentCountShowsNoRows) {
  load({item("A", std::nullopt, false)});
  // The item stays in place, so the empty list below comes from the count alone.
  rows.count = std::nullopt;
  // An absent count makes even index 0 out of range, so this returns before reaching the table.
  pane->refreshListItemAt(0);
  pane->list->reloadData();
  EXPECT_EQ(pane->list->numberOfRowsInSection(0), 0);
  // A pane without a delegate must give the same answer as one whose delegate has no count.
  pane->delegate = nullptr;
  pane->list->reloadData();
  EXPECT_EQ(pane->list->numberOfRowsInSection(0), 0);
}

TEST_F(VLOListPaneTest, StatusMovesTheListEdge) {
  load({item("A", std::nullopt, false)});
  EXPECT_TRUE(pane->status->isHidden());
  EXPECT_DOUBLE_EQ(pane->statusConstraint->constant(), -16);
  pane->shouldShowStatus(true);
  pane->updateStatusWith("3 chosen");
  EXPECT_FALSE(pane->status->isHidden());
  EXPECT_DOUBLE_EQ(pane->status->alpha(), 1);
  EXPECT_EQ(pane->status->title(), "3 chosen");
  EXPECT_DOUBLE_EQ(pane->statusConstraint->constant(), 44);
  window->layoutIfNeeded();
  // The shown button takes 44 from the pane's 600, leaving 556 for the list.
  EXPECT_DOUBLE_EQ(pane->list->frame().height(), 600 - 44);
  // Showing the status reuses the button from the nib, so the content view still holds just the
  // list and the button.
  EXPECT_EQ(pane->contentView->subviews().size(), 2u);
  EXPECT_EQ(pane->subviews().size(), 1u);
}

// A page builds its pane before it gives it a width: laid out so, the status button follows the
// pane rather than contradicting it, and keeps its least width once the pane has its own.
TEST_F(VLOListPaneTest, APaneLaidOutBeforeItHasAWidthHasNoConflict) {
  // Starts before the pane exists, so messages from building it are caught along with those from
  // its layout.
  platform::foundation::LogCapture capture;
  auto unsized = std::make_unique<platform::ui::Window>(platform::graphics::Size{0, 0});
  VLOListPane& early = unsized->add<VLOListPane>(Color::fromRgb255(51, 119, 204), true);
  early.updateStatusWith("♂/♀ Gender");
  unsized->layoutIfNeeded();
  for (const std::string& line : capture.lines())
    EXPECT_EQ(line.find("Unable to simultaneously satisfy constraints"), std::string::npos) << line;
  early.setFrame(Rect(0, 0, 400, 600));
  unsized->layoutIfNeeded();
  // With a real width the least width of 160 holds again, and the pane's 400 is the upper limit;
  // the title decides where between them the button ends up.
  EXPECT_GE(early.status->frame().width(), 160);
  EXPECT_LE(early.status->frame().width(), 400);
}

TEST_F(VLOListPaneTest, DraggingARowReportsTheMoveOnce) {
  load({item("A", std::nullopt, false), item("B", std::nullopt, false), item("C", std::nullopt, false),
        item("D", std::nullopt, false)});
  // Reorder controls belong to editing, so this comes before the layout that is expected to
  // produce them.
  pane->setCanReorder(true);
  window->layoutIfNeeded();
  VLOListPaneCell& moving = cell(3);
  ASSERT_NE(moving.reorderControl(), nullptr);
  // The grip is put into the control by the cell's own layout, so that is run before looking for
  // it.
  moving.layoutIfNeeded();
  ASSERT_FALSE(moving.reorderControl()->subviews().empty());
  // The drag works in window coordinates, so the middle of the control is converted first.
  const Point handle =
      moving.reorderControl()->convertPoint(moving.reorderControl()->bounds().center(), window.get());
  // Three rows of 72 make 216, and 10 more takes the finger just above the spot where row 0 has
  // its own handle, so the row lands first.
  platform::ui::input::drag(*window, handle, {handle.x, handle.y - 3 * 72 - 10}, 12, time.animationClock(),
                            0.05);
  // Rows 2 and 1 are crossed on the way, yet only the final place is reported.
  EXPECT_EQ(rows.events, Strings{"move 3 0"});
}

} // namespace
} // namespace vlo
