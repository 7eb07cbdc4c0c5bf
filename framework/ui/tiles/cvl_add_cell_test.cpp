#include "framework/ui/tiles/cvl_add_cell.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"

namespace quorin {
namespace {

using platform::graphics::Rect;

// The face's radii follow its height: a sixth for the face, (height + 5) / 6 for its shadow.
TEST(CVLAddCellTest, TheAddFaceFillsTheItemInsideItsShadowRoom) {
  platform::foundation::ScopedUserDefaults defaults;
  auto cell = CVLAddCell::nib().instantiateAs<CVLAddCell>();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->view, nullptr);
  cell->setFrame(Rect(0, 0, 200, 72));
  cell->layoutIfNeeded();
  cell->view->layoutIfNeeded();
  EXPECT_EQ(cell->view->frame(), Rect(6, 6, 188, 60));
  EXPECT_DOUBLE_EQ(cell->view->charBackground->layer().cornerRadius(), 10);
  EXPECT_DOUBLE_EQ(cell->view->shadowBackground->layer().cornerRadius(), 65.0 / 6);
  EXPECT_FALSE(cell->view->shadowBackground->layer().masksToBounds());
  EXPECT_TRUE(cell->view->charBackground->clipsToBounds());
}

} // namespace
} // namespace quorin
