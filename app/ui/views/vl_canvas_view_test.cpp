/*
 * Drives the canvas with simulated strokes and compares two results: the committed pixels, read by
 * drawnAt, and the picture on screen, read by shownAt. Most strokes run along y = 50 from x = 20
 * to x = 180 on a canvas of 200 x 100 points, so the sample points around that line tell width,
 * ends and colour apart. A recording delegate sets the mode and counts the calls it gets. Further
 * tests cover the predicted tail, screen scales, resizing, and mouse, touch and pen input.
 */
#include "app/ui/views/vl_canvas_view.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>

#include "platform/foundation/log.h"
#include "platform/ui/testing/screen_test_fixture.h"

namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::ui::Touch;
using platform::ui::testing::ScreenSize;
using velmora::CanvasViewDelegate;
using velmora::VLCanvasView;

const QColor kOpaqueBlack(0, 0, 0, 255);
const QColor kCanvasRed(255, 0, 0, 255);

// Answers with a fixed mode and records the calls, so a test can check both how often a stroke
// reports and which image it hands over.
class RecordingDelegate : public CanvasViewDelegate {
public:
  explicit RecordingDelegate(bool drawMode) : drawMode(drawMode) {}
  bool isInDrawMode() override { return drawMode; }
  void canvasDidStartDrawing() override { ++starts; }
  void canvasDidChange(const std::optional<Image>& image) override { changes.push_back(image); }

  bool drawMode;
  int starts = 0;
  std::vector<std::optional<Image>> changes;
};

// The colour of the committed drawing at a point of the canvas.
QColor drawnAt(const VLCanvasView& canvas, Point point) {
  const auto image = canvas.drawingImage();
  if (!image) return QColor(0, 0, 0, 0);
  // Points become pixels here: at scale 2 the point (100, 46.5) reads pixel (200, 93).
  const double scale = image->scale();
  return image->pixels().pixelColor(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
}

// The colour the canvas shows at a point, painted over white.
QColor shownAt(VLCanvasView& canvas, Point point) {
  // Rendered at one pixel per point, so points index the image directly.
  QImage shown = canvas.renderedImage(1.0);
  QImage onWhite(shown.size(), QImage::Format_ARGB32);
  // Transparent parts turn white, which makes an erased spot distinguishable from a black one by
  // colour alone.
  onWhite.fill(Qt::white);
  {
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, shown);
  }
  return onWhite.pixelColor(static_cast<int>(point.x), static_cast<int>(point.y));
}

Touch moved(Point from, Point to) {
  Touch touch(0, to, 0);
  touch.previousWindowLocation = from;
  // The copy is taken before the assignment, so the one coalesced entry has no coalesced touches
  // of its own.
  touch.coalesced = {touch};
  return touch;
}

class CanvasTest : public platform::ui::testing::ScreenTest {
public:
  // Public because the pointer table calls it through a CanvasTest reference, which protected
  // access would not allow even from a test derived from this class.
  void mouseStroke(VLCanvasView& canvas) { drag(canvas, {20, 50}, {180, 50}); }

protected:
  VLCanvasView& addCanvas(Rect frame = Rect(0, 0, 200, 100)) {
    return root().view()->add<VLCanvasView>(frame);
  }
};

TEST_F(CanvasTest, WithDrawingOffAMoveChangesNothing) {
  VLCanvasView& canvas = addCanvas();
  canvas.drawingIsEnabled = false;
  LogCapture console;
  drag(canvas, {20, 50}, {180, 50});
  EXPECT_FALSE(canvas.drawingImage().has_value());
  // Lifting the finger still runs the end of the stroke, which shows the committed drawing; as
  // there is none, no image appears.
  EXPECT_FALSE(canvas.image().has_value());
  EXPECT_FALSE(canvas.isDrawing);
  EXPECT_TRUE(console.contains("drawing isnt enabled"));
}

TEST_F(CanvasTest, AMoveWithoutTouchesSaysSo) {
  VLCanvasView& canvas = addCanvas();
  LogCapture console;
  // Called directly, since a drag would always bring a touch along.
  canvas.continueStroke({});
  EXPECT_EQ(console.lines(), std::vector<std::string>{"no first touch"});
  EXPECT_FALSE(canvas.isDrawing);
}

TEST_F(CanvasTest, ErasingABlackedOutCanvasLeavesATransparentLineAsWideAsTheEraser) {
  VLCanvasView& canvas = addCanvas();
  auto delegate = std::make_shared<RecordingDelegate>(false);
  canvas.delegate = delegate;
  canvas.defaultLineWidth = 40;
  canvas.eraserLineWidth = 10;
  canvas.fillWithBlack();
  EXPECT_EQ(canvas.backgroundColor(), Color::clear());
  drag(canvas, {20, 50}, {180, 50});

  EXPECT_TRUE(canvas.isDrawing);
  EXPECT_GE(delegate->starts, 1);
  // One report for the whole stroke; blacking the canvas out beforehand reports nothing.
  ASSERT_EQ(delegate->changes.size(), 1U);
  ASSERT_TRUE(delegate->changes[0].has_value());
  EXPECT_EQ(delegate->changes[0]->pixels(), canvas.drawingImage()->pixels());

  struct Case {
    Point point;
    int alpha;
  };
  // Ten points wide means 5 to each side: y from 45 to 55 is cleared, so 46.5 and 53.5 are inside
  // and 43 and 57 outside. The round ends add 5 points, from x = 15 to x = 185, so 17 and 183 are
  // clear while 12 and 188 are still black.
  const std::vector<Case> cases{
      {{100, 50}, 0},   {{100, 46.5}, 0}, {{100, 53.5}, 0}, {{17, 50}, 0}, {{183, 50}, 0},   {{100, 43}, 255},
      {{100, 57}, 255}, {{12, 50}, 255},  {{188, 50}, 255}, {{5, 5}, 255}, {{195, 95}, 255}, {{20, 40}, 255},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drawnAt(canvas, c.point).alpha(), c.alpha) << c.point.x << ", " << c.point.y;
  EXPECT_EQ(drawnAt(canvas, {100, 20}), kOpaqueBlack);
}

TEST_F(CanvasTest, DrawingLeavesALineInTheColourAndWidthWithRoundEnds) {
  VLCanvasView& canvas = addCanvas();
  canvas.delegate = std::make_shared<RecordingDelegate>(true);
  canvas.drawColor = Color::fromRgb255(255, 0, 0);
  canvas.defaultLineWidth = 10;
  canvas.eraserLineWidth = 40;
  drag(canvas, {20, 50}, {180, 50});

  struct Case {
    Point point;
    bool red;
  };
  // The point (16, 45) tells round ends from square ones: it is about 6.4 points from the stroke's
  // start at (20, 50), beyond the radius of 5, but a square end would cover it.
  const std::vector<Case> cases{{{100, 50}, true}, {{100, 46.5}, true}, {{17, 50}, true},
                                {{183, 50}, true}, {{100, 43}, false},  {{100, 57}, false},
                                {{12, 50}, false}, {{16, 45}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(drawnAt(canvas, c.point) == kCanvasRed, c.red) << c.point.x << ", " << c.point.y;
  EXPECT_EQ(drawnAt(canvas, {100, 80}).alpha(), 0);
}

TEST_F(CanvasTest, WithoutADelegateTheCanvasDrawsWithTheDrawingWidthAndColour) {
  VLCanvasView& canvas = addCanvas();
  canvas.drawColor = Color::fromRgb255(255, 0, 0);
  canvas.defaultLineWidth = 10;
  canvas.eraserLineWidth = 60;
  EXPECT_DOUBLE_EQ(canvas.currentLineWidth(), 10);
  drag(canvas, {20, 50}, {180, 50});
  EXPECT_EQ(drawnAt(canvas, {100, 50}), kCanvasRed);
  // With the eraser's width of 60 the line would reach y = 80 and cover this point.
  EXPECT_EQ(drawnAt(canvas, {100, 60}).alpha(), 0);
}

TEST_F(CanvasTest, LiftingTheFingerRemovesThePredictedTailAndKeepsTheLine) {
  for (const bool drawMode : {true, false}) {
    VLCanvasView& canvas = addCanvas();
    canvas.delegate = std::make_shared<RecordingDelegate>(drawMode);
    canvas.defaultLineWidth = 10;
    canvas.eraserLineWidth = 10;
    if (!drawMode) canvas.fillWithBlack();
    // The drawing mode starts from an empty canvas and the erasing mode from a black one, so the
    // expected colours swap.
    const QColor line = drawMode ? QColor(Qt::black) : QColor(Qt::white); // over white
    const QColor untouched = drawMode ? QColor(Qt::white) : QColor(Qt::black);

    Touch touch = moved({20, 50}, {100, 50});
    Touch ahead(0, {160, 50}, 0.016);
    // The prediction begins where the real segment ends, so x = 60 lies on the committed part and
    // x = 140 on the tail.
    ahead.previousWindowLocation = {100, 50};
    touch.predicted = {ahead};
    canvas.continueStroke({touch});
    EXPECT_EQ(shownAt(canvas, {60, 50}), line) << drawMode;
    EXPECT_EQ(shownAt(canvas, {140, 50}), line) << "the predicted tail shows while the finger is down";
    // While drawing, the spot has no paint yet (alpha 0); while erasing, it is still covered in
    // black (alpha 255).
    EXPECT_EQ(drawnAt(canvas, {140, 50}).alpha(), drawMode ? 0 : 255) << "but is not committed";

    canvas.endStroke();
    EXPECT_EQ(shownAt(canvas, {60, 50}), line) << drawMode;
    EXPECT_EQ(shownAt(canvas, {140, 50}), untouched) << drawMode;
    // Removes the canvas from the window before the next mode adds its own in the same place.
    delete &canvas;
  }
}

TEST_F(CanvasTest, TheDrawingIsKeptAtTheScreensScaleOnPhoneAndTablet) {
  struct Case {
    ScreenSize screen;
    QSize pixels;
  };
  // The canvas measures 200 x 100 points on both screens; the expected pixels amount to a scale of
  // 2 on the tablet and 3 on the phone.
  for (const Case& c :
       {Case{ScreenSize::tablet, QSize(400, 200)}, Case{ScreenSize::phone, QSize(600, 300)}}) {
    openWindow(c.screen);
    VLCanvasView& canvas = addCanvas();
    drag(canvas, {20, 50}, {180, 50});
    ASSERT_TRUE(canvas.drawingImage().has_value());
    EXPECT_EQ(canvas.drawingImage()->pixels().size(), c.pixels);
    // The size in points stays that of the canvas, whatever the scale.
    EXPECT_EQ(canvas.drawingImage()->size(), (platform::graphics::Size{200, 100}));
  }
}

TEST_F(CanvasTest, TheDrawingSurvivesAResizeAndTheNextStrokeAddsToIt) {
  VLCanvasView& canvas = addCanvas();
  canvas.defaultLineWidth = 10;
  drag(canvas, {20, 25}, {180, 25});
  canvas.setFrame(Rect(0, 0, 400, 200)); // twice as large: the line is stretched to y = 50
  canvas.layoutIfNeeded();
  // No stroke has followed the resize yet, so this checks the stretching of the shown image alone.
  EXPECT_EQ(shownAt(canvas, {200, 50}), QColor(Qt::black));

  // This stroke makes the canvas rebuild its pixels at the new size, with the old line stretched
  // into them first.
  drag(canvas, {40, 150}, {360, 150});
  EXPECT_EQ(canvas.drawingImage()->size(), (platform::graphics::Size{400, 200}));
  EXPECT_EQ(drawnAt(canvas, {200, 50}), kOpaqueBlack);
  EXPECT_EQ(drawnAt(canvas, {200, 150}), kOpaqueBlack);
  // Between the two lines: the first now spans y = 40 to 60, being stretched to twice its width,
  // and the second 145 to 155.
  EXPECT_EQ(drawnAt(canvas, {200, 100}).alpha(), 0);
  EXPECT_EQ(shownAt(canvas, {200, 50}), QColor(Qt::black));
}

// A stroke from (20, 50) to (180, 50) by each kind of pointer, sent to the canvas as the window
// would send it.
void strokeByTouch(VLCanvasView& canvas) {
  // Static, so the device outlives the events that point to it and is shared by later calls.
  static QPointingDevice screen("touch screen", 7001, QInputDevice::DeviceType::TouchScreen,
                                QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 5,
                                0);
  const auto send = [&canvas](QEvent::Type type, QEventPoint::State state, Point at) {
    // The event needs widget and global positions, so the canvas point is mapped to the widget
    // first and from there to the screen.
    const QPointF local = canvas.toWidget().map(at.toQt());
    QTouchEvent event(type, &screen, Qt::NoModifier,
                      {QEventPoint(1, state, local, canvas.mapToGlobal(local))});
    QCoreApplication::sendEvent(&canvas, &event);
  };
  send(QEvent::TouchBegin, QEventPoint::Pressed, {20, 50});
  // Eight steps of 20 points take the finger from x = 20 to x = 180, where it is lifted.
  for (int step = 1; step <= 8; ++step)
    send(QEvent::TouchUpdate, QEventPoint::Updated, {20 + 20.0 * step, 50});
  send(QEvent::TouchEnd, QEventPoint::Released, {180, 50});
}

void strokeByPen(VLCanvasView& canvas) {
  static QPointingDevice pen("pen", 7002, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                             QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  const auto send = [&canvas](QEvent::Type type, Point at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF local = canvas.toWidget().map(at.toQt());
    QTabletEvent event(type, &pen, local, canvas.mapToGlobal(local), 0.5, 0, 0, 0, 0, 0, Qt::NoModifier,
                       button, buttons);
    QCoreApplication::sendEvent(&canvas, &event);
  };
  send(QEvent::TabletPress, {20, 50}, Qt::LeftButton, Qt::LeftButton);
  // During a move no button changes, hence NoButton, but the left one is still held; the release
  // reverses this.
  for (int step = 1; step <= 8; ++step)
    send(QEvent::TabletMove, {20 + 20.0 * step, 50}, Qt::NoButton, Qt::LeftButton);
  send(QEvent::TabletRelease, {180, 50}, Qt::LeftButton, Qt::NoButton);
}

TEST_F(CanvasTest, MouseTouchAndPenEachDrawAStroke) {
  struct Case {
    const char* pointer;
    // Takes the fixture as well, because the mouse stroke goes through its drag helper while the
    // other two send events themselves.
    std::function<void(CanvasTest&, VLCanvasView&)> stroke;
  };
  const std::vector<Case> cases{
      {"mouse", [](CanvasTest& test, VLCanvasView& canvas) { test.mouseStroke(canvas); }},
      {"touch", [](CanvasTest&, VLCanvasView& canvas) { strokeByTouch(canvas); }},
      {"pen", [](CanvasTest&, VLCanvasView& canvas) { strokeByPen(canvas); }},
  };
  for (const Case& c : cases) {
    VLCanvasView& canvas = addCanvas();
    auto delegate = std::make_shared<RecordingDelegate>(true);
    canvas.delegate = delegate;
    canvas.defaultLineWidth = 10;
    c.stroke(*this, canvas);
    EXPECT_EQ(drawnAt(canvas, {100, 50}), kOpaqueBlack) << c.pointer;
    EXPECT_EQ(drawnAt(canvas, {100, 80}).alpha(), 0) << c.pointer;
    EXPECT_EQ(delegate->changes.size(), 1U) << c.pointer << ": the stroke ended once";
    // Touch and pen send eight moves each, so 6 is a lower bound and not the exact count.
    EXPECT_GE(delegate->starts, 6) << c.pointer << ": every move tells the owner";
    delete &canvas;
  }
}

TEST_F(CanvasTest, AnOpenedUpCoverOverAMap) {
  for (const ScreenSize screen : {ScreenSize::phone, ScreenSize::tablet}) {
    openWindow(screen);
    auto& map = root().view()->add<platform::ui::View>(Rect(20, 120, 340, 240));
    map.setBackgroundColor(Color::fromRgb255(120, 170, 90));
    // The canvas is a child of the map and covers all of it, as a cover does.
    auto& canvas = map.add<VLCanvasView>(map.bounds());
    canvas.delegate = std::make_shared<RecordingDelegate>(false);
    canvas.eraserLineWidth = 30;
    canvas.fillWithBlack();
    drag(canvas, {30, 40}, {300, 200});
    // (165, 120) is the midpoint of the stroke from (30, 40) to (300, 200). Only the canvas is
    // rendered here, so an erased spot comes out white and not in the map's green.
    EXPECT_EQ(shownAt(canvas, {165, 120}), QColor(Qt::white)) << "erased down to nothing";
    snapshot("opened_cover");
  }
}

} // namespace
