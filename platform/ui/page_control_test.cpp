#include "platform/ui/page_control.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

TEST(PageControlTest, TapsEitherSideMoveOnePageWithinTheRange) {
  View root({0, 0, 300, 100});
  auto* control = new PageControl({0, 0, 200, 26});
  root.addSubview(control);
  control->setNumberOfPages(3);
  std::vector<std::int64_t> reported;
  control->addTarget(nullptr, ControlEvent::valueChanged, [&reported](Control& sender) {
    reported.push_back(static_cast<PageControl&>(sender).currentPage());
  });
  const auto tapAt = [&](double x) {
    input::press(*control, {x, 13});
    input::release(*control, {x, 13});
  };
  tapAt(190); // right: 1
  tapAt(190); // right: 2
  tapAt(190); // already last: nothing
  tapAt(10);  // left: 1
  EXPECT_EQ(reported, (std::vector<std::int64_t>{1, 2, 1}));
}

TEST(PageControlTest, CurrentPageIsClampedAndSingleSinglePageHides) {
  PageControl control;
  control.setNumberOfPages(4);
  control.setCurrentPage(9);
  EXPECT_EQ(control.currentPage(), 3);
  control.setNumberOfPages(2);
  EXPECT_EQ(control.currentPage(), 1);
  control.setHidesForSinglePage(true);
  EXPECT_FALSE(control.isHidden());
  control.setNumberOfPages(1);
  EXPECT_TRUE(control.isHidden());
  EXPECT_EQ(PageControl::sizeForNumberOfPages(3), (graphics::Size{8 + 3 * 7 + 2 * 9 + 8, 26}));
}

} // namespace
} // namespace platform::ui
