#pragma once

// One user action's changes to the store, saved together.
//
// A screen (or a model type acting for one) makes every change of the action through one
// `StoreEdit`: each change's result goes to `change`, then `commit` saves once. The contract:
// - every result is kept; the first refusal is the edit's result, and later changes are still
//   made by the caller but change nothing of that outcome;
// - `commit` saves nothing after a refused change: the refusal is logged and reported to the user
//   through the store's failure reporter, as a failed save is (CoreDataStack::saveContext);
// - a failed save keeps every change pending for the next save, and the user is told so, unless
//   the edit drops its changes (below);
// - one action is one save, whatever it changes: an edit made while another is open on the thread
//   (a participant's own edit inside the tracker's "start a round") belongs to the open one: its
//   commit hands its refusal on and saves nothing, and the open edit's commit saves it all once;
//   so does a save asked for meanwhile (CoreDataStack::saveContext), which the open edit makes.
// An edit lives on the stack of the action it saves. One that is never committed saves nothing;
// committing twice is a bug.

#include "platform/foundation/expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class StoreEdit {
public:
  /// What becomes of the edit's changes when they are not stored.
  enum class OnFailure : std::uint8_t {
    /// They wait for the next save and the store tells the user so: a creator's or an editor's
    /// work, which would otherwise be lost.
    keepChanges,
    /// They are taken back out of memory, so that no later save writes part of them, and the caller
    /// alone tells the user, who can do the work again: an import that says nothing of it was
    /// saved. The edit first saves what an earlier failed save kept; when that save fails too, the
    /// edit is refused before anything is made (`ok`). Only the edit's own changes are dropped:
    /// what other changes unsaved before it (those waiting for an import's save) left stays.
    dropChanges,
  };

  /// `action` names what the user did, for the log and the message ("deleting a campaign").
  explicit StoreEdit(std::string_view action, OnFailure onFailure = OnFailure::keepChanges);
  StoreEdit(const StoreEdit&) = delete;
  StoreEdit& operator=(const StoreEdit&) = delete;
  ~StoreEdit();

  /// Keeps the result of one store change.
  StoreEdit& change(platform::foundation::Status status);
  /// Keeps the result of a change that makes a value, and gives the value (empty when refused).
  template <class T>
  std::optional<T> change(platform::foundation::Expected<T> result) {
    if (!result) {
      change(platform::foundation::Status(std::move(result).error()));
      return std::nullopt;
    }
    return std::move(result).value();
  }

  /// Whether an edit is open on this thread, whose commit makes the saves asked for meanwhile.
  static bool isOpen();

  /// No change so far was refused.
  bool ok() const { return !refusal_; }

  /// Saves once when no change was refused. A refusal or a failed save is reported to the user and
  /// gives false; true means the action is stored.
  bool commit();
  /// Why the edit is not stored: the first refused change or the failed save; none after a stored
  /// commit.
  const std::optional<platform::foundation::Error>& failure() const { return refusal_; }

private:
  std::string action_;
  StoreEdit* enclosing_; ///< the edit open when this one began; none for the outermost
  void dropChanges();

  std::optional<platform::foundation::Error> refusal_;
  OnFailure onFailure_;
  bool savepoint_ = false; ///< the store keeps the edit's changes apart, so a drop drops only its own
  bool committed_ = false;
};

} // namespace velmora
