/*
 * Presents table alerts on a test screen and compares the sheet each one builds, flattened to
 * short strings, with the expected order of titles, rows and spacers. The fixture keeps the shown
 * alert in a `QPointer`, which turns null once the alert is destroyed, and the closing test relies
 * on that. The last test needs no screen: it converts framework rows to sheet rows and compares
 * header flag, texts and widths.
 */
#include "app/ui/nvl_table_alert.h"

#include "framework/models/vl_entry.h"
#include "framework/models/vl_table_size.h"
#include "platform/foundation/log.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "sheets/vle_content.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::graphics::Color;
using velmora::NVLTableAlert;
using vle::VLEElement;

vle::VLERow alertRow(const std::string& text, bool isHeader = false) {
  // One entry per row is enough, because `layout` reads only the first entry of a row.
  return {{std::make_shared<vle::VLEEntry>(text, vle::VLETableSize::VL12)}, isHeader};
}

// Each element of the sheet as its kind, with "*" after a shaded row and the row's text.
std::vector<std::string> layout(const NVLTableAlert& alert) {
  std::vector<std::string> kinds;
  // Only the first sheet is read; `at` throws if the alert has built none.
  for (const vle::VLESheetEntry& entry : alert.view->sheet->elements.at(0)) {
    std::string kind(entry.type.simple());
    if (const auto* data = vle::contentValue<vle::VLERow>(entry.content, vle::VLEKeys::elementRowData))
      kind += " " + data->entries.at(0)->value;
    // The presence of a background colour counts here, whatever the colour is.
    if (vle::contentValue<Color>(entry.content, vle::VLEKeys::backgroundColor)) kind += "*";
    kinds.push_back(kind);
  }
  return kinds;
}

class TableAlert : public platform::ui::testing::ScreenTest {
protected:
  void show(std::unique_ptr<NVLTableAlert> built) {
    alert = &vle::VLESheetAlert::present(std::move(built), &root());
    settle();
  }
  QPointer<NVLTableAlert> alert;
};

TEST_F(TableAlert, EveryOtherRowFromTheFirstIsShaded) {
  show(NVLTableAlert::make(
      "Wild Magic", std::string("You rolled 7"),
      std::vector<vle::VLERow>{alertRow("1"), alertRow("2"), alertRow("3"), alertRow("4"), alertRow("5")}));
  EXPECT_EQ(layout(*alert),
            (std::vector<std::string>{"title", "description", "spacer", "tableRow 1*", "tableRow 2",
                                      "tableRow 3*", "tableRow 4", "tableRow 5*", "spacer"}));
  // Title 0, description 1, spacer 2, rows 3 to 7, spacer 8: the gap above the table is 20 points
  // and the one below it 60.
  EXPECT_EQ(alert->view->sheet->elements[0][2].height, 20.0);
  EXPECT_EQ(alert->view->sheet->elements[0][8].height, 60.0);
  // In steps of 255 this is 241, 242, 246.
  EXPECT_EQ(alert->dark, Color(0.9450980392156862, 0.9490196078431372, 0.9647058823529412));
  for (const char* text : {"Wild Magic", "You rolled 7", "3", "Done"})
    EXPECT_TRUE(shows(text)) << text;
  snapshot("five-rows");
}

// An empty subtitle counts as none, and without a description the upper spacer goes too, with or
// without rows.
TEST_F(TableAlert, AnEmptySubtitleAndNoRowsLeaveTitleSpacerAndButton) {
  show(NVLTableAlert::make("Empty", std::string(), std::vector<vle::VLERow>{}));
  EXPECT_EQ(layout(*alert), (std::vector<std::string>{"title", "spacer"}));
  alert->dismissView();
  settle();
  show(NVLTableAlert::make("Empty", std::nullopt, std::vector<vle::VLERow>{alertRow("a")}));
  EXPECT_EQ(layout(*alert), (std::vector<std::string>{"title", "tableRow a*", "spacer"}));
}

// Row d tells the rule: counted through all six rows it would be the fourth and plain, but it is
// the first of its section and so shaded. An empty section title still makes a title element,
// while an absent one makes none.
TEST_F(TableAlert, SectionsShadeFromTheirOwnFirstRow) {
  const std::vector<NVLTableAlert::Section> sections{
      {std::string("Arms"), std::nullopt, {alertRow("a"), alertRow("b")}},
      {std::string(), std::string("Text"), {alertRow("c")}},
      {std::nullopt, std::nullopt, {alertRow("d"), alertRow("e"), alertRow("f")}}};
  show(NVLTableAlert::make("Kit", std::nullopt, sections));
  EXPECT_EQ(layout(*alert),
            (std::vector<std::string>{"title", "title", "tableRow a*", "tableRow b", "title", "description",
                                      "tableRow c*", "tableRow d*", "tableRow e", "tableRow f*", "spacer"}));
}

TEST_F(TableAlert, OnlyDoneCloses) {
  show(NVLTableAlert::make("Roll", std::nullopt, std::vector<vle::VLERow>{alertRow("x")}));
  platform::foundation::LogCapture console;
  // Element 1 is the row, after the title at 0; touching it is logged and nothing more.
  alert->VLESheetUserInteractedWith(0, 0, 1, std::nullopt);
  settle();
  EXPECT_TRUE(console.contains("NVLTableAlert : sheet 0, element 1"));
  // Stops the test here if the row closed the alert, since the next step needs its button.
  ASSERT_FALSE(alert.isNull());
  tap("Done");
  settle();
  EXPECT_TRUE(alert.isNull());
  // The button lies outside the sheet's elements and is reported as -1.
  EXPECT_TRUE(console.contains("NVLTableAlert : sheet 0, element -1"));
}

TEST(TableAlertRows, FrameworkRowsKeepHeaderTextsAndWidths) {
  const quorin::VLRow header({std::make_shared<quorin::VLEntry>("d6", quorin::VLTableSize::VL1_5),
                              std::make_shared<quorin::VLEntry>("Result", quorin::VLTableSize::VL10_5)},
                             true);
  const vle::VLERow converted = velmora::sheetRow(header);
  EXPECT_TRUE(converted.isHeader);
  ASSERT_EQ(converted.entries.size(), 2u);
  EXPECT_EQ(converted.entries[0]->value, "d6");
  EXPECT_EQ(converted.sizes(),
            (std::vector<vle::VLETableSize>{vle::VLETableSize::VL1_5, vle::VLETableSize::VL10_5}));
  // Goes through every framework width, so each must convert to a sheet width with the same raw
  // value.
  for (quorin::VLTableSize size : quorin::VLTableSize::allCases()) {
    const vle::VLERow one =
        velmora::sheetRow(quorin::VLRow({std::make_shared<quorin::VLEntry>("", size)}, false));
    EXPECT_EQ(one.sizes().at(0).rawValue(), size.rawValue());
  }
}

} // namespace
