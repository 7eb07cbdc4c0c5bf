#pragma once

// Turns active constraints into frames. One engine serves every view tree of the program (main
// thread only). Each view that a constraint mentions, and each of its ancestors, gets four
// variables in window coordinates (left, top, width, height). Views placed by code are held at
// their frames by required constraints; views placed by constraints get hugging and
// compression-resistance constraints from their intrinsic content size. A required constraint
// that contradicts the others is kept at priority 999 instead, and the conflict is logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QPointer>

#include "platform/graphics/geometry.h"
#include "platform/ui/constraint_solver.h"
#include "platform/ui/layout_constraint.h"

namespace platform::ui {

class View;

class LayoutEngine {
public:
  /// How many more times one layout call solves for views whose intrinsic size depends on their
  /// width (see `View::intrinsicContentSizeDependsOnWidth`) before it keeps the frames it has.
  static constexpr int extraWidthPasses = 3;

  static LayoutEngine& shared();

  void activate(std::shared_ptr<LayoutConstraint> constraint);
  void deactivate(LayoutConstraint* constraint);
  void constraintChanged(LayoutConstraint* constraint);
  void constantChanged(LayoutConstraint* constraint);
  /// Active constraints that mention `view`.
  std::vector<std::shared_ptr<LayoutConstraint>> constraintsOf(const View* view) const;

  void viewDestroyed(View* view);
  /// Deactivates the constraints that tie the leaving subtree to views outside it.
  void viewLeavingSuperview(View* view);
  void viewGeometryChanged(View* view);
  void intrinsicSizeChanged(View* view);
  void marginsChanged(View* view);
  void treeChanged() { dirty_ = true; }
  /// Runs the view's `updateConstraints` at the start of the next solve.
  void setNeedsUpdateConstraints(View* view);

  void solveIfNeeded();
  /// Counts the width changes of views whose intrinsic size depends on their width and was
  /// measured at another width; a layout pass compares it before and after.
  std::uint64_t widthChanges() const { return widthChanges_; }
  /// Has the next solve measure the views counted by `widthChanges` again.
  void measureAtNewWidths();
  /// The solved frame of a view placed by constraints, in its superview's bounds coordinates.
  std::optional<graphics::Rect> solvedFrame(const View* view) const;

private:
  struct Variables {
    ConstraintSolver::Variable left, top, width, height;
  };
  struct Stay {
    std::vector<ConstraintSolver::Constraint> made;
    std::vector<std::optional<ConstraintSolver::ConstraintId>> ids; // one per made constraint
    std::vector<double> key;                                        // what the constraints were made from
  };
  struct Tracked {
    Variables variables;
    Stay stay;
    /// The width the intrinsic size was measured at, for views whose size depends on it.
    std::optional<double> measuredWidth;
  };
  struct Installed {
    std::shared_ptr<LayoutConstraint> constraint;
    std::optional<ConstraintSolver::ConstraintId> id;
    bool broken = false; // a required constraint kept at 999 after a conflict
  };

  Tracked& track(const View* view);
  void updateStay(const View* view, Tracked& tracked);
  void install(Installed& installed);
  void uninstall(Installed& installed);
  void markSuperviewsOf(const LayoutConstraint& constraint);
  ConstraintSolver::Constraint solverForm(const LayoutConstraint& constraint);
  void forgetView(const View* view);
  void discard(LayoutConstraint* constraint);
  void flushRemovals();

  std::vector<QPointer<View>> pendingUpdates_;
  /// Constraints to take out of the solver at the start of the next solve.
  std::vector<ConstraintSolver::ConstraintId> pendingRemovals_;
  std::unordered_map<const View*, std::vector<LayoutConstraint*>> byView_;
  ConstraintSolver solver_;
  std::unordered_map<const View*, Tracked> tracked_;
  std::vector<const View*> trackOrder_;
  std::unordered_map<const LayoutConstraint*, Installed> active_;
  std::vector<LayoutConstraint*> order_; // activation order, for a stable solution
  bool dirty_ = false;
  std::uint64_t widthChanges_ = 0;
  bool widthChangesPending_ = false; // counted but not yet measured again
};

} // namespace platform::ui
