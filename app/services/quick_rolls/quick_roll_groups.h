#pragma once

// The two roll groups of a quick roll (the components of `objIndex` 0 and 1) and their kinds: the
// first To-Hit or Dice Check of a group, else Dice when it holds dice, else none. Switched-off
// components count for the kind.

#include "app/services/quick_rolls/vl_quick_roll_object.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

inline constexpr std::int64_t kQuickRollGroupCount = 2;

/// The kinds of group 0 and group 1. A component of another group is reported on the console
/// ("getUnmappedObjectTypes what!?") and ignored.
std::array<std::optional<DnDQuickRollTypes>, 2> getUnmappedObjectTypes(const QuickRollObjects& objects);
/// The groups' kinds that are present, in group order.
std::vector<DnDQuickRollTypes> getMappedObjectTypes(const QuickRollObjects& objects);
/// The group a new To-Hit or Dice Check goes to: the first without dice, To-Hit or Dice Check,
/// else 0.
std::int64_t nextFreeRollIndex(const QuickRollObjects& objects);
/// The first group whose kind is `kind`.
std::optional<std::int64_t> rollIndex(const QuickRollObjects& objects, DnDQuickRollTypes kind);

} // namespace velmora
