/*
 * Builds constraints from an anchor, a small value that names a view, one of its attributes and
 * whether the margins guide is meant. The builders pass themselves, a relation, an optional second
 * anchor, a multiplier and a constant to `LayoutConstraint::make`, and differ only in those
 * arguments. None of them activates the result, so layout is unaffected until the caller does, and
 * until then the returned pointer is what keeps the constraint alive.
 */
#include "platform/ui/layout_anchor.h"

#include "platform/ui/layout_constraint.h"
#include "platform/ui/view.h"

namespace platform::ui {

using Relation = LayoutConstraint::Relation;

LayoutAnchor::LayoutAnchor(View* view, LayoutAttribute attribute, bool margins)
    : view_(view), attribute_(attribute), margins_(margins) {}
LayoutAnchor::LayoutAnchor(const LayoutAnchor& other) = default;
LayoutAnchor& LayoutAnchor::operator=(const LayoutAnchor& other) = default;
LayoutAnchor::~LayoutAnchor() = default;

View* LayoutAnchor::view() const {
  // Qt clears the guarded pointer when the view is destroyed, so an anchor kept in a constraint
  // may outlive its view and then gives null here.
  return view_.data();
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintEqualTo(const LayoutAnchor& other,
                                                                  double constant) const {
  return LayoutConstraint::make(*this, Relation::equal, other, 1.0, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintGreaterThanOrEqualTo(const LayoutAnchor& other,
                                                                               double constant) const {
  return LayoutConstraint::make(*this, Relation::greaterOrEqual, other, 1.0, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintLessThanOrEqualTo(const LayoutAnchor& other,
                                                                            double constant) const {
  return LayoutConstraint::make(*this, Relation::lessOrEqual, other, 1.0, constant);
}

// Chosen only when three arguments are given: `constraintEqualTo(w, 0.5)` means w + 0.5, while
// `constraintEqualTo(w, 0.5, 0)` means half of w.
std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintEqualTo(const LayoutAnchor& other,
                                                                  double multiplier, double constant) const {
  return LayoutConstraint::make(*this, Relation::equal, other, multiplier, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintEqualToConstant(double constant) const {
  // Without a second anchor `make` builds one term and never reads the multiplier, so the 0 has no
  // effect.
  return LayoutConstraint::make(*this, Relation::equal, std::nullopt, 0, constant);
}

std::shared_ptr<LayoutConstraint>
LayoutAnchor::constraintGreaterThanOrEqualToConstant(double constant) const {
  return LayoutConstraint::make(*this, Relation::greaterOrEqual, std::nullopt, 0, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintLessThanOrEqualToConstant(double constant) const {
  return LayoutConstraint::make(*this, Relation::lessOrEqual, std::nullopt, 0, constant);
}

} // namespace platform::ui
