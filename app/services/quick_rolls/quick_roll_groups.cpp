/*
 * Reduces a component list to at most one deciding kind for each of the two roll groups and
 * answers questions about those groups. getUnmappedObjectTypes does the scan, and
 * getMappedObjectTypes and rollIndex read their answers off its result. nextFreeRollIndex walks
 * the list itself. Nothing is kept between calls, so an answer holds only for the list as it was
 * passed in.
 */
#include "app/services/quick_rolls/quick_roll_groups.h"

#include "platform/foundation/log.h"

#include <algorithm>

namespace velmora {

using RollGroupsKind = DnDQuickRollTypes;

namespace {

bool isD20Roll(const VLQuickRollObject& component) {
  return component.isKind(RollGroupsKind::toHit) || component.isKind(RollGroupsKind::diceCheck);
}

bool isInGroup(const VLQuickRollObject& component, std::int64_t group) {
  return component.objIndex == group;
}

} // namespace

std::array<std::optional<DnDQuickRollTypes>, 2> getUnmappedObjectTypes(const QuickRollObjects& objects) {
  std::array<std::optional<DnDQuickRollTypes>, 2> kinds{};
  if (std::ranges::any_of(objects, [](const auto& component) {
        return component->objIndex < 0 || component->objIndex >= kQuickRollGroupCount;
      }))
    platform::foundation::log("getUnmappedObjectTypes what!?");
  for (const auto& component : objects) {
    if (component->objIndex < 0 || component->objIndex >= kQuickRollGroupCount) continue;
    auto& kind = kinds[static_cast<std::size_t>(component->objIndex)];
    if (component->isKind(RollGroupsKind::dice) && !kind) kind = RollGroupsKind::dice;
    // A d20 roll displaces dice but not an earlier d20 roll: dice then To-Hit gives To-Hit, while
    // Dice Check then To-Hit stays Dice Check.
    if (isD20Roll(*component) && (!kind || *kind == RollGroupsKind::dice)) kind = component->type;
  }
  return kinds;
}

std::vector<DnDQuickRollTypes> getMappedObjectTypes(const QuickRollObjects& objects) {
  std::vector<DnDQuickRollTypes> present;
  for (const auto& kind : getUnmappedObjectTypes(objects))
    if (kind) present.push_back(*kind);
  return present;
}

std::int64_t nextFreeRollIndex(const QuickRollObjects& objects) {
  for (std::int64_t group = 0; group < kQuickRollGroupCount; ++group) {
    const bool taken = std::ranges::any_of(objects, [group](const auto& component) {
      return isInGroup(*component, group) &&
             (component->isKind(RollGroupsKind::dice) || isD20Roll(*component));
    });
    if (!taken) return group;
  }
  // Both groups are taken, as with dice in group 0 and a To-Hit in group 1, so the new roll shares
  // group 0.
  return 0;
}

// Sees only the deciding kind: asking for dice passes over a group that holds dice beside a
// To-Hit.
std::optional<std::int64_t> rollIndex(const QuickRollObjects& objects, DnDQuickRollTypes kind) {
  const auto kinds = getUnmappedObjectTypes(objects);
  for (std::size_t group = 0; group < kinds.size(); ++group)
    if (kinds[group] && *kinds[group] == kind) return static_cast<std::int64_t>(group);
  return std::nullopt;
}

} // namespace velmora
