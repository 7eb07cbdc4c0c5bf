// The sheet draws each input and control element with its own cell and wires it to itself.

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/services/pasteboard.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_bubble_line.h"
#include "sheets/vle_editable_textbox.h"
#include "sheets/vle_editable_textfield.h"
#include "sheets/vle_fixed_textboxes.h"
#include "sheets/vle_sheet.h"
#include "sheets/vle_simple_button.h"
#include "sheets/vle_slider.h"
#include "sheets/vle_toggle_boxes.h"

namespace vle {
namespace {

using platform::graphics::Rect;
using platform::ui::View;

// A dynamic_cast of null gives null, so a missing view counts as the wrong kind instead of
// crashing. Each instantiation is a plain function that the rows below can point to.
template <typename T>
bool isA(const View* view) {
  return dynamic_cast<const T*>(view) != nullptr;
}

struct Row {
  VLEElement type;
  bool (*hasView)(const View*);
};

TEST(ElementCellsTest, EachKindGetsItsViewWithTheSheetsCoordinates) {
  platform::foundation::ScopedUserDefaults defaults;
  testing::RecordingSheetDelegate recorder;
  // By default heights the rows need 736 points (50 for the title, then 83, 150, 60, 70, 120, 90
  // and 113), so they all fit into 1400 without scrolling.
  VLESheet sheet(Rect(0, 0, 400, 1400));
  sheet.setTag(9);
  sheet.configureSheet(&recorder, 2);
  const Row rows[] = {
      {VLEElement(VLEElement::Kind::editableTextfield), &isA<VLEEditableTextfield>},
      {VLEElement(VLEElement::Kind::editableTextbox), &isA<VLEEditableTextbox>},
      {VLEElement::simpleButtons(2), &isA<VLESimpleButton>},
      {VLEElement::bubbleLine(3), &isA<VLEBubbleLine>},
      {VLEElement::toggleBoxes(2), &isA<VLEToggleBoxes>},
      {VLEElement::fixedTextboxes(3), &isA<VLEFixedTextboxes>},
      {VLEElement(VLEElement::Kind::slider), &isA<VLESlider>},
  };
  // The title takes section 0, which puts the tested rows in section 1; a view left at its default
  // section of 0 would then fail.
  sheet.addElement(0, VLEElement(VLEElement::Kind::title), std::nullopt, {{"title", std::string("Top")}});
  for (const Row& row : rows)
    sheet.addElement(1, row.type, std::nullopt, {{"content", std::string("12")}});
  // Layout is forced from the outside in, because getElementView below needs the rows' cells to
  // exist.
  sheet.redrawAll();
  sheet.layoutIfNeeded();
  sheet.table->layoutIfNeeded();

  for (std::size_t index = 0; index < std::size(rows); ++index) {
    View* view = sheet.getElementView(1, static_cast<std::int64_t>(index));
    ASSERT_TRUE(rows[index].hasView(view)) << rows[index].type.nameWithCount();
    const auto& element = static_cast<const VLEElementView&>(*view);
    EXPECT_EQ(element.section, 1);
    EXPECT_EQ(element.tag(), static_cast<std::int64_t>(index));
  }

  // A paste into the field shown by the sheet lands in that element's content.
  auto& field = static_cast<VLEEditableTextfield&>(*sheet.getElementView(1, 0));
  platform::services::Pasteboard::general().setString("3");
  // Position 2 is behind the "12" from the content, so pasting "3" gives "123".
  field.textfield->setCursorPosition(2);
  field.toolbarPastePressed();
  EXPECT_EQ(std::get<std::string>(sheet.elements[1][0].content.at("content")), "123");
  ASSERT_EQ(recorder.edits.size(), 1U);
  EXPECT_EQ(recorder.edits[0].at, (testing::Interaction{9, 1, 0, 0}));

  // Row 4 holds the toggle boxes. In the expected interaction 9 is the sheet's tag and 1 the
  // section; the two 4s are the row and the index reported for the right box's minus, equal only
  // by coincidence.
  auto& boxes = static_cast<VLEToggleBoxes&>(*sheet.getElementView(1, 4));
  boxes.rightToggleBox->minusPressed();
  ASSERT_EQ(recorder.interactions.size(), 1U);
  EXPECT_EQ(recorder.interactions[0], (testing::Interaction{9, 1, 4, 4}));
}

} // namespace
} // namespace vle
