/*
 * Builds cells from their nibs, gives them a frame, lays them out and checks the resulting widths,
 * colours, fonts and outlets. The table cell gets the closest look, because it rebuilds its labels
 * from a list of sized entries each time it is configured. Tests that depend on the appearance fix
 * it with a scoped style before they make the cell, and tests that read geometry force a layout
 * first. The shared fixture registers the fonts and isolates the user defaults.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/cells/creator_detail_connections_cell.h"
#include "app/ui/cells/ndm_options_cell.h"
#include "app/ui/cells/nvl_label_cell.h"
#include "app/ui/cells/nvl_table_cell.h"
#include "app/ui/cells/qmf_color_picker_cell.h"
#include "app/ui/cells/qmf_icon_picker_cell.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/subview_search.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::Label;
using platform::ui::ScopedInterfaceStyle;
using quorin::VLEntry;
using quorin::VLTableSize;
using velmora::NVLTableCell;

using EntryList = std::vector<std::shared_ptr<VLEntry>>;

EntryList entries(const std::vector<std::pair<std::string, VLTableSize>>& cells) {
  EntryList made;
  for (const auto& [value, size] : cells)
    made.push_back(std::make_shared<VLEntry>(value, size));
  return made;
}

// Follows the order of the stack, so index 0 is the first entry; arranged views that are not
// labels are left out.
std::vector<Label*> rowLabels(const NVLTableCell& cell) {
  std::vector<Label*> found;
  for (platform::ui::View* view : cell.rowStack->arrangedSubviews())
    if (auto* label = dynamic_cast<Label*>(view)) found.push_back(label);
  return found;
}

// Gives each test its own defaults, so a display choice made elsewhere cannot change the expected
// colours.
class CellsTest : public ::testing::Test {
protected:
  // The fonts must be registered before a cell is made, since the tests check the Montserrat faces
  // and measure text with them.
  void SetUp() override { platform::ui::FontLibrary::registerBundledFonts(); }

  // No local display choice: the system appearance decides.
  platform::foundation::ScopedUserDefaults defaults;

  // The default width of 300 makes one twelfth of the row 25 points, which keeps the expected
  // widths easy to work out.
  std::unique_ptr<NVLTableCell> tableCell(double width = 300) {
    auto cell = NVLTableCell::nib().instantiateAs<NVLTableCell>();
    cell->setFrame(Rect(0, 0, width, 44));
    return cell;
  }
};

TEST_F(CellsTest, EachEntryTakesItsTwelfthsOfTheRowAndTheLastTheRest) {
  struct Case {
    std::vector<VLTableSize> sizes;
    std::vector<double> widths;
  };
  using S = VLTableSize;
  // At 25 points a twelfth, sizes 3, 6 and 1 would give 75, 150 and 25, but the last entry takes
  // what is left, 300 - 225 = 75. A single entry is also the last one, so size 2 fills all 300
  // points instead of 50.
  const std::vector<Case> cases{
      {{S::VL4, S::VL4, S::VL4}, {100, 100, 100}},
      {{S::VL3, S::VL6, S::VL1}, {75, 150, 75}},
      {{S::VL1_5, S::VL10_5}, {37.5, 262.5}},
      {{S::VL2}, {300}},
  };
  for (const Case& c : cases) {
    auto cell = tableCell();
    std::vector<std::pair<std::string, VLTableSize>> cells;
    for (const VLTableSize size : c.sizes)
      cells.emplace_back("x", size);
    cell->configure(entries(cells), false, true, 0);
    // Frames are stale until a layout pass has run, so this has to come before the widths are
    // read.
    cell->layoutIfNeeded();
    const auto labels = rowLabels(*cell);
    // Must stop the test on a mismatch, because the loop below indexes the expected widths by
    // label.
    ASSERT_EQ(labels.size(), c.widths.size());
    for (std::size_t index = 0; index < labels.size(); ++index)
      EXPECT_NEAR(labels[index]->frame().width(), c.widths[index], 0.5) << index;
  }
}

TEST_F(CellsTest, RowsAlternateTheTwoColoursOfTheAppearance) {
  struct Case {
    InterfaceStyle style;
    Color even;
    Color odd;
    Color text;
  };
  const std::vector<Case> cases{
      {InterfaceStyle::light, Color::fromRgb255(195, 195, 195), Color::white(), Color::black()},
      {InterfaceStyle::dark, Color::fromRgb255(120, 120, 120), Color::fromRgb255(53, 65, 71), Color::white()},
  };
  for (const Case& c : cases) {
    // Set before the cells are made and configured, and restored at the end of each case.
    ScopedInterfaceStyle style(c.style);
    // Two full even and odd pairs show that the colours repeat and are not just special to the
    // first two rows.
    for (const std::int64_t row : {0, 1, 2, 3}) {
      auto cell = tableCell();
      cell->configure(entries({{"Goblin", VLTableSize::VL6}, {"7", VLTableSize::VL6}}), false, false, row);
      const Color expected = row % 2 == 0 ? c.even : c.odd;
      EXPECT_EQ(cell->backgroundColor(), expected) << row;
      // The cell, its stack and its labels each have a background of their own, so one left unset
      // would show as a patch of another colour.
      EXPECT_EQ(cell->rowStack->backgroundColor(), expected) << row;
      for (Label* label : rowLabels(*cell)) {
        EXPECT_EQ(label->backgroundColor(), expected);
        EXPECT_EQ(label->textColor(), c.text);
        EXPECT_EQ(label->textAlignment(), platform::ui::TextAlignment::center);
      }
    }
  }
}

// Table views reuse cells, so a row with fewer entries must not show labels from the longer row
// before it.
TEST_F(CellsTest, AReconfiguredCellKeepsNothingOfItsEarlierRow) {
  auto cell = tableCell();
  // The first pass differs from the second in entry count, header flag and row parity, so
  // leftovers of any of these could show.
  cell->configure(entries({{"Orc", VLTableSize::VL4}, {"15", VLTableSize::VL4}, {"Axe", VLTableSize::VL4}}),
                  true, false, 0);
  cell->configure(entries({{"Kobold", VLTableSize::VL12}}), false, false, 1);
  cell->layoutIfNeeded();
  const auto labels = rowLabels(*cell);
  ASSERT_EQ(labels.size(), 1U);
  // Searches the whole cell and not just the arranged views: a label taken out of the arrangement
  // can still be a subview and stay visible.
  EXPECT_EQ(
      platform::ui::findSubview<Label>(*cell, [](const Label& label) { return label.text() != "Kobold"; }),
      nullptr);
  EXPECT_EQ(labels[0]->text(), "Kobold");
  // The one remaining label takes the full row, so no width from the three-entry row survives.
  EXPECT_NEAR(labels[0]->frame().width(), 300, 0.5);

  // Row 1 is odd, so white is expected in the light appearance even though there is no label to
  // colour.
  cell->configure({}, false, false, 1);
  EXPECT_TRUE(cell->rowStack->arrangedSubviews().empty());
  EXPECT_EQ(cell->backgroundColor(), Color::white()) << "an empty row is still coloured";
}

// The header flag changes the weight only; family and size stay the same for both kinds of row.
TEST_F(CellsTest, HeadersAreSemiboldAndEveryRowIsFourteenPoints) {
  for (const bool isHeader : {true, false}) {
    auto cell = tableCell();
    cell->configure(entries({{"Name", VLTableSize::VL6}, {"CR", VLTableSize::VL6}}), isHeader, false, 0);
    for (Label* label : rowLabels(*cell)) {
      EXPECT_EQ(label->font().faceName(), isHeader ? "SemiBold" : "Regular");
      EXPECT_EQ(label->font().familyName(), "Montserrat");
      EXPECT_DOUBLE_EQ(label->font().pointSize(), 14);
    }
  }
}

TEST_F(CellsTest, FixedLinesKeepOneLineAndSaySoElseTextWraps) {
  const std::string longValue = "A long description of a lair action that cannot fit into one narrow column";
  for (const bool fixedLines : {true, false}) {
    // Starts capturing before the cell is configured, so the messages logged by that call are
    // caught, and each pass starts with an empty log.
    platform::foundation::LogCapture console;
    auto cell = tableCell(200);
    // Of 200 points the first entry takes two twelfths, about 33, which leaves about 167 for the
    // long value, too narrow for one line.
    cell->configure(entries({{"1", VLTableSize::VL2}, {longValue, VLTableSize::VL10}}), false, fixedLines, 0);
    cell->layoutIfNeeded();
    const auto labels = rowLabels(*cell);
    ASSERT_EQ(labels.size(), 2U);
    // Zero lines means no limit, so the label may wrap.
    EXPECT_EQ(labels[1]->numberOfLines(), fixedLines ? 1 : 0);
    // One message is expected per entry, hence two for this row, and none when wrapping is
    // allowed.
    const std::vector<std::string> said =
        fixedLines ? std::vector<std::string>{"fixed lines", "fixed lines"} : std::vector<std::string>{};
    EXPECT_EQ(console.lines(), said);
    const double oneLine = labels[1]->font().lineHeight();
    // Asks for the height at the width the label really got. Limits of 1.5 and 2.5 line heights
    // separate one line from three or more without depending on exact font metrics.
    const double needed = labels[1]->sizeThatFits({labels[1]->frame().width(), 0}).height;
    if (fixedLines)
      EXPECT_LT(needed, oneLine * 1.5);
    else
      EXPECT_GT(needed, oneLine * 2.5) << "the value wraps to the lines it needs";
  }
}

TEST_F(CellsTest, ASquareColourCellIsACircle) {
  auto cell = velmora::QMFColorPickerCell::nib().instantiateAs<velmora::QMFColorPickerCell>();
  ASSERT_NE(cell, nullptr);
  cell->setFrame(Rect(0, 0, 44, 44));
  cell->layoutIfNeeded();
  // Half of the 44 point side; a smaller radius would leave straight edges.
  EXPECT_DOUBLE_EQ(cell->layer().cornerRadius(), 22);
  EXPECT_TRUE(cell->clipsToBounds());
}

// Outlets are plain pointers that start null, so each is checked for being set and for lying
// inside its own cell's content view.
TEST_F(CellsTest, EachNibMakesItsCellWithItsOutletsConnected) {
  auto icon = velmora::QMFIconPickerCell::nib().instantiateAs<velmora::QMFIconPickerCell>();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->icon && icon->icon->isDescendantOf(icon->contentView()));
  auto label = velmora::NVLLabelCell::nib().instantiateAs<velmora::NVLLabelCell>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->contentLabel && label->contentLabel->isDescendantOf(label->contentView()));
  auto table = velmora::NVLTableCell::nib().instantiateAs<NVLTableCell>();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->rowStack && table->rowStack->isDescendantOf(table->contentView()));
  auto connection =
      velmora::CreatorDetailConnectionsCell::nib().instantiateAs<velmora::CreatorDetailConnectionsCell>();
  ASSERT_NE(connection, nullptr);
  // Listed as base view pointers because the outlets have different types and share one check.
  for (platform::ui::View* outlet : std::vector<platform::ui::View*>{
           connection->name, connection->color, connection->type, connection->icon, connection->backer})
    EXPECT_TRUE(outlet && outlet->isDescendantOf(connection->contentView()));
  auto options = velmora::NDMOptionsCell::nib().instantiateAs<velmora::NDMOptionsCell>();
  ASSERT_NE(options, nullptr);
  for (platform::ui::View* outlet :
       std::vector<platform::ui::View*>{options->title, options->typeIcon, options->backgroundCard,
                                        options->shadowCard, options->hiddenIcon})
    EXPECT_TRUE(outlet && outlet->isDescendantOf(options->contentView()));
  // Cells are registered and dequeued by these strings, so changing one breaks whatever still uses
  // the old text.
  EXPECT_STREQ(velmora::QMFColorPickerCell::kReuseIdentifier, "colorCell");
  EXPECT_STREQ(velmora::QMFIconPickerCell::kReuseIdentifier, "iconCell");
  EXPECT_STREQ(NVLTableCell::kReuseIdentifier, "nvlCell");
  EXPECT_STREQ(velmora::NVLLabelCell::kReuseIdentifier, "nvlContentCell");
  EXPECT_STREQ(velmora::CreatorDetailConnectionsCell::kReuseIdentifier, "connectionCell");
}

TEST_F(CellsTest, AConnectionCardTakesTheColoursOfTheAppearanceAndItsShadowIsNotCut) {
  struct Case {
    InterfaceStyle style;
    Color card;
    Color text;
  };
  // The dark card is the dark row colour lightened by 45 a channel: 53, 65, 71 become 98, 110,
  // 116.
  for (const Case& c : {Case{InterfaceStyle::light, Color::fromRgb255(241, 242, 246), Color::black()},
                        Case{InterfaceStyle::dark, Color::fromRgb255(98, 110, 116), Color::white()}}) {
    ScopedInterfaceStyle style(c.style);
    // Made inside the style's scope because the colours are chosen while the nib builds the cell.
    auto cell =
        velmora::CreatorDetailConnectionsCell::nib().instantiateAs<velmora::CreatorDetailConnectionsCell>();
    EXPECT_EQ(cell->backer->backgroundColor(), c.card);
    EXPECT_EQ(cell->name->textColor(), c.text);
    EXPECT_EQ(cell->type->textColor(), c.text);
    EXPECT_EQ(cell->icon->tintColor(), c.text);
    // Turns clipping on first, so that finding it off afterwards proves the layout pass cleared
    // it.
    cell->setClipsToBounds(true);
    cell->setFrame(Rect(0, 0, 240, 60));
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->clipsToBounds());
  }
}

// The cell is never configured here, so the colour must already be right when the nib has made it.
TEST_F(CellsTest, ALabelRowTakesTheTextColourOfTheAppearance) {
  for (const auto& [style, text] :
       {std::pair{InterfaceStyle::light, Color::black()}, std::pair{InterfaceStyle::dark, Color::white()}}) {
    ScopedInterfaceStyle scoped(style);
    auto label = velmora::NVLLabelCell::nib().instantiateAs<velmora::NVLLabelCell>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentLabel->textColor(), text);
  }
}

TEST_F(CellsTest, AnOptionRowRoundsAndClipsItsGradientCard) {
  auto cell = velmora::NDMOptionsCell::nib().instantiateAs<velmora::NDMOptionsCell>();
  cell->setFrame(Rect(0, 0, 320, 70));
  // The radius and the clipping are read after a layout pass, when the card has its final size.
  cell->layoutIfNeeded();
  const auto& card = cell->backgroundCard->layer();
  EXPECT_DOUBLE_EQ(card.cornerRadius(), 10);
  EXPECT_DOUBLE_EQ(card.borderWidth(), 1);
  // The border has a width but a clear colour, so it takes up one point without being seen.
  EXPECT_EQ(card.borderColor(), Color::clear());
  EXPECT_TRUE(card.masksToBounds());
}

} // namespace
