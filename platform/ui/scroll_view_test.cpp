/*
 * Puts a 320 by 480 scroll view in a window of the same size and drives it with code, touches,
 * wheel events and native gestures. A recorder acts as the delegate: it logs each call it
 * overrides in order and can answer back with a snap target or a view to zoom. Time passes only
 * when a test advances the test clock, so a test can look at an animation half way and then step
 * past its end. Most checks compare the resting offset and the recorded milestones; the canvas
 * tests also compare rendered pixels, hit tests and clicks under zoom.
 */
#include "platform/ui/scroll_view.h"

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/animator.h"
#include "platform/ui/pinch_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/touch_dispatcher.h"

namespace platform::ui {
namespace {

using graphics::EdgeInsets;
using graphics::Point;
using graphics::Rect;
using graphics::Size;

/// Records what the scroll view tells it; optionally snaps the resting offset or zooms a view.
class ScrollRecorder : public ScrollViewDelegate {
public:
  // Reads the offset during the call, so each recorded offset is the one already in force when the
  // delegate hears of it.
  void scrollViewDidScroll(ScrollView& view) override {
    events.push_back("scroll");
    offsets.push_back(view.contentOffset());
  }
  void scrollViewWillBeginDragging(ScrollView&) override { events.push_back("willBeginDragging"); }
  // Keeps the scroll view's own proposal before `snapTo` replaces it, so `proposedTarget` is the
  // natural resting point even in a test that snaps elsewhere.
  void scrollViewWillEndDragging(ScrollView&, Point velocity, Point& target) override {
    events.push_back("willEndDragging");
    liftVelocity = velocity;
    proposedTarget = target;
    if (snapTo) target = *snapTo;
  }
  void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) override {
    events.push_back(willDecelerate ? "didEndDragging decelerate" : "didEndDragging");
  }
  void scrollViewDidEndDecelerating(ScrollView&) override { events.push_back("didEndDecelerating"); }
  void scrollViewDidEndScrollingAnimation(ScrollView&) override {
    events.push_back("didEndScrollingAnimation");
  }
  // Null until a test sets `zoomed`, which leaves zooming off for the tests that are only about
  // scrolling.
  View* viewForZooming(ScrollView&) override { return zoomed; }
  void scrollViewDidZoom(ScrollView&) override { events.push_back("didZoom"); }
  void scrollViewDidEndZooming(ScrollView&, View*, double scale) override {
    events.push_back("didEndZooming");
    endScale = scale;
  }

  /// The events other than did-scroll, in order.
  std::vector<std::string> milestones() const {
    // The number of did-scroll events depends on how the clock is stepped, so tests of event order
    // compare this filtered list instead of `events`.
    std::vector<std::string> kept;
    for (const auto& event : events)
      if (event != "scroll") kept.push_back(event);
    return kept;
  }

  std::vector<std::string> events;
  std::vector<Point> offsets;
  // Content points per second: a finger that moves up raises the offset and gives a positive y.
  Point liftVelocity;
  Point proposedTarget;
  std::optional<Point> snapTo;
  View* zoomed = nullptr;
  double endScale = 0;
};

class ScrollViewTest : public ::testing::Test {
protected:
  // The offset stays at zero throughout this set-up, so nothing is reported; tests that compare
  // the whole event list count on starting with an empty one.
  ScrollViewTest() {
    window->addSubview(scroll);
    scroll->setDelegate(&recorder);
    scroll->setContentSize({320, 2000});
    scroll->addSubview(content);
  }

  // Members are destroyed in reverse order, so the window and the scroll view in it go first, then
  // the recorder, then the clock. Moving the recorder below the window would leave the scroll view
  // with a dangling delegate during teardown.
  TestClock clock;
  ScrollRecorder recorder;
  // Input goes to the window, whose coordinates stay put while the content scrolls.
  std::unique_ptr<View> window = std::make_unique<View>(Rect(0, 0, 320, 480));
  ScrollView* scroll = new ScrollView(Rect(0, 0, 320, 480)); // owned by the window
  View* content = new View(Rect(0, 0, 320, 2000));           // owned by the scroll view
};

TEST_F(ScrollViewTest, RestingRangeFollowsContentSizeInsetsAndBounds) {
  struct Case {
    Size content;
    EdgeInsets inset;
    Point minimum;
    Point maximum;
  };
  // Insets are top, left, bottom, right. In the second row the largest y is 2000 + 30 - 480 =
  // 1550; in the last the largest x is 960 + 16 - 320 = 656. When the content is too small, as in
  // the fourth row where 100 - 320 is negative, the maximum falls back to the minimum, here (-5,
  // -10), and not to zero.
  const std::vector<Case> cases = {
      {{320, 2000}, {}, {0, 0}, {0, 1520}},
      {{320, 2000}, {20, 0, 30, 0}, {0, -20}, {0, 1550}},
      {{100, 100}, {}, {0, 0}, {0, 0}}, // content smaller than the view: no range
      {{100, 100}, {10, 5, 0, 0}, {-5, -10}, {-5, -10}},
      {{960, 480}, {0, 0, 0, 16}, {0, 0}, {656, 0}},
  };
  for (const Case& c : cases) {
    scroll->setContentSize(c.content);
    scroll->setContentInset(c.inset);
    EXPECT_EQ(scroll->minimumContentOffset(), c.minimum);
    EXPECT_EQ(scroll->maximumContentOffset(), c.maximum);
  }
}

TEST_F(ScrollViewTest, OffsetWithoutAnimationMovesContentAtOnceAndReportsOneScroll) {
  scroll->setContentOffset({0, 300});
  EXPECT_EQ(scroll->contentOffset(), Point(0, 300));
  EXPECT_EQ(scroll->bounds(), Rect(0, 300, 320, 480));
  // The content's widget moved up on screen by the offset.
  EXPECT_EQ(content->geometry().top(), -300);
  // The offset is the origin of the scroll view's bounds, so its own coordinates are content
  // coordinates and the conversion does not change with scrolling.
  EXPECT_EQ(content->convertPoint({0, 350}, scroll), Point(0, 350));
  EXPECT_EQ(recorder.events, std::vector<std::string>{"scroll"});
  scroll->setContentOffset({0, 300}); // no change, no report
  EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_F(ScrollViewTest, AnimatedOffsetStepsOnTheClockThenReportsTheEnd) {
  scroll->setContentOffset({0, 600}, true);
  EXPECT_EQ(scroll->contentOffset(), Point(0, 0)); // nothing moves before time passes
  clock.advance(0.1);
  // The two steps make 0.15 s of the third of a second that the animation takes, so the offset
  // must lie strictly between its ends. The later 0.2 s brings the total to 0.35 s, just past the
  // end.
  clock.advance(0.05);
  const double halfway = scroll->contentOffset().y;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 600);
  EXPECT_TRUE(recorder.milestones().empty());
  clock.advance(0.2);
  EXPECT_EQ(scroll->contentOffset(), Point(0, 600));
  EXPECT_EQ(recorder.milestones(), std::vector<std::string>{"didEndScrollingAnimation"});
  EXPECT_GE(recorder.offsets.size(), 3u); // a did-scroll at every step
}

TEST_F(ScrollViewTest, SettingTheOffsetStopsARunningAnimation) {
  scroll->setContentOffset({0, 600}, true);
  clock.advance(0.05);
  // Stopping drops the animation's end callback as well. The second that follows is far longer
  // than the animation had left, so a surviving one would show up as a moved offset or an end
  // milestone.
  scroll->setContentOffset({0, 10});
  clock.advance(1);
  EXPECT_EQ(scroll->contentOffset(), Point(0, 10));
  EXPECT_TRUE(recorder.milestones().empty());
}

TEST_F(ScrollViewTest, DragScrollsThenDeceleratesToTheDelegatesTarget) {
  window->show();
  // 200 points up in ten steps of 0.1 s: 200 points per second at lift-off.
  input::drag(*window, {100, 400}, {100, 200}, 10, clock, 0.1);
  EXPECT_EQ(recorder.milestones(),
            (std::vector<std::string>{"willBeginDragging", "willEndDragging", "didEndDragging decelerate"}));
  // The pan starts once the finger moved past 10 points, so the first 20-point step does not count.
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 180);
  EXPECT_DOUBLE_EQ(recorder.liftVelocity.y, 200);
  EXPECT_GT(recorder.proposedTarget.y, 180);
  EXPECT_TRUE(scroll->isDecelerating());
  // One second is enough for the deceleration to finish; until then the offset is still short of
  // the proposed target.
  clock.advance(1);
  EXPECT_EQ(scroll->contentOffset(), recorder.proposedTarget);
  EXPECT_FALSE(scroll->isDecelerating());
  EXPECT_EQ(recorder.milestones().back(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, WillEndDraggingCanChangeWhereTheContentRests) {
  window->show();
  // 500 lies within the resting range of 0 to 1520, so the content can rest exactly there.
  recorder.snapTo = Point{0, 500};
  input::drag(*window, {100, 400}, {100, 200}, 10, clock, 0.1);
  clock.advance(1);
  EXPECT_EQ(scroll->contentOffset(), Point(0, 500));
}

TEST_F(ScrollViewTest, DragPastTheTopRubberBandsAndSpringsBackOnlyWhenBouncing) {
  window->show();
  for (bool bounces : {true, false}) {
    SCOPED_TRACE(bounces);
    scroll->setBounces(bounces);
    scroll->setContentOffset({0, 0});
    recorder.offsets.clear();
    input::press(*window, {100, 100});
    for (double y = 120; y <= 200; y += 20) {
      // 20 points in half a second is 40 points per second. With a faster release the result could
      // come from the flick and not from the spring back alone.
      clock.advance(0.5); // slow, so no flick
      input::moveTo(*window, {100, y});
    }
    const double pulled = scroll->contentOffset().y;
    input::release(*window, {100, 200});
    clock.advance(1);
    if (bounces) {
      EXPECT_DOUBLE_EQ(pulled, -40); // 80 points of finger at half resistance
    } else {
      EXPECT_EQ(pulled, 0);
    }
    EXPECT_EQ(scroll->contentOffset(), Point(0, 0));
  }
}

TEST_F(ScrollViewTest, PagingRestsOnWholePages) {
  scroll->setContentSize({960, 480});
  scroll->setPagingEnabled(true);
  window->show();
  struct Case {
    double from;
    double to;
    double stepSeconds;
    double page;
  };
  // Four steps each, and the first only starts the pan. From 300 to 60 the steps are 60 points, so
  // the content moves 180, more than half of a 320-point page. From 300 to 240 the steps are 15
  // points and the content moves 45: at 0.5 s a step that is 30 points per second and the page
  // falls back, at 0.01 s it is 1500 and the page turns.
  const std::vector<Case> cases = {
      {300, 60, 0.5, 320},   // past half a page, slowly: next page
      {300, 240, 0.5, 0},    // a short slow drag: back
      {300, 240, 0.01, 320}, // a short flick: next page
  };
  for (const Case& c : cases) {
    scroll->setContentOffset({0, 0});
    input::drag(*window, {c.from, 200}, {c.to, 200}, 4, clock, c.stepSeconds);
    clock.advance(1);
    EXPECT_EQ(scroll->contentOffset(), Point(c.page, 0)) << c.from << " to " << c.to;
  }
}

TEST_F(ScrollViewTest, EveryWheelNotchTurnsAPageOnFromThePageHeadedTo) {
  scroll->setContentSize({4 * 320, 480});
  scroll->setPagingEnabled(true);
  window->show();
  struct Case {
    int fromPage;
    std::vector<double> notches; // one wheel event each, sideways: forward (left) is positive
    double interval;
    int toPage;
  };
  // Negative notches turn towards later pages. In the first row the second notch must count from
  // page 1, where the running turn is headed, and not from the offset on its way there, to end at
  // page 2. In the last row the quarters have to be carried from one event to the next; they are
  // exact in binary, so the fourth completes the notch without rounding.
  const std::vector<Case> cases = {
      {0, {-1, -1}, 0.2, 2},                      // the second comes while the first turn runs
      {1, {1, 1}, 0.1, 0},                        // back, and no further than the first page
      {2, {-1, -1, -1}, 0.05, 3},                 // no further than the last
      {0, {-2}, 0, 2},                            // two notches in one event
      {0, {-0.25, -0.25, -0.25, -0.25}, 0.02, 1}, // a fine wheel: a page per whole notch
  };
  for (const Case& c : cases) {
    scroll->setContentOffset({c.fromPage * 320.0, 0});
    for (std::size_t event = 0; event < c.notches.size(); ++event) {
      // The interval lies between events, so the first notch comes at once and a row with a single
      // event never uses it.
      if (event > 0) clock.advance(c.interval);
      input::wheel(*window, {160, 240}, {c.notches[event], 0});
    }
    clock.advance(1);
    EXPECT_EQ(scroll->contentOffset(), Point(c.toPage * 320.0, 0)) << "from page " << c.fromPage;
  }
}

TEST_F(ScrollViewTest, ZoomScalesTheDelegatesViewWithinTheLimits) {
  auto* photo = new View(Rect(0, 0, 100, 50));
  scroll->addSubview(photo);
  scroll->setMaximumZoomScale(3);
  // Within the maximum of 3 just set, so the missing view for zooming is the only reason for the
  // scale to stay at 1.
  scroll->setZoomScale(2);
  EXPECT_EQ(scroll->zoomScale(), 1); // no view for zooming: nothing happens
  recorder.zoomed = photo;
  struct Case {
    double asked;
    double scale;
  };
  // 5 is held at the maximum of 3, and 0.5 at the default minimum of 1. Every row changes the
  // scale (1 to 2, 2 to 3, 3 to 1), hence exactly three did-zoom events below; the call made
  // before there was a view adds none.
  for (const Case& c : std::vector<Case>{{2, 2}, {5, 3}, {0.5, 1}}) {
    scroll->setZoomScale(c.asked);
    EXPECT_EQ(scroll->zoomScale(), c.scale);
    EXPECT_EQ(photo->frame(), Rect(0, 0, 100 * c.scale, 50 * c.scale));
    EXPECT_EQ(scroll->contentSize(), Size(100 * c.scale, 50 * c.scale));
  }
  EXPECT_EQ(recorder.milestones(), (std::vector<std::string>{"didZoom", "didZoom", "didZoom"}));
}

TEST_F(ScrollViewTest, PinchZoomsUpToTheMaximumAndReportsTheEnd) {
  auto* photo = new View(Rect(0, 0, 320, 480));
  scroll->addSubview(photo);
  scroll->setContentSize({320, 480});
  recorder.zoomed = photo;
  scroll->setMaximumZoomScale(3);
  window->show();
  // Two touches placed evenly about the middle of the view, `spread` points to each side. The ids
  // stay 1 and 2 through all phases so that each call continues the same two fingers.
  auto fingers = [&](TouchPhase phase, double spread) {
    TouchDispatcher::shared().handle(
        *window, phase,
        {Touch{1, {160 - spread, 240}, clock.now()}, Touch{2, {160 + spread, 240}, clock.now()}});
  };
  fingers(TouchPhase::began, 20);
  // The fingers go from 40 to 400 points apart, a ratio of 10, so the pinch runs well past the
  // maximum of 3 and the limit has to hold it.
  for (double spread : {30, 50, 80, 200}) {
    clock.advance(0.05);
    fingers(TouchPhase::moved, spread);
  }
  EXPECT_TRUE(scroll->isZooming());
  // Lifts where the last move ended, so the release itself asks for no further change of scale.
  fingers(TouchPhase::ended, 200);
  EXPECT_EQ(scroll->zoomScale(), 3);
  EXPECT_EQ(recorder.endScale, 3);
  EXPECT_EQ(recorder.milestones().back(), "didEndZooming");
  // Three times the 320 by 480 photo, which leaves a horizontal resting range of 0 to 960 - 320 =
  // 640.
  EXPECT_EQ(scroll->contentSize(), Size(960, 1440));
  // The content stays in its resting range after the pinch.
  EXPECT_GE(scroll->contentOffset().x, 0);
  EXPECT_LE(scroll->contentOffset().x, scroll->maximumContentOffset().x);
}

/// A zoomable canvas filling the window with a 40-point square at (50, 50) on it.
class ZoomedCanvasTest : public ScrollViewTest {
protected:
  // Runs after the base constructor, so the canvas is added later than the plain content view and
  // lies on top of it, where it receives the hits.
  ZoomedCanvasTest() {
    window->setBackgroundColor(graphics::Color::white());
    scroll->setContentSize({320, 480});
    scroll->setMaximumZoomScale(4);
    scroll->addSubview(canvas);
    canvas->addSubview(square);
    square->setBackgroundColor(graphics::Color(1, 0, 0));
    recorder.zoomed = canvas;
  }
  // Takes points as pixel positions, so the image must have one pixel per point. The match is
  // exact: a blended edge pixel is not red, which is why callers sample a point or two away from
  // the edge.
  bool redAt(const QImage& image, double x, double y) const {
    return image.pixelColor(static_cast<int>(x), static_cast<int>(y)) == QColor(255, 0, 0);
  }
  /// Sends a real press and release to the widget that Qt shows at `point` of the window.
  void clickWindowAt(Point point) {
    window->show();
    // `childAt` skips hidden widgets, so the window has to be shown first. It returns null where
    // no child lies, and then the window itself gets the click.
    QWidget* under = window->childAt(point.toQt().toPoint());
    QWidget* receiver = under ? under : window.get();
    const QPointF local = receiver->mapFrom(window.get(), point.toQt());
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Qt's `buttons` state leaves out the button being released, so the release carries no
      // buttons while the press carries the left one.
      QMouseEvent event(type, local, receiver->mapToGlobal(local), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(receiver, &event);
    }
  }

  View* canvas = new View(Rect(0, 0, 320, 480)); // owned by the scroll view
  View* square = new View(Rect(50, 50, 40, 40)); // owned by the canvas
};

TEST_F(ZoomedCanvasTest, DrawingHitsAndConversionFollowTheZoom) {
  int taps = 0;
  square->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++taps; }));
  // At zoom 3 the square covers 150 to 270 both ways, so even the clicks 4 points beyond its
  // corner still land inside the 320 by 480 window.
  for (double zoom : {1.0, 2.0, 3.0}) {
    scroll->setZoomScale(zoom);
    const Rect expected(50 * zoom, 50 * zoom, 40 * zoom, 40 * zoom);
    EXPECT_TRUE(graphics::nearlyEqual(square->convertRect(square->bounds(), nullptr), expected)) << zoom;
    // Both views lie within the zoomed content, so the square's corner is at (90, 90) on the
    // canvas at every zoom; only conversions that leave the canvas see the scale.
    EXPECT_TRUE(graphics::nearlyEqual(square->convertPoint({40, 40}, canvas), {90, 90})) << zoom;
    EXPECT_TRUE(graphics::nearlyEqual(canvas->convertPointFrom({expected.maxX(), expected.maxY()}, nullptr),
                                      {90, 90}))
        << zoom;

    const QImage image = window->renderedImage();
    EXPECT_TRUE(redAt(image, expected.minX() + 1, expected.minY() + 1)) << zoom;
    EXPECT_TRUE(redAt(image, expected.maxX() - 1, expected.maxY() - 1)) << zoom;
    EXPECT_FALSE(redAt(image, expected.maxX() + 2, expected.midY())) << zoom;
    EXPECT_FALSE(redAt(image, expected.minX() - 2, expected.midY())) << zoom;

    // The framework's hit test and Qt's own widget lookup, used by the clicks below, are separate
    // routes to a view, and both must follow the zoom.
    EXPECT_EQ(window->hitTest({expected.midX(), expected.midY()}), square) << zoom;
    EXPECT_EQ(window->hitTest({expected.maxX() + 2, expected.midY()}), canvas) << zoom;
    const int before = taps;
    clickWindowAt({expected.maxX() - 2, expected.maxY() - 2});
    EXPECT_EQ(taps, before + 1) << "a click on the square as drawn, at zoom " << zoom;
    clickWindowAt({expected.maxX() + 4, expected.maxY() + 4});
    EXPECT_EQ(taps, before + 1) << "a click beside it, at zoom " << zoom;
  }
}

TEST_F(ZoomedCanvasTest, SnapshotOfTheZoomedCanvas) {
  canvas->setBackgroundColor(graphics::Color(0.9, 0.95, 1));
  square->layer().setCornerRadius(6);
  square->layer().setShadowOpacity(0.4);
  square->layer().setShadowOffset({0, 3});
  scroll->setZoomScale(2);
  // Checks only that the snapshot call returns something; the picture itself is not compared here.
  EXPECT_FALSE(input::saveSnapshot(*window, "zoomed-canvas").empty());
}

TEST_F(ZoomedCanvasTest, CtrlWheelAndTrackpadPinchZoomAboutThePointer) {
  window->show();
  std::vector<double> canvasScales;
  auto canvasPinch = std::make_shared<PinchGestureRecognizer>();
  // A second pinch recognizer on the zoomed view itself. It notes its scale as each gesture ends,
  // to show that it runs alongside the scroll view's own pinch.
  canvasPinch->setAction([&](GestureRecognizer& pinch) {
    if (pinch.state() == GestureRecognizer::State::ended)
      canvasScales.push_back(static_cast<PinchGestureRecognizer&>(pinch).scale());
  });
  canvas->addGestureRecognizer(canvasPinch);
  const QPointF at(100, 100);
  QWidget* under = window->childAt(at.toPoint());
  // An assertion that stops the test, since the pointer is used on the next line.
  ASSERT_NE(under, nullptr);
  const QPointF local = under->mapFrom(window.get(), at);

  // An angle delta of 120 is one wheel notch, and one notch with Ctrl zooms by a factor of 1.1.
  QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(under, &wheel);
  EXPECT_NEAR(scroll->zoomScale(), 1.1, 1e-9);
  // Canvas point 100 lies at content position 110 once scaled by 1.1, so the offset must become 10
  // to keep it at 100 in the window.
  EXPECT_NEAR(scroll->contentOffset().y, 10, 1e-9) << "the point under the pointer stays there";
  EXPECT_TRUE(graphics::nearlyEqual(canvas->convertPointFrom({100, 100}, nullptr), {100, 100}));
  // A single notch is a whole pinch: it begins and ends within the one event, with no separate
  // lift.
  EXPECT_EQ(recorder.milestones().back(), "didEndZooming");

  under = window->childAt(at.toPoint());
  auto gesture = [&](Qt::NativeGestureType type, double value) {
    QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, local, local,
                              under->mapToGlobal(local), value, QPointF());
    QApplication::sendEvent(under, &event);
  };
  gesture(Qt::BeginNativeGesture, 0);
  // Each value is a change relative to the scale so far, so 0.5 and then 0.2 multiply the scale by
  // 1.5 and by 1.2. On top of the wheel's 1.1 that makes 1.98, below the maximum of 4.
  gesture(Qt::ZoomNativeGesture, 0.5);
  gesture(Qt::ZoomNativeGesture, 0.2);
  EXPECT_TRUE(scroll->isZooming());
  gesture(Qt::EndNativeGesture, 0);
  EXPECT_FALSE(scroll->isZooming());
  EXPECT_NEAR(scroll->zoomScale(), 1.1 * 1.5 * 1.2, 1e-9);
  EXPECT_EQ(recorder.milestones().back(), "didEndZooming");
  ASSERT_EQ(canvasScales.size(), 2u) << "the canvas's own pinch saw both gestures";
  EXPECT_NEAR(canvasScales[0], 1.1, 1e-9);
  // The recognizer's scale starts again at 1 with every gesture, so it reads 1.8 here while the
  // scroll view's builds on the earlier 1.1.
  EXPECT_NEAR(canvasScales[1], 1.5 * 1.2, 1e-9);
}

TEST_F(ScrollViewTest, ScrollRectToVisibleMovesTheLeastDistance) {
  struct Case {
    Point start;
    Rect rect;
    Point expected;
  };
  // The view is 480 tall. In the second row the rectangle ends at 1000, so the offset is 1000 -
  // 480 = 520. In the fourth the same sum gives 2300 - 480 = 1820, which the resting range cuts to
  // 1520. In the last, lining up the bottoms would give 1020 and hide the top, so the top wins.
  const std::vector<Case> cases = {
      {{0, 0}, {0, 100, 320, 50}, {0, 0}},      // already visible
      {{0, 0}, {0, 900, 320, 100}, {0, 520}},   // below: its bottom meets the view's bottom
      {{0, 800}, {0, 300, 320, 100}, {0, 300}}, // above: its top meets the view's top
      {{0, 0}, {0, 1900, 320, 400}, {0, 1520}}, // past the end: the range holds
      {{0, 0}, {0, 600, 320, 900}, {0, 600}},   // taller than the view: its top shows
  };
  for (const Case& c : cases) {
    scroll->setContentOffset(c.start);
    scroll->scrollRectToVisible(c.rect, false);
    EXPECT_EQ(scroll->contentOffset(), c.expected);
  }
}

TEST_F(ScrollViewTest, IndicatorsShowWhileTheContentMovesAndFadeAfter) {
  EXPECT_EQ(scroll->scrollIndicator(true), nullptr);
  scroll->flashScrollIndicators();
  const View* vertical = scroll->scrollIndicator(true);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(scroll->scrollIndicator(false), nullptr); // the content does not scroll sideways
  EXPECT_EQ(vertical->frame().maxX(), 320 - 2);
  EXPECT_FALSE(vertical->isUserInteractionEnabled());
  // Copied now because the bar is gone after the fade, and the pointer must not be used from then
  // on.
  const double top = vertical->frame().minY();
  clock.advance(1);
  EXPECT_EQ(scroll->scrollIndicator(true), nullptr);
  // A drag to the end shows it again, at the bottom of the visible part.
  window->show();
  scroll->setContentOffset({0, 1400});
  // The pan moves 180 points, and 1400 + 180 is 60 past the largest offset of 1520. The content is
  // therefore still pulled beyond its end at release and needs time to come back.
  input::drag(*window, {100, 400}, {100, 200}, 10, clock, 0.5);
  ASSERT_NE(scroll->scrollIndicator(true), nullptr);
  // The bar's frame is in content coordinates like that of any subview, so it is compared with the
  // bottom of the bounds and not with the view's height.
  EXPECT_EQ(scroll->scrollIndicator(true)->frame().maxY(), scroll->bounds().maxY() - 2 - 3);
  EXPECT_GT(scroll->scrollIndicator(true)->frame().minY(), top);
  // The bar stays for this first second because the moving content keeps it shown; its time to
  // fade counts from the last movement.
  clock.advance(1); // the content comes to rest
  ASSERT_NE(scroll->scrollIndicator(true), nullptr);
  clock.advance(1); // and the bar fades a moment later
  EXPECT_EQ(scroll->scrollIndicator(true), nullptr);
}

TEST_F(ScrollViewTest, MouseWheelScrollsInAWindowAndStopsAtTheEnd) {
  window->show();
  auto wheel = [&](int notches) {
    const QPointF at(100, 100);
    QWheelEvent event(at, scroll->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll, &event);
    // A Qt event starts out accepted, so false means that it was explicitly ignored.
    return event.isAccepted();
  };
  EXPECT_TRUE(wheel(-2));
  // No clock step comes before this check: without paging the wheel moves the content at once, and
  // a negative delta scrolls towards the end.
  EXPECT_EQ(scroll->contentOffset(), Point(0, 2 * ScrollView::wheelStep));
  EXPECT_TRUE(wheel(1));
  EXPECT_EQ(scroll->contentOffset(), Point(0, ScrollView::wheelStep));
  scroll->setContentOffset(scroll->maximumContentOffset());
  EXPECT_FALSE(wheel(-1)); // at the end the event goes on to whoever is outside
  EXPECT_EQ(scroll->contentOffset(), scroll->maximumContentOffset());
}

TEST_F(ScrollViewTest, DisabledScrollingIgnoresDragsAndTheWheelButNotCode) {
  scroll->setScrollEnabled(false);
  window->show();
  input::drag(*window, {100, 400}, {100, 200}, 10, clock, 0.1);
  EXPECT_EQ(scroll->contentOffset(), Point(0, 0));
  // Not even a begin-dragging call may reach the delegate while scrolling is off.
  EXPECT_TRUE(recorder.events.empty());
  scroll->setContentOffset({0, 40});
  EXPECT_EQ(scroll->contentOffset(), Point(0, 40));
}

TEST_F(ScrollViewTest, SidewaysDragOnAVerticalScrollViewDoesNotScroll) {
  window->show();
  // 200 points sideways and only 10 down. The content is as wide as the view, so there is no
  // sideways range, and the small vertical part must not move the content either.
  input::drag(*window, {250, 200}, {50, 210}, 10, clock, 0.1);
  EXPECT_EQ(scroll->contentOffset(), Point(0, 0));
  EXPECT_FALSE(scroll->isDragging());
}

} // namespace
} // namespace platform::ui
