#include "platform/ui/animator.h"
#include "platform/ui/test_clock_room.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/graphics/testing/geometry_printing.h"
#include "platform/services/main_queue.h"
#include "platform/ui/frame_pacing.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

using graphics::Point;
using graphics::Rect;

// A root with one child; time stands still until the test advances it.
class AnimatorTest : public ::testing::Test {
protected:
  AnimatorTest() : root(Rect(0, 0, 400, 400)), child(new View(Rect(0, 0, 100, 100))) {
    root.addSubview(child);
  }
  ~AnimatorTest() override {
    // Completions capture this fixture: deliver them before it goes.
    child->layer().removeAllAnimations();
    runNextTurn();
  }

  // Records every completion call.
  Animator::Completion recorder() {
    return [this](bool finished) { completions.push_back(finished); };
  }
  void runNextTurn() { QCoreApplication::processEvents(); }

  TestClock clock;
  View root;
  View* child;
  std::vector<bool> completions;
};

TEST_F(AnimatorTest, ModelChangesAtOncePresentationFollowsTheClock) {
  View::animate(
      1.0, 0, {AnimationCurve::linear}, [&] { child->setFrame(Rect(100, 200, 50, 60)); }, recorder());
  EXPECT_EQ(child->frame(), Rect(100, 200, 50, 60));
  EXPECT_EQ(child->presentedFrame(), Rect(0, 0, 100, 100));

  clock.advance(0.5);
  EXPECT_TRUE(nearlyEqual(child->presentedFrame(), Rect(50, 100, 75, 80), 1e-9))
      << ::testing::PrintToString(child->presentedFrame());
  EXPECT_EQ(child->geometry(), QRect(50, 100, 75, 80)) << "the widget shows the presentation";
  EXPECT_TRUE(completions.empty());

  clock.advance(0.6);
  EXPECT_EQ(child->presentedFrame(), Rect(100, 200, 50, 60));
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_FALSE(Animator::shared().isAnimating(*child));
}

// What goes along with whatever moves (the keyboard's ring) watches the frames: it is told at the end
// of each frame stepped, once the frame's animations and callbacks have run, and asks for no frame of
// its own; a watcher that unwatches another in its turn leaves it untold.
TEST_F(AnimatorTest, AFrameWatcherIsToldAfterEachFrameSteppedAndAsksForNone) {
  std::vector<double> seen;
  bool calledBack = false;
  std::uint64_t second = 0;
  const std::uint64_t first = Animator::shared().watchFrames([&] {
    seen.push_back(child->presentedFrame().minX());
    Animator::shared().unwatchFrames(second);
  });
  second = Animator::shared().watchFrames([&] { ADD_FAILURE() << "unwatched in the first one's turn"; });
  EXPECT_FALSE(Animator::shared().stepsFrames()) << "watching alone steps no frames";
  View::animate(
      1.0, 0, {AnimationCurve::linear}, [&] { child->setFrame(Rect(100, 0, 100, 100)); }, recorder());
  Animator::shared().schedule(0.5, [&] { calledBack = seen.empty(); });

  clock.advance(0.5);
  ASSERT_EQ(seen.size(), 1U);
  EXPECT_NEAR(seen.front(), 50, 1e-9) << "the frame's step";
  EXPECT_TRUE(calledBack) << "the frame's callback ran first";
  Animator::shared().unwatchFrames(first);
  clock.advance(0.6);
  EXPECT_EQ(seen.size(), 1U) << "no longer watching";
}

TEST_F(AnimatorTest, CurvesShapeTheProgress) {
  struct Case {
    AnimationCurve curve;
    double atQuarter;
    double atHalf;
  };
  const std::vector<Case> cases = {
      {AnimationCurve::linear, 0.25, 0.5},
      {AnimationCurve::easeIn, 0.0935, 0.3153},
      {AnimationCurve::easeOut, 0.3781, 0.6847},
      {AnimationCurve::easeInOut, 0.1291, 0.5},
  };
  for (const Case& c : cases) {
    child->setAlpha(0);
    View::animate(1.0, 0, {c.curve}, [&] { child->setAlpha(1); });
    clock.advance(0.25);
    EXPECT_NEAR(child->presentedAlpha(), c.atQuarter, 2e-3) << static_cast<int>(c.curve);
    clock.advance(0.25);
    EXPECT_NEAR(child->presentedAlpha(), c.atHalf, 2e-3) << static_cast<int>(c.curve);
    clock.advance(1);
  }
}

TEST_F(AnimatorTest, DelayHoldsTheOldValue) {
  View::animate(
      1.0, 0.5, {AnimationCurve::linear},
      [&] {
        child->setCenter({150, 50});
      },
      recorder());
  clock.advance(0.4);
  EXPECT_EQ(child->presentedCenter(), (Point{50, 50}));
  clock.advance(0.6); // half way through the animation proper
  EXPECT_TRUE(nearlyEqual(child->presentedCenter(), {100, 50}));
  clock.advance(0.5);
  EXPECT_EQ(completions, std::vector<bool>{true});
}

// Begun a frame in, the view shows the first frame's step before any time passes, and the animation
// ends that frame sooner; a delay still holds the old value until the animation begins.
TEST_F(AnimatorTest, AnAnimationFromItsFirstStepShowsThatStepAtOnce) {
  const double frame = Animator::kFrameSeconds;
  View::animate(
      1.0, 0, {.curve = AnimationCurve::linear, .fromFirstStep = true}, [&] { child->setAlpha(0); },
      recorder());
  EXPECT_NEAR(child->presentedAlpha(), 1 - frame, 1e-9);
  clock.advance(1 - frame);
  EXPECT_EQ(child->presentedAlpha(), 0);
  EXPECT_EQ(completions, std::vector<bool>{true});

  View::animate(0.5, 0.5, {.curve = AnimationCurve::linear, .fromFirstStep = true}, [&] {
    child->setCenter({150, 50});
  });
  EXPECT_EQ(child->presentedCenter(), (Point{50, 50}));
  clock.advance(0.5);
  EXPECT_TRUE(nearlyEqual(child->presentedCenter(), {50 + 100 * frame / 0.5, 50}, 1e-9));
}

TEST_F(AnimatorTest, NothingToAnimateCompletesAtTheNextTurn) {
  struct Case {
    const char* name;
    double duration;
    std::function<void(View&)> change;
  };
  const std::vector<Case> cases = {
      {"zero duration", 0, [](View& v) { v.setAlpha(0.5); }},
      {"no change", 1, [](View& v) { v.setAlpha(v.alpha()); }},
      {"no animations block", 1, nullptr},
  };
  for (const Case& c : cases) {
    completions.clear();
    View::animate(
        c.duration,
        [&] {
          if (c.change) c.change(*child);
        },
        recorder());
    EXPECT_TRUE(completions.empty()) << c.name << ": never synchronously";
    EXPECT_EQ(child->presentedAlpha(), child->alpha()) << c.name;
    runNextTurn();
    EXPECT_EQ(completions, std::vector<bool>{true}) << c.name;
  }
}

TEST_F(AnimatorTest, AutoreverseAndRepeatUntilRemoved) {
  child->setAlpha(0);
  View::animate(
      1.0, 0, {AnimationCurve::linear, true, true}, [&] { child->setAlpha(1); }, recorder());
  const std::vector<std::pair<double, double>> samples = {
      {0.25, 0.25}, {1.0, 0.75}, {1.0, 0.25}, {0.5, 0.75}};
  for (const auto& [step, expected] : samples) {
    clock.advance(step);
    EXPECT_NEAR(child->presentedAlpha(), expected, 1e-9);
  }
  clock.advance(100);
  EXPECT_TRUE(completions.empty()) << "repeating forever";
  child->layer().removeAllAnimations();
  EXPECT_EQ(child->presentedAlpha(), 1.0) << "back to its own value";
  EXPECT_TRUE(completions.empty()) << "reported at the next turn";
  runNextTurn();
  EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(AnimatorTest, AutoreverseOnceEndsOnTheNewValue) {
  child->setAlpha(0);
  View::animate(
      1.0, 0, {AnimationCurve::linear, false, true}, [&] { child->setAlpha(1); }, recorder());
  clock.advance(1.5);
  EXPECT_NEAR(child->presentedAlpha(), 0.5, 1e-9);
  clock.advance(0.6);
  EXPECT_EQ(child->presentedAlpha(), 1.0);
  EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(AnimatorTest, SpringsSettleAndOnlyUnderdampedOvershoot) {
  struct Case {
    double damping;
    double velocity;
    bool overshoots;
  };
  const std::vector<Case> cases = {{1, 0, false}, {1, 10, true}, {0.3, 0, true}, {2, 0, false}};
  for (const Case& c : cases) {
    child->setCenter({0, 0});
    completions.clear();
    View::animateSpring(
        1.0, 0, c.damping, c.velocity, {},
        [&] {
          child->setCenter({100, 0});
        },
        recorder());
    double highest = 0;
    for (int step = 0; step < 99; ++step) {
      clock.advance(0.01);
      highest = std::max(highest, child->presentedCenter().x);
    }
    EXPECT_EQ(highest > 100.5, c.overshoots) << c.damping << " " << c.velocity << " peaked at " << highest;
    EXPECT_NEAR(child->presentedCenter().x, 100, 1.0) << c.damping << ": settled near the end";
    clock.advance(0.02);
    EXPECT_EQ(child->presentedCenter().x, 100);
    EXPECT_EQ(completions, std::vector<bool>{true});
  }
}

TEST_F(AnimatorTest, NewAnimationOfAPropertyTakesOverFromTheCurrentState) {
  std::vector<bool> first;
  View::animate(
      1.0, 0, {AnimationCurve::linear}, [&] { child->setAlpha(0); }, [&](bool f) { first.push_back(f); });
  clock.advance(0.5);
  View::animate(
      1.0, 0, {AnimationCurve::linear}, [&] { child->setAlpha(1); }, recorder());
  EXPECT_NEAR(child->presentedAlpha(), 0.5, 1e-9) << "starts where the first one was";
  runNextTurn();
  EXPECT_EQ(first, std::vector<bool>{false});
  clock.advance(0.5);
  EXPECT_NEAR(child->presentedAlpha(), 0.75, 1e-9);
}

TEST_F(AnimatorTest, TransformsInterpolateScaleAndRotation) {
  View::animate(1.0, 0, {AnimationCurve::linear},
                [&] { child->layer().setTransform(QTransform::fromScale(3, 3) * QTransform().rotate(90)); });
  clock.advance(0.5);
  const QTransform half = child->presentedTransform();
  EXPECT_NEAR(std::hypot(half.m11(), half.m12()), 2, 1e-9);
  EXPECT_NEAR(std::atan2(half.m12(), half.m11()), std::numbers::pi / 4, 1e-9);
  clock.advance(0.6);
}

TEST_F(AnimatorTest, ConstraintChangesAnimateThroughLayoutInTheBlock) {
  child->setTranslatesAutoresizingMaskIntoConstraints(false);
  auto leading = child->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 0);
  LayoutConstraint::activate({leading, child->topAnchor().constraintEqualTo(root.topAnchor()),
                              child->widthAnchor().constraintEqualToConstant(40),
                              child->heightAnchor().constraintEqualToConstant(40)});
  root.layoutIfNeeded();
  leading->setConstant(200);
  View::animate(1.0, 0, {AnimationCurve::linear}, [&] { root.layoutIfNeeded(); });
  EXPECT_EQ(child->frame(), Rect(200, 0, 40, 40));
  clock.advance(0.25);
  EXPECT_TRUE(nearlyEqual(child->presentedFrame(), Rect(50, 0, 40, 40)));
  clock.advance(1);
}

TEST_F(AnimatorTest, DestroyedViewEndsItsAnimationUnfinished) {
  auto* doomed = new View(Rect(0, 0, 10, 10));
  root.addSubview(doomed);
  View::animate(
      1.0, [&] { doomed->setAlpha(0); }, recorder());
  delete doomed;
  clock.advance(0.1);
  runNextTurn();
  EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(AnimatorTest, PaintingShowsThePresentation) {
  root.setBackgroundColor(graphics::Color::white());
  child->setBackgroundColor(graphics::Color(0, 0, 0));
  View::animate(1.0, 0, {AnimationCurve::linear},
                [&] { child->setBackgroundColor(graphics::Color(1, 0, 0)); });
  clock.advance(0.5);
  const QColor shown = root.renderedImage().pixelColor(50, 50);
  EXPECT_NEAR(shown.red(), 128, 2);
  EXPECT_EQ(shown.green(), 0);
  clock.advance(1);
  EXPECT_EQ(root.renderedImage().pixelColor(50, 50), QColor(255, 0, 0));
}

// On the real clock, work longer than what is left before the next frame has no room before it; a
// test clock, which steps the frames itself, leaves all the room there is until a test tells less,
// and again once it goes.
TEST(AnimatorFrameRoomTest, WorkHasNoRoomBeforeTheNextFrameWhenItWouldEndAfterIt) {
  View view(Rect(0, 0, 10, 10));
  View::animate(1.0, [&] { view.setAlpha(0); });
  Animator& animator = Animator::shared();
  const double interval = std::chrono::duration<double>(animator.frameInterval()).count();
  EXPECT_FALSE(animator.hasRoomBeforeNextFrame(interval + 0.001));
  for (int clocks = 0; clocks < 2; ++clocks) {
    const TestClock clock;
    EXPECT_TRUE(animator.hasRoomBeforeNextFrame(1));
    setTestClockRoomBeforeNextFrame(0.003);
    EXPECT_TRUE(animator.hasRoomBeforeNextFrame(0.003));
    EXPECT_FALSE(animator.hasRoomBeforeNextFrame(0.004));
  }
  view.layer().removeAllAnimations();
  QCoreApplication::processEvents();
}

// A frame stepped on the real clock counts as undrawn until its window draws it: each drawing of
// the fade finds its step undrawn, and a timer due at every turn never finds a step drawn but still
// counted undrawn.
TEST(AnimatorFrameRoomTest, AFrameSteppedIsUndrawnUntilItsWindowDrawsIt) {
  Window window(graphics::Size{200, 200});
  auto* fading = new View(Rect(0, 0, 100, 100)); // owned by the window
  fading->setBackgroundColor(graphics::Color(0, 0, 0));
  window.addSubview(fading);
  window.makeKeyAndVisible();
  QCoreApplication::processEvents();
  struct DrawingWatch : QObject {
    View* fading = nullptr;
    double drawnAlpha = 1;
    int undrawnSteps = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::UpdateRequest && Animator::shared().hasUndrawnFrame()) ++undrawnSteps;
      if (event->type() == QEvent::Paint) drawnAlpha = fading->presentedAlpha();
      return false;
    }
  } watch;
  watch.fading = fading;
  window.nativeWindow().installEventFilter(&watch);
  window.installEventFilter(&watch);
  View::animate(0.2, [&] { fading->setAlpha(0); });
  int staleUndrawn = 0;
  QTimer busy;
  QObject::connect(&busy, &QTimer::timeout, [&] {
    if (Animator::shared().hasUndrawnFrame() && fading->presentedAlpha() == watch.drawnAlpha) ++staleUndrawn;
  });
  busy.start(0);
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  busy.stop();
  window.removeEventFilter(&watch);
  window.nativeWindow().removeEventFilter(&watch);
  EXPECT_GE(watch.undrawnSteps, 5);
  EXPECT_EQ(staleUndrawn, 0);
}

// A refresh signal the test answers itself.
struct AnsweredRefreshSignal : RefreshSignal {
  int asked = 0;
  void askForRefresh() override { ++asked; }
};

// Where the platform tells its screen's refreshes, the frames wait for them: running animations ask
// the signal once, each answer steps a frame and asks for the next, the frames come a refresh apart
// and work longer than a refresh finds no room before the next; an answer once the animations are
// gone steps nothing and asks for nothing. Without a signal, frames come a little sooner than a
// refresh.
TEST(AnimatorFrameRoomTest, FramesComeAtTheRefreshesTheSignalTells) {
  Animator& animator = Animator::shared();
  AnsweredRefreshSignal signal;
  animator.setRefreshSignal(&signal);
  EXPECT_EQ(animator.frameInterval(), animator.refreshInterval());
  View view(Rect(0, 0, 10, 10));
  View::animate(10.0, [&] { view.setAlpha(0); });
  EXPECT_EQ(signal.asked, 1);
  for (int answer = 1; answer <= 3; ++answer) {
    animator.refreshed();
    EXPECT_EQ(signal.asked, answer + 1);
    EXPECT_TRUE(animator.isAnimating(view));
  }
  const double refresh = std::chrono::duration<double>(animator.refreshInterval()).count();
  EXPECT_FALSE(animator.hasRoomBeforeNextFrame(2 * refresh));
  view.layer().removeAllAnimations();
  animator.refreshed(); // the last frame finds nothing to step
  animator.refreshed();
  EXPECT_EQ(signal.asked, 4);
  animator.setRefreshSignal(nullptr);
  EXPECT_LT(animator.frameInterval(), animator.refreshInterval());
  QCoreApplication::processEvents();
}

// While frames run on the real clock, idle work waits once the next frame is due sooner than an
// idle task takes.
TEST(AnimatorFrameRoomTest, IdleWorkWaitsWhileTheNextFrameIsDueSoonerThanAnIdleTaskTakes) {
  View view(Rect(0, 0, 10, 10));
  View::animate(1.0, [&] { view.setAlpha(0); });
  const services::MainQueue& queue = services::MainQueue::main();
  QElapsedTimer waited; // no event turns meanwhile: the frame's time only comes nearer
  waited.start();
  while (Animator::shared().hasRoomBeforeNextFrame(0.002) && waited.elapsed() < 1000)
    continue;
  EXPECT_FALSE(queue.idleTaskMayRun());
  view.layer().removeAllAnimations();
  QCoreApplication::processEvents();
}

} // namespace
} // namespace platform::ui
