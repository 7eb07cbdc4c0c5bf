/*
 * Checks cells that stand alone, without a table: how much width the accessory and the handle take
 * from the content, how constraints give the fitting height, and what prepareForReuse resets.
 */
#include "platform/ui/table_view_cell.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/layout_constraint.h"

namespace platform::ui {
namespace {

using graphics::Rect;
using graphics::Size;
using Accessory = TableViewCell::AccessoryType;

TEST(TableViewCellTest, ContentLeavesRoomForTheAccessoryAndTheReorderHandle) {
  struct Case {
    Accessory accessory;
    bool editing;
    bool reorder;
    double contentWidth;
  };
  // Of 320 points the accessory takes 40 and the handle 44, whichever mark is drawn: 280, 276, or
  // 236 with both.
  const std::vector<Case> cases = {
      {Accessory::none, false, false, 320},
      {Accessory::checkmark, false, false, 280},
      {Accessory::detailDisclosureButton, false, false, 280},
      {Accessory::none, true, false, 320}, // editing without a handle for this row
      {Accessory::none, false, true, 320}, // a handle shows only while editing
      {Accessory::none, true, true, 276},
      {Accessory::disclosureIndicator, true, true, 236},
  };
  for (const Case& c : cases) {
    TableViewCell cell("row");
    cell.setFrame(Rect(0, 0, 320, 44));
    cell.setAccessoryType(c.accessory);
    cell.setEditing(c.editing, false);
    cell.setShowsReorderControl(c.reorder);
    // setAccessoryType only marks the cell as needing layout, so the frames are not current before
    // this call.
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.contentView()->frame(), Rect(0, 0, c.contentWidth, 44));
    EXPECT_EQ(cell.accessoryView() != nullptr, c.accessory != Accessory::none);
    EXPECT_EQ(cell.reorderControl() != nullptr, c.editing && c.reorder);
    if (cell.reorderControl()) {
      EXPECT_EQ(cell.reorderControl()->frame().maxX(), 320);
    }
    if (cell.accessoryView()) {
      // The handle is outermost, so the accessory ends where it begins: 320 - 44 = 276.
      EXPECT_EQ(cell.accessoryView()->frame().maxX(), c.editing && c.reorder ? 276 : 320);
    }
  }
}

/// A view with a fixed intrinsic height.
class Tall : public View {
public:
  // Lets the constraints below place the view instead of its frame.
  Tall() { setTranslatesAutoresizingMaskIntoConstraints(false); }
  Size intrinsicContentSize() const override { return {50, 61}; }
};

TEST(TableViewCellTest, FittingHeightComesFromTheContentConstraints) {
  TableViewCell cell("row");
  auto* tall = new Tall;
  cell.contentView()->addSubview(tall);
  // The bottom constant is negative because the view ends 5 points above the content's bottom
  // edge; the height is then 10 + 61 + 5 = 76.
  LayoutConstraint::activate({tall->topAnchor().constraintEqualTo(cell.contentView()->topAnchor(), 10),
                              tall->bottomAnchor().constraintEqualTo(cell.contentView()->bottomAnchor(), -5),
                              tall->leadingAnchor().constraintEqualTo(cell.contentView()->leadingAnchor())});
  EXPECT_EQ(cell.sizeThatFits({320, 0}), Size(320, 76));
}

TEST(TableViewCellTest, PrepareForReuseClearsTransientLooks) {
  TableViewCell cell("row");
  cell.setFrame(Rect(0, 0, 320, 44));
  cell.setHighlighted(true, false);
  cell.setAlpha(0.2);
  cell.prepareForReuse();
  EXPECT_FALSE(cell.isHighlighted());
  EXPECT_EQ(cell.alpha(), 1);
  // No swipe was opened here, so these two lines check that preparing a closed row leaves it
  // closed.
  EXPECT_EQ(cell.swipeOffset(), 0);
  EXPECT_TRUE(cell.swipeActionViews().empty());
}

} // namespace
} // namespace platform::ui
