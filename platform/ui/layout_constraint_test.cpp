/*
 * Exercises constraints, anchors and the layout engine together on small view trees. The tests
 * activate constraints, run a layout pass on the root and compare the resulting frames, which are
 * in the superview's coordinates. Activating or changing a constraint only queues work in the
 * engine, so a frame has to be read after the next pass. The engine is shared by the whole
 * program, and so by all the tests here.
 */
#include "platform/ui/layout_constraint.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/layout_engine.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Rect;
using graphics::Size;

// A view with content of a known size. The engine turns that size into an upper limit at the
// hugging priority and a lower limit at the compression resistance priority, for each axis.
class LabelLikeView : public View {
public:
  explicit LabelLikeView(Size intrinsic) : intrinsic_(intrinsic) {
    // With this flag on, the engine would hold the view's current frame and not ask for its
    // intrinsic size.
    setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  Size intrinsicContentSize() const override { return intrinsic_; }
  void setIntrinsic(Size size) {
    intrinsic_ = size;
    invalidateIntrinsicContentSize();
  }

private:
  Size intrinsic_;
};

// Adds a child that is placed by constraints alone. With the flag left on, the engine would fix
// its left, top, width and height as required values, which would compete with the constraints
// under test.
View* constrainedChild(View& parent) {
  auto* child = new View;
  child->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent.addSubview(child);
  return child;
}

TEST(LayoutConstraintTest, AnchorsPlaceAViewInItsSuperview) {
  struct Case {
    const char* name;
    // A function rather than a ready list, because the anchors must belong to the root and child
    // made for that case.
    std::function<std::vector<std::shared_ptr<LayoutConstraint>>(View&, View&)> make;
    Rect expected;
  };
  const std::vector<Case> cases = {
      {"pinned edges with insets",
       [](View& p, View& c) {
         // Since self = other + constant, negative constants move the trailing and bottom edges
         // inwards: 300 - 20 = 280 and 200 - 15 = 185, so the size is 280 - 10 = 270 by 185 - 5 =
         // 180.
         return std::vector{c.leadingAnchor().constraintEqualTo(p.leadingAnchor(), 10),
                            c.trailingAnchor().constraintEqualTo(p.trailingAnchor(), -20),
                            c.topAnchor().constraintEqualTo(p.topAnchor(), 5),
                            c.bottomAnchor().constraintEqualTo(p.bottomAnchor(), -15)};
       },
       Rect(10, 5, 270, 180)},
      {"centred with fixed size",
       [](View& p, View& c) {
         // The origin follows from the size: (300 - 100) / 2 = 100 and (200 - 40) / 2 = 80.
         return std::vector{c.centerXAnchor().constraintEqualTo(p.centerXAnchor()),
                            c.centerYAnchor().constraintEqualTo(p.centerYAnchor()),
                            c.widthAnchor().constraintEqualToConstant(100),
                            c.heightAnchor().constraintEqualToConstant(40)};
       },
       Rect(100, 80, 100, 40)},
      {"width as a fraction of the superview",
       [](View& p, View& c) {
         // The width is 0.5 × 300 = 150. The height depends on the child's own width, 0.25 × 150 +
         // 2 = 39.5, so one constraint may name the same view twice.
         return std::vector{c.leadingAnchor().constraintEqualTo(p.leadingAnchor()),
                            c.topAnchor().constraintEqualTo(p.topAnchor()),
                            c.widthAnchor().constraintEqualTo(p.widthAnchor(), 0.5, 0),
                            c.heightAnchor().constraintEqualTo(c.widthAnchor(), 0.25, 2)};
       },
       Rect(0, 0, 150, 39.5)},
      {"margins guide",
       [](View& p, View& c) {
         // Relies on default layout margins of 8 on each side: the width is 300 - 16 = 284, and
         // the height of the guide, not of the root, is 200 - 16 = 184.
         return std::vector{c.leadingAnchor().constraintEqualTo(p.layoutMarginsGuide().leadingAnchor()),
                            c.trailingAnchor().constraintEqualTo(p.layoutMarginsGuide().trailingAnchor()),
                            c.topAnchor().constraintEqualTo(p.layoutMarginsGuide().topAnchor()),
                            c.heightAnchor().constraintEqualTo(p.layoutMarginsGuide().heightAnchor())};
       },
       Rect(8, 8, 284, 184)},
      {"inequalities limit a wish",
       [](View& p, View& c) {
         // The wish is not required, so it yields to the trailing limit of 300 - 50 = 250 but
         // still pulls the width up to it. Without the wish, nothing would say how wide the child
         // should be below that limit.
         auto wish = c.widthAnchor().constraintEqualToConstant(1000);
         wish->setPriority(500);
         return std::vector{c.leadingAnchor().constraintEqualTo(p.leadingAnchor()),
                            c.topAnchor().constraintEqualTo(p.topAnchor()),
                            c.heightAnchor().constraintEqualToConstant(10),
                            c.trailingAnchor().constraintLessThanOrEqualTo(p.trailingAnchor(), -50), wish};
       },
       Rect(0, 0, 250, 10)},
  };
  for (const Case& c : cases) {
    // A new root for each case: the constraints of the previous case end with its views.
    View root(Rect(0, 0, 300, 200));
    View* child = constrainedChild(root);
    LayoutConstraint::activate(c.make(root, *child));
    root.layoutIfNeeded();
    EXPECT_TRUE(nearlyEqual(child->frame(), c.expected, 1e-6))
        << c.name << ": " << ::testing::PrintToString(child->frame());
  }
}

// The engine solves each view's offset from its superview, so a constraint that skips a level has
// to add up the offsets in between.
TEST(LayoutConstraintTest, NestedViewsAreSolvedInTheirSuperviewsCoordinates) {
  View root(Rect(0, 0, 400, 400));
  View* outer = constrainedChild(root);
  View* inner = constrainedChild(*outer);
  LayoutConstraint::activate({outer->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 50),
                              outer->topAnchor().constraintEqualTo(root.topAnchor(), 60),
                              outer->widthAnchor().constraintEqualToConstant(200),
                              outer->heightAnchor().constraintEqualToConstant(100),
                              inner->leadingAnchor().constraintEqualTo(outer->leadingAnchor(), 10),
                              inner->topAnchor().constraintEqualTo(root.topAnchor(), 70), // across levels
                              inner->trailingAnchor().constraintEqualTo(outer->trailingAnchor(), -10),
                              inner->heightAnchor().constraintEqualToConstant(20)});
  root.layoutIfNeeded();
  EXPECT_EQ(outer->frame(), Rect(50, 60, 200, 100));
  // The top lies 70 below the root's and `outer` starts at 60, which leaves 10 within `outer`. The
  // width is 200 - 10 - 10 = 180.
  EXPECT_EQ(inner->frame(), Rect(10, 10, 180, 20));
}

TEST(LayoutConstraintTest, ChangingConstantsAndActivationRelaysOut) {
  View root(Rect(0, 0, 300, 200));
  View* child = constrainedChild(root);
  auto top = child->topAnchor().constraintEqualTo(root.topAnchor(), 10);
  auto height = child->heightAnchor().constraintEqualToConstant(30);
  // Left out of the activation below, so it has no influence on the first two passes.
  auto tall = child->heightAnchor().constraintEqualToConstant(90);
  tall->setPriority(999);
  LayoutConstraint::activate({top, height, child->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                              child->widthAnchor().constraintEqualToConstant(40)});
  root.layoutIfNeeded();
  EXPECT_EQ(child->frame(), Rect(0, 10, 40, 30));

  // An active constraint passes its new constant on to the engine; the frame follows at the next
  // pass.
  top->setConstant(25);
  root.layoutIfNeeded();
  EXPECT_EQ(child->frame(), Rect(0, 25, 40, 30));

  // For a moment both heights are active, but no solve runs between the two calls, so they never
  // compete.
  tall->setActive(true);
  height->setActive(false);
  root.layoutIfNeeded();
  // Nothing opposes the height of 90 now, so it is met in full although its priority is only 999.
  // The top keeps the 25 set before.
  EXPECT_EQ(child->frame(), Rect(0, 25, 40, 90));
  EXPECT_FALSE(height->isActive());
  EXPECT_TRUE(tall->isActive());
}

// The two trees are solved separately but share the engine's record tables, so dropping one must
// leave the other's entries intact.
TEST(LayoutConstraintTest, ClosingAScreenLeavesOtherScreensLaidOut) {
  View kept(Rect(0, 0, 200, 100));
  View* keptChild = constrainedChild(kept);
  LayoutConstraint::activate({keptChild->leadingAnchor().constraintEqualTo(kept.leadingAnchor(), 10),
                              keptChild->trailingAnchor().constraintEqualTo(kept.trailingAnchor(), -10),
                              keptChild->topAnchor().constraintEqualTo(kept.topAnchor()),
                              keptChild->heightAnchor().constraintEqualToConstant(20)});
  {
    // A bigger screen whose constraints all go at once when it closes.
    View closing(Rect(0, 0, 300, 300));
    // Null for the first row, which hangs from the top of the screen; each later row hangs from
    // the one before it.
    View* previous = nullptr;
    for (int i = 0; i < 30; ++i) {
      View* row = constrainedChild(closing);
      LayoutConstraint::activate({row->leadingAnchor().constraintEqualTo(closing.leadingAnchor()),
                                  row->widthAnchor().constraintEqualToConstant(50),
                                  row->heightAnchor().constraintEqualToConstant(5),
                                  previous ? row->topAnchor().constraintEqualTo(previous->bottomAnchor())
                                           : row->topAnchor().constraintEqualTo(closing.topAnchor())});
      previous = row;
    }
    closing.layoutIfNeeded();
    // Twenty-nine rows of height 5 lie above the last one: 29 × 5 = 145.
    EXPECT_EQ(previous->frame(), Rect(0, 145, 50, 5));
  }
  // The first pass for this tree comes only now, so its constraints have waited in the engine
  // while the other tree was solved and destroyed.
  kept.setFrame(Rect(0, 0, 400, 100));
  kept.layoutIfNeeded();
  // Follows the new width: 400 - 10 - 10 = 380.
  EXPECT_EQ(keptChild->frame(), Rect(10, 0, 380, 20));
}

// No constraint gives the child a width; it comes from the two edges tied to the root, so it grows
// from 300 to 500 with it.
TEST(LayoutConstraintTest, ResizingTheSuperviewRelaysOutAtTheNextPass) {
  View root(Rect(0, 0, 300, 200));
  View* child = constrainedChild(root);
  LayoutConstraint::activate({child->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                              child->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
                              child->topAnchor().constraintEqualTo(root.topAnchor()),
                              child->heightAnchor().constraintEqualToConstant(10)});
  root.layoutIfNeeded();
  root.setFrame(Rect(0, 0, 500, 200));
  root.layoutIfNeeded();
  EXPECT_EQ(child->frame(), Rect(0, 0, 500, 10));
}

// Constraints enter the solver in the order of their activation. The second width cannot hold
// beside the first, so the engine logs it and adds it again at priority 999, which leaves the
// first in force.
TEST(LayoutConstraintTest, ConflictingRequiredConstraintIsBrokenNotFatal) {
  View root(Rect(0, 0, 300, 200));
  View* child = constrainedChild(root);
  // Has to exist before the pass, because the conflict is found and logged during the solve, not
  // on activation.
  foundation::LogCapture capture;
  auto first = child->widthAnchor().constraintEqualToConstant(100);
  auto second = child->widthAnchor().constraintEqualToConstant(200);
  // Becomes part of the logged text. The engine logs each distinct text once per process, so the
  // name also keeps this message apart from similar conflicts.
  second->setIdentifier("second width");
  LayoutConstraint::activate({first, second, child->heightAnchor().constraintEqualToConstant(10),
                              child->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                              child->topAnchor().constraintEqualTo(root.topAnchor())});
  root.layoutIfNeeded();
  EXPECT_EQ(child->frame().width(), 100);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].find("second width"), std::string::npos);
  first->setActive(false);
  root.layoutIfNeeded();
  EXPECT_EQ(child->frame().width(), 200) << "the broken constraint still counts at 999";
}

TEST(LayoutConstraintTest, IntrinsicSizeHugsAndResists) {
  View root(Rect(0, 0, 300, 100));
  auto* short_ = new LabelLikeView({50, 20});
  auto* long_ = new LabelLikeView({80, 20});
  root.addSubview(short_);
  root.addSubview(long_);
  // The contents take 50 + 80 = 130 of 300, so one view has to grow. The lower hugging priority
  // makes it this one, provided the default that `short_` keeps is higher.
  long_->setContentHuggingPriority(200, LayoutAxis::horizontal); // the one that stretches
  LayoutConstraint::activate({short_->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                              long_->leadingAnchor().constraintEqualTo(short_->trailingAnchor()),
                              long_->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
                              short_->topAnchor().constraintEqualTo(root.topAnchor()),
                              long_->topAnchor().constraintEqualTo(root.topAnchor())});
  root.layoutIfNeeded();
  EXPECT_EQ(short_->frame(), Rect(0, 0, 50, 20));
  EXPECT_EQ(long_->frame(), Rect(50, 0, 250, 20));

  // The wider content pushes the neighbour along: `long_` starts at 120 and keeps 300 - 120 = 180.
  // Its height stays 20, because only the tops are tied together.
  short_->setIntrinsic({120, 30});
  root.layoutIfNeeded();
  EXPECT_EQ(short_->frame(), Rect(0, 0, 120, 30));
  EXPECT_EQ(long_->frame(), Rect(120, 0, 180, 20));
}

// Here the size flows outwards, from the label through the insets to the card.
TEST(LayoutConstraintTest, FittingSizeComesFromTheContent) {
  View card;
  auto* label = new LabelLikeView({120, 20});
  card.addSubview(label);
  LayoutConstraint::activate({label->leadingAnchor().constraintEqualTo(card.leadingAnchor(), 16),
                              label->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -16),
                              label->topAnchor().constraintEqualTo(card.topAnchor(), 8),
                              label->bottomAnchor().constraintEqualTo(card.bottomAnchor(), -8)});
  // 16 + 120 + 16 = 152 and 8 + 20 + 8 = 36.
  EXPECT_EQ(card.systemLayoutSizeFitting({0, 0}), (Size{152, 36}));
  EXPECT_EQ(card.frame().size, (Size{0, 0})) << "measuring does not resize";
}

// Covers the two ways in which a constraint ends without a call to `setActive`. The test holds its
// own shared pointers, so the constraints can still be inspected after the engine lets go of them.
TEST(LayoutConstraintTest, LeavingTheTreeOrDyingDeactivates) {
  View root(Rect(0, 0, 300, 200));
  View* child = constrainedChild(root);
  View* sibling = constrainedChild(root);
  auto toRoot = child->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 5);
  auto toSibling = sibling->leadingAnchor().constraintEqualTo(child->trailingAnchor());
  auto own = child->widthAnchor().constraintEqualToConstant(30);
  LayoutConstraint::activate({toRoot, toSibling, own});
  root.layoutIfNeeded();

  // Deactivates the constraints that also name a view outside the leaving subtree: the root in
  // one, the sibling in the other.
  child->removeFromSuperview();
  EXPECT_FALSE(toRoot->isActive());
  EXPECT_FALSE(toSibling->isActive());
  EXPECT_TRUE(own->isActive()) << "a constraint inside the leaving subtree stays";
  delete child;
  EXPECT_FALSE(own->isActive());
  // The terms remain in an inactive constraint; only the guarded pointer inside the anchor has
  // become null.
  EXPECT_EQ(own->terms().front().anchor.view(), nullptr);
  root.layoutIfNeeded(); // nothing dangles
}

} // namespace
} // namespace platform::ui
