/*
 * Counts the import states of a preview node's direct children and turns them into a short line of
 * marks. The summary reuses the kept counts, making them on first need, and adds the node's own
 * state each time.
 */
#include "app/content-file/preview/dnd_importer_object.h"

#include <utility>

namespace velmora {

namespace {

constexpr std::array allStates{ImportState::newItem, ImportState::update, ImportState::failed};

// The enum's values 0, 1 and 2 serve as indexes into Counts, so a further state needs a wider
// array.
std::size_t slot(ImportState state) {
  return static_cast<std::size_t>(state);
}

} // namespace

std::string_view importStateMark(ImportState state) {
  switch (state) {
  case ImportState::newItem:
    return "✅";
  case ImportState::update:
    return "⚠️";
  case ImportState::failed:
    return "🛑";
  }
  return "";
}

DnDImporterObject::DnDImporterObject(UVLType type, std::any parent, std::optional<ImportState> parentState,
                                     std::optional<std::string> parentName, bool isGroup,
                                     std::vector<DnDImporterObjectPtr> objects)
    : type(type), parent(std::move(parent)), parentState(parentState), parentName(std::move(parentName)),
      isGroup(isGroup), objects(std::move(objects)) {}

DnDImporterObject::Counts DnDImporterObject::importStateCounts() {
  Counts counts{};
  // Children without a state, such as groups, are passed over, and deeper levels are not visited.
  for (const DnDImporterObjectPtr& child : objects)
    if (child->parentState) ++counts[slot(*child->parentState)];
  cachedState_ = counts;
  return counts;
}

std::string DnDImporterObject::importStateSummary() {
  // A copy, so adding the node's own state does not raise the kept counts at every call. Children
  // added later do not show until importStateCounts runs again.
  Counts counts = cachedState_ ? *cachedState_ : importStateCounts();
  if (parentState) ++counts[slot(*parentState)];
  const int total = counts[0] + counts[1] + counts[2];
  std::string summary;
  for (const ImportState state : allStates) {
    const int count = counts[slot(state)];
    if (count == 0) continue;
    // Two new children under an updating node give a total of 3 and "2✅  1⚠️"; a total of 1
    // returns the bare mark.
    if (total == 1) return std::string(importStateMark(state));
    if (!summary.empty()) summary += "  ";
    summary += std::to_string(count) + std::string(importStateMark(state));
  }
  return summary;
}

} // namespace velmora
