#include "platform/ui/layout_engine.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/foundation/log.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

// Priority that a required constraint keeps when it contradicts the others.
constexpr double kBrokenRequiredPriority = 999;

std::vector<View*> viewsOf(const LayoutConstraint& constraint) {
  std::vector<View*> views;
  for (const auto& term : constraint.terms())
    if (View* view = term.anchor.view(); view && std::find(views.begin(), views.end(), view) == views.end())
      views.push_back(view);
  return views;
}

bool sameExceptConstant(const ConstraintSolver::Constraint& a, const ConstraintSolver::Constraint& b) {
  if (a.relation != b.relation || a.priority != b.priority) return false;
  return std::equal(a.terms.begin(), a.terms.end(), b.terms.begin(), b.terms.end(),
                    [](const auto& x, const auto& y) {
                      return x.variable == y.variable && x.coefficient == y.coefficient;
                    });
}

bool sameConstraint(const ConstraintSolver::Constraint& a, const ConstraintSolver::Constraint& b) {
  return a.constant == b.constant && sameExceptConstant(a, b);
}

} // namespace

LayoutEngine& LayoutEngine::shared() {
  static LayoutEngine engine;
  return engine;
}

void LayoutEngine::activate(std::shared_ptr<LayoutConstraint> constraint) {
  if (!constraint || constraint->active_) return;
  LayoutConstraint* added = constraint.get();
  added->active_ = true;
  order_.push_back(added);
  for (View* view : viewsOf(*added))
    byView_[view].push_back(added);
  active_.emplace(added, Installed{std::move(constraint), std::nullopt});
  dirty_ = true;
  markSuperviewsOf(*added);
}

void LayoutEngine::deactivate(LayoutConstraint* constraint) {
  if (!active_.count(constraint)) return;
  markSuperviewsOf(*constraint);
  discard(constraint);
}

void LayoutEngine::discard(LayoutConstraint* constraint) {
  const auto found = active_.find(constraint);
  const std::shared_ptr<LayoutConstraint> keepAlive = found->second.constraint;
  uninstall(found->second);
  active_.erase(found);
  std::erase(order_, constraint);
  for (View* view : viewsOf(*constraint)) {
    const auto list = byView_.find(view);
    std::erase(list->second, constraint);
    if (list->second.empty()) byView_.erase(list);
  }
  constraint->active_ = false;
  dirty_ = true;
}

void LayoutEngine::constantChanged(LayoutConstraint* constraint) {
  const auto found = active_.find(constraint);
  if (found == active_.end()) return;
  Installed& installed = found->second;
  const bool moved = installed.id && !installed.broken &&
                     solver_.setConstant(*installed.id, solverForm(*constraint).constant);
  if (!moved) uninstall(installed);
  dirty_ = true;
  markSuperviewsOf(*constraint);
}

void LayoutEngine::constraintChanged(LayoutConstraint* constraint) {
  const auto found = active_.find(constraint);
  if (found == active_.end()) return;
  uninstall(found->second);
  dirty_ = true;
  markSuperviewsOf(*constraint);
}

std::vector<std::shared_ptr<LayoutConstraint>> LayoutEngine::constraintsOf(const View* view) const {
  std::vector<std::shared_ptr<LayoutConstraint>> found;
  const auto list = byView_.find(view);
  if (list == byView_.end()) return found;
  for (LayoutConstraint* constraint : list->second)
    found.push_back(active_.at(constraint).constraint);
  return found;
}

void LayoutEngine::viewDestroyed(View* view) {
  // No relayout is asked for: the views around are usually going away as well.
  for (const auto& constraint : constraintsOf(view))
    discard(constraint.get());
  forgetView(view);
}

void LayoutEngine::viewLeavingSuperview(View* view) {
  std::vector<LayoutConstraint*> crossing;
  for (LayoutConstraint* constraint : order_) {
    const auto views = viewsOf(*constraint);
    const auto inside =
        std::count_if(views.begin(), views.end(), [view](View* v) { return v->isDescendantOf(view); });
    if (inside > 0 && inside < static_cast<std::ptrdiff_t>(views.size())) crossing.push_back(constraint);
  }
  for (LayoutConstraint* constraint : crossing)
    deactivate(constraint);
  dirty_ = true;
}

void LayoutEngine::viewGeometryChanged(View* view) {
  const auto found = tracked_.find(view);
  if (found == tracked_.end()) return;
  if (view->translatesAutoresizingMaskIntoConstraints() || !view->superview()) dirty_ = true;
  // Counted once until measured again; the layout pass decides whether to solve again.
  std::optional<double>& measuredWidth = found->second.measuredWidth;
  if (measuredWidth && *measuredWidth != view->bounds().width()) {
    measuredWidth.reset();
    ++widthChanges_;
    widthChangesPending_ = true;
  }
}

void LayoutEngine::measureAtNewWidths() {
  if (!widthChangesPending_) return; // an inner layout pass measured them already
  widthChangesPending_ = false;
  dirty_ = true;
}

void LayoutEngine::marginsChanged(View* view) {
  for (const auto& constraint : constraintsOf(view))
    if (std::ranges::any_of(constraint->terms(), [view](const auto& t) {
          return t.anchor.view() == view && t.anchor.isMarginsGuide();
        }))
      constraintChanged(constraint.get());
}

void LayoutEngine::intrinsicSizeChanged(View* view) {
  if (!tracked_.count(view)) return;
  dirty_ = true;
  if (View* superview = view->superview()) superview->setNeedsLayout();
}

void LayoutEngine::forgetView(const View* view) {
  const auto found = tracked_.find(view);
  if (found == tracked_.end()) return;
  for (auto id : found->second.stay.ids)
    if (id) pendingRemovals_.push_back(*id);
  tracked_.erase(found);
  std::erase(trackOrder_, view);
}

LayoutEngine::Tracked& LayoutEngine::track(const View* view) {
  if (const View* superview = view->superview()) track(superview);
  auto found = tracked_.find(view);
  if (found != tracked_.end()) return found->second;
  Tracked tracked{
      {solver_.addVariable(), solver_.addVariable(), solver_.addVariable(), solver_.addVariable()},
      {},
      std::nullopt};
  dirty_ = true;
  trackOrder_.push_back(view);
  return tracked_.emplace(view, std::move(tracked)).first->second;
}

void LayoutEngine::updateStay(const View* view, Tracked& tracked) {
  using Relation = ConstraintSolver::Relation;
  const View* superview = view->superview();
  const Variables& mine = tracked.variables;
  std::vector<ConstraintSolver::Constraint> constraints;
  std::vector<double> key;
  auto fix = [&](ConstraintSolver::Variable variable, double value,
                 std::optional<ConstraintSolver::Variable> base) {
    ConstraintSolver::Constraint constraint{{{variable, 1.0}}, -value, Relation::equal};
    if (base) constraint.terms.push_back({*base, -1.0});
    constraints.push_back(constraint);
  };
  tracked.measuredWidth.reset();
  if (view->translatesAutoresizingMaskIntoConstraints()) {
    // Placed by code: hold the frame, relative to the superview's position.
    const graphics::Rect frame = view->frame();
    std::optional<ConstraintSolver::Variable> baseX, baseY;
    double x = frame.minX(), y = frame.minY();
    if (superview) {
      const Variables& parent = tracked_.at(superview).variables;
      baseX = parent.left, baseY = parent.top;
      x -= superview->bounds().minX(), y -= superview->bounds().minY();
    }
    key = {1,
           static_cast<double>(reinterpret_cast<std::uintptr_t>(superview)),
           x,
           y,
           frame.width(),
           frame.height()};
    fix(mine.left, x, baseX);
    fix(mine.top, y, baseY);
    fix(mine.width, frame.width(), std::nullopt);
    fix(mine.height, frame.height(), std::nullopt);
  } else {
    // Placed by constraints: the content's own size, held by hugging and compression resistance.
    const graphics::Size intrinsic = view->intrinsicContentSize();
    if (view->intrinsicContentSizeDependsOnWidth()) tracked.measuredWidth = view->bounds().width();
    key = {2, static_cast<double>(reinterpret_cast<std::uintptr_t>(superview)), intrinsic.width,
           intrinsic.height};
    if (!superview) {
      // A root has nothing to be placed in: it stays where it is.
      key.insert(key.end(), {view->frame().minX(), view->frame().minY()});
      fix(mine.left, view->frame().minX(), std::nullopt);
      fix(mine.top, view->frame().minY(), std::nullopt);
    }
    for (LayoutAxis axis : {LayoutAxis::horizontal, LayoutAxis::vertical}) {
      const bool horizontal = axis == LayoutAxis::horizontal;
      const double length = horizontal ? intrinsic.width : intrinsic.height;
      const double hugging = view->contentHuggingPriority(axis);
      const double compression = view->contentCompressionResistancePriority(axis);
      key.insert(key.end(), {hugging, compression});
      if (length < 0) continue;
      const auto variable = horizontal ? mine.width : mine.height;
      constraints.push_back({{{variable, 1.0}}, -length, Relation::lessOrEqual, hugging});
      constraints.push_back({{{variable, 1.0}}, -length, Relation::greaterOrEqual, compression});
    }
  }
  if (key == tracked.stay.key) return;
  // Replace only the constraints that differ: moving a view keeps its size constraints.
  Stay& stay = tracked.stay;
  const bool sameShape = stay.made.size() == constraints.size();
  if (!sameShape) {
    for (auto id : stay.ids)
      if (id) solver_.removeConstraint(*id);
    stay.ids.assign(constraints.size(), std::nullopt);
    stay.made.assign(constraints.size(), {});
  }
  for (std::size_t i = 0; i < constraints.size(); ++i) {
    if (sameShape && sameConstraint(stay.made[i], constraints[i])) continue;
    if (sameShape && stay.ids[i] && sameExceptConstant(stay.made[i], constraints[i]) &&
        solver_.setConstant(*stay.ids[i], constraints[i].constant)) {
      stay.made[i] = constraints[i];
      continue;
    }
    if (stay.ids[i]) solver_.removeConstraint(*stay.ids[i]);
    stay.ids[i] = solver_.addConstraint(constraints[i]);
    stay.made[i] = constraints[i];
  }
  stay.key = key;
}

ConstraintSolver::Constraint LayoutEngine::solverForm(const LayoutConstraint& constraint) {
  ConstraintSolver::Constraint form{{}, -constraint.constant(), constraint.relation(), constraint.priority()};
  for (const auto& [anchor, coefficient] : constraint.terms()) {
    const View* view = anchor.view();
    if (!view) continue;
    const Variables& v = track(view).variables;
    const graphics::EdgeInsets m = anchor.isMarginsGuide() ? view->layoutMargins() : graphics::EdgeInsets{};
    auto add = [&](ConstraintSolver::Variable variable, double factor) {
      form.terms.push_back({variable, coefficient * factor});
    };
    double offset = 0;
    switch (anchor.attribute()) {
    case LayoutAttribute::leading:
      add(v.left, 1), offset = m.left;
      break;
    case LayoutAttribute::trailing:
      add(v.left, 1), add(v.width, 1), offset = -m.right;
      break;
    case LayoutAttribute::top:
      add(v.top, 1), offset = m.top;
      break;
    case LayoutAttribute::bottom:
      add(v.top, 1), add(v.height, 1), offset = -m.bottom;
      break;
    case LayoutAttribute::width:
      add(v.width, 1), offset = -m.left - m.right;
      break;
    case LayoutAttribute::height:
      add(v.height, 1), offset = -m.top - m.bottom;
      break;
    case LayoutAttribute::centerX:
      add(v.left, 1), add(v.width, 0.5), offset = (m.left - m.right) / 2;
      break;
    case LayoutAttribute::centerY:
      add(v.top, 1), add(v.height, 0.5), offset = (m.top - m.bottom) / 2;
      break;
    }
    form.constant += coefficient * offset;
  }
  return form;
}

void LayoutEngine::install(Installed& installed) {
  ConstraintSolver::Constraint form = solverForm(*installed.constraint);
  installed.id = solver_.addConstraint(form);
  if (installed.id || form.priority < ConstraintSolver::requiredPriority) return;
  foundation::log("Unable to simultaneously satisfy constraints; keeping constraint \"" +
                  installed.constraint->identifier() + "\" at priority 999");
  form.priority = kBrokenRequiredPriority;
  installed.id = solver_.addConstraint(form);
  installed.broken = true;
}

void LayoutEngine::uninstall(Installed& installed) {
  if (installed.id) pendingRemovals_.push_back(*installed.id);
  installed.id.reset();
  installed.broken = false;
}

void LayoutEngine::markSuperviewsOf(const LayoutConstraint& constraint) {
  for (View* view : viewsOf(constraint))
    (view->superview() ? view->superview() : view)->setNeedsLayout();
}

void LayoutEngine::setNeedsUpdateConstraints(View* view) {
  if (std::find(pendingUpdates_.begin(), pendingUpdates_.end(), view) == pendingUpdates_.end())
    pendingUpdates_.emplace_back(view);
  dirty_ = true;
}

// Removals wait for the next solve. When they are many (a screen closing), starting over with
// what remains is far cheaper than taking the constraints out one by one.
void LayoutEngine::flushRemovals() {
  if (pendingRemovals_.empty()) return;
  if (pendingRemovals_.size() * 4 < solver_.constraintCount()) {
    for (auto id : pendingRemovals_)
      solver_.removeConstraint(id);
    pendingRemovals_.clear();
    return;
  }
  pendingRemovals_.clear();
  solver_ = ConstraintSolver();
  tracked_.clear();
  trackOrder_.clear();
  for (auto& entry : active_)
    entry.second.id.reset(), entry.second.broken = false;
}

void LayoutEngine::solveIfNeeded() {
  if (!dirty_) return;
  while (!pendingUpdates_.empty()) {
    const std::vector<QPointer<View>> pending = std::exchange(pendingUpdates_, {});
    for (const QPointer<View>& view : pending)
      if (view) view->updateConstraints();
  }
  dirty_ = false;
  flushRemovals();
  for (LayoutConstraint* constraint : order_)
    for (View* view : viewsOf(*constraint))
      track(view);
  // In the order views were first tracked, so that equal layouts solve the same way every run.
  for (const View* view : trackOrder_)
    updateStay(view, tracked_.at(view));
  for (LayoutConstraint* constraint : order_) {
    Installed& installed = active_.at(constraint);
    if (!installed.id) install(installed);
  }
  for (const View* view : trackOrder_) {
    View* superview = view->superview();
    if (!superview || view->translatesAutoresizingMaskIntoConstraints()) continue;
    if (solvedFrame(view) != view->frame()) superview->setNeedsLayout();
  }
  dirty_ = false;
}

std::optional<graphics::Rect> LayoutEngine::solvedFrame(const View* view) const {
  const auto found = tracked_.find(view);
  if (found == tracked_.end()) return std::nullopt;
  const Variables& v = found->second.variables;
  graphics::Rect frame(solver_.value(v.left), solver_.value(v.top), solver_.value(v.width),
                       solver_.value(v.height));
  const View* superview = view->superview();
  if (!superview) return frame;
  const auto parent = tracked_.find(superview);
  if (parent == tracked_.end()) return std::nullopt;
  frame.origin.x += superview->bounds().minX() - solver_.value(parent->second.variables.left);
  frame.origin.y += superview->bounds().minY() - solver_.value(parent->second.variables.top);
  return frame;
}

} // namespace platform::ui
