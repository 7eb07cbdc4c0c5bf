/*
 * Checks where a stack puts its arranged views by comparing their frames with rectangles worked
 * out by hand. A fixture hangs a stack with a set frame under a root view and fills it with boxes
 * that report a given intrinsic size, so the expected lengths follow from those sizes, the spacing
 * and the settings of the test. Settings are changed before the frames are asked for, because
 * asking runs layout from the root. The last two tests build their own trees, one through the
 * typed `arrange` and one with a stack placed by constraints.
 */
#include "platform/ui/stack_view.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/testing/geometry_printing.h"

namespace platform::ui {
namespace {

using graphics::Rect;
using graphics::Size;

class SizedBox : public View {
public:
  explicit SizedBox(Size intrinsic) : intrinsic_(intrinsic) {}
  Size intrinsicContentSize() const override { return intrinsic_; }

private:
  Size intrinsic_;
};

// A stack placed by its frame inside a root, holding boxes of the given intrinsic sizes.
struct Fixture {
  View root{Rect(0, 0, 400, 400)};
  // The root owns the stack once it is added, and the stack owns the boxes, so the fixture deletes
  // none of them.
  StackView* stack = new StackView;
  std::vector<View*> boxes;

  Fixture(Rect frame, std::vector<Size> sizes) {
    stack->setFrame(frame);
    root.addSubview(stack);
    for (Size size : sizes) {
      boxes.push_back(new SizedBox(size));
      stack->addArrangedSubview(boxes.back());
    }
  }
  std::vector<Rect> frames() {
    // Frames are stale until layout has run. Asking again after another change lays out again,
    // which lets one test compare before and after.
    root.layoutIfNeeded();
    std::vector<Rect> result;
    for (View* box : boxes)
      result.push_back(box->frame());
    return result;
  }
};

void expectFrames(const std::vector<Rect>& actual, const std::vector<Rect>& expected, const char* name) {
  // A failed ASSERT returns from this helper alone: the loop below cannot index past the shorter
  // list, and the calling test goes on to its next case.
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_TRUE(nearlyEqual(actual[i], expected[i], 1e-6))
        << name << " #" << i << ": " << ::testing::PrintToString(actual[i]) << " vs "
        << ::testing::PrintToString(expected[i]);
}

TEST(StackViewTest, DistributionsAlongARow) {
  struct Case {
    const char* name;
    StackView::Distribution distribution;
    std::vector<Rect> expected;
  };
  using D = StackView::Distribution;
  // Row of 300 x 40 with spacing 10; boxes want widths 50, 100 and 30.
  const std::vector<Case> cases = {
      {"fill stretches the earliest on a tie",
       D::fill,
       {{0, 0, 150, 40}, {160, 0, 100, 40}, {270, 0, 30, 40}}},
      {"fillEqually",
       D::fillEqually,
       {{0, 0, 280.0 / 3, 40}, {280.0 / 3 + 10, 0, 280.0 / 3, 40}, {2 * 280.0 / 3 + 20, 0, 280.0 / 3, 40}}},
      {"fillProportionally",
       D::fillProportionally,
       {{0, 0, 280.0 * 50 / 180, 40},
        {280.0 * 50 / 180 + 10, 0, 280.0 * 100 / 180, 40},
        {280.0 * 150 / 180 + 20, 0, 280.0 * 30 / 180, 40}}},
      {"equalSpacing", D::equalSpacing, {{0, 0, 50, 40}, {110, 0, 100, 40}, {270, 0, 30, 40}}},
  };
  for (const Case& c : cases) {
    // A new tree for each case keeps settings from carrying over. The boxes want 180 and two gaps
    // take 20, so `fill` gives the spare 100 to the first box (50 + 100 = 150). `equalSpacing`
    // instead splits 300 - 180 = 120 into two gaps of 60, so the boxes start at 0, 110 and 270.
    Fixture fixture(Rect(0, 0, 300, 40), {{50, 20}, {100, 20}, {30, 20}});
    fixture.stack->setSpacing(10);
    fixture.stack->setDistribution(c.distribution);
    expectFrames(fixture.frames(), c.expected, c.name);
  }
}

TEST(StackViewTest, HuggingDecidesWhichViewStretches) {
  Fixture fixture(Rect(0, 0, 300, 40), {{50, 20}, {100, 20}});
  // On a tie the first box would grow. The lower priority sends the spare 300 - 50 - 100 = 150 to
  // the second one, which becomes 250 wide.
  fixture.boxes[1]->setContentHuggingPriority(200, LayoutAxis::horizontal);
  expectFrames(fixture.frames(), {{0, 0, 50, 40}, {50, 0, 250, 40}}, "lower hugging stretches");
}

TEST(StackViewTest, AlignmentsAcrossAColumn) {
  struct Case {
    const char* name;
    StackView::Alignment alignment;
    std::vector<Rect> expected;
  };
  using A = StackView::Alignment;
  // Column 200 wide; boxes 50 x 20 and 120 x 30 with spacing 4, distribution equalSpacing keeps heights.
  const std::vector<Case> cases = {
      {"fill", A::fill, {{0, 0, 200, 20}, {0, 70, 200, 30}}},
      {"leading", A::leading, {{0, 0, 50, 20}, {0, 70, 120, 30}}},
      {"center", A::center, {{75, 0, 50, 20}, {40, 70, 120, 30}}},
      {"trailing", A::trailing, {{150, 0, 50, 20}, {80, 70, 120, 30}}},
  };
  for (const Case& c : cases) {
    // The heights 20 and 30 leave one gap of 50, above the minimum of 4, so the second box starts
    // at 70 under all four alignments. Centering gives x = (200 - 50) / 2 = 75 and (200 - 120) / 2
    // = 40.
    Fixture fixture(Rect(0, 0, 200, 100), {{50, 20}, {120, 30}});
    fixture.stack->setAxis(LayoutAxis::vertical);
    fixture.stack->setSpacing(4);
    fixture.stack->setDistribution(StackView::Distribution::equalSpacing);
    fixture.stack->setAlignment(c.alignment);
    expectFrames(fixture.frames(), c.expected, c.name);
  }
}

TEST(StackViewTest, HiddenViewsTakeNoRoomAndComeBack) {
  Fixture fixture(Rect(0, 0, 300, 40), {{0, 0}, {0, 0}, {0, 0}});
  fixture.stack->setSpacing(10);
  fixture.stack->setDistribution(StackView::Distribution::fillEqually);
  fixture.boxes[1]->setHidden(true);
  const auto frames = fixture.frames();
  // A hidden box takes its gap with it: two boxes share 300 - 10, which is 145 each, and the last
  // starts at 155.
  EXPECT_EQ(frames[0], Rect(0, 0, 145, 40));
  EXPECT_EQ(frames[2], Rect(155, 0, 145, 40));
  fixture.boxes[1]->setHidden(false);
  // Three boxes share 280 again. Thirds are not exact in a double, hence the tolerance.
  EXPECT_TRUE(nearlyEqual(fixture.frames()[2], Rect(2 * 280.0 / 3 + 20, 0, 280.0 / 3, 40), 1e-6));
}

TEST(StackViewTest, ArrangementChanges) {
  Fixture fixture(Rect(0, 0, 300, 40), {{0, 0}, {0, 0}});
  fixture.stack->setDistribution(StackView::Distribution::fillEqually);
  auto* inserted = new SizedBox({0, 0});
  fixture.stack->insertArrangedSubview(inserted, 0);
  EXPECT_EQ(fixture.stack->arrangedSubviews(),
            (std::vector<View*>{inserted, fixture.boxes[0], fixture.boxes[1]}));
  fixture.frames();
  // Spacing is still 0, so three equal boxes get 100 each.
  EXPECT_EQ(inserted->frame(), Rect(0, 0, 100, 40));

  fixture.stack->removeArrangedSubview(fixture.boxes[0]);
  EXPECT_EQ(fixture.boxes[0]->superview(), fixture.stack) << "stays a subview";
  // Leaving the superview also ends the arrangement, without a call to `removeArrangedSubview`.
  // The box then has no owner, so the test deletes it.
  fixture.boxes[1]->removeFromSuperview();
  EXPECT_EQ(fixture.stack->arrangedSubviews(), (std::vector<View*>{inserted}));
  delete fixture.boxes[1];
  fixture.root.layoutIfNeeded();
  EXPECT_EQ(inserted->frame(), Rect(0, 0, 300, 40));
}

TEST(StackViewTest, ArrangeMakesTypedViewsAndLaysThemOutInOrder) {
  View root(Rect(0, 0, 400, 400));
  auto& stack = root.add<StackView>();
  stack.setFrame({0, 0, 300, 40});
  stack.setSpacing(10);
  SizedBox& first = stack.arrange<SizedBox>(Size{60, 20});
  SizedBox& second = stack.arrange<SizedBox>(Size{40, 20});
  second.setContentHuggingPriority(200, LayoutAxis::horizontal);
  EXPECT_EQ(stack.arrangedSubviews(), (std::vector<View*>{&first, &second}));
  EXPECT_EQ(second.superview(), &stack);
  root.layoutIfNeeded();
  EXPECT_EQ(first.frame(), Rect(0, 0, 60, 40));
  // The second box hugs less and takes what is left: 300 - 60 - 10 = 230.
  EXPECT_EQ(second.frame(), Rect(70, 0, 230, 40));
}

TEST(StackViewTest, StackPlacedByConstraintsTakesItsContentSize) {
  View root(Rect(0, 0, 400, 400));
  auto* stack = new StackView({new SizedBox({60, 20}), new SizedBox({40, 30})});
  stack->setTranslatesAutoresizingMaskIntoConstraints(false);
  stack->setAxis(LayoutAxis::vertical);
  stack->setSpacing(5);
  root.addSubview(stack);
  // No constraint gives a height, so it has to come from the content: 20 + 5 + 30 = 55.
  LayoutConstraint::activate({stack->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 10),
                              stack->topAnchor().constraintEqualTo(root.topAnchor(), 20),
                              stack->widthAnchor().constraintEqualToConstant(100)});
  root.layoutIfNeeded();
  EXPECT_EQ(stack->frame(), Rect(10, 20, 100, 55));
  EXPECT_EQ(stack->arrangedSubviews()[1]->frame(), Rect(0, 25, 100, 30));
}

} // namespace
} // namespace platform::ui
