#pragma once

// A linear relation between anchors: sum(coefficient × anchor) <relation> constant, most
// often first = multiplier × second + constant. Inactive when made; active constraints are kept
// alive by the layout engine until deactivated or until one of their views is destroyed or
// leaves the tree the other view is in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/constraint_solver.h"
#include "platform/ui/layout_anchor.h"

namespace platform::ui {

class LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
  using Relation = ConstraintSolver::Relation;
  static constexpr double required = ConstraintSolver::requiredPriority;
  struct Term {
    LayoutAnchor anchor;
    double coefficient;
  };

  /// first <relation> multiplier × second + constant (no second: first <relation> constant).
  static std::shared_ptr<LayoutConstraint> make(const LayoutAnchor& first, Relation relation,
                                                const std::optional<LayoutAnchor>& second, double multiplier,
                                                double constant);
  /// sum(terms) <relation> constant, for relations between more than two anchors.
  static std::shared_ptr<LayoutConstraint> makeSum(std::vector<Term> terms, Relation relation,
                                                   double constant);

  const std::vector<Term>& terms() const { return terms_; }
  Relation relation() const { return relation_; }
  /// The constant on the right-hand side; changing it re-solves layout at the next pass.
  double constant() const { return constant_; }
  void setConstant(double constant);
  double priority() const { return priority_; }
  /// 1 to 1000 (required); values outside are clamped.
  void setPriority(double priority);
  bool isActive() const { return record_ != kNoRecord; }
  void setActive(bool active);
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

  static void activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);
  static void deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);

private:
  friend class LayoutEngine;
  static constexpr std::uint32_t kNoRecord = UINT32_MAX;
  LayoutConstraint(std::vector<Term> terms, Relation relation, double constant)
      : terms_(std::move(terms)), relation_(relation), constant_(constant) {}

  std::vector<Term> terms_;
  Relation relation_;
  double constant_;
  double priority_ = required;
  /// The layout engine's record of it while active.
  std::uint32_t record_ = kNoRecord;
  std::string identifier_;
};

} // namespace platform::ui
