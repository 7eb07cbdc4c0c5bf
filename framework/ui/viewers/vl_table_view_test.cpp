#include "framework/ui/viewers/vl_table_view.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/virtual_time.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::StackView;

// Cells written as "A|B": each cell gets an equal share; "" is the blank separator row.
VLRow rowOf(const std::vector<std::string>& values, bool header = false) {
  const VLTableSize size = values.size() == 1 ? VLTableSize::VL12 : VLTableSize::VL6;
  std::vector<std::shared_ptr<VLEntry>> entries;
  for (const std::string& value : values)
    entries.push_back(std::make_shared<VLEntry>(value, size));
  return VLRow(std::move(entries), header);
}

std::vector<StackView*> rowStacks(VLTableView& table) {
  return platform::ui::subviewsOf<StackView>(table);
}

Label& cellLabel(VLTableView& table, std::size_t row, std::size_t column) {
  auto* label = dynamic_cast<Label*>(rowStacks(table)[row]->arrangedSubviews()[column]);
  EXPECT_NE(label, nullptr);
  return *label;
}

struct RecordingTableDelegate : VLTableViewDelegate {
  std::vector<double> diffs;
  int layouts = 0;
  void didRedraw(double diff) override { diffs.push_back(diff); }
  void didLayout(VLTableView&) override { ++layouts; }
};

struct TableViewFixture : ::testing::Test {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;

  void SetUp() override { platform::ui::FontLibrary::registerBundledFonts(); }
};

TEST_F(TableViewFixture, RowColoursAlternateAndBlankRowsRestartTheAlternation) {
  const std::vector<Color> light = VLTableView::tableRowColors(false);
  const Color first = light[0], second = light[1], table = Color::white();
  struct Case {
    const char* name;
    bool invert;
    std::vector<std::vector<std::string>> rows;
    std::vector<Color> colours;
  };
  const std::vector<Case> cases{
      {"plain rows", false, {{"A"}, {"B"}, {"C"}}, {first, second, first}},
      {"blank rows are plain without inversion",
       false,
       {{"A", "B"}, {""}, {"C", "D"}},
       {first, second, first}},
      {"separator after two rows",
       true,
       {{"A", "B"}, {"C", "D"}, {""}, {"E", "F"}, {"G", "H"}},
       {first, second, table, first, second}},
      {"separator at index 1",
       true,
       {{"A", "B"}, {""}, {"C", "D"}, {"E", "F"}},
       {first, table, first, first}},
      {"single cells keep the mark", true, {{""}, {"Title"}, {"C", "D"}}, {table, second, first}},
  };
  for (const Case& c : cases) {
    VLTableView view(Rect{{0, 0}, {300, 0}});
    view.shouldInvertColors = c.invert;
    for (const auto& values : c.rows)
      view.add(rowOf(values));
    view.redraw();
    for (std::size_t row = 0; row < c.colours.size(); ++row)
      EXPECT_EQ(cellLabel(view, row, 0).backgroundColor(), c.colours[row]) << c.name << ", row " << row;
  }
}

TEST_F(TableViewFixture, DarkTablesUseTheSlateColours) {
  platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  VLTableView view(Rect{{0, 0}, {300, 0}}, {rowOf({"A"}), rowOf({"B"})});
  EXPECT_EQ(view.backgroundColor(), Color::fromRgb255(53, 65, 71));
  EXPECT_EQ(cellLabel(view, 0, 0).backgroundColor(), Color::fromRgb255(113, 125, 131));
  EXPECT_EQ(cellLabel(view, 1, 0).backgroundColor(), Color::fromRgb255(68, 80, 86));
  EXPECT_EQ(cellLabel(view, 0, 0).textColor(), Color::white());
}

TEST_F(TableViewFixture, RowsGrowToTheirWrappedTextAndReportTheExtraHeight) {
  const std::string longText(400, 'w');
  VLTableView view(Rect{{0, 0}, {200, 0}});
  RecordingTableDelegate delegate;
  view.delegate = &delegate;
  view.add(rowOf({"Header"}, true));
  view.add(rowOf({"", ""}));
  view.add(rowOf({longText, "x"}));
  view.redraw();

  const auto stacks = rowStacks(view);
  ASSERT_EQ(stacks.size(), 3u);
  const auto regular = platform::ui::FontLibrary::font("Montserrat-Regular", 14);
  const double oneLine = view.labelHeight(VLTableSize::VL12, "Header", regular);
  const double wrapped = view.labelHeight(VLTableSize::VL6, longText, regular);
  EXPECT_GT(wrapped, 3 * oneLine) << "the long cell wraps within half of 200 points";
  EXPECT_EQ(stacks[0]->frame(), Rect(0, 0, 200, oneLine + 8));
  EXPECT_EQ(stacks[1]->frame(), Rect(0, oneLine + 8, 200, 24)) << "empty cells measure 0";
  EXPECT_EQ(stacks[2]->frame().height(), wrapped + 8);
  EXPECT_EQ(delegate.diffs, (std::vector<double>{(oneLine + 8 - 24) + 0 + (wrapped + 8 - 24)}));
  EXPECT_EQ(view.contentHeight(), stacks[2]->frame().maxY());
  EXPECT_EQ(view.frame().height(), view.contentHeight());

  EXPECT_EQ(cellLabel(view, 0, 0).font().fontName(), "Montserrat-Bold") << "header rows are bold";
  EXPECT_EQ(cellLabel(view, 2, 0).font().fontName(), "Montserrat-Regular");
  EXPECT_EQ(cellLabel(view, 2, 0).font().pointSize(), 14);
  EXPECT_EQ(cellLabel(view, 2, 0).numberOfLines(), 0);
}

TEST_F(TableViewFixture, FixedRowsKeepOneLineAndAddNothing) {
  VLTableView view(Rect{{0, 0}, {200, 0}});
  RecordingTableDelegate delegate;
  view.delegate = &delegate;
  view.shouldAdjustRowHeightForContents = false;
  view.rows = std::vector<VLRow>{rowOf({std::string(400, 'w'), "x"}), rowOf({"A"})};
  view.redraw();
  EXPECT_EQ(rowStacks(view)[0]->frame().height(), 24);
  EXPECT_EQ(cellLabel(view, 0, 0).numberOfLines(), 1);
  EXPECT_EQ(view.contentHeight(), 48);
  EXPECT_EQ(delegate.diffs, std::vector<double>{0});
}

TEST_F(TableViewFixture, CellsTakeTheirTwelfthsOfTheWidth) {
  VLTableView view(Rect{{0, 0}, {240, 0}});
  view.rows = std::vector<VLRow>{VLRow({std::make_shared<VLEntry>("a", VLTableSize::VL3),
                                        std::make_shared<VLEntry>("b", VLTableSize::VL4_5),
                                        std::make_shared<VLEntry>("c", VLTableSize::VL4_5)},
                                       false)};
  view.redraw();
  view.layoutIfNeeded();
  rowStacks(view)[0]->layoutIfNeeded();
  EXPECT_EQ(cellLabel(view, 0, 0).frame().minX(), 0);
  EXPECT_EQ(cellLabel(view, 0, 0).frame().width(), 60);
  EXPECT_EQ(cellLabel(view, 0, 1).frame().width(), 90);
  EXPECT_EQ(cellLabel(view, 0, 2).frame().minX(), 150);
}

TEST_F(TableViewFixture, RedrawWithoutRowsKeepsTheDrawingAndAddStartsAList) {
  platform::foundation::LogCapture log;
  VLTableView view(Rect{{0, 0}, {200, 0}});
  RecordingTableDelegate delegate;
  view.delegate = &delegate;
  view.redraw();
  EXPECT_TRUE(view.subviews().empty());
  EXPECT_TRUE(delegate.diffs.empty());
  view.add(rowOf({"A"}));
  view.add(rowOf({"B"}));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"no rows", "no rows, create array"}));
  ASSERT_TRUE(view.rows.has_value());
  EXPECT_EQ(view.rows->size(), 2u);
  EXPECT_TRUE(view.subviews().empty()) << "adding does not draw";
}

TEST_F(TableViewFixture, NeedsRedrawOnlyAfterTheWidthOrTheRowsChange) {
  VLTableView view(Rect{{0, 0}, {200, 0}}, {rowOf({"A"})});
  EXPECT_FALSE(view.needsRedraw());
  view.setFrame(Rect{{0, 0}, {200, 80}});
  EXPECT_FALSE(view.needsRedraw()) << "only the width matters";
  view.setFrame(Rect{{0, 0}, {320, 80}});
  EXPECT_TRUE(view.needsRedraw());
  view.redraw();
  EXPECT_FALSE(view.needsRedraw());
  view.add(rowOf({"B"}));
  EXPECT_TRUE(view.needsRedraw());
}

} // namespace
} // namespace quorin
