// The ring shows on any ground: a ring in a white tint round a control on a white screen, or in a
// black tint on a black one, is edged in the contrasting colour.

#include "platform/ui/focus_ring.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/ui/testing/screen_test_fixture.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Rect;

class FocusRingTest : public testing::ScreenTest {};

TEST_F(FocusRingTest, ARingInTheGroundsOwnColourStillShows) {
  for (const Color ground : {Color::white(), Color::black()}) {
    SCOPED_TRACE(ground == Color::white() ? "white" : "black");
    root().view()->setBackgroundColor(ground);
    const Rect control{100, 100, 200, 60};
    auto* ring = new FocusRing;
    ring->surround(window(), control, ground);
    settle();
    const QImage picture = window().renderedImage();
    // Along the top edge, just outside the control and inside the ring's frame.
    int differing = 0;
    for (int y = 95; y < 100; ++y)
      if (QColor(picture.pixel(200, y)) != ground.toQColor()) ++differing;
    EXPECT_GE(differing, 1) << "the ring cannot be told from the ground";
    delete ring;
  }
}

} // namespace
} // namespace platform::ui
