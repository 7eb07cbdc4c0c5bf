// The ring shows on any ground: a ring in a white tint round a control on a white screen, or in a
// black tint on a black one, is edged in the contrasting colour. Its picture kept in strips along
// its edges is the line it strokes, and a list under it that the wheel scrolls repaints no more
// than the list.

#include "platform/ui/focus_ring.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cstdlib>
#include <string>

#include "platform/ui/key_focus.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/static_table_data_source.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/testing/kept_screen.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"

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

// The ring alone drawn on a clear picture through `transform`, at `scale` device pixels a point.
QImage ringPicture(FocusRing& ring, double scale, const QTransform& transform) {
  QImage picture((ring.size() * scale).grownBy({4, 4, 4, 4}), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setTransform(transform);
  ring.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  return picture;
}

int pixelsApart(const QImage& one, const QImage& other) {
  constexpr int kShade = 8;
  int apart = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = other.pixel(x, y);
      apart += std::abs(qAlpha(a) - qAlpha(b)) > kShade || std::abs(qRed(a) - qRed(b)) > kShade ||
                       std::abs(qGreen(a) - qGreen(b)) > kShade || std::abs(qBlue(a) - qBlue(b)) > kShade
                   ? 1
                   : 0;
    }
  return apart;
}

// What the ring blends from its strips is what stroking its line draws (a stretch the strips do
// not take strokes it), on whole points and between them, on a screen of one and of two device
// pixels a point, round a list and round a control too small for strips.
TEST_F(FocusRingTest, ThePictureInStripsIsTheLineStroked) {
  struct Case {
    const char* name;
    Rect area;
    double scale;
    QTransform offset;
  };
  const Case cases[] = {
      {"list", {20, 40, 280, 400}, 1, {}},
      {"list between pixels", {20.4, 40.7, 280.3, 400.5}, 1, QTransform::fromTranslate(0.3, 0.6)},
      {"list on two pixels a point", {20.5, 40.25, 280, 400}, 2, {}},
      {"small control", {30, 30, 12, 10}, 1, QTransform::fromTranslate(0.5, 0.25)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    FocusRing ring;
    ring.surround(window(), each.area, Color::fromRgb255(0, 122, 255));
    settle();
    const QImage strips = ringPicture(ring, each.scale, each.offset);
    const QImage stroked = ringPicture(ring, each.scale, QTransform::fromScale(1, 1.0000001) * each.offset);
    EXPECT_GT(pixelsApart(strips, QImage(strips.size(), strips.format())), 100) << "a ring was drawn";
    EXPECT_EQ(pixelsApart(strips, stroked), 0);
  }
}

// A list that is the focused stop, its ring round it, turned by the wheel as the window system
// hands the notches over at a hand's pace: each notch repaints the list (and the pixels at its edge
// that a repaint of it takes) and nothing beyond it, the ring where it stood not painted again
// round it, and the screen shows what a fresh picture shows, the ring in it.
TEST_F(FocusRingTest, AListTheWheelTurnsUnderItsRingRepaintsOnlyTheList) {
  openWindow(testing::ScreenSize::phone);
  StaticTableDataSource rows;
  // A mark on every other row, so that a turn shows.
  for (int row = 0; row < 60; ++row)
    if (View& content = *rows.addRow<TableViewCell>().contentView(); row % 2 == 0)
      content.add<View>(Rect{16, 8, 120, 20}).setBackgroundColor(Color::fromRgb255(90, 90, 90));
  View& screen = *root().view();
  screen.setBackgroundColor(Color::white());
  screen.add<SearchBar>(Rect{0, 10, 320, SearchBar::defaultHeight});
  auto& list = screen.add<TableView>(Rect{16, 80, 288, 360});
  list.setBackgroundColor(Color::fromRgb255(242, 242, 247));
  list.setDataSource(&rows);
  settle();
  for (int tab = 0; tab < 2 && KeyFocus::focused() != &list; ++tab)
    key(Qt::Key_Tab);
  ASSERT_EQ(KeyFocus::focused(), &list);
  ASSERT_TRUE(KeyFocus::showsRing());
  constexpr int kEdge = 2;
  const QRect listPlace = list.convertRect(list.bounds(), nullptr).toQt().toAlignedRect();
  const QRect listAndEdge = listPlace.adjusted(-kEdge, -kEdge, kEdge, kEdge);
  testing::KeptScreen kept(window());
  for (int notch = 0; notch < 3; ++notch) {
    SCOPED_TRACE("notch " + std::to_string(notch));
    const double before = list.contentOffset().y;
    input::wheel(list, list.bounds().center(), {0, -1});
    QRegion repainted = kept.repaint();
    settle(0.05);
    repainted += kept.repaint();
    ASSERT_GT(list.contentOffset().y, before);
    EXPECT_TRUE(repainted.intersects(listPlace));
    const QRect beyond = repainted.subtracted(listAndEdge).boundingRect();
    EXPECT_TRUE(beyond.isEmpty()) << "painted beyond the list: " << beyond.x() << "," << beyond.y() << " "
                                  << beyond.width() << "x" << beyond.height();
    EXPECT_EQ(kept.stalePixels(), 0);
    EXPECT_TRUE(KeyFocus::showsRing());
  }
}

} // namespace
} // namespace platform::ui
