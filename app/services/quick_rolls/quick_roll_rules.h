#pragma once

// What keeps a quick roll's component list coherent: which kinds may join it, why one is refused,
// the order of the list (rows and evaluation follow it) and which components leave with the d20
// roll they modify.

#include "app/services/quick_rolls/vl_quick_roll_object.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

enum class QuickRollAddFailure : std::uint8_t {
  alreadyInList,
  needsDiceCheckOrToHit,
  needsToHit,
  onlyOneOfDiceCheckAndToHit,
  /// An initiative modifier is summed into a Dice Check only.
  needsDiceCheck,
  /// Advantage and disadvantage exclude each other.
  onlyOneOfAdvantageAndDisadvantage,
  noReason,
};

/// The text a refusal shows.
std::string_view message(QuickRollAddFailure failure);

struct QuickRollAdmission {
  bool allowed = true;
  /// `noReason` whenever the kind is allowed.
  QuickRollAddFailure reason = QuickRollAddFailure::noReason;

  friend bool operator==(const QuickRollAdmission&, const QuickRollAdmission&) = default;
};

/// Whether a component of `kind` may join `objects`; switched-off components and both groups
/// count alike. Changes nothing.
QuickRollAdmission canAdd(const QuickRollObjects& objects, DnDQuickRollTypes kind);

/// Orders the list by group, then d20 roll, dice, critical/advantage/disadvantage, other
/// components; equal ones keep their order.
void sortObjects(QuickRollObjects& objects);

/// Removes the component at `position` and what depends on it: a Dice Check takes every
/// advantage and disadvantage along, a To-Hit also every critical. A position past the end
/// removes nothing.
void removeWithDependants(QuickRollObjects& objects, std::size_t position);

} // namespace velmora
