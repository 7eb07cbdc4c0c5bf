#include "platform/ui/layout_engine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include <cxxabi.h>

#include "platform/foundation/log.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

// Priority that a required constraint keeps when it contradicts the others.
constexpr double kBrokenRequiredPriority = 999;
constexpr std::size_t kFewConstraintsPerView = 8;

/// Calls `visit` for `top` and every view below it.
template <typename Visit>
void forEachInSubtree(View* top, Visit visit) {
  std::vector<View*> stack{top};
  while (!stack.empty()) {
    View* view = stack.back();
    stack.pop_back();
    visit(view);
    stack.insert(stack.end(), view->subviews().begin(), view->subviews().end());
  }
}

bool isHorizontal(LayoutAttribute attribute) {
  return attribute == LayoutAttribute::leading || attribute == LayoutAttribute::trailing ||
         attribute == LayoutAttribute::centerX || attribute == LayoutAttribute::width;
}

const char* attributeName(LayoutAttribute attribute) {
  switch (attribute) {
  case LayoutAttribute::leading:
    return "leading";
  case LayoutAttribute::trailing:
    return "trailing";
  case LayoutAttribute::top:
    return "top";
  case LayoutAttribute::bottom:
    return "bottom";
  case LayoutAttribute::width:
    return "width";
  case LayoutAttribute::height:
    return "height";
  case LayoutAttribute::centerX:
    return "centerX";
  case LayoutAttribute::centerY:
    return "centerY";
  }
  return "?";
}

const char* relationName(ConstraintSolver::Relation relation) {
  switch (relation) {
  case ConstraintSolver::Relation::lessOrEqual:
    return "<=";
  case ConstraintSolver::Relation::equal:
    return "==";
  case ConstraintSolver::Relation::greaterOrEqual:
    return ">=";
  }
  return "?";
}

/// The view's class without its namespaces, as a developer reads it in the code.
std::string className(const View& view) {
  const char* mangled = typeid(view).name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const std::size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

/// "Label in QuorinAlertView": the view's class and its superview's, enough to find the layout.
std::string viewName(const View* view) {
  if (view == nullptr) return "(gone)";
  std::string name = className(*view);
  if (!view->objectName().isEmpty()) name += " \"" + view->objectName().toStdString() + "\"";
  if (const View* parent = view->superview()) name += " in " + className(*parent);
  return name;
}

std::string number(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

/// "Label in QuorinAlertView.top + -1 * View in QuorinAlertView.bottom == 8", one term after
/// another as the constraint holds them.
std::string describe(const LayoutConstraint& constraint) {
  std::string text;
  for (const LayoutConstraint::Term& term : constraint.terms()) {
    if (!text.empty()) text += " + ";
    if (term.coefficient != 1) text += number(term.coefficient) + " * ";
    text += viewName(term.anchor.view()) + (term.anchor.isMarginsGuide() ? ".margins." : ".") +
            attributeName(term.anchor.attribute());
  }
  return text + " " + relationName(constraint.relation()) + " " + number(constraint.constant());
}

} // namespace
LayoutEngine& LayoutEngine::shared() {
  static LayoutEngine engine;
  return engine;
}

LayoutEngine::ConstraintViews::ConstraintViews(const LayoutConstraint& constraint) {
  const std::vector<LayoutConstraint::Term>& terms = constraint.terms();
  onHeap_ = terms.size() > kInPlace;
  if (onHeap_) heap_ = new View*[terms.size()];
  View** views = onHeap_ ? heap_ : inPlace_;
  for (const auto& term : terms)
    if (View* view = term.anchor.view(); view && std::find(views, views + size_, view) == views + size_)
      views[size_++] = view;
}

LayoutEngine::ConstraintViews::ConstraintViews(ConstraintViews&& other) noexcept {
  *this = std::move(other);
}

LayoutEngine::ConstraintViews& LayoutEngine::ConstraintViews::operator=(ConstraintViews&& other) noexcept {
  if (this == &other) return *this;
  release();
  if (other.onHeap_)
    heap_ = other.heap_;
  else
    std::copy(std::begin(other.inPlace_), std::end(other.inPlace_), inPlace_);
  size_ = std::exchange(other.size_, 0);
  onHeap_ = std::exchange(other.onHeap_, false);
  return *this;
}

LayoutEngine::ConstraintViews::~ConstraintViews() {
  release();
}

void LayoutEngine::ConstraintViews::release() {
  if (onHeap_) delete[] heap_;
  onHeap_ = false;
  size_ = 0;
}

const View* LayoutEngine::Island::superviewOf(const View* view) const {
  return view == root ? nullptr : view->superview();
}

LayoutEngine::Island& LayoutEngine::islandOf(const View* root) {
  std::unique_ptr<Island>& island = islands_[root];
  if (!island) {
    island = spareIsland_ ? std::move(spareIsland_) : std::make_unique<Island>();
    island->root = root;
  }
  return *island;
}

LayoutEngine::Island* LayoutEngine::existingIsland(const View* root) const {
  const auto found = islands_.find(root);
  return found == islands_.end() ? nullptr : found->second.get();
}

LayoutEngine::Island* LayoutEngine::trackingIsland(const View* view) const {
  const Location* location = locationOf(view);
  return location ? location->island : nullptr;
}

const LayoutEngine::Location* LayoutEngine::locationOf(const View* view) const {
  if (view->layoutRecord_ == kNoRecord) return nullptr;
  const Location& location = viewRecords_[view->layoutRecord_].location;
  return location.island ? &location : nullptr;
}

void LayoutEngine::setLocation(const View* view, Location location) {
  viewRecord(view).location = location;
}

void LayoutEngine::clearLocation(const View* view) {
  if (view->layoutRecord_ != kNoRecord) viewRecords_[view->layoutRecord_].location = {};
}

const std::vector<LayoutConstraint*>* LayoutEngine::constraintListOf(const View* view) const {
  if (view->layoutRecord_ == kNoRecord) return nullptr;
  const std::vector<LayoutConstraint*>& list = viewRecords_[view->layoutRecord_].constraints;
  return list.empty() ? nullptr : &list;
}

LayoutEngine::ViewRecord& LayoutEngine::viewRecord(const View* view) {
  if (view->layoutRecord_ == kNoRecord) {
    if (freeViewRecords_.empty()) {
      view->layoutRecord_ = static_cast<std::uint32_t>(viewRecords_.size());
      viewRecords_.emplace_back();
    } else {
      view->layoutRecord_ = freeViewRecords_.back();
      freeViewRecords_.pop_back();
    }
  }
  return viewRecords_[view->layoutRecord_];
}

void LayoutEngine::dropViewRecord(const View* view) {
  if (view->layoutRecord_ == kNoRecord) return;
  viewRecords_[view->layoutRecord_] = ViewRecord{};
  freeViewRecords_.push_back(view->layoutRecord_);
  view->layoutRecord_ = kNoRecord;
}

LayoutEngine::Installed* LayoutEngine::recordFor(const Waiting& entry) {
  if (entry.record >= records_.size()) return nullptr;
  Installed& installed = records_[entry.record];
  return installed.constraint && installed.generation == entry.generation ? &installed : nullptr;
}

void LayoutEngine::activate(std::shared_ptr<LayoutConstraint> constraint) {
  if (!constraint || constraint->isActive()) return;
  LayoutConstraint* added = constraint.get();
  if (freeRecords_.empty()) {
    added->record_ = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  } else {
    added->record_ = freeRecords_.back();
    freeRecords_.pop_back();
  }
  Installed& installed = records_[added->record_];
  const std::uint32_t generation = installed.generation + 1;
  installed =
      Installed{nullptr, std::nullopt, ConstraintViews(*added), std::move(constraint), ++activations_};
  installed.generation = generation;
  const ConstraintViews& views = installed.views;
  for (View* view : views) {
    // Room for a label's few at once rather than growing one by one.
    std::vector<LayoutConstraint*>& list = viewRecord(view).constraints;
    if (list.capacity() == 0) list.reserve(kFewConstraintsPerView);
    list.push_back(added);
  }
  joinApartSubtrees(views);
  if (!views.empty()) moveTo(installed, islandOf(islandRootOf(views.front())));
  for (const View* view : views)
    markStale(view); // the views a new constraint holds are looked at again, as a measure does
  markSuperviewsOf(installed);
}

// Out of the solver it was in (if any) and into the waiting list of `island`.
void LayoutEngine::moveTo(Installed& installed, Island& island) {
  if (installed.island == &island) return;
  if (Island* from = installed.island) {
    if (installed.id) from->pendingRemovals.push_back(*installed.id);
    --from->memberCount;
    from->dirty = true;
  }
  installed.id.reset();
  installed.broken = false;
  installed.island = &island;
  addMember(island, installed);
  island.waiting.push_back(waitingEntry(installed));
  island.dirty = true;
}

// Usually the newest activation: placed at the end, the list stays in order. Entries of
// constraints that left are taken out in bulk once they are as many as the members.
void LayoutEngine::addMember(Island& island, const Installed& installed) {
  constexpr std::size_t kFewLeft = 64;
  if (island.members.size() >= 2 * island.memberCount + kFewLeft) tidyMembers(island);
  if (!island.members.empty())
    if (const Installed* last = recordFor(island.members.back());
        !last || last->sequence >= installed.sequence)
      island.membersUnordered = true;
  island.members.push_back(waitingEntry(installed));
  ++island.memberCount;
}

void LayoutEngine::tidyMembers(Island& island) {
  std::erase_if(island.members, [&](const Waiting& member) {
    const Installed* installed = recordFor(member);
    return !installed || installed->island != &island;
  });
  if (island.membersUnordered) {
    // A constraint that left and came back is listed twice.
    auto bySequence = [this](const Waiting& a, const Waiting& b) {
      return records_[a.record].sequence < records_[b.record].sequence;
    };
    std::ranges::sort(island.members, bySequence);
    const auto repeated = std::ranges::unique(
        island.members, [](const Waiting& a, const Waiting& b) { return a.record == b.record; });
    island.members.erase(repeated.begin(), repeated.end());
    island.membersUnordered = false;
  }
}

const std::vector<LayoutEngine::Waiting>& LayoutEngine::membersOf(Island& island) {
  tidyMembers(island);
  return island.members;
}

void LayoutEngine::deactivate(LayoutConstraint* constraint) {
  if (!constraint->isActive()) return;
  markSuperviewsOf(recordOf(constraint));
  discard(constraint);
}

void LayoutEngine::discard(LayoutConstraint* constraint) {
  Installed& installed = recordOf(constraint);
  const std::shared_ptr<LayoutConstraint> keepAlive = std::move(installed.constraint);
  if (Island* island = installed.island) {
    if (installed.id) island->pendingRemovals.push_back(*installed.id);
    --island->memberCount;
    island->dirty = true;
  }
  for (View* view : installed.views)
    std::erase(viewRecord(view).constraints, constraint);
  const std::uint32_t generation = installed.generation;
  installed = Installed{};
  installed.generation = generation;
  freeRecords_.push_back(constraint->record_);
  constraint->record_ = LayoutConstraint::kNoRecord;
}

void LayoutEngine::constantChanged(LayoutConstraint* constraint) {
  if (!constraint->isActive()) return;
  Installed& installed = recordOf(constraint);
  Island* island = installed.island;
  const bool moved = island && installed.id && !installed.broken &&
                     island->solver.setConstant(*installed.id, solverForm(*island, installed).constant);
  if (!moved) uninstall(installed);
  if (island) island->dirty = true;
  markSuperviewsOf(installed);
}

void LayoutEngine::constraintChanged(LayoutConstraint* constraint) {
  if (!constraint->isActive()) return;
  uninstall(recordOf(constraint));
  markSuperviewsOf(recordOf(constraint));
}

std::vector<std::shared_ptr<LayoutConstraint>> LayoutEngine::constraintsOf(const View* view) const {
  std::vector<std::shared_ptr<LayoutConstraint>> found;
  const std::vector<LayoutConstraint*>* list = constraintListOf(view);
  if (!list) return found;
  for (LayoutConstraint* constraint : *list)
    found.push_back(recordOf(constraint).constraint);
  return found;
}

void LayoutEngine::viewDestroyed(View* view) {
  // No relayout is asked for: the views around are usually going away as well.
  for (const auto& constraint : constraintsOf(view))
    discard(constraint.get());
  forgetView(view);
  dropIsland(view);
  solvedApart_.erase(view);
  dropViewRecord(view);
}

void LayoutEngine::dropIsland(const View* root) {
  const auto found = islands_.find(root);
  if (found == islands_.end()) return;
  Island& island = *found->second;
  for (const Tracked& tracked : island.tracked)
    if (tracked.view) clearLocation(tracked.view);
  for (const Waiting& member : membersOf(island)) {
    Installed& installed = records_[member.record];
    installed.island = nullptr;
    installed.id.reset();
    installed.broken = false;
  }
  keepAsSpare(std::move(found->second));
  islands_.erase(found);
}

// The tables of a closed screen's island serve the next one: screens opened one after another
// then reuse them instead of allocating and freeing a screen's worth each time.
void LayoutEngine::keepAsSpare(std::unique_ptr<Island> island) {
  if (spareIsland_ && spareIsland_->tracked.capacity() >= island->tracked.capacity()) return;
  std::vector<Tracked> tracked = std::move(island->tracked);
  std::vector<Stay> stays = std::move(island->stays);
  std::vector<Waiting> members = std::move(island->members);
  std::vector<Waiting> waiting = std::move(island->waiting);
  *island = Island{};
  tracked.clear();
  stays.clear();
  members.clear();
  waiting.clear();
  island->tracked = std::move(tracked);
  island->stays = std::move(stays);
  island->members = std::move(members);
  island->waiting = std::move(waiting);
  spareIsland_ = std::move(island);
}

std::vector<LayoutConstraint*> LayoutEngine::constraintsLeaving(View* view) const {
  std::vector<LayoutConstraint*> crossing;
  forEachInSubtree(view, [&](View* inside) {
    const std::vector<LayoutConstraint*>* list = constraintListOf(inside);
    if (!list) return;
    for (LayoutConstraint* constraint : *list) {
      const ConstraintViews& views = recordOf(constraint).views;
      const bool leavesSubtree =
          std::any_of(views.begin(), views.end(), [view](View* v) { return !v->isDescendantOf(view); });
      if (leavesSubtree && std::find(crossing.begin(), crossing.end(), constraint) == crossing.end())
        crossing.push_back(constraint);
    }
  });
  return crossing;
}

void LayoutEngine::viewLeavingSuperview(View* view) {
  for (LayoutConstraint* constraint : constraintsLeaving(view))
    deactivate(constraint);
  treeChanged(view);
}

const View* LayoutEngine::islandRootOf(const View* view) const {
  if (solvedApart_.empty()) {
    while (const View* superview = view->superview())
      view = superview;
    return view;
  }
  while (!solvedApart_.count(view)) {
    const View* superview = view->superview();
    if (!superview) break;
    view = superview;
  }
  return view;
}

// Apart, the hidden subtree's layout neither depends on nor moves the rest: it is placed by its
// frame and no constraint leaves it.
void LayoutEngine::updateSolvedApart(View* view) {
  const bool kept =
      view->layoutRecord_ != kNoRecord && viewRecords_[view->layoutRecord_].keptInTreeWhileHidden;
  const bool apart = view->isHidden() && view->superview() && !kept &&
                     view->translatesAutoresizingMaskIntoConstraints() && constraintsLeaving(view).empty();
  if (apart == (solvedApart_.count(view) > 0)) return;
  if (apart)
    solvedApart_.insert(view);
  else
    solvedApart_.erase(view);
  viewChangedTree(view);
}

void LayoutEngine::keepInTreeWhileHidden(View* view) {
  viewRecord(view).keptInTreeWhileHidden = true;
  updateSolvedApart(view);
}

void LayoutEngine::joinApartSubtrees(const ConstraintViews& views) {
  if (solvedApart_.empty()) return;
  for (View* view : views)
    for (View* above = view; above; above = above->superview())
      if (solvedApart_.count(above) &&
          !std::all_of(views.begin(), views.end(), [above](View* v) { return v->isDescendantOf(above); })) {
        solvedApart_.erase(above);
        viewChangedTree(above);
      }
}

// A tree that joins another brings its island along whole; whatever else of the subtree is held
// elsewhere (it left a tree, or its constraints waited for a shared root) moves over piece by piece.
// A subtree with nothing to solve makes no island: most views join their tree before any
// constraint mentions them.
void LayoutEngine::viewChangedTree(View* view) {
  const View* root = islandRootOf(view);
  Island* to = existingIsland(root);
  auto destination = [&]() -> Island& {
    if (!to) to = &islandOf(root);
    return *to;
  };
  if (root != view)
    if (const auto own = islands_.find(view); own != islands_.end()) {
      absorb(destination(), *own->second);
      islands_.erase(own);
    }
  forEachInSubtree(view, [&](View* inside) {
    if (Island* from = trackingIsland(inside); from && from != to) forgetView(inside);
    if (const std::vector<LayoutConstraint*>* list = constraintListOf(inside))
      for (LayoutConstraint* constraint : *list)
        moveTo(recordOf(constraint), destination());
    markStale(inside); // its superview within the island may be another now
  });
  if (to) to->dirty = true;
}

// The absorbed views follow the island's own, in their order; the root of `from` learns its
// superview's place when it is next tracked.
void LayoutEngine::absorb(Island& into, Island& from) {
  into.solver.absorb(std::move(from.solver));
  std::vector<Place> moved(from.tracked.size(), kNoPlace);
  for (Place place = 0; place < from.tracked.size(); ++place) {
    Tracked& tracked = from.tracked[place];
    if (!tracked.view) continue;
    moved[place] = static_cast<Place>(into.tracked.size());
    setLocation(tracked.view, {&into, moved[place]});
    if (tracked.superview != kNoPlace) tracked.superview = moved[tracked.superview];
    if (tracked.stale) into.staleStays.push_back(moved[place]);
    into.tracked.push_back(std::move(tracked));
    into.stays.push_back(std::move(from.stays[place]));
  }
  for (const Waiting& member : membersOf(from)) {
    records_[member.record].island = &into;
    addMember(into, records_[member.record]);
  }
  into.waiting.insert(into.waiting.end(), from.waiting.begin(), from.waiting.end());
  into.pendingRemovals.insert(into.pendingRemovals.end(), from.pendingRemovals.begin(),
                              from.pendingRemovals.end());
  into.widthChangesPending = into.widthChangesPending || from.widthChangesPending;
  into.dirty = true;
}

void LayoutEngine::viewGeometryChanged(View* view) {
  const Location* found = locationOf(view);
  if (!found) return; // nor are its subviews: a tracked view's superviews are tracked
  const auto [island, place] = *found;
  // The stay of a view placed by code holds its frame, measured from its superview's bounds origin.
  if (view->translatesAutoresizingMaskIntoConstraints() || !view->superview()) {
    island->dirty = true;
    markStale(view);
  }
  for (const View* subview : view->subviews())
    if (subview->translatesAutoresizingMaskIntoConstraints()) markStale(subview);
  // Counted once until measured again; the layout pass decides whether to solve again.
  std::optional<double>& measuredWidth = island->tracked[place].measuredWidth;
  if (measuredWidth && *measuredWidth != view->bounds().width()) {
    markStale(view); // measured again at the new width
    measuredWidth.reset();
    ++widthChanges_;
    island->widthChangesPending = true;
  }
}

void LayoutEngine::measureAtNewWidths(const View* view) {
  const auto found = islands_.find(islandRootOf(view));
  if (found == islands_.end() || !found->second->widthChangesPending) return; // measured already
  found->second->widthChangesPending = false;
  found->second->dirty = true;
}

void LayoutEngine::marginsChanged(View* view) {
  for (const auto& constraint : constraintsOf(view))
    if (std::ranges::any_of(constraint->terms(), [view](const auto& t) {
          return t.anchor.view() == view && t.anchor.isMarginsGuide();
        }))
      constraintChanged(constraint.get());
}

void LayoutEngine::intrinsicSizeChanged(View* view) {
  Island* island = trackingIsland(view);
  if (!island) return;
  island->dirty = true;
  markStale(view);
  if (View* superview = view->superview()) superview->setNeedsLayout();
}

void LayoutEngine::treeChanged(const View* view) {
  if (Island* island = existingIsland(islandRootOf(view))) island->dirty = true;
  markStale(view); // nothing for an untracked view, and a tracked one has an island
}

void LayoutEngine::markStale(const View* view) {
  const Location* found = locationOf(view);
  if (!found) return;
  const auto [island, place] = *found;
  Tracked& tracked = island->tracked[place];
  if (tracked.stale) return;
  tracked.stale = true;
  island->staleStays.push_back(place);
}

void LayoutEngine::updateStaleStays(Island& island) {
  std::vector<Place> stale;
  for (const Place place : std::exchange(island.staleStays, {})) {
    // A view forgotten since, or listed twice, is passed over.
    Tracked& tracked = island.tracked[place];
    if (!tracked.view || !tracked.stale) continue;
    tracked.stale = false;
    stale.push_back(place);
  }
  std::ranges::sort(stale);
  staysLookedAt_ += stale.size();
  for (const Place place : stale)
    updateStay(island, place);
}

void LayoutEngine::forgetView(const View* view) {
  const Location* found = locationOf(view);
  if (!found) return;
  const auto [island, place] = *found;
  for (const Stay::Held& held : island->stays[place].held)
    if (held.id) island->pendingRemovals.push_back(*held.id);
  island->tracked[place] = Tracked{};
  island->stays[place] = Stay{};
  ++island->forgotten;
  clearLocation(view);
  island->dirty = true;
}

// Between solves only, since it moves views to other places.
void LayoutEngine::compactIfSparse(Island& island) {
  constexpr std::size_t kFewPlaces = 64;
  if (island.forgotten < kFewPlaces || island.forgotten * 2 < island.tracked.size()) return;
  std::vector<Place> moved(island.tracked.size(), kNoPlace);
  Place next = 0;
  for (Place place = 0; place < island.tracked.size(); ++place) {
    Tracked& tracked = island.tracked[place];
    if (!tracked.view) continue;
    moved[place] = next;
    setLocation(tracked.view, {&island, next});
    if (tracked.superview != kNoPlace) tracked.superview = moved[tracked.superview];
    island.tracked[next] = std::move(tracked);
    island.stays[next] = std::move(island.stays[place]);
    ++next;
  }
  island.tracked.resize(next);
  island.stays.resize(next);
  island.forgotten = 0;
  std::erase_if(island.staleStays, [&moved](Place& place) {
    place = moved[place];
    return place == kNoPlace;
  });
}

// Usually the view is tracked already, with its superviews: their places are then read in the
// island's table instead of being looked up one by one.
LayoutEngine::Place LayoutEngine::track(Island& island, const View* view) {
  if (const Location* found = locationOf(view);
      found && found->island == &island && isTrackedUpward(island, found->place))
    return found->place;
  const View* superview = island.superviewOf(view);
  const Place above = superview ? track(island, superview) : kNoPlace;
  if (const Location* found = locationOf(view)) {
    if (found->island == &island) {
      island.tracked[found->place].superview = above;
      return found->place;
    }
    forgetView(view);
  }
  ConstraintSolver& solver = island.solver;
  const Place place = static_cast<Place>(island.tracked.size());
  Tracked tracked;
  tracked.view = view;
  tracked.variables = {solver.addVariable(), solver.addVariable(), solver.addVariable(),
                       solver.addVariable()};
  tracked.superview = above;
  island.tracked.push_back(tracked);
  island.stays.emplace_back();
  island.dirty = true;
  island.staleStays.push_back(place);
  setLocation(view, {&island, place});
  return place;
}

bool LayoutEngine::isTrackedUpward(const Island& island, Place place) const {
  while (true) {
    const Tracked& tracked = island.tracked[place];
    const View* superview = island.superviewOf(tracked.view);
    if (!superview) return tracked.superview == kNoPlace;
    if (tracked.superview == kNoPlace || island.tracked[tracked.superview].view != superview) return false;
    place = tracked.superview;
  }
}

void LayoutEngine::updateStay(Island& island, Place place) {
  using Relation = ConstraintSolver::Relation;
  Tracked& tracked = island.tracked[place];
  const View* view = tracked.view;
  const View* superview = island.superviewOf(view);
  const Variables mine = tracked.variables;
  // Made in the same buffers each time; the stay copies them only when they changed.
  std::vector<StayConstraint>& constraints = stayScratch_;
  std::vector<double>& key = keyScratch_;
  constraints.clear();
  auto fix = [&](ConstraintSolver::Variable variable, double value) {
    constraints.push_back({variable, -value, Relation::equal, ConstraintSolver::requiredPriority});
  };
  tracked.measuredWidth.reset();
  if (view->translatesAutoresizingMaskIntoConstraints()) {
    // Placed by code: hold the frame.
    const graphics::Rect frame = view->frame();
    double x = frame.minX(), y = frame.minY();
    if (superview) x -= superview->bounds().minX(), y -= superview->bounds().minY();
    key = {1,
           static_cast<double>(reinterpret_cast<std::uintptr_t>(superview)),
           x,
           y,
           frame.width(),
           frame.height()};
    fix(mine.left, x);
    fix(mine.top, y);
    fix(mine.width, frame.width());
    fix(mine.height, frame.height());
  } else {
    // Placed by constraints: the content's own size, held by hugging and compression resistance.
    const graphics::Size intrinsic = view->intrinsicContentSize();
    if (view->intrinsicContentSizeDependsOnWidth()) tracked.measuredWidth = view->bounds().width();
    key = {2, static_cast<double>(reinterpret_cast<std::uintptr_t>(superview)), intrinsic.width,
           intrinsic.height};
    if (!superview) {
      // A root has nothing to be placed in: it stays where it is.
      key.insert(key.end(), {view->frame().minX(), view->frame().minY()});
      fix(mine.left, view->frame().minX());
      fix(mine.top, view->frame().minY());
    }
    for (LayoutAxis axis : {LayoutAxis::horizontal, LayoutAxis::vertical}) {
      const bool horizontal = axis == LayoutAxis::horizontal;
      const double length = horizontal ? intrinsic.width : intrinsic.height;
      const double hugging = view->contentHuggingPriority(axis);
      const double compression = view->contentCompressionResistancePriority(axis);
      key.insert(key.end(), {hugging, compression});
      if (length < 0) continue;
      const auto variable = horizontal ? mine.width : mine.height;
      constraints.push_back({variable, -length, Relation::lessOrEqual, hugging});
      constraints.push_back({variable, -length, Relation::greaterOrEqual, compression});
    }
  }
  if (key == island.stays[place].key) return;
  // Replace only the constraints that differ: moving a view keeps its size constraints.
  ConstraintSolver& solver = island.solver;
  Stay& stay = island.stays[place];
  const bool sameShape = stay.held.size() == constraints.size();
  if (!sameShape) {
    for (const Stay::Held& held : stay.held)
      if (held.id) solver.removeConstraint(*held.id);
    stay.held.assign(constraints.size(), {});
  }
  for (std::size_t i = 0; i < constraints.size(); ++i) {
    Stay::Held& held = stay.held[i];
    const StayConstraint& wanted = constraints[i];
    if (sameShape && held.made == wanted) continue;
    if (sameShape && held.id && held.made.sameExceptConstant(wanted) &&
        solver.setConstant(*held.id, wanted.constant)) {
      held.made.constant = wanted.constant;
      continue;
    }
    if (held.id) solver.removeConstraint(*held.id);
    form_.terms.assign(1, {wanted.variable, 1.0});
    form_.constant = wanted.constant;
    form_.relation = wanted.relation;
    form_.priority = wanted.priority;
    held.id = solver.addConstraint(form_);
    held.made = wanted;
  }
  stay.key = key;
}

// Positions compared with each other are measured from the corner of the views' nearest common
// ancestor, so that a view's position terms are its own offset and its ancestors' up to there: a
// long column of rows then leaves each row's contents in short terms of their row.
LayoutEngine::Place LayoutEngine::commonReference(const Island& island, const Installed& installed,
                                                  const std::vector<Place>& places) const {
  const LayoutConstraint& constraint = *installed.constraint;
  if (installed.views.size() < 2) return kNoPlace;
  double horizontal = 0, vertical = 0;
  for (const auto& [anchor, coefficient] : constraint.terms()) {
    if (anchor.isDimension()) continue;
    (isHorizontal(anchor.attribute()) ? horizontal : vertical) += coefficient;
  }
  // Measured against a fixed place: window coordinates.
  if (horizontal != 0 || vertical != 0) return kNoPlace;
  auto isWithin = [&island](Place place, Place candidate) {
    for (; place != kNoPlace; place = island.tracked[place].superview)
      if (place == candidate) return true;
    return false;
  };
  for (Place candidate = places.front(); candidate != kNoPlace;
       candidate = island.tracked[candidate].superview)
    if (std::all_of(places.begin(), places.end(), [&](Place place) { return isWithin(place, candidate); }))
      return candidate;
  return kNoPlace;
}

// Built in the same two buffers each time: a screen's worth of constraints then allocates nothing here.
const ConstraintSolver::Constraint& LayoutEngine::solverForm(Island& island, const Installed& installed) {
  const LayoutConstraint& constraint = *installed.constraint;
  ConstraintSolver::Constraint& form = form_;
  form.terms.clear();
  form.constant = -constraint.constant();
  form.relation = constraint.relation();
  form.priority = constraint.priority();
  // An active constraint's views are alive: when each term names a view of its own, they are
  // the record's, in term order, and need no trip through the anchors' guarded pointers.
  const std::vector<LayoutConstraint::Term>& terms = constraint.terms();
  const bool viewPerTerm = installed.views.size() == terms.size();
  auto viewOfTerm = [&](std::size_t term) -> const View* {
    return viewPerTerm ? installed.views[term] : terms[term].anchor.view();
  };
  // Tracked first, in the order of the terms, so that the walks below read the places alone.
  std::vector<Place>& places = places_;
  places.clear();
  for (std::size_t term = 0; term < terms.size(); ++term)
    if (const View* view = viewOfTerm(term)) places.push_back(track(island, view));
  const Place reference = places.empty() ? kNoPlace : commonReference(island, installed, places);
  auto place = places.begin();
  for (std::size_t term = 0; term < terms.size(); ++term) {
    const View* view = viewOfTerm(term);
    if (!view) continue;
    const auto& [anchor, coefficient] = terms[term];
    const Place mine = *place++;
    const Variables& v = island.tracked[mine].variables;
    const graphics::EdgeInsets m = anchor.isMarginsGuide() ? view->layoutMargins() : graphics::EdgeInsets{};
    auto add = [&](ConstraintSolver::Variable variable, double factor) {
      form.terms.push_back({variable, coefficient * factor});
    };
    // The view's corner, from the reference's corner.
    auto addOrigin = [&](bool horizontal) {
      for (Place step = mine; step != kNoPlace && step != reference; step = island.tracked[step].superview) {
        const Variables& offset = island.tracked[step].variables;
        add(horizontal ? offset.left : offset.top, 1);
      }
    };
    double offset = 0;
    switch (anchor.attribute()) {
    case LayoutAttribute::leading:
      addOrigin(true), offset = m.left;
      break;
    case LayoutAttribute::trailing:
      addOrigin(true), add(v.width, 1), offset = -m.right;
      break;
    case LayoutAttribute::top:
      addOrigin(false), offset = m.top;
      break;
    case LayoutAttribute::bottom:
      addOrigin(false), add(v.height, 1), offset = -m.bottom;
      break;
    case LayoutAttribute::width:
      add(v.width, 1), offset = -m.left - m.right;
      break;
    case LayoutAttribute::height:
      add(v.height, 1), offset = -m.top - m.bottom;
      break;
    case LayoutAttribute::centerX:
      addOrigin(true), add(v.width, 0.5), offset = (m.left - m.right) / 2;
      break;
    case LayoutAttribute::centerY:
      addOrigin(false), add(v.height, 0.5), offset = (m.top - m.bottom) / 2;
      break;
    }
    form.constant += coefficient * offset;
  }
  return form;
}

void LayoutEngine::install(Installed& installed) {
  Island& island = *installed.island;
  ConstraintSolver::Constraint& form = form_;
  solverForm(island, installed);
  installed.id = island.solver.addConstraint(form);
  if (installed.id || form.priority < ConstraintSolver::requiredPriority) return;
  const LayoutConstraint& broken = *installed.constraint;
  std::string what = describe(broken);
  if (!broken.identifier().empty()) what = "\"" + broken.identifier() + "\" " + what;
  // Once per distinct conflict: a layout that conflicts is solved again and again, in every
  // screen that shows it. The engine is the program's one engine, so one set serves.
  static std::unordered_set<std::string> reported;
  if (reported.insert(what).second)
    foundation::log("Unable to simultaneously satisfy constraints; keeping constraint " + what +
                    " at priority 999");
  form.priority = kBrokenRequiredPriority;
  installed.id = island.solver.addConstraint(form);
  installed.broken = true;
}

// Out of the solver; it waits in its island for the next solve.
void LayoutEngine::uninstall(Installed& installed) {
  Island* island = installed.island;
  if (!island) return;
  if (installed.id) island->pendingRemovals.push_back(*installed.id);
  installed.id.reset();
  installed.broken = false;
  island->waiting.push_back(waitingEntry(installed));
  island->dirty = true;
}

void LayoutEngine::markSuperviewsOf(const Installed& installed) {
  for (View* view : installed.views)
    (view->superview() ? view->superview() : view)->setNeedsLayout();
}

void LayoutEngine::setNeedsUpdateConstraints(View* view) {
  if (std::find(pendingUpdates_.begin(), pendingUpdates_.end(), view) == pendingUpdates_.end())
    pendingUpdates_.emplace_back(view);
  treeChanged(view);
}

// Removals wait for the next solve. When they are many (a screen closing), starting over with
// what remains is far cheaper than taking the constraints out one by one.
void LayoutEngine::flushRemovals(Island& island) {
  if (island.pendingRemovals.empty()) return;
  if (island.pendingRemovals.size() * 4 < island.solver.constraintCount()) {
    for (auto id : island.pendingRemovals)
      island.solver.removeConstraint(id);
    island.pendingRemovals.clear();
    return;
  }
  island.pendingRemovals.clear();
  island.solver = ConstraintSolver();
  for (const Tracked& tracked : island.tracked)
    if (tracked.view) clearLocation(tracked.view);
  island.tracked.clear();
  island.stays.clear();
  island.forgotten = 0;
  island.staleStays.clear();
  island.waiting.clear();
  for (const Waiting& member : membersOf(island)) {
    Installed& installed = records_[member.record];
    installed.id.reset();
    installed.broken = false;
    island.waiting.push_back(waitingEntry(installed));
  }
}

bool LayoutEngine::sharesRoot(const Installed& installed, const View* root) const {
  const ConstraintViews& views = installed.views;
  return std::all_of(views.begin(), views.end(),
                     [this, root](const View* view) { return islandRootOf(view) == root; });
}

// A large tree's records, constraints and views are no longer in cache when a solve walks them:
// each is asked for a few steps before it is read, the record first, then what it points to.
void LayoutEngine::prefetchAhead(const std::vector<Waiting>& entries, std::size_t next) const {
  auto recordAt = [&](std::size_t i) -> const Installed* {
    if (i >= entries.size() || entries[i].record >= records_.size()) return nullptr;
    const Installed& installed = records_[entries[i].record];
    return installed.constraint ? &installed : nullptr;
  };
  if (next + 2 < entries.size() && entries[next + 2].record < records_.size())
    __builtin_prefetch(&records_[entries[next + 2].record]);
  if (const Installed* installed = recordAt(next + 1)) {
    __builtin_prefetch(installed->constraint.get());
  }
  if (const Installed* installed = recordAt(next)) {
    __builtin_prefetch(installed->constraint->terms().data());
    for (const View* view : installed->views)
      __builtin_prefetch(&view->layoutRecord_);
  }
}

void LayoutEngine::solveIfNeeded(const View* view) {
  while (!pendingUpdates_.empty()) {
    const std::vector<QPointer<View>> pending = std::exchange(pendingUpdates_, {});
    for (const QPointer<View>& updated : pending)
      if (updated) updated->updateConstraints();
  }
  const auto found = islands_.find(islandRootOf(view));
  if (found == islands_.end() || !found->second->dirty) return;
  ++solves_;
  Island& island = *found->second;
  flushRemovals(island);
  compactIfSparse(island);
  // Constraints whose views are not yet in this tree wait until they are.
  std::vector<Waiting> ready; // looked up again when installed, in case a measure changed them
  std::vector<Waiting> later;
  const std::vector<Waiting> waiting = std::exchange(island.waiting, {});
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    prefetchAhead(waiting, i + 1);
    const Waiting& entry = waiting[i];
    Installed* installed = recordFor(entry);
    if (!installed || installed->island != &island || installed->id) continue;
    if (!sharesRoot(*installed, island.root)) {
      later.push_back(entry);
      continue;
    }
    ready.push_back(entry);
    for (View* constrained : installed->views)
      track(island, constrained);
  }
  island.waiting = std::move(later);
  // A screen's worth at once: its constraints, and up to four of each view's own.
  if (!ready.empty()) island.solver.reserve(ready.size() + 4 * (island.tracked.size() - island.forgotten));
  updateStaleStays(island);
  for (std::size_t i = 0; i < ready.size(); ++i) {
    prefetchAhead(ready, i + 1);
    if (Installed* installed = recordFor(ready[i]);
        installed && installed->island == &island && !installed->id)
      install(*installed);
  }
  // A superview already due for layout places its subviews anyway: their frames need no comparing.
  for (const Tracked& tracked : island.tracked) {
    if (!tracked.view) continue;
    View* superview = tracked.view->superview();
    if (!superview || superview->needsLayout() || tracked.view->translatesAutoresizingMaskIntoConstraints())
      continue;
    if (frameOf(island, tracked) != tracked.view->frame()) superview->setNeedsLayout();
  }
  island.dirty = false;
}

std::optional<graphics::Rect> LayoutEngine::solvedFrame(const View* view) const {
  const Location* found = locationOf(view);
  if (!found) return std::nullopt;
  const auto [island, place] = *found;
  return frameOf(*island, island->tracked[place]);
}

graphics::Rect LayoutEngine::frameOf(const Island& island, const Tracked& tracked) const {
  const ConstraintSolver& solver = island.solver;
  const Variables& v = tracked.variables;
  graphics::Rect frame(solver.value(v.left), solver.value(v.top), solver.value(v.width),
                       solver.value(v.height));
  if (const View* superview = island.superviewOf(tracked.view))
    frame.origin = frame.origin + graphics::Point{superview->bounds().minX(), superview->bounds().minY()};
  return frame;
}

} // namespace platform::ui
