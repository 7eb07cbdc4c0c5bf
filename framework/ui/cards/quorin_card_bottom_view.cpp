/*
 * Stacks three labels in a bar, colours them for the current appearance and measures the height
 * their text needs. The constructor loads the layout first, since the nib sets the label pointers
 * that the colouring and measuring code use without a null check. The measured height is summed
 * from the same insets and spacing that the nib's constraints apply, so both must keep using the
 * shared constants.
 */
#include "framework/ui/cards/quorin_card_bottom_view.h"

#include <algorithm>
#include <array>
#include <limits>

#include "framework/kit/dark_appearance.h"
#include "framework/kit/library_nib.h"
#include "framework/ui/cards/card_palette.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::ui::Label;
using platform::ui::View;

constexpr double kBottomLineSpacing = 6;
constexpr platform::graphics::EdgeInsets kInsets{8, 16, 16, 16};

} // namespace

QuorinCardBottomView::QuorinCardBottomView(platform::graphics::Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinCardBottomView", &QuorinCardBottomView::nib);
  pinCardEdges(*contentView, *this);
  updateColors();
}

std::unique_ptr<View> QuorinCardBottomView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& stack = root->add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::vertical);
  stack.setSpacing(kBottomLineSpacing);
  // The lines decide the bar's height; a taller bar leaves room below them.
  stack.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      stack.leadingAnchor().constraintEqualTo(root->leadingAnchor(), kInsets.left),
      stack.trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kInsets.right),
      stack.topAnchor().constraintEqualTo(root->topAnchor(), kInsets.top),
      stack.bottomAnchor().constraintLessThanOrEqualTo(root->bottomAnchor(), -kInsets.bottom),
  });
  // Filled whether or not an owner takes the labels, so the same tree is built in both cases.
  std::array<Label*, 3> lines{};
  for (auto& line : lines) {
    line = &stack.add<Label>();
    line->setFont(kCardTextFace.font());
    // Zero means no line limit, so long text wraps and makes the bar taller.
    line->setNumberOfLines(0);
    stack.addArrangedSubview(line);
  }
  if (auto* bar = owner.as<QuorinCardBottomView>()) {
    bar->rightOne = lines[0];
    bar->rightTwo = lines[1];
    bar->rightThree = lines[2];
  }
  return root;
}

double QuorinCardBottomView::fittingHeight(double width) {
  // The clamp covers a bar narrower than its side insets: a width of 300 leaves 268 for text, a
  // width of 20 leaves 0 instead of -12.
  const double lineWidth = std::max(0.0, width - kInsets.left - kInsets.right);
  double height = kInsets.top + kInsets.bottom;
  int shown = 0;
  for (const Label* label : {rightOne, rightTwo, rightThree}) {
    if (label->isHidden()) continue;
    height += label->sizeThatFits({lineWidth, std::numeric_limits<double>::max()}).height;
    ++shown;
  }
  // Spacing counts only between shown lines. Three lines have 2 gaps, adding 12 to the 24 of the
  // insets; with one line or none the count stays at 0, so a bar with every line hidden still
  // measures 24.
  return height + kBottomLineSpacing * std::max(0, shown - 1);
}

void QuorinCardBottomView::updateColors() {
  const Color text = usesDarkAppearance() ? Color::white() : Color::black();
  for (Label* label : {rightOne, rightTwo, rightThree})
    label->setTextColor(text);
}

} // namespace quorin
