/*
 * Turns a relation between anchors into weighted terms against a constant, and reports later
 * changes to the shared layout engine. Making a constraint does not involve the engine; activation
 * hands it over, and from then on the setters notify the engine of real changes.
 */
#include "platform/ui/layout_constraint.h"

#include <algorithm>

#include "platform/ui/layout_engine.h"

namespace platform::ui {

std::shared_ptr<LayoutConstraint> LayoutConstraint::make(const LayoutAnchor& first, Relation relation,
                                                         const std::optional<LayoutAnchor>& second,
                                                         double multiplier, double constant) {
  std::vector<Term> terms;
  terms.reserve(second ? 2 : 1);
  terms.push_back({first, 1.0});
  // The second anchor moves to the left-hand side, so its sign flips: height = 0.25 × width + 2 is
  // kept as height - 0.25 × width = 2.
  if (second) terms.push_back({*second, -multiplier});
  return makeSum(std::move(terms), relation, constant);
}

std::shared_ptr<LayoutConstraint> LayoutConstraint::makeSum(std::vector<Term> terms, Relation relation,
                                                            double constant) {
  // One allocation with its count, which activation reads as well.
  struct Made : LayoutConstraint {
    // The base constructor is private; this local type can call it and gives `std::make_shared` a
    // public one.
    Made(std::vector<Term> terms, Relation relation, double constant)
        : LayoutConstraint(std::move(terms), relation, constant) {}
  };
  return std::make_shared<Made>(std::move(terms), relation, constant);
}

void LayoutConstraint::setConstant(double constant) {
  if (constant == constant_) return;
  constant_ = constant;
  if (isActive()) LayoutEngine::shared().constantChanged(this);
}

void LayoutConstraint::setPriority(double priority) {
  // Clamped before the comparison, so 2000 on a required constraint counts as no change.
  priority = std::clamp(priority, 1.0, required);
  if (priority == priority_) return;
  priority_ = priority;
  if (isActive()) LayoutEngine::shared().constraintChanged(this);
}

// Activation needs a shared pointer to exist already, which `makeSum` ensures. Deactivation may
// release the last one, so nothing may touch the object after it.
void LayoutConstraint::setActive(bool active) {
  if (active == isActive()) return;
  if (active)
    LayoutEngine::shared().activate(shared_from_this());
  else
    LayoutEngine::shared().deactivate(this);
}

void LayoutConstraint::activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
  for (const auto& constraint : constraints)
    constraint->setActive(true);
}

void LayoutConstraint::deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
  for (const auto& constraint : constraints)
    constraint->setActive(false);
}

} // namespace platform::ui
