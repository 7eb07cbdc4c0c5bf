#include "app/universal/selection_groups/uvl_selection_group.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/name_order.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

namespace velmora {

using quorin::DnDTags;

CustomPSelectionGroup* UVLSelectionGroup::stored() const {
  if (!isCustom || !customSelectionGroup || customSelectionGroup->isDeleted()) return nullptr;
  return customSelectionGroup;
}

std::string UVLSelectionGroup::name() const {
  if (isCustom) {
    const CustomPSelectionGroup* group = stored();
    return group && group->name() ? *group->name() : "custom selection group - error";
  }
  if (!selectionGroup) return "std selection group - error";
  return platform::foundation::trimmingWhitespaceAndNewlines(
      quorin::readableFromKey(selectionGroup->rawValue()));
}

std::vector<UVLTag> UVLSelectionGroup::tags() const {
  if (isCustom) {
    const CustomPSelectionGroup* group = stored();
    if (!group) return {};
    auto tags = tagsFrom(group->tags());
    tags.push_back(UVLTag{false, DnDTags::typeSelectionGroup, nullptr});
    return tags;
  }
  if (!selectionGroup) return {};
  auto tags = makeTags(selectionGroup->tags());
  for (DnDTags tag : {DnDTags::hardcodedContent, DnDTags::typeSelectionGroup})
    tags.push_back(UVLTag{false, tag, nullptr});
  return tags;
}

UVLSelectionGroup::List UVLSelectionGroup::allSelectionGroups(bool includeBuiltIn, bool includeCustom) {
  List groups;
  if (includeBuiltIn) {
    for (const quorin::DnDSelectionGroup group : quorin::DnDSelectionGroup::allCases())
      groups.push_back(std::make_shared<UVLSelectionGroup>(UVLSelectionGroup{false, group, nullptr}));
  }
  if (includeCustom) {
    for (CustomPSelectionGroup* group : getCustomSelectionGroups())
      groups.push_back(std::make_shared<UVLSelectionGroup>(UVLSelectionGroup{true, std::nullopt, group}));
  }
  stableSortByName(groups, [](const auto& group) { return group->name(); });
  return groups;
}

} // namespace velmora
