#include "platform/ui/view.h"

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Point;
using graphics::Rect;

// What Qt repaints of a shown window, in the window's pixels, from every paint event of its widgets.
class RepaintedRegion : public QObject {
public:
  explicit RepaintedRegion(QWidget& window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }
  ~RepaintedRegion() override { QCoreApplication::instance()->removeEventFilter(this); }
  RepaintedRegion(const RepaintedRegion&) = delete;
  RepaintedRegion& operator=(const RepaintedRegion&) = delete;

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Paint && widget && (widget == &window_ || window_.isAncestorOf(widget)))
      region += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window_, QPoint(0, 0)));
    return false;
  }

  QRegion region;

private:
  QWidget& window_;
};

// How many pixels of the screen differ from a fresh picture of the window.
int stalePixels(const QImage& screen, View& window) {
  const QImage fresh = window.renderedImage();
  if (fresh.size() != screen.size()) return fresh.width() * fresh.height();
  int stale = 0;
  for (int y = 0; y < fresh.height(); ++y)
    for (int x = 0; x < fresh.width(); ++x)
      stale += fresh.pixel(x, y) != screen.pixel(x, y) ? 1 : 0;
  return stale;
}

// A window on the screen: a canvas (zoomed by its transform) with a card that casts a shadow, two
// chips near it and one far away; the screen keeps its pixels between paints, as a window's
// backing store does.
struct Screen {
  explicit Screen(double zoom) {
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
    window.show();
    QApplication::processEvents();
    pixels = window.renderedImage();
  }

  // Paints what Qt repaints into the kept pixels, as the backing store does.
  QRegion repaint() {
    RepaintedRegion repainted(window);
    QApplication::processEvents();
    {
      QPainter painter(&pixels);
      painter.setClipRegion(repainted.region);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.fillRect(pixels.rect(), Qt::transparent);
    }
    // Qt draws the region's corner at the offset given.
    window.render(&pixels, repainted.region.boundingRect().topLeft(), repainted.region, QWidget::DrawChildren);
    return repainted.region;
  }

  // Where a view stands in the window's pixels.
  static QRect place(const View& view) { return view.convertRect(view.bounds(), nullptr).toQt().toAlignedRect(); }

  View window{Rect(0, 0, 640, 480)};
  // Zoomed about the window's centre.
  View& canvas = window.add<View>(Rect(0, 0, 640, 480));
  View& farChip = canvas.add<View>(Rect(500, 380, 100, 70));
  View& nearChip = canvas.add<View>(Rect(250, 300, 120, 80));
  View& card = canvas.add<View>(Rect(240, 160, 160, 120));
  View& badge = card.add<View>(Rect(10, 10, 40, 30));
  QImage pixels;
};

TEST(ViewRepaintTest, AChangedViewRepaintsItsOldAndNewPlacesOnlyAndTheScreenMatchesAFreshPicture) {
  struct Case {
    const char* name;
    std::function<void(View& card)> change;
  };
  const std::vector<Case> changes{
      {"moved", [](View& card) { card.setCenter({card.center().x + 37, card.center().y + 23}); }},
      {"grown", [](View& card) { card.setFrame({230, 150, 230, 150}); }},
      {"turned", [](View& card) { card.layer().setTransform(QTransform().rotate(30)); }},
      {"scrolled inside", [](View& card) { card.setBounds({5, 8, 160, 120}); }},
  };
  for (const double zoom : {1.0, 0.5, 1.5}) {
    for (const Case& change : changes) {
      SCOPED_TRACE(std::string(change.name) + " at zoom " + std::to_string(zoom));
      Screen screen(zoom);
      const QRect before = Screen::place(screen.card);
      const QRect far = Screen::place(screen.farChip);
      change.change(screen.card);
      const QRegion repainted = screen.repaint();
      const QRect after = Screen::place(screen.card);
      EXPECT_EQ(repainted.intersected(before), QRegion(before)) << "where it was";
      EXPECT_EQ(repainted.intersected(after), QRegion(after)) << "where it is";
      EXPECT_FALSE(repainted.intersects(far)) << "a view far away";
      EXPECT_EQ(stalePixels(screen.pixels, screen.window), 0);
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
      screen.card.setCenter({screen.card.center().x + direction * 7.3, screen.card.center().y + direction * 19.6});
      screen.repaint();
      ASSERT_EQ(stalePixels(screen.pixels, screen.window), 0) << "step " << step;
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
      {"a shadow's offset", [](Screen& s) { s.card.layer().setShadowOffset({-8, 10}); }},
      {"a view hidden", [](Screen& s) { s.nearChip.setHidden(true); }},
  };
  for (const Case& change : changes) {
    SCOPED_TRACE(change.name);
    Screen screen(0.5);
    change.change(screen);
    screen.repaint();
    EXPECT_EQ(stalePixels(screen.pixels, screen.window), 0);
  }
}

} // namespace
} // namespace platform::ui
