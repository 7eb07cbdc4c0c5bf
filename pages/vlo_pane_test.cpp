/*
 * Walks the raw-value tables by index, casting each index to an enum case, to check delegate
 * keeping and text round trips. The casts need enum values that run from zero without gaps.
 */
#include "pages/testing/kind_pane.h"
#include "pages/vlo_pane.h"

#include <gtest/gtest.h>

#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_editing_delegate.h"

namespace vlo {
namespace {

using testing::KindPane;

TEST(VLOPaneTest, OnlyTextAndNumberPanesKeepTheirEditingDelegate) {
  VLOPaneEditingDelegate page;
  for (std::size_t index = 0; index < kVLOPaneTypeRawValues.size(); ++index) {
    const auto type = static_cast<VLOPaneType>(index);
    KindPane pane(type);
    pane.setEditingDelegate(&page);
    // Spelled out rather than taken from isEditingPane, which the setter itself consults, so a
    // wrong answer there shows as a mismatch.
    const bool edits =
        type == VLOPaneType::textfield || type == VLOPaneType::numberfield || type == VLOPaneType::textbox;
    EXPECT_EQ(pane.editingDelegate() == &page, edits) << rawValue(type);
  }
}

// Hosts tell panes and buttons apart by these texts, so each one must read back as its case.
TEST(VLOPaneTest, RawValuesReadBackAsTheirCases) {
  for (std::size_t index = 0; index < kVLOPaneTypeRawValues.size(); ++index) {
    const auto type = static_cast<VLOPaneType>(index);
    // Two cases sharing one text would fail here, since a text reads back as a single case.
    EXPECT_EQ(kVLOPaneTypeRawValues.fromRawValue(rawValue(type)), type);
  }
  for (std::size_t index = 0; index < kVLOPageButtonRawValues.size(); ++index) {
    const auto button = static_cast<VLOPageButton>(index);
    EXPECT_EQ(kVLOPageButtonRawValues.fromRawValue(rawValue(button)), button);
  }
  // The loops above still pass if a text is respelled; these literals pin the exact spelling.
  EXPECT_EQ(rawValue(VLOPaneType::wrappingList), "wrappingList");
  EXPECT_EQ(rawValue(VLOPaneType::card), "card");
  EXPECT_EQ(rawValue(VLOPageButton::doubleTextRightIconIcon), "doubleTextRightIconIcon");
  EXPECT_EQ(rawValue(VLOPageButton::none), "none");
  EXPECT_EQ(rawValue(VLOPageButtonType::singleTextDoubleIcon), "singleTextDoubleIcon");
  EXPECT_EQ(kVLOPaneTypeRawValues.fromRawValue("TextField"), std::nullopt);
}

} // namespace
} // namespace vlo
