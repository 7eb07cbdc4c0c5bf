/*
 * Drives tap, long press, pan and pinch recognizers with simulated touches and checks the states
 * their actions report, in order. The touches come from the `input` helpers or go straight to the
 * shared dispatcher, while a test clock stands in for waiting. The fixture collects the reported
 * states in `states`, and a logging view records what the touched view itself receives. A failed
 * gesture reports nothing, so an empty `states` is how these tests see a failure.
 */
#include "platform/ui/gesture_recognizer.h"

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/pinch_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/touch_dispatcher.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Point;
using graphics::Rect;
using State = GestureRecognizer::State;

// Records the touches that reach it.
class TouchLog : public View {
public:
  using View::View;
  void touchesBegan(const std::vector<Touch>&) override { log += "began "; }
  void touchesMoved(const std::vector<Touch>& touches) override {
    log += "moved ";
    // Copied, so that a test can look at the touches after the event is over.
    moves.insert(moves.end(), touches.begin(), touches.end());
  }
  void touchesEnded(const std::vector<Touch>&) override { log += "ended "; }
  void touchesCancelled(const std::vector<Touch>&) override { log += "cancelled "; }
  std::string log;
  std::vector<Touch> moves;
};

// The card covers 100 to 200 of the root on both axes, so the card's (50, 50) is (150, 150) in the
// root and in the window.
class GestureTest : public ::testing::Test {
protected:
  GestureTest() : root(Rect(0, 0, 400, 400)), card(new TouchLog(Rect(100, 100, 100, 100))) {
    root.addSubview(card);
  }

  // A recognizer of type T on `view` whose actions append their states to `states`.
  template <typename T>
  std::shared_ptr<T> attach(View& view) {
    auto recognizer = std::make_shared<T>([this](GestureRecognizer& r) { states.push_back(r.state()); });
    view.addGestureRecognizer(recognizer);
    return recognizer;
  }

  // Declared before the views, so it is constructed before them and destroyed after them.
  TestClock clock;
  View root;
  TouchLog* card;
  std::vector<State> states;
};

TEST_F(GestureTest, TapRecognizesOnReleaseAndFailsWhenMoved) {
  auto tap = attach<TapGestureRecognizer>(*card);
  input::tap(*card);
  EXPECT_EQ(states, std::vector<State>{State::ended});
  EXPECT_EQ(tap->state(), State::possible) << "ready for the next tap";
  // No touch is down any more: this reads the last location, which the reset leaves in place.
  EXPECT_TRUE(nearlyEqual(tap->locationIn(card), {50, 50}));

  states.clear();
  input::drag(*card, {10, 10}, {40, 10}, 3, clock, 0.01);
  EXPECT_TRUE(states.empty());
}

TEST_F(GestureTest, DoubleTapNeedsTheSecondTapInTime) {
  auto tap = attach<TapGestureRecognizer>(*card);
  tap->setNumberOfTapsRequired(2);
  input::tap(*card);
  clock.advance(0.2);
  input::tap(*card);
  EXPECT_EQ(states, std::vector<State>{State::ended});

  states.clear();
  input::tap(*card);
  clock.advance(0.5); // too slow: the first tap is forgotten
  input::tap(*card);
  EXPECT_TRUE(states.empty());
  // The late tap was not lost but counts as the first of a new pair, so one more tap 0.1 s after
  // it completes the double tap.
  clock.advance(0.1);
  input::tap(*card);
  EXPECT_EQ(states, std::vector<State>{State::ended});
}

TEST_F(GestureTest, LongPressBeginsAfterTheMinimumDuration) {
  auto press = attach<LongPressGestureRecognizer>(*card);
  input::press(*card, {50, 50});
  clock.advance(0.4);
  EXPECT_TRUE(states.empty());
  // 0.6 s in all: the minimum duration lies between the 0.4 s that reported nothing and this.
  clock.advance(0.2);
  EXPECT_EQ(states, std::vector<State>{State::began});
  input::moveTo(*card, {80, 50}); // moving after it began is allowed
  input::release(*card, {80, 50});
  EXPECT_EQ(states, (std::vector<State>{State::began, State::changed, State::ended}));
  EXPECT_TRUE(nearlyEqual(press->locationIn(card), {80, 50}));
}

TEST_F(GestureTest, ShortPressIsATapNotALongPress) {
  std::vector<State> tapStates;
  attach<LongPressGestureRecognizer>(*card);
  card->addGestureRecognizer(
      std::make_shared<TapGestureRecognizer>([&](GestureRecognizer& r) { tapStates.push_back(r.state()); }));
  // Released before the long press begins, so that one fails without a report and the tap is free
  // to end.
  input::longPress(*card, clock, 0.3);
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(tapStates, std::vector<State>{State::ended});

  tapStates.clear();
  input::longPress(*card, clock, 0.8);
  EXPECT_EQ(states, (std::vector<State>{State::began, State::ended}));
  EXPECT_TRUE(tapStates.empty()) << "the long press took the touches";
}

TEST_F(GestureTest, PanReportsTranslationAndVelocity) {
  auto pan = attach<PanGestureRecognizer>(*card);
  std::vector<Point> translations;
  // This replaces the action set by `attach`, so it has to record the state itself. The
  // translation is read inside the action, as a client would read it while the gesture runs.
  pan->setAction([&](GestureRecognizer& r) {
    states.push_back(r.state());
    translations.push_back(pan->translationIn(&root));
  });
  input::press(*card, {10, 10});
  clock.advance(0.1);
  input::moveTo(*card, {15, 10});
  EXPECT_TRUE(states.empty()) << "within the hysteresis";
  clock.advance(0.1);
  input::moveTo(*card, {40, 10});
  ASSERT_EQ(states, std::vector<State>{State::began});
  // Counted from where the touch went down, 40 - 10, not from the point where the hysteresis was
  // passed.
  EXPECT_EQ(translations.back(), (Point{30, 0}));
  // The last step alone sets the velocity: (40 - 15) / 0.1 s = 250, where the whole path would
  // give 30 / 0.2 s = 150.
  EXPECT_TRUE(nearlyEqual(pan->velocityIn(&root), {250, 0}));

  // Makes the touch's present place, (40, 10), the new origin, so the move to (40, 30) reads as
  // (0, 20).
  pan->setTranslation({0, 0}, &root);
  clock.advance(0.1);
  input::moveTo(*card, {40, 30});
  EXPECT_EQ(translations.back(), (Point{0, 20}));
  input::release(*card, {40, 30});
  EXPECT_EQ(states, (std::vector<State>{State::began, State::changed, State::ended}));
}

TEST_F(GestureTest, PanTranslationFollowsTheViewsScale) {
  auto pan = attach<PanGestureRecognizer>(*card);
  card->layer().setTransform(QTransform::fromScale(2, 2));
  // Dragged in the root's coordinates, which the card's transform leaves alone: 40 there is 40 / 2
  // = 20 in the card, and still 40 in the window.
  input::drag(root, {150, 150}, {190, 150}, 4, clock, 0.01);
  EXPECT_TRUE(nearlyEqual(pan->translationIn(card), {20, 0}))
      << ::testing::PrintToString(pan->translationIn(card));
  EXPECT_TRUE(nearlyEqual(pan->translationIn(nullptr), {40, 0}));
}

TEST_F(GestureTest, PinchScalesWithTheSpreadOfTwoTouches) {
  auto pinch = attach<PinchGestureRecognizer>(*card);
  auto& dispatcher = TouchDispatcher::shared();
  // Each call carries only the touch that changed; the recognizer finds the other finger in its
  // own list by identifier. The last number of a touch is its time, which the velocity below
  // depends on.
  dispatcher.handle(root, TouchPhase::began, {{1, {110, 150}, 0}});
  dispatcher.handle(root, TouchPhase::began, {{2, {190, 150}, 0}});
  dispatcher.handle(root, TouchPhase::moved, {{2, {270, 150}, 0.5}});
  ASSERT_EQ(states, std::vector<State>{State::began});
  // The spread grows from 190 - 110 = 80 to 270 - 110 = 160, hence scale 2. It gained 1 in 0.5 s,
  // hence velocity 2.
  EXPECT_DOUBLE_EQ(pinch->scale(), 2);
  EXPECT_DOUBLE_EQ(pinch->velocity(), 2);
  // The present spread of 160 now counts as scale 1, so moving the first finger to 30 gives 240 /
  // 160 = 1.5.
  pinch->setScale(1);
  dispatcher.handle(root, TouchPhase::moved, {{1, {30, 150}, 1}});
  EXPECT_DOUBLE_EQ(pinch->scale(), 1.5);
  dispatcher.handle(root, TouchPhase::ended, {{1, {30, 150}, 1}});
  dispatcher.handle(root, TouchPhase::ended, {{2, {270, 150}, 1}});
  EXPECT_EQ(states, (std::vector<State>{State::began, State::changed, State::ended}));
  EXPECT_EQ(pinch->state(), State::possible);
  EXPECT_EQ(pinch->scale(), 1) << "reset for the next pinch";
}

TEST_F(GestureTest, RecognizedGestureCancelsTheViewsTouchesUnlessToldNot) {
  auto tap = attach<TapGestureRecognizer>(root); // on the superview: still sees the card's touches
  input::tap(*card);
  // The tap is recognized on the release, and the card is sent a cancel in place of its `ended`.
  EXPECT_EQ(card->log, "began cancelled ");
  EXPECT_EQ(states, std::vector<State>{State::ended});

  card->log.clear();
  tap->setCancelsTouchesInView(false);
  input::tap(*card);
  EXPECT_EQ(card->log, "began ended ");
}

TEST_F(GestureTest, TouchesFollowHitTesting) {
  attach<TapGestureRecognizer>(*card);
  struct Case {
    const char* name;
    std::function<void()> change;
    bool reaches;
  };
  const std::vector<Case> cases = {
      {"visible", [] {}, true},
      {"hidden", [this] { card->setHidden(true); }, false},
      {"not interactive", [this] { card->setUserInteractionEnabled(false); }, false},
      {"recognizer disabled", [this] { card->gestureRecognizers().front()->setEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    states.clear();
    c.change();
    // Pressed in the root's coordinates; (150, 150) is the middle of the card.
    input::press(root, {150, 150});
    input::release(root, {150, 150});
    EXPECT_EQ(!states.empty(), c.reaches) << c.name;
  }
}

TEST_F(GestureTest, LostReleaseEndsTheOldSequence) {
  auto press = attach<LongPressGestureRecognizer>(*card);
  input::press(*card, {50, 50});
  clock.advance(0.6);
  input::press(*card, {50, 50}); // the release of the first press never came
  // The cancel is reported because the press had already begun. The recognizer must then be reset
  // before it sees the new touch, since `handle` ignores touches in a final state; the second
  // `began` below shows that it was.
  EXPECT_EQ(states, (std::vector<State>{State::began, State::cancelled}));
  clock.advance(0.6);
  input::release(*card, {50, 50});
  EXPECT_EQ(states, (std::vector<State>{State::began, State::cancelled, State::began, State::ended}));
}

TEST_F(GestureTest, RemovingARecognizerDetachesIt) {
  auto tap = attach<TapGestureRecognizer>(*card);
  // The test's own shared pointer keeps the recognizer alive, so its view can still be asked for
  // after the removal.
  card->removeGestureRecognizer(tap.get());
  EXPECT_EQ(tap->view(), nullptr);
  input::tap(*card);
  EXPECT_TRUE(states.empty());
}

// No recognizer is attached here, so none can cancel the card's touches midway and both moves
// reach it.
TEST_F(GestureTest, AMovedTouchKnowsWhereItWasAndListsItsPath) {
  input::press(*card, {10, 10});
  input::moveTo(*card, {20, 15});
  input::moveTo(*card, {30, 30});
  input::release(*card, {30, 30});
  ASSERT_EQ(card->moves.size(), 2u);
  const Touch& last = card->moves.back();
  EXPECT_EQ(last.windowLocation, Point(130, 130));
  // The place of the move before, (20, 15) in the card, not of the press.
  EXPECT_EQ(last.previousWindowLocation, Point(120, 115));
  EXPECT_EQ(card->moves.front().previousWindowLocation, Point(110, 110)); // where it went down
  // With a single sample for the move, the path holds just the touch's own location.
  ASSERT_EQ(last.coalesced.size(), 1u);
  EXPECT_EQ(last.coalesced.front().windowLocation, last.windowLocation);
  EXPECT_TRUE(last.predicted.empty()); // a mouse reports no velocity
}

} // namespace
} // namespace platform::ui
