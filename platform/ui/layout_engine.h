#pragma once

// Turns active constraints into frames (main thread only). Each view tree (a window, a screen
// off the window, a cell being measured) is solved on its own: a tree's constraints live in one
// solver, its "island", keyed by the tree's root view, so laying out one window or screen never
// pays for the others. A hidden view placed by its frame, with no constraint reaching out of it
// (a hidden screen), is solved apart in the same way until it shows again. When a subtree joins another tree
// its island is absorbed whole, without solving again; when it leaves, its constraints leave the tree's
// solver and wait in an island of their own until that tree is laid out. A constraint between views of two
// trees waits until they share one.
//
// Each view that a constraint mentions, and each of its ancestors, gets four variables: its
// offset from its superview's corner (left, top) and its size (width, height). Views placed by code are held
// at their frames by required constraints; views placed by constraints get hugging and compression-resistance
// constraints from their intrinsic content size. A required constraint that contradicts the
// others is kept at priority 999 instead, and the conflict is logged.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QPointer>

#include "platform/graphics/geometry.h"
#include "platform/ui/constraint_solver.h"
#include "platform/ui/forward.h"
#include "platform/ui/layout_constraint.h"

namespace platform::ui {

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
  /// The subtree of `view` now belongs to the tree of its (new or no) superview.
  void viewChangedTree(View* view);
  void viewGeometryChanged(View* view);
  void intrinsicSizeChanged(View* view);
  void marginsChanged(View* view);
  /// Solves a hidden view apart from its tree, or with it again, as it is hidden or shown.
  void updateSolvedApart(View* view);
  /// Keeps `view` in its tree's solve while it is hidden: a table's pooled cell is hidden and
  /// shown again on every reload, and taking its constraints out and putting them back would
  /// cost more than they weigh in its tree's solves, where nothing about them changes meanwhile.
  void keepInTreeWhileHidden(View* view);
  /// Something about `view` changed that its tree's next solve must see.
  void treeChanged(const View* view);
  /// Runs the view's `updateConstraints` at the start of the next solve.
  void setNeedsUpdateConstraints(View* view);

  /// Solves the constraints of `view`'s tree when something changed there.
  void solveIfNeeded(const View* view);
  /// Counts the width changes of views whose intrinsic size depends on their width and was
  /// measured at another width; a layout pass compares it before and after.
  std::uint64_t widthChanges() const { return widthChanges_; }
  /// Has the next solve of `view`'s tree measure the views counted by `widthChanges` again.
  void measureAtNewWidths(const View* view);
  /// The solved frame of a view placed by constraints, in its superview's bounds coordinates.
  std::optional<graphics::Rect> solvedFrame(const View* view) const;
  /// How many trees have constraints or views of their own in a solver (for tests).
  std::size_t islandCount() const { return islands_.size(); }
  /// How many times solves looked at a view's own size and place again (for tests): only views
  /// that changed, or whose superview did, are looked at.
  std::uint64_t staysLookedAt() const { return staysLookedAt_; }
  /// How many solves ran, in any tree (for tests).
  std::uint64_t solves() const { return solves_; }

private:
  struct Variables {
    ConstraintSolver::Variable left, top, width, height;
  };
  /// One of a view's own constraints: variable <relation> -constant, at a priority.
  struct StayConstraint {
    ConstraintSolver::Variable variable;
    double constant;
    ConstraintSolver::Relation relation;
    double priority;
    bool operator==(const StayConstraint&) const = default;
    bool sameExceptConstant(const StayConstraint& other) const {
      return variable == other.variable && relation == other.relation && priority == other.priority;
    }
  };
  struct Stay {
    struct Held {
      StayConstraint made;
      std::optional<ConstraintSolver::ConstraintId> id;
    };
    std::vector<Held> held;
    std::vector<double> key; // what the constraints were made from
  };
  /// A view's place in its island's tables.
  using Place = std::uint32_t;
  static constexpr Place kNoPlace = UINT32_MAX;
  static constexpr std::uint32_t kNoRecord = UINT32_MAX;
  /// What solves read of a tracked view, side by side for the views of a tree so that a large
  /// tree's walks stay in cache; its stay, seldom read, is kept apart.
  struct Tracked {
    const View* view = nullptr; // none once forgotten; the place stays empty until compacted
    Variables variables;
    /// The superview's place, as of the last time the view was tracked; none for the root.
    Place superview = kNoPlace;
    /// Whether something the stay is made from may have changed since the last solve.
    bool stale = true;
    /// The width the intrinsic size was measured at, for views whose size depends on it.
    std::optional<double> measuredWidth;
  };
  /// A constraint's record, and which use of that record it was made for: a record freed and
  /// reused since no longer matches.
  struct Waiting {
    std::uint32_t record;
    std::uint32_t generation;
  };
  /// The solver of one tree and what it holds.
  struct Island {
    const View* root = nullptr;
    ConstraintSolver solver;
    /// By place, in the order views were first tracked, so that equal layouts solve the same way
    /// every run; stale stays are brought up to date in this order.
    std::vector<Tracked> tracked;
    std::vector<Stay> stays;   // by place
    std::size_t forgotten = 0; // empty places
    /// The island's constraints, installed or waiting; `membersOf` reads them by activation order.
    /// Entries of constraints gone or moved away stay until the list is tidied.
    std::vector<Waiting> members;
    std::size_t memberCount = 0;   // of the entries, those of members
    bool membersUnordered = false; // an entry came after a later activation's
    /// Constraints to install at the next solve; entries of constraints gone or moved are skipped.
    std::vector<Waiting> waiting;
    /// Constraints to take out of the solver at the start of the next solve.
    std::vector<ConstraintSolver::ConstraintId> pendingRemovals;
    bool dirty = false;
    bool widthChangesPending = false; // counted but not yet measured again
    /// Places whose stays a solve must look at again; a solve walks these, not every view.
    std::vector<Place> staleStays;
    /// The superview within the island; none for its root.
    const View* superviewOf(const View* view) const;
  };
  struct Location {
    Island* island = nullptr;
    Place place = 0;
  };
  /// What the engine knows of a view, under the number the view holds.
  struct ViewRecord {
    Location location; // no island while untracked
    /// The active constraints that mention the view.
    std::vector<LayoutConstraint*> constraints;
    bool keptInTreeWhileHidden = false;
  };
  /// The views a constraint's terms mention, each once, in term order. Most constraints have one
  /// or two: those are kept in the record itself, which a solve reads anyway, not in a block apart.
  class ConstraintViews {
  public:
    ConstraintViews() = default;
    explicit ConstraintViews(const LayoutConstraint& constraint);
    ConstraintViews(ConstraintViews&& other) noexcept;
    ConstraintViews& operator=(ConstraintViews&& other) noexcept;
    ~ConstraintViews();

    View* const* begin() const { return data(); }
    View* const* end() const { return data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    View* front() const { return data()[0]; }
    View* operator[](std::size_t index) const { return data()[index]; }

  private:
    static constexpr std::size_t kInPlace = 2;
    View* const* data() const { return onHeap_ ? heap_ : inPlace_; }
    void release();

    union {
      View* inPlace_[kInPlace] = {};
      View** heap_;
    };
    std::uint32_t size_ = 0;
    bool onHeap_ = false;
  };
  /// What a solve reads of each waiting constraint comes first, beside the table's key.
  struct Installed {
    Island* island = nullptr;
    std::optional<ConstraintSolver::ConstraintId> id;
    /// Alive while it is active.
    ConstraintViews views;
    std::shared_ptr<LayoutConstraint> constraint;
    std::uint64_t sequence = 0;   // activation order
    std::uint32_t generation = 0; // counts the record's uses
    bool broken = false;          // a required constraint kept at 999 after a conflict
  };

  /// The record of an active constraint.
  Installed& recordOf(const LayoutConstraint* constraint) { return records_[constraint->record_]; }
  const Installed& recordOf(const LayoutConstraint* constraint) const {
    return records_[constraint->record_];
  }
  /// The record still holding the activation `entry` was made for, if any.
  Installed* recordFor(const Waiting& entry);
  Waiting waitingEntry(const Installed& installed) const {
    return {installed.constraint->record_, installed.generation};
  }
  /// The view's place, or null while it is untracked.
  const Location* locationOf(const View* view) const;
  void setLocation(const View* view, Location location);
  void clearLocation(const View* view);
  /// The active constraints that mention `view`; null for none.
  const std::vector<LayoutConstraint*>* constraintListOf(const View* view) const;
  ViewRecord& viewRecord(const View* view);
  void dropViewRecord(const View* view);
  void addMember(Island& island, const Installed& installed);
  void tidyMembers(Island& island);
  /// The island's constraints by activation order, each once.
  const std::vector<Waiting>& membersOf(Island& island);
  Island& islandOf(const View* root);
  /// The island rooted at `root`, if it has one.
  Island* existingIsland(const View* root) const;
  Island* trackingIsland(const View* view) const;
  /// The view's place in `island`, tracking it and its superviews there first.
  Place track(Island& island, const View* view);
  /// Whether the view at `place` and its superviews are tracked in `island` with their superviews'
  /// places as they are now, so that tracking it again would change nothing.
  bool isTrackedUpward(const Island& island, Place place) const;
  void updateStay(Island& island, Place place);
  /// Empties the places of forgotten views once they are half of the island's.
  void compactIfSparse(Island& island);
  graphics::Rect frameOf(const Island& island, const Tracked& tracked) const;
  /// Has the next solve of its island look at `view`'s stay again; nothing for an untracked view.
  void markStale(const View* view);
  /// Brings the stays of the views marked stale up to date, in tracking order.
  void updateStaleStays(Island& island);
  /// Asks for what walking `entries` from `next` on reads soon, before it is read.
  void prefetchAhead(const std::vector<Waiting>& entries, std::size_t next) const;
  void install(Installed& installed);
  void uninstall(Installed& installed);
  void moveTo(Installed& installed, Island& island);
  void markSuperviewsOf(const Installed& installed);
  /// The solver's form of the constraint, valid until the next call.
  const ConstraintSolver::Constraint& solverForm(Island& island, const Installed& installed);
  /// The place of the view whose corner the constraint's positions are measured from, given the
  /// places of its terms' views; none for window coordinates.
  Place commonReference(const Island& island, const Installed& installed,
                        const std::vector<Place>& places) const;
  void forgetView(const View* view);
  void discard(LayoutConstraint* constraint);
  void flushRemovals(Island& island);
  void dropIsland(const View* root);
  void keepAsSpare(std::unique_ptr<Island> island);
  void absorb(Island& into, Island& from);
  bool sharesRoot(const Installed& installed, const View* root) const;
  /// The root of the island that solves `view`: the nearest hidden view solved apart, else the
  /// root of its tree.
  const View* islandRootOf(const View* view) const;
  std::vector<LayoutConstraint*> constraintsLeaving(View* subtree) const;
  /// Joins hidden subtrees that `views` reach into back to their trees.
  void joinApartSubtrees(const ConstraintViews& views);

  std::vector<QPointer<View>> pendingUpdates_;
  /// Active constraints' records, by the number each constraint holds; freed numbers are reused.
  /// Only activation adds records (and may move them).
  std::vector<Installed> records_;
  std::vector<std::uint32_t> freeRecords_;
  std::unordered_map<const View*, std::unique_ptr<Island>> islands_; // by root view
  std::unique_ptr<Island> spareIsland_;                              // emptied, with room for a screen
  /// By the number each view holds, reused once freed; a deque, so that records stay in place.
  std::deque<ViewRecord> viewRecords_;
  std::vector<std::uint32_t> freeViewRecords_;
  std::unordered_set<const View*> solvedApart_; // hidden views solved apart
  ConstraintSolver::Constraint form_;           // reused by solverForm
  std::vector<Place> places_;                   // reused by solverForm
  std::vector<StayConstraint> stayScratch_;     // reused by updateStay
  std::vector<double> keyScratch_;              // reused by updateStay
  std::uint64_t activations_ = 0;
  std::uint64_t widthChanges_ = 0;
  std::uint64_t staysLookedAt_ = 0;
  std::uint64_t solves_ = 0;
};

} // namespace platform::ui
