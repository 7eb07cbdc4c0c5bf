// What `systemLayoutSizeFitting` answers for each kind of self-sizing view: the width asked for
// and the height its content needs at that width.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Size;

// Applied on all four sides, so content is 2 * kInset = 24 narrower than its card and the card 24
// taller than its content: a 358 wide card wraps its text at 334.
constexpr double kInset = 12;
const std::string kLongFittingText =
    "The dragon exhales fire in a 60-foot cone. Each creature in that area must "
    "make a DC 21 Dexterity saving throw, taking 63 damage on a failed save.";

// Adds an unlimited-line label to `parent` with no constraints yet. Mask translation is off so
// that the constraints the caller adds next decide its frame alone.
Label& wrappingLabel(View& parent, const std::string& text) {
  auto& label = parent.add<Label>();
  label.setTranslatesAutoresizingMaskIntoConstraints(false);
  label.setNumberOfLines(0);
  label.setText(text);
  return label;
}

// Ties all four edges, so the container's height follows from the view's and the other way round.
// Each constraint reads view edge = container edge + constant, which is why trailing and bottom
// take the inset negated. The view must already be inside the container, with its mask translation
// off.
void pinInside(View& view, View& container) {
  LayoutConstraint::activate({view.leadingAnchor().constraintEqualTo(container.leadingAnchor(), kInset),
                              view.trailingAnchor().constraintEqualTo(container.trailingAnchor(), -kInset),
                              view.topAnchor().constraintEqualTo(container.topAnchor(), kInset),
                              view.bottomAnchor().constraintEqualTo(container.bottomAnchor(), -kInset)});
}

// Measures with a label of its own that has no parent and no constraints, so the expected height
// does not come from the constraint layout under test.
double wrappedHeight(const std::string& text, double width) {
  Label probe;
  probe.setNumberOfLines(0);
  probe.setText(text);
  return probe.sizeThatFits({width, 0}).height;
}

// A view of one kind, filled with `text`; gives the height its content needs at `width`.
struct FittingCase {
  const char* kind;
  // Fills an empty view and returns the height expected of it, insets included; `width` is the
  // outer width of the view, not that of the text.
  std::function<double(View& view, const std::string& text, double width)> build;
};

// Built on the first call and shared afterwards. The builders capture nothing, so one case can
// fill any number of cards.
const std::vector<FittingCase>& fittingCases() {
  static const std::vector<FittingCase> cases{
      {"card with a wrapping label",
       [](View& card, const std::string& text, double width) {
         pinInside(wrappingLabel(card, text), card);
         return wrappedHeight(text, width - 2 * kInset) + 2 * kInset;
       }},
      {"card with a stack of a title and a wrapping body",
       [](View& card, const std::string& text, double width) {
         auto& stack = card.add<StackView>();
         stack.setTranslatesAutoresizingMaskIntoConstraints(false);
         stack.setAxis(LayoutAxis::vertical);
         auto* title = new Label;
         title->setText("Fire Breath");
         auto* body = new Label;
         body->setNumberOfLines(0);
         body->setText(text);
         stack.addArrangedSubview(title);
         stack.addArrangedSubview(body);
         pinInside(stack, card);
         // The title is one line whatever the width, so its intrinsic height serves. There is no
         // term for a gap between title and body: the sum holds for a stack left at its default
         // spacing.
         return title->intrinsicContentSize().height + wrappedHeight(text, width - 2 * kInset) + 2 * kInset;
       }},
      {"card that is empty but for a fixed strip",
       [](View& card, const std::string&, double) {
         auto& strip = card.add<View>();
         strip.setTranslatesAutoresizingMaskIntoConstraints(false);
         LayoutConstraint::activate({strip.heightAnchor().constraintEqualToConstant(44)});
         pinInside(strip, card);
         // 44 + 24 = 68 at every width, the content having no text to wrap.
         return 44 + 2 * kInset;
       }},
  };
  return cases;
}

TEST(FittingSizeTest, KeepsTheWidthAskedForAndGivesTheContentsHeight) {
  for (const FittingCase& c : fittingCases()) {
    for (const double width : {358.0, 200.0, 700.0}) {
      for (const std::string& text : {std::string("Fire Breath"), kLongFittingText}) {
        // A new card for each combination, since `build` adds views and constraints that would
        // otherwise pile up.
        View card;
        const double expected = c.build(card, text, width);
        const Size fitting = card.systemLayoutSizeFitting({width, 0});
        // The width must come back exactly; the height may differ by half a point, as it is a sum
        // of measured text heights.
        EXPECT_EQ(fitting.width, width) << c.kind << " at " << width;
        EXPECT_NEAR(fitting.height, expected, 0.5) << c.kind << " at " << width << ": " << text;
        EXPECT_EQ(card.frame().size, (Size{0, 0})) << "measuring does not resize the " << c.kind;
      }
    }
  }
}

TEST(FittingSizeTest, ASelfSizingCellIsAsTallAsItsWrappedContent) {
  for (const double width : {320.0, 200.0}) {
    TableViewCell cell;
    // The starting height of 44 is only a placeholder; the answer has to come from the content at
    // the width asked for.
    cell.setFrame({0, 0, width, 44});
    pinInside(wrappingLabel(*cell.contentView(), kLongFittingText), *cell.contentView());
    const Size fitted = cell.sizeThatFits({width, 0});
    EXPECT_EQ(fitted.width, width);
    // Expects the content view to span the cell's whole width and height: the insets are the only
    // difference between cell and text.
    EXPECT_NEAR(fitted.height, wrappedHeight(kLongFittingText, width - 2 * kInset) + 2 * kInset, 0.5)
        << width;
  }
}

TEST(FittingSizeTest, LaidOutAtTheFittedSizeTheContentFillsItExactly) {
  View card;
  Label& label = wrappingLabel(card, kLongFittingText);
  pinInside(label, card);
  card.setFrame({{0, 0}, card.systemLayoutSizeFitting({358, 0})});
  // Setting the frame gives only the card its size; the label's frame is read after this pass has
  // applied the constraints.
  card.layoutIfNeeded();
  EXPECT_EQ(label.frame().width(), 358 - 2 * kInset);
  EXPECT_EQ(label.frame().maxY(), card.bounds().height() - kInset);
  // The label is neither stretched nor squeezed: the height left to it between the insets is the
  // one its text needs at 334 wide.
  EXPECT_EQ(label.frame().height(), label.sizeThatFits({label.frame().width(), 0}).height);
}

} // namespace
} // namespace platform::ui
