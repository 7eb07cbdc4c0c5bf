/*
 * Puts one cell of 180 by 180 into a test window, with a recording delegate, and checks how the
 * icon and the visibility button change places and how dimming and the gradient reach the cell's
 * parts. The timed cases use `settle` to look on either side of the three-second reveal.
 */
#include "app/dm_screens/tiles/ndm_reference_cell.h"

#include "framework/kit/gradient_operations.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "platform/foundation/log.h"
#include "platform/graphics/color.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/image_view.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace velmora;
using platform::graphics::Color;
using platform::graphics::Rect;

class Screen : public NDMReferenceCellDelegate {
public:
  void promptVisibilityToggle(std::int64_t index) override { asked.push_back(index); }
  std::vector<std::int64_t> asked;
};

class ReferenceCell : public platform::ui::testing::ScreenTest {
protected:
  ReferenceCell() {
    cell = &root().view()->add<NDMReferenceCell>(Rect{20, 120, 180, 180});
    cell->delegate = &screen;
    settle();
  }
  // Checks both parts, so a state showing both or neither does not count as the icon.
  bool showsIcon() const { return !cell->icon->isHidden() && cell->visibilityButton->isHidden(); }

  Screen screen;
  NDMReferenceCell* cell = nullptr;
};

TEST_F(ReferenceCell, RevealedButtonReportsItsOwnTagAndReturnsToTheIcon) {
  EXPECT_TRUE(showsIcon());
  cell->setTag(4);
  // The tags differ so that a mix-up between the cell's and the button's would show.
  cell->visibilityButton->setTag(9);
  cell->revealVisibilityButton();
  settle(0.5);
  EXPECT_FALSE(showsIcon());
  snapshot("revealed");
  platform::foundation::LogCapture log;
  tap(*cell->visibilityButton);
  EXPECT_EQ(screen.asked, std::vector<std::int64_t>{9});
  EXPECT_TRUE(log.contains("visibilityButtonPressed 4/9"));
  EXPECT_TRUE(showsIcon());
}

TEST_F(ReferenceCell, UnpressedButtonGoesAfterThreeSecondsAndReuseShowsTheIcon) {
  cell->revealVisibilityButton();
  settle(2.5);
  EXPECT_FALSE(showsIcon());
  // Now 3.5 seconds in, past the three-second delay; the check before it came at 2.5.
  settle(1);
  EXPECT_TRUE(showsIcon());
  cell->revealVisibilityButton();
  cell->prepareForReuse();
  // No `settle` here: reuse must bring the icon back at once, without waiting for the timer.
  EXPECT_TRUE(showsIcon());
  EXPECT_TRUE(screen.asked.empty());
}

TEST_F(ReferenceCell, DimmingAndGradientFollowTheCell) {
  cell->setContentAlpha(0.4);
  for (const platform::ui::View* part :
       std::vector<const platform::ui::View*>{cell->backer, cell->title, cell->icon, cell->shadow})
    EXPECT_DOUBLE_EQ(part->alpha(), 0.4);
  quorin::addGradient(*cell->backer,
                      std::vector<Color>{Color::fromRgb255(73, 32, 108), Color::fromRgb255(101, 46, 147)});
  // The new size arrives after the gradient was made, so the gradient matches only if layout
  // resizes it.
  cell->setFrame(Rect{20, 120, 300, 120});
  settle();
  const auto gradient = quorin::existingGradientLayer(*cell->backer);
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(gradient->frame().size, cell->backer->bounds().size);
}

} // namespace
