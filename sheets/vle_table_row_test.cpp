/*
 * Checks that a table row rebuilds its labels, divides its width by twelfths, survives content
 * without a row and picks its colours in the right order. The fixture supplies a row 360 points
 * wide under the dark appearance, and the helpers build content and read the labels back from the
 * stack.
 */
#include "sheets/vle_table_row.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;

// Gives each value the width VL4, so three values fill the row exactly: 3 * 4 = 12 twelfths.
VLEContent rowContent(std::vector<std::string> values, bool isHeader) {
  std::vector<std::shared_ptr<VLEEntry>> entries;
  for (auto& value : values)
    entries.push_back(std::make_shared<VLEEntry>(std::move(value), VLETableSize::VL4));
  return {{"elementRowData", VLERow(std::move(entries), isHeader)}};
}

// A view in the stack that is not a label would come back as a null entry.
std::vector<Label*> labelsOf(const VLETableRow& row) {
  std::vector<Label*> labels;
  for (auto* view : row.stack->arrangedSubviews())
    labels.push_back(dynamic_cast<Label*>(view));
  return labels;
}

class TableRowTest : public ::testing::Test {
protected:
  // Header rows name bundled faces, which exist only once the bundled fonts are registered.
  TableRowTest() {
    platform::ui::FontLibrary::registerBundledFonts();
    row.setFrame(Rect(0, 0, 360, 24));
  }

  platform::foundation::ScopedUserDefaults defaults;
  // Declared before row, so the dark appearance is in force while the row is built and until it is
  // destroyed.
  platform::ui::ScopedInterfaceStyle style{platform::ui::InterfaceStyle::dark};
  VLETableRow row;
};

TEST_F(TableRowTest, EachSetUpReplacesTheLabels) {
  row.setUp(rowContent({"Name", "Level", "Class"}, true), true);
  ASSERT_EQ(labelsOf(row).size(), 3U);
  for (Label* label : labelsOf(row))
    EXPECT_EQ(label->font().fontName(), "Montserrat-Bold");
  // Fewer entries than before, so a label left over from the header row would show up in the
  // counts.
  row.setUp(rowContent({"Aria", "3"}, false), true);
  const auto labels = labelsOf(row);
  ASSERT_EQ(labels.size(), 2U);
  EXPECT_EQ(labels[0]->text(), "Aria");
  EXPECT_EQ(labels[1]->font().fontName(), "Montserrat-Regular");
  EXPECT_EQ(labels[1]->numberOfLines(), 0);
  EXPECT_EQ(row.stack->subviews().size(), 2U) << "old labels leave the stack";
}

TEST_F(TableRowTest, LabelsTakeTheirTwelfthsOfTheRow) {
  VLEContent content{{"elementRowData", VLERow({std::make_shared<VLEEntry>("a", VLETableSize::VL3),
                                                std::make_shared<VLEEntry>("b", VLETableSize::VL9)},
                                               false)}};
  row.setUp(content, false);
  row.layoutIfNeeded();
  const auto labels = labelsOf(row);
  // 360 * 3 / 12 = 90 and 360 * 9 / 12 = 270; the tolerance allows for rounding to pixels.
  EXPECT_NEAR(labels[0]->frame().width(), 90, 0.5);
  EXPECT_NEAR(labels[1]->frame().width(), 270, 0.5);
  EXPECT_EQ(labels[0]->numberOfLines(), 1);
}

TEST_F(TableRowTest, MissingRowKeepsThePreviousLabels) {
  row.setUp(rowContent({"Kept"}, false), true);
  platform::foundation::LogCapture log;
  // The key is present but holds a text, which setUp treats like a missing row.
  row.setUp({{"elementRowData", std::string("not a row")}}, true);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"VLETableRow setUp(rowData:)"});
  ASSERT_EQ(labelsOf(row).size(), 1U);
  EXPECT_EQ(labelsOf(row)[0]->text(), "Kept");

  VLECellTableRow cell;
  // Drops the line logged above, so that the check below sees only what the cell causes.
  log.clear();
  cell.setUp(VLEElement::Kind::tableRow, {});
  EXPECT_TRUE(log.lines().empty()) << "the cell sets up only rows it has";
}

TEST_F(TableRowTest, ColoursComeFromTheAppearanceOrTheContent) {
  row.setUp(rowContent({"x"}, false), true);
  EXPECT_EQ(row.backgroundColor(), Color::fromRgb255(53, 65, 71));
  EXPECT_EQ(labelsOf(row)[0]->textColor(), Color::white());
  VLEContent red = rowContent({"x"}, false);
  red.emplace("textColor", Color(1, 0, 0));
  // Not a Color, so the background is expected to fall back to the appearance's white while the
  // valid text colour is used.
  red.emplace("backgroundColor", std::string("blue"));
  // setUp reads the appearance when it runs, so the switch has to come before the second call.
  platform::ui::Appearance::current().setStyle(platform::ui::InterfaceStyle::light);
  row.setUp(red, true);
  EXPECT_EQ(labelsOf(row)[0]->textColor(), Color(1, 0, 0));
  EXPECT_EQ(row.backgroundColor(), Color::white());
}

} // namespace
} // namespace vle
