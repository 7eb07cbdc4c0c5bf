/*
 * Builds the button row as a container holding a horizontal stack, and returns pointers to the
 * pieces. The returned struct owns none of the views. Presses go from each button straight to the
 * caller's function, which receives the button and can read its tag.
 */
#include "framework/ui/cards/card_action_row.h"

#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "platform/ui/layout_constraint.h"

namespace quorin {

namespace {

using platform::ui::LayoutConstraint;

constexpr double kRowSpacing = 8;
// Used once above and below and twice at the sides. The row height of 48 less 2 × 6 leaves 36,
// exactly `kCardActionSide`.
constexpr double kRowInset = 6;

} // namespace

CardActionRow makeCardActionRow(platform::ui::View& parent,
                                std::function<void(platform::ui::Button&)> pressed) {
  CardActionRow row;
  auto& container = parent.add<QuorinView>();
  auto& stack = container.add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setSpacing(kRowSpacing);
  container.setTranslatesAutoresizingMaskIntoConstraints(false);
  stack.setTranslatesAutoresizingMaskIntoConstraints(false);
  // No width is set: the buttons push the container out to at least 6 × 36 + 5 × 8 + 2 × 12 = 280.
  LayoutConstraint::activate({
      container.centerXAnchor().constraintEqualTo(parent.centerXAnchor()),
      container.heightAnchor().constraintEqualToConstant(kCardActionRowHeight),
      stack.leadingAnchor().constraintEqualTo(container.leadingAnchor(), kRowInset * 2),
      stack.trailingAnchor().constraintEqualTo(container.trailingAnchor(), -kRowInset * 2),
      stack.topAnchor().constraintEqualTo(container.topAnchor(), kRowInset),
      stack.bottomAnchor().constraintEqualTo(container.bottomAnchor(), -kRowInset),
  });
  for (std::size_t index = 0; index < row.buttons.size(); ++index) {
    auto& button = stack.add<QuorinButton>();
    button.setTag(static_cast<std::int64_t>(index));
    button.setTranslatesAutoresizingMaskIntoConstraints(false);
    button.widthAnchor().constraintGreaterThanOrEqualToConstant(kCardActionSide)->setActive(true);
    stack.addArrangedSubview(&button);
    // Each button keeps its own copy of `pressed`, since the parameter ends with this call. The
    // captured reference is to the button in the stack, not to a local object.
    button.addTarget(&container, platform::ui::ControlEvent::touchUpInside,
                     [pressed, &button](platform::ui::Control&) { pressed(button); });
    row.buttons[index] = &button;
  }
  row.container = &container;
  row.stack = &stack;
  return row;
}

} // namespace quorin
