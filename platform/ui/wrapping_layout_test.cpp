// Views whose intrinsic size follows their width (wrapping labels) laid out by constraints: one
// layout call measures them again at the width the solve gave them.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/layout_engine.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Rect;
using graphics::Size;

const std::string kLongText = "The dragon circles the keep twice before it lands on the broken tower, "
                              "and every torch in the courtyard gutters in the wind of its wings.";

Label* makeLabel(std::int64_t lines, const std::string& text = kLongText) {
  auto* label = new Label;
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  label->setNumberOfLines(lines);
  label->setText(text);
  return label;
}

/// The size a label of `width` needs for its text.
Size fitted(const Label& label, double width) {
  return {width, label.sizeThatFits({width, 0}).height};
}

/// Counts how often layout asks for its intrinsic size: once per solve.
class SolveProbe : public View {
public:
  SolveProbe() { setTranslatesAutoresizingMaskIntoConstraints(false); }
  Size intrinsicContentSize() const override {
    ++asked;
    return {10, 10};
  }
  mutable int asked = 0;
};

/// Its height flips between two values with its width, and a constraint makes the width follow the
/// height, so no width ever settles.
class FlippingView : public SolveProbe {
public:
  bool intrinsicContentSizeDependsOnWidth() const override { return true; }
  Size intrinsicContentSize() const override {
    ++asked;
    return {noIntrinsicMetric, bounds().width() == 100 ? 200.0 : 100.0};
  }
};

/// A root of 300 x 600 holding a label pinned to its top, leading and trailing edges, a second
/// label pinned below it.
struct PinnedLabels {
  View root{Rect(0, 0, 300, 600)};
  Label* label;
  Label* below;

  /// Both labels show at most `lines` lines.
  explicit PinnedLabels(std::int64_t lines, const std::string& text = kLongText)
      : label(makeLabel(lines, text)), below(makeLabel(lines, "Roll initiative.")) {
    for (View* view : {static_cast<View*>(label), static_cast<View*>(below)})
      root.addSubview(view);
    LayoutConstraint::activate({label->topAnchor().constraintEqualTo(root.topAnchor()),
                                label->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                                label->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
                                below->topAnchor().constraintEqualTo(label->bottomAnchor()),
                                below->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                                below->trailingAnchor().constraintEqualTo(root.trailingAnchor())});
  }
  /// Resizes the root and lays it out once; the solves that took.
  int resize(Size size) {
    root.setFrame({0, 0, size.width, size.height});
    // Counted by the engine: a solve now reads again only the sizes that may have changed.
    const std::uint64_t before = LayoutEngine::shared().solves();
    root.layoutIfNeeded();
    return static_cast<int>(LayoutEngine::shared().solves() - before);
  }
};

TEST(WrappingLayoutTest, OneLayoutCallGivesAResizedLabelTheHeightOfItsTextAtTheFinalWidth) {
  struct Case {
    const char* name;
    std::int64_t lines;
    std::vector<double> widths;
    std::string text = kLongText;
  };
  const std::vector<Case> cases = {
      {"narrower, wider, back", 0, {300, 150, 300}},
      {"wider first", 0, {150, 300, 150}},
      {"steps of every size", 0, {300, 90, 220, 150, 400}},
      {"at most two lines", 2, {500, 120, 500, 90}, "The dragon lands on the broken tower."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PinnedLabels fixture(c.lines, c.text);
    // The text wraps differently at the widths of the case, else the case shows nothing.
    std::set<double> heights;
    for (double width : c.widths)
      heights.insert(fitted(*fixture.label, width).height);
    ASSERT_GT(heights.size(), 1u);
    for (double width : c.widths) {
      fixture.resize({width, 600});
      EXPECT_EQ(fixture.label->frame(), Rect({0, 0}, fitted(*fixture.label, width))) << width;
      EXPECT_EQ(fixture.below->frame(),
                Rect({0, fixture.label->frame().maxY()}, fitted(*fixture.below, width)))
          << width;
    }
  }
}

TEST(WrappingLayoutTest, OnlyAWrappingViewWhoseWidthChangedSolvesAgain) {
  struct Case {
    const char* name;
    std::int64_t lines;
    Size size;
    int solves;
  };
  const std::vector<Case> cases = {
      {"single line, narrower", 1, {150, 600}, 1}, {"single line, wider", 1, {400, 600}, 1},
      {"wrapping, taller only", 0, {300, 700}, 1}, {"wrapping, narrower", 0, {150, 600}, 2},
      {"wrapping, wider", 0, {400, 600}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PinnedLabels fixture(c.lines);
    fixture.resize({300, 600});
    EXPECT_EQ(fixture.resize(c.size), c.solves);
    EXPECT_EQ(fixture.label->frame().size, fitted(*fixture.label, c.size.width));
  }
}

TEST(WrappingLayoutTest, ALabelInAStackViewTakesTheHeightOfItsTextAtTheStacksWidth) {
  View root(Rect(0, 0, 300, 600));
  auto* wrapped = makeLabel(0);
  auto* caption = makeLabel(1, "Lair actions");
  auto* stack = new StackView({wrapped, caption});
  stack->setAxis(LayoutAxis::vertical);
  stack->setSpacing(4);
  stack->setTranslatesAutoresizingMaskIntoConstraints(false);
  root.addSubview(stack);
  LayoutConstraint::activate({stack->topAnchor().constraintEqualTo(root.topAnchor()),
                              stack->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                              stack->trailingAnchor().constraintEqualTo(root.trailingAnchor())});
  for (double width : {300.0, 150.0, 300.0, 220.0}) {
    root.setFrame({0, 0, width, 600});
    root.layoutIfNeeded();
    const Size text = fitted(*wrapped, width);
    EXPECT_EQ(wrapped->frame(), Rect({0, 0}, text)) << width;
    EXPECT_EQ(caption->frame().minY(), text.height + 4) << width;
    EXPECT_EQ(stack->frame().height(), caption->frame().maxY()) << width;
  }
}

TEST(WrappingLayoutTest, AViewThatNeverSettlesStopsAfterTheExtraPasses) {
  View root(Rect(0, 0, 300, 600));
  auto* flipping = new FlippingView;
  root.addSubview(flipping);
  LayoutConstraint::activate({flipping->topAnchor().constraintEqualTo(root.topAnchor()),
                              flipping->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                              flipping->widthAnchor().constraintEqualTo(flipping->heightAnchor())});
  foundation::LogCapture log;
  root.layoutIfNeeded();
  EXPECT_EQ(flipping->asked, 1 + LayoutEngine::extraWidthPasses);
  EXPECT_EQ(log.lines().size(), 1u);
  // Nothing is left pending that would lay out again and again at every turn of the event loop.
  const int asked = flipping->asked;
  for (int turn = 0; turn < 3; ++turn)
    QCoreApplication::processEvents();
  EXPECT_EQ(flipping->asked, asked);
  EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace platform::ui
