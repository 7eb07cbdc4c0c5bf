#include "platform/ui/view.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QThreadPool>
#include <gtest/gtest.h>

#include "platform/graphics/testing/geometry_printing.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/appearance.h"
#include "platform/ui/fade_picture_memory.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/testing/pooled_work.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

using graphics::nearlyEqual;
using graphics::Point;
using graphics::Rect;
using graphics::Size;

// Counts layout passes and offers an intrinsic size.
class CountingView : public View {
public:
  using View::View;
  void layoutSubviews() override {
    View::layoutSubviews();
    ++passes;
  }
  Size sizeThatFits(Size) const override { return {42, 17}; }
  int passes = 0;
};

void drainEvents() {
  QCoreApplication::processEvents();
}

TEST(ViewGeometryTest, FrameBoundsAndCenterAgree) {
  View view(Rect(10, 20, 100, 50));
  EXPECT_EQ(view.bounds(), Rect(0, 0, 100, 50));
  EXPECT_EQ(view.center(), (Point{60, 45}));

  view.setCenter({100, 100});
  EXPECT_EQ(view.frame(), Rect(50, 75, 100, 50));

  view.setBounds(Rect(0, 0, 40, 20)); // resizes around the center
  EXPECT_EQ(view.frame(), Rect(80, 90, 40, 20));
}

TEST(ViewGeometryTest, WidgetFollowsFrameAndSuperviewBoundsOrigin) {
  View parent(Rect(0, 0, 300, 300));
  auto* child = new View(Rect(10.4, 20.6, 100, 50));
  parent.addSubview(child);
  EXPECT_EQ(child->geometry(), QRect(10, 21, 100, 50));

  parent.setBounds(Rect(5, 10, 300, 300)); // scrolling the content
  EXPECT_EQ(child->geometry(), QRect(5, 11, 100, 50));
  EXPECT_TRUE(nearlyEqual(child->convertPoint({0, 0}, &parent), {10.4, 20.6}));
  EXPECT_TRUE(nearlyEqual(child->convertPoint({0, 0}, nullptr), {5.4, 10.6}));
}

// A scroll or a transform of one view re-places its subviews' widgets, a move or a resize leaves
// them; theirs stay where their own bounds put them, and come back placed once an ancestor's scale
// is gone.
TEST(ViewGeometryTest, NestedWidgetsFollowEveryAncestorChange) {
  View root(Rect(0, 0, 400, 400));
  auto* scroller = new View(Rect(0, 0, 400, 400));
  auto* cell = new View(Rect(10, 200, 200, 100));
  auto* inner = new View(Rect(20, 30, 100, 40));
  auto* leaf = new View(Rect(5, 6.6, 50, 20));
  root.addSubview(scroller);
  scroller->addSubview(cell);
  cell->addSubview(inner);
  inner->addSubview(leaf);
  struct Case {
    const char* name;
    std::function<void()> change;
    QRect cell, inner, leaf;
  };
  const std::vector<Case> cases{
      {"as placed", [] {}, QRect(10, 200, 200, 100), QRect(20, 30, 100, 40), QRect(5, 7, 50, 20)},
      {"the scroller scrolls", [&] { scroller->setBounds(Rect(0, 150, 400, 400)); }, QRect(10, 50, 200, 100),
       QRect(20, 30, 100, 40), QRect(5, 7, 50, 20)},
      {"the cell moves", [&] { cell->setFrame(Rect(30, 210, 200, 100)); }, QRect(30, 60, 200, 100),
       QRect(20, 30, 100, 40), QRect(5, 7, 50, 20)},
      {"the inner view scrolls its content", [&] { inner->setBounds(Rect(2, 3, 100, 40)); },
       QRect(30, 60, 200, 100), QRect(20, 30, 100, 40), QRect(3, 4, 50, 20)},
      {"the scrolled inner view resizes about its corner",
       [&] {
         inner->layer().setAnchorPoint({0, 0});
         inner->setFrame(Rect(20, 30, 120, 50));
       },
       QRect(30, 60, 200, 100), QRect(20, 30, 120, 50), QRect(3, 4, 50, 20)},
      {"the scrolled inner view moves by its center",
       [&] {
         inner->setCenter({30, 40});
       },
       QRect(30, 60, 200, 100), QRect(30, 40, 120, 50), QRect(3, 4, 50, 20)},
      {"the cell is scaled and back",
       [&] {
         cell->layer().setTransform(QTransform::fromScale(2, 2));
         inner->setFrame(Rect(40, 30, 100, 40));
         cell->layer().setTransform(QTransform());
       },
       QRect(30, 60, 200, 100), QRect(40, 30, 100, 40), QRect(3, 4, 50, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(cell->geometry(), c.cell);
    EXPECT_EQ(inner->geometry(), c.inner);
    EXPECT_EQ(leaf->geometry(), c.leaf);
  }
}

TEST(ViewTreeTest, SubviewOrderOperations) {
  View parent;
  auto* a = new View;
  auto* b = new View;
  auto* c = new View;
  auto* d = new View;
  parent.addSubview(a);
  parent.addSubview(b);
  parent.insertSubview(c, 0);
  EXPECT_EQ(parent.subviews(), (std::vector<View*>{c, a, b}));
  parent.bringSubviewToFront(c);
  EXPECT_EQ(parent.subviews(), (std::vector<View*>{a, b, c}));
  parent.sendSubviewToBack(b);
  EXPECT_EQ(parent.subviews(), (std::vector<View*>{b, a, c}));
  parent.insertSubviewAbove(d, b);
  EXPECT_EQ(parent.subviews(), (std::vector<View*>{b, d, a, c}));
  parent.insertSubviewBelow(c, d); // moving a view already there
  EXPECT_EQ(parent.subviews(), (std::vector<View*>{b, c, d, a}));
  parent.insertSubview(a, 99);
  EXPECT_EQ(parent.subviews(), (std::vector<View*>{b, c, d, a}));

  a->removeFromSuperview();
  EXPECT_EQ(a->superview(), nullptr);
  EXPECT_EQ(parent.subviews(), (std::vector<View*>{b, c, d}));
  delete a; // the caller owns a removed view
}

TEST(ViewTreeTest, MovingBetweenSuperviewsAndRefusingCycles) {
  View root;
  auto* left = new View;
  auto* right = new View;
  auto* leaf = new View;
  root.addSubview(left);
  root.addSubview(right);
  left->addSubview(leaf);
  right->addSubview(leaf);
  EXPECT_TRUE(left->subviews().empty());
  EXPECT_EQ(leaf->superview(), right);
  EXPECT_TRUE(leaf->isDescendantOf(&root));
  EXPECT_EQ(leaf->rootView(), &root);

  leaf->addSubview(right); // would make a cycle: ignored
  EXPECT_EQ(right->superview(), &root);
  root.addSubview(&root);
  EXPECT_EQ(root.superview(), nullptr);
}

TEST(ViewTreeTest, ViewWithTagSearchesDepthFirst) {
  View root;
  auto* a = new View;
  auto* b = new View;
  auto* inner = new View;
  a->setTag(1);
  b->setTag(2);
  inner->setTag(2);
  root.addSubview(a);
  root.addSubview(b);
  a->addSubview(inner);
  EXPECT_EQ(root.viewWithTag(2), inner);
  EXPECT_EQ(root.viewWithTag(1), a);
  EXPECT_EQ(root.viewWithTag(0), &root);
  EXPECT_EQ(root.viewWithTag(7), nullptr);
}

TEST(ViewTreeTest, DeletingASubviewLeavesTheSuperview) {
  View root;
  auto* child = new View;
  root.addSubview(child);
  delete child;
  EXPECT_TRUE(root.subviews().empty());
}

class HitTestTest : public ::testing::Test {
public:
  void SetUp() override {
    root.setFrame(Rect(0, 0, 200, 200));
    back = new View(Rect(0, 0, 100, 100));
    front = new View(Rect(50, 50, 100, 100));
    inner = new View(Rect(10, 10, 20, 20));
    root.addSubview(back);
    root.addSubview(front);
    front->addSubview(inner);
  }
  View root;
  View* back;
  View* front;
  View* inner;
};

TEST_F(HitTestTest, FrontMostVisibleInteractiveViewWins) {
  struct Case {
    const char* name;
    Point point;
    View* HitTestTest::*expected;
  };
  const std::vector<Case> cases = {
      {"only back", {20, 20}, &HitTestTest::back},
      {"overlap goes to front", {90, 90}, &HitTestTest::front},
      {"inner of front", {65, 65}, &HitTestTest::inner},
      {"empty root", {190, 10}, nullptr},
  };
  for (const Case& c : cases) {
    View* expected = c.expected ? this->*c.expected : &root;
    EXPECT_EQ(root.hitTest(c.point), expected) << c.name;
  }
  EXPECT_EQ(root.hitTest({250, 10}), nullptr) << "outside the root";
}

TEST_F(HitTestTest, HiddenTransparentAndDisabledViewsAreSkipped) {
  front->setHidden(true);
  EXPECT_EQ(root.hitTest({90, 90}), back);
  front->setHidden(false);
  front->setAlpha(0.005);
  EXPECT_EQ(root.hitTest({90, 90}), back);
  front->setAlpha(1);
  front->setUserInteractionEnabled(false);
  EXPECT_EQ(root.hitTest({120, 120}), &root) << "a disabled view hides its subviews as well";
  EXPECT_EQ(root.hitTest({65, 65}), back);
}

TEST_F(HitTestTest, ZPositionOrdersSiblingsBeforeAddOrder) {
  back->layer().setZPosition(1);
  EXPECT_EQ(root.hitTest({90, 90}), back);
  back->layer().setZPosition(0);
  EXPECT_EQ(root.hitTest({90, 90}), front);
}

TEST(ViewConversionTest, PointsAndRectsBetweenViews) {
  View root(Rect(0, 0, 400, 400));
  auto* a = new View(Rect(10, 20, 100, 100));
  auto* b = new View(Rect(200, 100, 100, 100));
  auto* aChild = new View(Rect(5, 5, 50, 50));
  root.addSubview(a);
  root.addSubview(b);
  a->addSubview(aChild);
  EXPECT_EQ(aChild->convertPoint({1, 2}, b), (Point{-184, -73}));
  EXPECT_EQ(b->convertPointFrom({1, 2}, aChild), (Point{-184, -73}));
  EXPECT_EQ(aChild->convertRect(Rect(0, 0, 10, 10), &root), Rect(15, 25, 10, 10));
  EXPECT_EQ(aChild->convertPointFrom({15, 25}, nullptr), (Point{0, 0}));
}

TEST(ViewConversionTest, TransformAppliesAroundTheAnchorPoint) {
  View root(Rect(0, 0, 400, 400));
  auto* view = new View(Rect(100, 100, 100, 50));
  root.addSubview(view);
  view->layer().setTransform(QTransform::fromScale(2, 2));
  EXPECT_EQ(view->frame(), Rect(50, 75, 200, 100));
  EXPECT_EQ(view->convertPoint({0, 0}, &root), (Point{50, 75}));
  EXPECT_EQ(root.hitTest({60, 80}), view) << "the scaled area is hit";

  view->layer().setTransform(QTransform().rotate(90));
  const Rect rotated = view->frame();
  EXPECT_NEAR(rotated.minX(), 125, 1e-9);
  EXPECT_NEAR(rotated.minY(), 75, 1e-9);
  EXPECT_NEAR(rotated.width(), 50, 1e-9);
  EXPECT_NEAR(rotated.height(), 100, 1e-9);

  view->layer().setTransform(QTransform::fromScale(2, 2));
  view->layer().setAnchorPoint({0, 0}); // the center now names the top-left corner
  EXPECT_EQ(view->frame(), Rect(150, 125, 200, 100));
}

TEST(ViewLayoutTest, NeedsLayoutRunsOnceAtTheNextTurn) {
  CountingView root(Rect(0, 0, 100, 100));
  root.layoutIfNeeded();
  const int initial = root.passes;
  root.setNeedsLayout();
  root.setNeedsLayout();
  EXPECT_EQ(root.passes, initial);
  drainEvents();
  EXPECT_EQ(root.passes, initial + 1);

  root.setNeedsLayout();
  root.layoutIfNeeded();
  EXPECT_EQ(root.passes, initial + 2);
  root.layoutIfNeeded();
  EXPECT_EQ(root.passes, initial + 2) << "nothing pending";
}

// Counts the queued calls delivered to views: a pass must not leave one behind for each view,
// since Qt searches its whole queue whenever an object with posted events is destroyed.
class QueuedCallsToViews : public QObject {
public:
  QueuedCallsToViews() { QCoreApplication::instance()->installEventFilter(this); }
  ~QueuedCallsToViews() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::MetaCall && dynamic_cast<View*>(receiver)) ++count;
    return false;
  }
  int count = 0;
};

TEST(ViewLayoutTest, PassesOfSeveralRootsRunTogetherAndSkipDeletedRoots) {
  CountingView first(Rect(0, 0, 100, 100));
  auto doomed = std::make_unique<CountingView>(Rect(0, 0, 100, 100));
  CountingView last(Rect(0, 0, 100, 100));
  first.layoutIfNeeded();
  last.layoutIfNeeded();
  first.setNeedsLayout();
  doomed->setNeedsLayout();
  last.setNeedsLayout();
  doomed.reset();

  QueuedCallsToViews queued;
  drainEvents();
  EXPECT_EQ(first.passes, 2);
  EXPECT_EQ(last.passes, 2) << "a deleted root does not stop the roots after it";
  EXPECT_EQ(queued.count, 0);

  last.setNeedsLayout();
  drainEvents();
  EXPECT_EQ(last.passes, 3) << "scheduled again after the run";
}

TEST(ViewLayoutTest, SizeChangesLayOutMovesDoNot) {
  CountingView root(Rect(0, 0, 100, 100));
  root.layoutIfNeeded();
  const int initial = root.passes;
  root.setFrame(Rect(50, 50, 100, 100));
  root.layoutIfNeeded();
  EXPECT_EQ(root.passes, initial);
  root.setFrame(Rect(50, 50, 120, 100));
  root.layoutIfNeeded();
  EXPECT_EQ(root.passes, initial + 1);
}

TEST(ViewLayoutTest, LayoutReachesSubviewsThatNeedIt) {
  View root(Rect(0, 0, 100, 100));
  auto* child = new CountingView(Rect(0, 0, 10, 10));
  root.addSubview(child);
  root.layoutIfNeeded();
  EXPECT_EQ(child->passes, 1);
  child->setNeedsLayout();
  root.layoutIfNeeded();
  EXPECT_EQ(child->passes, 2);
}

// A pass walks only down to the views that need layout: a view that asked while its branch was
// out of the tree, or below a branch laid out already, is still reached.
TEST(ViewLayoutTest, LayoutReachesDeepViewsThatAskedAwayFromTheTree) {
  View root(Rect(0, 0, 100, 100));
  auto& branch = root.add<View>(Rect(0, 0, 50, 50));
  auto& leaf = branch.add<View>(Rect(0, 0, 20, 20)).add<CountingView>(Rect(0, 0, 10, 10));
  root.layoutIfNeeded();
  ASSERT_EQ(leaf.passes, 1);

  branch.removeFromSuperview();
  leaf.setNeedsLayout();
  root.addSubview(&branch);
  root.layoutIfNeeded();
  EXPECT_EQ(leaf.passes, 2) << "asked while its branch was out of the tree";

  leaf.setNeedsLayout();
  root.layoutIfNeeded();
  EXPECT_EQ(leaf.passes, 3) << "asked below a branch laid out already";
}

TEST(ViewLayoutTest, SizeToFitKeepsTheOrigin) {
  CountingView view(Rect(5, 6, 100, 100));
  view.sizeToFit();
  EXPECT_EQ(view.frame(), Rect(5, 6, 42, 17));
  EXPECT_EQ(View().intrinsicContentSize(), (Size{View::noIntrinsicMetric, View::noIntrinsicMetric}));
}

TEST(ViewAppearanceTest, AlphaHiddenAndTint) {
  View root(Rect(0, 0, 100, 100));
  auto* child = new View(Rect(0, 0, 10, 10));
  root.addSubview(child);
  child->setAlpha(1.5);
  EXPECT_EQ(child->alpha(), 1.0);
  EXPECT_EQ(child->graphicsEffect(), nullptr);
  child->setAlpha(0.25);
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(child->graphicsEffect());
  ASSERT_NE(effect, nullptr);
  EXPECT_DOUBLE_EQ(effect->opacity(), 0.25);

  child->setHidden(true);
  EXPECT_TRUE(child->isHidden());
  EXPECT_TRUE(child->QWidget::isHidden());
  child->removeFromSuperview();
  root.addSubview(child);
  EXPECT_TRUE(child->isHidden()) << "hidden survives a move";

  root.setTintColor(graphics::Color(1, 0, 0));
  EXPECT_EQ(child->tintColor(), graphics::Color(1, 0, 0));
  child->setTintColor(graphics::Color(0, 1, 0));
  EXPECT_EQ(child->tintColor(), graphics::Color(0, 1, 0));
}

// A snapshot is drawn at twice the points; a half-transparent view away from the corner is drawn
// whole there, with its far corner as blended as its near one.
TEST(ViewAppearanceTest, AScaledRenderDrawsAnOffsetTranslucentViewWhole) {
  constexpr double kScale = 2;
  View root(Rect(0, 0, 200, 160));
  root.setBackgroundColor(graphics::Color::white());
  auto* veil = new View(Rect(40, 30, 150, 120));
  veil->setBackgroundColor(graphics::Color::black());
  veil->setAlpha(0.5);
  root.addSubview(veil);

  const QImage image = root.renderedImage(kScale);
  ASSERT_EQ(image.size(), QSize(400, 320));
  const auto pixel = [&image](double x, double y) {
    return image.pixelColor(int(x * kScale), int(y * kScale)).name();
  };
  const QString nearCorner = pixel(45, 35);
  EXPECT_EQ(nearCorner, QColor(128, 128, 128).name()) << "half black over white";
  EXPECT_EQ(pixel(185, 145), nearCorner);
  EXPECT_EQ(pixel(120, 145), nearCorner);
  EXPECT_EQ(pixel(185, 40), nearCorner);
  EXPECT_EQ(pixel(195, 155), QColor(Qt::white).name()) << "outside the veil";
}

// Drawn again into the pixels of its last picture, a view shows what it holds now: nothing stale of
// the last drawing stays, the same memory serves while the size stays, and a new size gets new.
TEST(ViewAppearanceTest, APictureDrawnAgainIntoKeptPixelsShowsOnlyWhatIsThereNow) {
  View root(Rect(0, 0, 100, 80));
  auto* patch = new View(Rect(10, 10, 30, 20));
  patch->setBackgroundColor(graphics::Color(1, 0, 0));
  root.addSubview(patch);
  QImage kept;
  root.renderInto(kept);
  ASSERT_EQ(kept.size(), QSize(100, 80));
  EXPECT_EQ(kept.pixelColor(20, 20), QColor(Qt::red));
  const uchar* pixels = kept.constBits();

  patch->setHidden(true);
  root.renderInto(kept);
  EXPECT_EQ(kept.constBits(), pixels) << "the same size draws into the same memory";
  EXPECT_EQ(kept.pixelColor(20, 20).alpha(), 0) << "the hidden patch left nothing behind";
  EXPECT_EQ(kept, root.renderedImage());

  root.setFrame(Rect(0, 0, 60, 50));
  root.renderInto(kept, 2);
  EXPECT_EQ(kept.size(), QSize(120, 100));
  EXPECT_EQ(kept.devicePixelRatio(), 2);
}

// Paint events that reach `watched` or a widget inside it, and what they repaint of `watched`.
class PaintEventCount : public QObject {
public:
  explicit PaintEventCount(QWidget& watched) : watched_(watched) { qApp->installEventFilter(this); }
  ~PaintEventCount() override { qApp->removeEventFilter(this); }
  int count = 0;
  QRegion repainted;

protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() != QEvent::Paint || !widget || (widget != &watched_ && !watched_.isAncestorOf(widget)))
      return false;
    ++count;
    if (widget == &watched_) repainted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }

private:
  QWidget& watched_;
};

// A fading card (rounded, clipping to its corners or not, with a shadowed badge reaching into its
// corner, a clipping gradient and a line of text) over a striped ground, drawn through a painter (as
// snapshots are) and onto an image (as the window's backing store is): its own paint pass draws the faded
// subtree, with the pixels of Qt's own render, which a plain widget inside keeps drawing it. Fades of the
// pass send no paint event into it, nor does a part inside faded out wholly (as a loading cover's
// Done button waits), which shows nothing.
TEST(ViewFadeTest, AFadeDrawnByTheViewsOwnPassGivesThePixelsOfQtsRender) {
  enum class FadedOut { none, part, partOfAPart };
  struct Case {
    const char* name;
    Rect frame;
    double alpha;
    bool clips = false;
    FadedOut fadedOut = FadedOut::none;
  };
  const std::vector<Case> cases{
      {"inside the canvas", Rect(10, 10, 100, 70), 0.5},
      {"faint", Rect(10, 10, 100, 70), 0.07},
      {"almost opaque", Rect(10, 10, 100, 70), 0.96},
      {"past the canvas's edge", Rect(70, 50, 100, 70), 0.35},
      {"off whole points", Rect(10.5, 10.25, 100, 70), 0.6},
      {"clipped to its rounded corners", Rect(10, 10, 100, 70), 0.45, true},
      {"clipped, past the canvas's edge", Rect(70, 50, 100, 70), 0.8, true},
      {"with a part faded out", Rect(10, 10, 100, 70), 0.5, false, FadedOut::part},
      {"with a part of a part faded out", Rect(10, 10, 100, 70), 0.3, true, FadedOut::partOfAPart},
  };
  struct Pictures {
    QImage throughPainter;
    QImage onImage;
    int paintEvents = 0;
  };
  const auto paint = [](const Case& each, bool byQt) {
    View canvas(Rect(0, 0, 140, 110));
    canvas.setBackgroundColor(graphics::Color::white());
    for (int stripe = 0; stripe < 7; ++stripe) {
      auto& band = canvas.add<View>(Rect(stripe * 20, 0, 10, 110));
      band.setBackgroundColor(graphics::Color(0.1 * stripe, 0.7, 0.3));
    }
    auto& card = canvas.add<View>(each.frame);
    card.setBackgroundColor(graphics::Color(0.2, 0.3, 0.9));
    card.layer().setCornerRadius(12);
    card.setClipsToBounds(each.clips);
    auto& badge = card.add<View>(Rect(-4, -4, 30, 30)); // into the card's corner
    badge.setBackgroundColor(graphics::Color(1, 0.8, 0));
    badge.layer().setCornerRadius(6);
    badge.layer().setShadowOpacity(0.6);
    badge.layer().setShadowRadius(3);
    badge.layer().setShadowOffset({2, 3});
    auto& rounded = card.add<View>(Rect(50, 8, 40, 30));
    rounded.layer().setCornerRadius(10);
    rounded.setClipsToBounds(true);
    auto gradient = std::make_shared<GradientLayer>();
    gradient->setFrame(Rect(0, 0, 40, 30));
    gradient->setColors({graphics::Color(0.95, 0.35, 0.15), graphics::Color(0.7, 0.13, 0.2)});
    rounded.layer().insertSublayer(gradient, 0);
    auto& text = card.add<Label>(Rect(8, 44, 90, 20));
    text.setText("Fading row");
    text.setTextColor(graphics::Color::white());
    if (each.fadedOut != FadedOut::none) {
      View& holder = each.fadedOut == FadedOut::part ? card : rounded;
      auto& button = holder.add<View>(Rect(4, 4, 30, 20));
      button.setBackgroundColor(graphics::Color(0.9, 0.1, 0.1));
      button.add<Label>(Rect(2, 2, 26, 16)).setText("Done");
      button.setAlpha(0);
    }
    if (byQt) new QWidget(&card);
    card.setAlpha(each.alpha);
    Pictures pictures;
    const PaintEventCount events(card);
    pictures.throughPainter = canvas.renderedImage();
    pictures.onImage = QImage(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    pictures.onImage.fill(Qt::transparent);
    canvas.render(&pictures.onImage, QPoint(), QRegion(), QWidget::DrawChildren);
    pictures.paintEvents = events.count;
    return pictures;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Pictures own = paint(each, false);
    const Pictures byQt = paint(each, true);
    EXPECT_EQ(own.throughPainter, byQt.throughPainter);
    EXPECT_EQ(own.onImage, byQt.onImage);
    EXPECT_NE(own.onImage, paint({each.name, each.frame, 1, each.clips, each.fadedOut}, false).onImage)
        << "the fade shows";
    EXPECT_EQ(own.paintEvents, 0);
    EXPECT_GT(byQt.paintEvents, 0);
  }
}

int largestChannelDifference(const QImage& one, const QImage& other) {
  int largest = one.size() == other.size() ? 0 : 255;
  for (int y = 0; largest < 255 && y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = other.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    }
  return largest;
}

// A fading backdrop (a plain view of one colour over whole pixels, as a card's dimming is) gives
// the pixels of Qt's render over a striped ground, alone in its superview or under a later sibling.
TEST(ViewFadeTest, AFadingBackdropGivesThePixelsOfQtsRender) {
  struct Case {
    const char* name;
    graphics::Color color;
    double alpha;
    bool underASibling;
    Size size{120, 100};
  };
  std::vector<Case> cases{
      {"black, dimming", graphics::Color::black(), 0.35, false},
      {"black, faint", graphics::Color::black(), 0.04, true},
      {"coloured", graphics::Color(0.2, 0.5, 0.9), 0.6, false},
      {"translucent colour, under a card", graphics::Color(0.9, 0.3, 0.1, 0.5), 0.8, true},
      {"a size off whole points", graphics::Color(0.2, 0.5, 0.9), 0.6, false, Size(120.5, 99.75)},
  };
  // Each frame of a fade lays its own opacity.
  for (int step = 1; step < 64; ++step)
    for (const graphics::Color& color : {graphics::Color::black(), graphics::Color(0.9, 0.3, 0.1, 0.5)})
      cases.push_back({"a frame of a fade", color, step / 64.0, step % 2 == 0});
  const auto paint = [](const Case& each, bool byQt) {
    View canvas(Rect(0, 0, 140, 110));
    canvas.setBackgroundColor(graphics::Color::white());
    for (int stripe = 0; stripe < 7; ++stripe)
      canvas.add<View>(Rect(stripe * 20, 0, 10, 110))
          .setBackgroundColor(graphics::Color(0.1 * stripe, 0.7, 0.3));
    auto& alert = canvas.add<View>(Rect(0, 0, 140, 110));
    auto& backdrop = alert.add<View>(Rect(Point(6, 4), each.size));
    backdrop.setBackgroundColor(each.color);
    if (each.underASibling)
      alert.add<View>(Rect(20, 30, 60, 40)).setBackgroundColor(graphics::Color(1, 0.9, 0.2));
    if (byQt) new QWidget(&backdrop);
    backdrop.setAlpha(each.alpha);
    QImage onImage(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    onImage.fill(Qt::transparent);
    canvas.render(&onImage, QPoint(), QRegion(), QWidget::DrawChildren);
    return std::pair{canvas.renderedImage(), onImage};
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(each.alpha));
    const auto own = paint(each, false);
    const auto byQt = paint(each, true);
    EXPECT_EQ(largestChannelDifference(own.first, byQt.first), 0);
    EXPECT_EQ(largestChannelDifference(own.second, byQt.second), 0);
  }
}

// A card's backdrop dims the whole window at each frame of its fade: Qt would cut so large a fill
// into pieces for its thread pool and wait for them, on a core the frame shares with them. Drawn in
// a window of a tablet's size and of a phone's, turned either way, it hands none.
TEST(ViewFadeTest, AWindowSizedBackdropFadesWithoutQtsThreadPool) {
  for (const Size size : {Size(1180, 820), Size(820, 1180), Size(390, 844), Size(844, 390)}) {
    SCOPED_TRACE(size.width);
    View alert(Rect(Point(0, 0), size));
    auto& backdrop = alert.add<View>(alert.bounds());
    backdrop.setBackgroundColor(graphics::Color::black());
    backdrop.setAlpha(0.4);
    const std::size_t before = testing::workHandedToQtsThreadPool();
    (void)alert.renderedImage();
    EXPECT_EQ(testing::workHandedToQtsThreadPool(), before);
  }
}

// A frame of a slide or a fade draws again what moved, rows' shadows and kept looks among them:
// Qt would cut a picture of about a hundred lines or more (a line counting once for each piece of
// the painted region it crosses) into pieces for its thread pool and wait for them, on a core the
// frame shares with them. With a pool of one thread, as on a single processor, and repainted as a
// frame repaints them, in a region of one piece or of two side by side, whole or faded, they are
// drawn without it.
TEST(ViewFadeTest, ShadowsAndKeptLooksAreDrawnWithoutAPoolOfOneThread) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int threads = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  struct Case {
    const char* name;
    QRegion repainted;
    double alpha;
  };
  const QRegion twoPieces = QRegion(0, 0, 600, 400) + QRegion(700, 200, 300, 300);
  const std::vector<Case> cases{
      {"the whole window", QRegion(0, 0, 1180, 820), 1},
      {"two pieces side by side", twoPieces, 1},
      {"two pieces, faded", twoPieces, 0.6},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Window window(Size{1180, 820});
    auto* screen = new View(Rect(0, 0, 1180, 820)); // owned by the window
    auto& row = screen->add<View>(Rect(8, 20, 1164, 300));
    row.setBackgroundColor(graphics::Color::white());
    row.layer().setCornerRadius(12);
    row.layer().setShadowOpacity(0.3);
    row.layer().setShadowRadius(3);
    row.layer().setShadowOffset({0, 2});
    row.setAlpha(each.alpha);
    window.addSubview(screen);
    window.makeKeyAndVisible();
    QCoreApplication::processEvents();
    window.nativeWindow().repaint(each.repainted); // the shadow and the look made
    const std::size_t before = testing::workHandedToQtsThreadPool();
    window.nativeWindow().repaint(each.repainted);
    EXPECT_EQ(testing::workHandedToQtsThreadPool(), before);
  }
  pool.setMaxThreadCount(threads);
}

// A fade's last frames can leave a view a hair short of opaque, which Qt takes for opaque: the view
// is drawn at its place, through a painter (as snapshots are) and onto an image, as when opaque,
// nested or not, painted by its own pass or by Qt.
TEST(ViewFadeTest, AViewAHairShortOfOpaqueIsDrawnAtItsPlace) {
  struct Case {
    const char* name;
    double alpha;
    bool nested;
    bool byQt;
  };
  const std::vector<Case> cases{
      {"a fade's last frame", 1 - 5e-14, false, false},
      {"a fade's last frame, nested", 1 - 5e-14, true, false},
      {"within Qt's opaque, nested", 1 - 1e-12, true, false},
      {"a fade's last frame, nested, painted by Qt", 1 - 5e-14, true, true},
  };
  struct Pictures {
    QImage throughPainter;
    QImage onImage;
  };
  const auto paint = [](const Case& each, double alpha) {
    View canvas(Rect(0, 0, 200, 140));
    canvas.setBackgroundColor(graphics::Color::white());
    View* host = &canvas;
    if (each.nested) {
      host = &canvas.add<View>(Rect(10, 30, 180, 100));
      host->setBackgroundColor(graphics::Color(0.8, 0.3, 0.2));
    }
    auto& banner = host->add<View>(Rect(16, 20, 140, 40));
    banner.setBackgroundColor(graphics::Color(0.95, 0.95, 0.97));
    banner.layer().setCornerRadius(20);
    banner.layer().setShadowOpacity(0.6);
    banner.layer().setShadowRadius(3);
    auto& text = banner.add<Label>(Rect(10, 10, 120, 20));
    text.setText("Editing Name...");
    if (each.byQt) new QWidget(&banner);
    banner.setAlpha(alpha);
    Pictures pictures{canvas.renderedImage(), QImage(canvas.size(), QImage::Format_ARGB32_Premultiplied)};
    pictures.onImage.fill(Qt::transparent);
    canvas.render(&pictures.onImage, QPoint(), QRegion(), QWidget::DrawChildren);
    return pictures;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Pictures opaque = paint(each, 1);
    const Pictures almost = paint(each, each.alpha);
    // The shadow is cast at the view's alpha: a level off at most.
    EXPECT_LE(largestChannelDifference(almost.throughPainter, opaque.throughPainter), 1);
    EXPECT_LE(largestChannelDifference(almost.onImage, opaque.onImage), 1);
  }
}

// A fade, set or animated, repaints the fading view and its shadow in its superview, not the
// views beside it: a pulsing button leaves the rest of its bar as drawn.
TEST(ViewFadeTest, AFadeRepaintsOnlyWhereTheFadingViewShows) {
  View root(Rect(0, 0, 320, 100));
  root.setBackgroundColor(graphics::Color::white());
  auto& bar = root.add<View>(Rect(0, 20, 320, 60));
  bar.setBackgroundColor(graphics::Color(0.9, 0.9, 0.95));
  std::vector<View*> buttons;
  for (int index = 0; index < 3; ++index) {
    auto& button = bar.add<View>(Rect(20 + index * 100, 10, 60, 40));
    button.setBackgroundColor(graphics::Color(0.3, 0.2, 0.8));
    button.layer().setShadowOpacity(0.5);
    button.layer().setShadowRadius(4);
    button.layer().setShadowOffset({0, 2});
    buttons.push_back(&button);
  }
  root.show();
  drainEvents();
  // The button with its shadow's reach, in the bar's pixels.
  const auto shownArea = [](const View& button) {
    return QRect(button.geometry()).adjusted(-14, -14, 14, 16);
  };
  const auto expectRepaintedAround = [&](const PaintEventCount& events, std::size_t faded) {
    ASSERT_FALSE(events.repainted.isEmpty());
    EXPECT_TRUE(events.repainted.contains(buttons[faded]->geometry()));
    EXPECT_TRUE(shownArea(*buttons[faded]).contains(events.repainted.boundingRect()))
        << "repainted " << events.repainted.boundingRect().x() << ","
        << events.repainted.boundingRect().width();
    for (std::size_t other = 0; other < buttons.size(); ++other)
      if (other != faded) EXPECT_FALSE(events.repainted.intersects(buttons[other]->geometry())) << other;
  };
  {
    const PaintEventCount events(bar);
    buttons[1]->setAlpha(0.5);
    drainEvents();
    SCOPED_TRACE("set");
    expectRepaintedAround(events, 1);
  }
  TestClock clock;
  View::animate(1, [&] { buttons[2]->setAlpha(0.2); });
  drainEvents();
  const PaintEventCount events(bar);
  clock.advance(0.5);
  drainEvents();
  SCOPED_TRACE("animated");
  EXPECT_LT(buttons[2]->presentedAlpha(), 1);
  EXPECT_GT(buttons[2]->presentedAlpha(), 0.2);
  expectRepaintedAround(events, 2);
}

// Draws a bar in the painter's pen (the widget's palette), a word in its font, a mark in the colour
// of the light or dark style and one in its tint: what Qt, the style and its superviews give a view as
// it draws; counts its draws.
class LookDrawingView : public View {
public:
  using View::View;
  int draws = 0;

protected:
  void draw(QPainter& painter, const Rect&) override {
    ++draws;
    painter.drawLine(QPointF(2, 2), QPointF(30, 2));
    painter.drawText(QPointF(2, 16), QStringLiteral("Look"));
    const bool dark = Appearance::current().isDark();
    painter.fillRect(QRectF(34, 2, 6, 6), dark ? Qt::white : Qt::darkGreen);
    painter.fillRect(QRectF(34, 10, 6, 6), tintColor().toQColor());
  }
};

// A row of a list as it fades: a label, an image, a coloured box with a box inside, a rounded
// gradient, a shadowed badge and a view that draws with Qt's palette and font, over a striped ground.
struct FadingRowFixture {
  class Row : public View {
  public:
    using View::View;
  };
  FadingRowFixture() {
    canvas.setBackgroundColor(graphics::Color::white());
    for (int stripe = 0; stripe < 10; ++stripe)
      canvas.add<View>(Rect(stripe * 20, 0, 4, 90))
          .setBackgroundColor(graphics::Color(0.1 * stripe, 0.7, 0.3));
    row.setBackgroundColor(graphics::Color(0.95, 0.95, 0.97));
    label.setText("Fading row");
    label.setTextColor(graphics::Color(0.1, 0.1, 0.2));
    QImage pixels(12, 12, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(QColor(200, 40, 40));
    image.setImage(graphics::Image(pixels));
    box.setBackgroundColor(graphics::Color(0.2, 0.4, 0.9));
    inner.setBackgroundColor(graphics::Color(1, 0.9, 0.2));
    rounded.layer().setCornerRadius(8);
    rounded.setClipsToBounds(true);
    gradient->setFrame(Rect(0, 0, 30, 24));
    gradient->setColors({graphics::Color(0.95, 0.35, 0.15), graphics::Color(0.7, 0.13, 0.2)});
    rounded.layer().insertSublayer(gradient, 0);
    badge.setBackgroundColor(graphics::Color(0.3, 0.8, 0.4));
    badge.layer().setCornerRadius(5);
    badge.layer().setShadowOpacity(0.6);
    badge.layer().setShadowRadius(3);
    badge.layer().setShadowOffset({1, 2});
  }
  void fade(double alpha) { row.setAlpha(alpha); }
  // As the window's backing store paints: the canvas onto an image.
  QImage frame() {
    QImage pixels(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    canvas.render(&pixels, QPoint(), QRegion(), QWidget::DrawChildren);
    return pixels;
  }

  View canvas{Rect(0, 0, 200, 90)};
  Row& row = canvas.add<Row>(Rect(10.25, 12, 170, 64));
  Label& label = row.add<Label>(Rect(8, 6, 90, 20));
  ImageView& image = row.add<ImageView>(Rect(104, 6, 12, 12));
  View& box = row.add<View>(Rect(8, 30, 40, 26));
  View& inner = box.add<View>(Rect(4, 4, 12, 12));
  View& rounded = row.add<View>(Rect(56, 30, 30, 24));
  std::shared_ptr<GradientLayer> gradient = std::make_shared<GradientLayer>();
  View& badge = row.add<View>(Rect(80, 32, 16, 16)); // over the gradient's corner
  LookDrawingView& looks = row.add<LookDrawingView>(Rect(120, 24, 44, 30));
};

// A fading row keeps its picture from frame to frame, and a change of anything it shows, made while it
// fades, shows in the next frame as in a row painted afresh with it: a kept picture would not.
TEST(ViewFadeTest, AFadingRowShowsAChangeMadeWhileItFadesAtTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(FadingRowFixture&)> change;
  };
  const std::vector<Case> cases{
      {"label text", [](FadingRowFixture& row) { row.label.setText("Other words"); }},
      {"label colour", [](FadingRowFixture& row) { row.label.setTextColor(graphics::Color(0.9, 0.1, 0.1)); }},
      {"image",
       [](FadingRowFixture& row) { row.image.setImage(graphics::Image::filled(graphics::Color(0, 0, 1))); }},
      {"background colour",
       [](FadingRowFixture& row) { row.box.setBackgroundColor(graphics::Color(0, 0, 0)); }},
      {"the row's own colour",
       [](FadingRowFixture& row) { row.row.setBackgroundColor(graphics::Color(0, 1, 1)); }},
      {"subview frame", [](FadingRowFixture& row) { row.box.setFrame(Rect(12, 28, 40, 26)); }},
      {"subview moved by a sliver",
       [](FadingRowFixture& row) {
         row.box.setCenter({28.5, 43});
       }},
      {"a subview's subview frame", [](FadingRowFixture& row) { row.inner.setFrame(Rect(20, 6, 12, 12)); }},
      {"subview hidden", [](FadingRowFixture& row) { row.box.setHidden(true); }},
      {"subview added",
       [](FadingRowFixture& row) {
         row.row.add<View>(Rect(130, 4, 20, 14)).setBackgroundColor(graphics::Color(0.5, 0, 0.5));
       }},
      {"subview removed",
       [](FadingRowFixture& row) {
         row.badge.removeFromSuperview();
         delete &row.badge;
       }},
      {"subview sent to the back", [](FadingRowFixture& row) { row.row.sendSubviewToBack(&row.badge); }},
      {"subview fading", [](FadingRowFixture& row) { row.box.setAlpha(0.5); }},
      {"gradient colours",
       [](FadingRowFixture& row) {
         row.gradient->setColors({graphics::Color(0.1, 0.9, 0.1), graphics::Color(0.1, 0.1, 0.9)});
       }},
      {"corner radius", [](FadingRowFixture& row) { row.rounded.layer().setCornerRadius(2); }},
      {"shadow", [](FadingRowFixture& row) { row.badge.layer().setShadowRadius(6); }},
      {"border", [](FadingRowFixture& row) { row.box.layer().setBorderWidth(2); }},
      {"tint", [](FadingRowFixture& row) { row.row.setTintColor(graphics::Color(1, 0, 0)); }},
      {"scrolled", [](FadingRowFixture& row) { row.row.setBounds(Rect(4, 2, 170, 64)); }},
      {"row moved by a sliver",
       [](FadingRowFixture& row) {
         row.row.setCenter({95.5, 44.25});
       }},
      {"row resized", [](FadingRowFixture& row) { row.row.setFrame(Rect(10.25, 12, 170, 70)); }},
      {"Qt's palette",
       [](FadingRowFixture& row) {
         QPalette palette = row.row.palette();
         palette.setColor(QPalette::WindowText, Qt::red);
         row.row.setPalette(palette);
       }},
      {"Qt's font",
       [](FadingRowFixture& row) {
         QFont font = row.row.font();
         font.setPointSize(font.pointSize() + 4);
         row.row.setFont(font);
       }},
      {"Qt widget shown inside",
       [](FadingRowFixture& row) {
         (new QLabel(QStringLiteral("Qt"), &row.looks))->setGeometry(0, 0, 40, 20);
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    FadingRowFixture kept;
    kept.fade(0.5);
    const QImage before = kept.frame();
    each.change(kept);
    kept.fade(0.4);
    FadingRowFixture fresh;
    each.change(fresh);
    fresh.fade(0.4);
    const QImage after = kept.frame();
    EXPECT_EQ(after, fresh.frame());
    FadingRowFixture unchanged;
    unchanged.fade(0.4);
    EXPECT_NE(after, unchanged.frame()) << "the change shows";
  }
  {
    SCOPED_TRACE("light and dark");
    FadingRowFixture kept;
    kept.fade(0.5);
    kept.frame();
    const ScopedInterfaceStyle dark(Appearance::current().isDark() ? InterfaceStyle::light
                                                                   : InterfaceStyle::dark);
    FadingRowFixture fresh;
    fresh.fade(0.5);
    EXPECT_EQ(kept.frame(), fresh.frame());
  }
}

// While nothing in it changes, a fading row is not painted again at each frame, and its frames are
// those of a row painted afresh at each opacity.
TEST(ViewFadeTest, AnUnchangedFadingRowIsComposedAgainFromItsKeptPicture) {
  FadingRowFixture kept;
  kept.fade(0.2);
  kept.frame();
  const int draws = kept.looks.draws;
  ASSERT_GT(draws, 0);
  for (const double alpha : {0.3, 0.55, 0.9}) {
    SCOPED_TRACE(alpha);
    kept.fade(alpha);
    kept.label.setText("Fading row"); // the same text: nothing changes
    const QImage frame = kept.frame();
    FadingRowFixture fresh;
    fresh.fade(alpha);
    EXPECT_EQ(frame, fresh.frame());
    EXPECT_EQ(kept.looks.draws, draws) << "painted again";
  }
}

// The pixels made ready for a fade go to one picture: two rows of their size fading at once keep a
// picture each, and each frame of both is that of a row painted afresh.
TEST(ViewFadeTest, TwoRowsFadingAtOnceOnPixelsMadeReadyKeepAPictureEach) {
  const auto otherRow = [](FadingRowFixture& row) {
    row.label.setText("Other words");
    row.box.setBackgroundColor(graphics::Color(0, 0, 0));
  };
  FadingRowFixture first;
  FadingRowFixture second;
  otherRow(second);
  FadePictureMemory& pictures = FadePictureMemory::shared();
  pictures.makeReady(first.row.size());
  while (pictures.touchReady(std::size_t(1) << 12)) {
  }
  first.fade(0.4);
  second.fade(0.4);
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    const QImage firstFrame = first.frame();
    const QImage secondFrame = second.frame();
    EXPECT_EQ(pictures.readyBytes(), 0u) << "a fade took them";
    FadingRowFixture firstAfresh;
    FadingRowFixture secondAfresh;
    otherRow(secondAfresh);
    firstAfresh.fade(0.4);
    secondAfresh.fade(0.4);
    EXPECT_EQ(firstFrame, firstAfresh.frame());
    EXPECT_EQ(secondFrame, secondAfresh.frame());
  }
}

// Pixels a fade gave back hold its picture still: a row of that size fading next, clear where the one
// before was not, shows nothing of it.
TEST(ViewFadeTest, ARowFadingOnPixelsAnotherGaveBackShowsNothingOfItsPicture) {
  const auto clearRow = [](FadingRowFixture& row) {
    row.row.setBackgroundColor(graphics::Color::clear());
    row.label.setText("Other words");
  };
  TestClock clock;
  FadingRowFixture holding; // fades throughout, so that the pixels given back stay mapped
  holding.fade(0.5);
  View::animate(10, [&holding] { holding.fade(0.6); });
  clock.advance(1.0 / 60);
  holding.frame();
  FadingRowFixture before;
  before.fade(0.5);
  before.frame();
  before.fade(1); // shown whole: its picture given back
  ASSERT_GT(FadePictureMemory::shared().unusedBytes(), 0u);
  FadingRowFixture next;
  clearRow(next);
  next.fade(0.5);
  FadingRowFixture afresh;
  clearRow(afresh);
  afresh.fade(0.5);
  EXPECT_EQ(next.frame(), afresh.frame());
}

// The pixels a fade gave back stay mapped while another fade goes on, for the fades that follow, and
// are let go in the frame that ends the last that ends, with no idle turn: a row left translucent, or
// one pulsing without end, keeps its own picture and not theirs.
TEST(ViewFadeTest, ThePixelsFadesGaveBackGoOnceNoFadeThatEndsGoesOn) {
  const std::vector<std::pair<const char*, std::function<void(FadingRowFixture&)>>> beside{
      {"a row left translucent", [](FadingRowFixture& row) { row.fade(0.5); }},
      {"a row pulsing without end",
       [](FadingRowFixture& row) {
         row.fade(1);
         View::animate(1, 0, {.repeat = true, .autoreverse = true}, [&row] { row.fade(0.5); });
       }},
  };
  FadePictureMemory& pictures = FadePictureMemory::shared();
  for (const auto& [name, begin] : beside) {
    SCOPED_TRACE(name);
    TestClock clock;
    FadingRowFixture translucent;
    begin(translucent);
    FadingRowFixture first;
    FadingRowFixture last;
    first.fade(0.1);
    last.fade(0.1);
    View::animate(0.2, [&first] { first.fade(1); });
    View::animate(0.4, [&last] { last.fade(1); });
    for (int frame = 0; frame < 30; ++frame) {
      clock.advance(1.0 / 60);
      translucent.frame();
      first.frame();
      last.frame();
      if (frame != 15) continue;
      ASSERT_TRUE(services::MainQueue::main().runIdleTasks());
      EXPECT_GT(pictures.unusedBytes(), 0u) << "the first fade's, while the last goes on";
    }
    ASSERT_EQ(last.row.presentedAlpha(), 1);
    EXPECT_EQ(pictures.unusedBytes(), 0u);
  }
}

// A row sliding in as it fades (a card's entrance) stands a sliver of a pixel elsewhere at each frame:
// it is composed from its kept picture while it slides, a change of what it shows made meanwhile
// shows at the next frame as in a row painted afresh where it then stands, and so does the row once
// it rests.
TEST(ViewFadeTest, ARowSlidingInAsItFadesKeepsItsPictureUntilWhatItShowsChanges) {
  const auto standingStill = [](const FadingRowFixture& sliding,
                                const std::function<void(FadingRowFixture&)>& same) {
    auto still = std::make_unique<FadingRowFixture>();
    same(*still);
    still->row.setCenter(sliding.row.presentedCenter());
    still->fade(sliding.row.presentedAlpha());
    return still;
  };
  const auto asBuilt = [](FadingRowFixture&) {};
  const auto otherWords = [](FadingRowFixture& row) { row.label.setText("Other words"); };
  TestClock clock;
  FadingRowFixture sliding;
  sliding.fade(0.1);
  sliding.frame();
  const int draws = sliding.looks.draws;
  ASSERT_GT(draws, 0);
  View::animate(0.5, [&sliding] {
    sliding.fade(0.9);
    sliding.row.setCenter({97.3, 51.6});
  });
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    const Point before = sliding.row.presentedCenter();
    clock.advance(1.0 / 60);
    ASSERT_FALSE(nearlyEqual(sliding.row.presentedCenter(), before)) << "the row slides";
    sliding.frame();
    EXPECT_EQ(sliding.looks.draws, draws) << "painted again while only its place changed";
  }
  otherWords(sliding);
  clock.advance(1.0 / 60);
  EXPECT_EQ(sliding.frame(), standingStill(sliding, otherWords)->frame());
  EXPECT_NE(sliding.frame(), standingStill(sliding, asBuilt)->frame()) << "the change shows";
  clock.advance(1);
  ASSERT_FALSE(Animator::shared().isAnimating(sliding.row));
  EXPECT_EQ(sliding.frame(), standingStill(sliding, otherWords)->frame()) << "at rest";
}

TEST(ViewEditingTest, EndEditingTakesFocusFromTheSubtree) {
  View root(Rect(0, 0, 200, 100));
  auto* field = new QLineEdit(&root);
  root.show();
  root.activateWindow();
  field->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(field->hasFocus());
  View other;
  other.endEditing();
  EXPECT_TRUE(field->hasFocus()) << "another tree keeps its editing";
  EXPECT_TRUE(root.endEditing());
  EXPECT_FALSE(field->hasFocus());
}

// A list with a row that holds a label: the list answers for the row, the row for itself only when
// it is set to.
struct ContextMenuFixture {
  ContextMenuFixture() {
    list.addSubview(row);
    row->addSubview(label);
    list.setContextMenuHandler([this](View& view, Point location) {
      asked.push_back({&view, location});
      return true;
    });
  }
  View list{Rect(0, 0, 300, 400)};
  View* row = new View(Rect(0, 100, 300, 44));
  View* label = new View(Rect(16, 10, 200, 24));
  std::vector<std::pair<View*, Point>> asked;
};

TEST(ContextMenuTest, RightClickMenuKeyAndLongPressAskTheNearestViewThatAnswers) {
  struct Case {
    const char* name;
    std::function<void(ContextMenuFixture&)> request;
  };
  const std::vector<Case> cases{
      {"a right click",
       [](ContextMenuFixture& f) {
         // At the label's (24, 10): where the pointer is, in the widget under it.
         QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(24, 10),
                                 f.label->mapToGlobal(QPoint(24, 10)));
         QApplication::sendEvent(f.label, &click);
       }},
      {"the menu key",
       [](ContextMenuFixture& f) {
         QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(40, 120),
                               f.list.mapToGlobal(QPoint(40, 120)));
         QApplication::sendEvent(&f.list, &key);
       }},
      {"a long press",
       [](ContextMenuFixture& f) {
         TestClock clock;
         input::press(*f.label, {24, 10});
         clock.advance(0.6);
         input::release(*f.label, {24, 10});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool rowAnswers : {false, true}) {
      ContextMenuFixture fixture;
      std::vector<Point> rowAsked;
      fixture.row->setContextMenuHandler([&](View&, Point location) {
        rowAsked.push_back(location);
        return rowAnswers;
      });
      c.request(fixture);
      // The label has no handler: the row hears of it where it happened, then the list if the row
      // passes.
      ASSERT_EQ(rowAsked.size(), 1u);
      EXPECT_TRUE(nearlyEqual(rowAsked[0], {40, 20}));
      ASSERT_EQ(fixture.asked.size(), rowAnswers ? 0u : 1u);
      if (!rowAnswers) {
        EXPECT_TRUE(nearlyEqual(fixture.asked[0].second, {40, 120}));
      }
    }
  }
}

TEST(ContextMenuTest, WithoutAHandlerNothingAnswersAndALongPressIsLeftAlone) {
  ContextMenuFixture fixture;
  fixture.list.setContextMenuHandler({});
  EXPECT_FALSE(fixture.label->requestContextMenu({1, 1}));
  EXPECT_TRUE(fixture.list.gestureRecognizers().empty());
}

// Clicks through the window, as the window system delivers them: Qt's own pipeline makes a second
// press soon after the first at the same spot a double click.
class FingerCount : public View {
public:
  using View::View;
  void touchesBegan(const std::vector<Touch>&) override { ++downs; }
  void touchesEnded(const std::vector<Touch>&) override { ++ups; }
  int downs = 0;
  int ups = 0;
};

TEST(ViewPointerTest, EveryClickPutsAFingerDownAtAnyPace) {
  input::VirtualTime time;
  Window window(Size{300, 200});
  auto* pad = new FingerCount(Rect(20, 20, 100, 60)); // owned by the window
  window.addSubview(pad);
  window.makeKeyAndVisible();
  time.advance(1);
  for (const double pause : {0.2, 0.2, 0.35, 0.45}) {
    input::tap(*pad);
    time.advance(pause);
  }
  input::tap(*pad);
  EXPECT_EQ(pad->downs, 5);
  EXPECT_EQ(pad->ups, 5);
}

} // namespace
} // namespace platform::ui
