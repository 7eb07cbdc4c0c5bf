/*
 * Checks that the control's fonts come from the nib's heights and keep their sizes when the
 * control is resized.
 */
#include "app/ui/labeled_text_field.h"

#include "platform/graphics/color.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(LabeledTextFieldTest, FontsAreSizedFromTheNibHeights) {
  // 68 is the nib's full height: title 24, gap 4, field 40.
  labeledTextField control(platform::graphics::Rect{0, 0, 300, 68});
  ASSERT_NE(control.title, nullptr);
  ASSERT_NE(control.textField, nullptr);
  EXPECT_EQ(control.contentView->frame(), control.bounds());
  EXPECT_DOUBLE_EQ(control.title->font().pointSize(), 12);     // half of 24
  EXPECT_DOUBLE_EQ(control.textField->font().pointSize(), 15); // three eighths of 40
  EXPECT_EQ(control.textField->tintColor(), platform::graphics::Color::fromRgb255(53, 65, 71));
  EXPECT_FALSE(control.isProtected);
}

TEST(LabeledTextFieldTest, FontsStayWhenTheControlGrows) {
  labeledTextField control(platform::graphics::Rect{0, 0, 300, 68});
  // Fonts that followed the height would change here, as it goes from 68 to 200.
  control.setFrame({0, 0, 500, 200});
  // Lays out at once, so that the field's width below reflects the new frame.
  control.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(control.title->font().pointSize(), 12);
  EXPECT_DOUBLE_EQ(control.textField->font().pointSize(), 15);
  EXPECT_DOUBLE_EQ(control.textField->frame().width(), 500); // the fields follow the width
}

} // namespace
} // namespace velmora
