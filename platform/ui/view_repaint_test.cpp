#include "platform/ui/view.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QRegion>
#include <QTransform>
#include <gtest/gtest.h>

#include "platform/ui/layout_constraint.h"
#include "platform/ui/testing/kept_screen.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Point;
using graphics::Rect;

// A window on the screen: a canvas (zoomed by its transform) with a card that casts a shadow, two
// chips near it and one far away.
struct Screen {
  explicit Screen(double zoom, const std::function<void(View& card)>& setUp = {}) {
    window.setBackgroundColor(Color::white());
    canvas.setBackgroundColor(Color::fromRgb255(240, 236, 226));
    for (View* chip : {&nearChip, &farChip}) {
      chip->setBackgroundColor(Color::fromRgb255(51, 119, 204));
      chip->layer().setCornerRadius(12);
    }
    card.setBackgroundColor(Color::fromRgb255(195, 62, 55));
    card.layer().setCornerRadius(20);
    card.layer().setShadowOpacity(0.5);
    card.layer().setShadowRadius(6);
    card.layer().setShadowOffset({4, 6});
    badge.setBackgroundColor(Color::white());
    canvas.layer().setTransform(QTransform::fromScale(zoom, zoom));
    if (setUp) setUp(card);
    window.show();
    kept.emplace(window);
  }

  QRegion repaint() { return kept->repaint(); }
  int stalePixels() { return kept->stalePixels(); }

  // Where a view stands in the window's pixels.
  static QRect place(const View& view) {
    return view.convertRect(view.bounds(), nullptr).toQt().toAlignedRect();
  }

  View window{Rect(0, 0, 640, 480)};
  // Zoomed about the window's centre.
  View& canvas = window.add<View>(Rect(0, 0, 640, 480));
  View& farChip = canvas.add<View>(Rect(500, 380, 100, 70));
  View& nearChip = canvas.add<View>(Rect(250, 300, 120, 80));
  View& card = canvas.add<View>(Rect(240, 160, 160, 120));
  View& badge = card.add<View>(Rect(10, 10, 40, 30));
  std::optional<testing::KeptScreen> kept;
};

TEST(ViewRepaintTest, AChangedViewRepaintsItsOldAndNewPlacesOnlyAndTheScreenMatchesAFreshPicture) {
  struct Case {
    const char* name;
    std::function<void(View& card)> change;
    std::function<void(View& card)> setUp = {};
  };
  // Turning a view first hands the drawing of its subviews to it, which Qt repaints whole: the
  // turned card turns further.
  const std::vector<Case> changes{
      {"moved",
       [](View& card) {
         card.setCenter({card.center().x + 37, card.center().y + 23});
       }},
      {"grown",
       [](View& card) {
         card.setFrame({230, 150, 230, 150});
       }},
      {"turned", [](View& card) { card.layer().setTransform(QTransform().rotate(30)); },
       [](View& card) { card.layer().setTransform(QTransform().rotate(10)); }},
      {"scrolled inside",
       [](View& card) {
         card.setBounds({5, 8, 160, 120});
       }},
  };

  for (const double zoom : {1.0, 0.5, 1.5}) {
    for (const Case& change : changes) {
      SCOPED_TRACE(std::string(change.name) + " at zoom " + std::to_string(zoom));
      Screen screen(zoom, change.setUp);
      const QRect before = Screen::place(screen.card);
      const QRect far = Screen::place(screen.farChip);
      change.change(screen.card);
      const QRegion repainted = screen.repaint();
      const QRect after = Screen::place(screen.card);
      EXPECT_EQ(repainted.intersected(before), QRegion(before)) << "where it was";
      EXPECT_EQ(repainted.intersected(after), QRegion(after)) << "where it is";
      EXPECT_FALSE(repainted.intersects(far)) << "a view far away";
      if (getenv("DBG"))
        for (QRect r : repainted)
          fprintf(stderr, "R %d,%d %dx%d\n", r.x(), r.y(), r.width(), r.height());
      EXPECT_EQ(screen.stalePixels(), 0);
    }
  }
}

TEST(ViewRepaintTest, EachStepOfADragLeavesTheScreenAsAFreshPictureShowsIt) {
  for (const double zoom : {1.0, 0.5}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    Screen screen(zoom);
    // Over the near chip and back, in steps of fractions of a point.
    for (int step = 0; step < 12; ++step) {
      const double direction = step < 6 ? 1 : -1;
      screen.card.setCenter(
          {screen.card.center().x + direction * 7.3, screen.card.center().y + direction * 19.6});
      screen.repaint();
      ASSERT_EQ(screen.stalePixels(), 0) << "step " << step;
    }
  }
}

TEST(ViewRepaintTest, AViewHiddenOrChangedInsideAZoomedCanvasRepaintsItsPlace) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> change;
  };
  const std::vector<Case> changes{
      {"a subview's colour", [](Screen& s) { s.badge.setBackgroundColor(Color::black()); }},
      {"a subview hidden", [](Screen& s) { s.badge.setHidden(true); }},
      {"a shadow's offset",
       [](Screen& s) {
         s.card.layer().setShadowOffset({-8, 10});
       }},
      {"a view hidden", [](Screen& s) { s.nearChip.setHidden(true); }},
      // Its place is beyond what whole pixels can count.
      {"a view moved far beyond any screen",
       [](Screen& s) {
         s.nearChip.setFrame({-3e9, 300, 120, 80});
       }},
  };
  for (const double zoom : {0.5, 1.5}) {
    for (const Case& change : changes) {
      SCOPED_TRACE(std::string(change.name) + " at zoom " + std::to_string(zoom));
      Screen screen(zoom);
      change.change(screen);
      screen.repaint();
      EXPECT_EQ(screen.stalePixels(), 0);
    }
  }
}

// A fade starting below a view its superview paints in place hands that view's painting back to Qt:
// the frame that shows it paints what changed in one pass over the window, with nothing left over.
TEST(ViewRepaintTest, AFadeStartingInsideAViewPaintedInPlaceIsPaintedInOnePass) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> change;
    bool reachesFarChip;
  };
  const std::vector<Case> changes{
      {"a chip starts to fade", [](Screen& s) { s.nearChip.setAlpha(0.5); }, false},
      {"a dimmed cover added over the canvas",
       [](Screen& s) {
         View& cover = s.canvas.add<View>(Rect(0, 0, 640, 480));
         View& dim = cover.add<View>(Rect(0, 0, 640, 480));
         dim.setBackgroundColor(Color::black());
         dim.setAlpha(0.4);
       },
       true},
  };
  for (const Case& change : changes) {
    SCOPED_TRACE(change.name);
    Screen screen(1.0);
    change.change(screen);
    const QRegion repainted = screen.repaint();
    EXPECT_FALSE(repainted.isEmpty());
    EXPECT_EQ(repainted.intersects(Screen::place(screen.farChip)), change.reachesFarChip);
    EXPECT_EQ(screen.kept->passes(), 1);
    EXPECT_EQ(screen.stalePixels(), 0);
    EXPECT_TRUE(screen.repaint().isEmpty()) << "nothing changed since";
  }
}

// A layout pass repaints only what it moves: laid out again with nothing changed, the window
// repaints nothing (a list refilled with rows of the same shape); a view it moves repaints where it
// was and where it is.
TEST(ViewRepaintTest, ALayoutPassRepaintsOnlyTheViewsItMoves) {
  View window{Rect(0, 0, 640, 480)};
  window.setBackgroundColor(Color::white());
  View& chip = window.add<View>(Rect(0, 0, 0, 0));
  chip.setTranslatesAutoresizingMaskIntoConstraints(false);
  chip.setBackgroundColor(Color::fromRgb255(51, 119, 204));
  const auto leading = chip.leadingAnchor().constraintEqualTo(window.leadingAnchor(), 40);
  LayoutConstraint::activate({leading, chip.topAnchor().constraintEqualTo(window.topAnchor(), 30),
                              chip.widthAnchor().constraintEqualToConstant(120),
                              chip.heightAnchor().constraintEqualToConstant(80)});
  window.layoutIfNeeded();
  window.show();
  testing::KeptScreen kept(window);

  window.setNeedsLayout();
  window.layoutIfNeeded();
  EXPECT_TRUE(kept.repaint().isEmpty()) << "laid out again, nothing moved";

  const QRect before = chip.frame().toQt().toAlignedRect();
  leading->setConstant(300);
  window.layoutIfNeeded();
  const QRect after = chip.frame().toQt().toAlignedRect();
  ASSERT_EQ(after, QRect(300, 30, 120, 80));
  const QRegion repainted = kept.repaint();
  EXPECT_EQ(repainted.intersected(before), QRegion(before)) << "where it was";
  EXPECT_EQ(repainted.intersected(after), QRegion(after)) << "where it is";
  EXPECT_EQ(kept.stalePixels(), 0);
}

} // namespace
} // namespace platform::ui
