/*
 * Answers for a selection group from one of two origins and builds sorted lists of groups from
 * both. The isCustom flag picks the origin; stored-side readers go through stored(), which turns a
 * null or deleted group into null, so one test in each reader covers both. The list makers append
 * wrappers and then sort, and the order of appending decides between equal names.
 */
#include "app/universal/selection_groups/uvl_selection_group.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/stored/stored_source.h"
#include "framework/look/dnd_font_tag.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <utility>

namespace velmora {

using quorin::DnDFeatureGroupType;
using quorin::DnDSelectionGroup;
using quorin::DnDTags;

namespace {

std::shared_ptr<UVLSelectionGroup> selectionGroupBuiltInGroup(DnDSelectionGroup group) {
  auto wrapper = std::make_shared<UVLSelectionGroup>();
  wrapper->selectionGroup = group;
  return wrapper;
}

std::shared_ptr<UVLSelectionGroup> selectionGroupStoredGroup(CustomPSelectionGroup* group) {
  auto wrapper = std::make_shared<UVLSelectionGroup>();
  wrapper->isCustom = true;
  wrapper->customSelectionGroup = group;
  return wrapper;
}

void appendBuiltInGroups(UVLSelectionGroup::List& groups) {
  for (DnDSelectionGroup group : DnDSelectionGroup::allCases())
    groups.push_back(selectionGroupBuiltInGroup(group));
}

void appendStoredGroups(UVLSelectionGroup::List& groups, const std::vector<CustomPSelectionGroup*>& stored) {
  for (CustomPSelectionGroup* group : stored)
    groups.push_back(selectionGroupStoredGroup(group));
}

// The sort is stable, so the order in which the callers append stays visible among groups of equal
// name.
void selectionGroupSortByName(UVLSelectionGroup::List& groups) {
  stableSortByName(groups, [](const std::shared_ptr<UVLSelectionGroup>& group) { return group->name(); });
}

} // namespace

CustomPSelectionGroup* UVLSelectionGroup::stored() const {
  if (!isCustom || !customSelectionGroup || customSelectionGroup->isDeleted()) return nullptr;
  return customSelectionGroup;
}

std::string UVLSelectionGroup::name() const {
  if (isCustom) {
    const CustomPSelectionGroup* group = stored();
    // A live group without a name gives the same text as a missing group.
    return group && group->name() ? *group->name() : "custom selection group - error";
  }
  if (!selectionGroup) return "std selection group - error";
  // The key is turned into words: the case rangerFightingStyles reads "Ranger Fighting Styles".
  return platform::foundation::trimmingWhitespaceAndNewlines(
      quorin::readableFromKey(selectionGroup->rawValue()));
}

std::optional<DnDFeatureGroupType> UVLSelectionGroup::groupType() const {
  if (!isCustom) return selectionGroup ? std::optional(selectionGroup->type()) : std::nullopt;
  const CustomPSelectionGroup* group = stored();
  // A missing group, an unset type and an unknown type text all end as no kind.
  return DnDFeatureGroupType::actions{}.getFeatureGroupTypeFrom(group ? group->type() : std::nullopt);
}

std::vector<CustomPSelectionItem*> UVLSelectionGroup::customItems() const {
  const CustomPSelectionGroup* group = stored();
  return group ? group->items() : std::vector<CustomPSelectionItem*>{};
}

std::vector<UVLTag> UVLSelectionGroup::tags() const {
  if (isCustom) {
    const CustomPSelectionGroup* group = stored();
    if (!group) return {};
    auto tags = tagsFrom(group->tags());
    // The type tag is not part of the stored text; it is added on each read, after the stored
    // tags.
    tags.push_back(UVLTag{false, DnDTags::typeSelectionGroup, nullptr});
    return tags;
  }
  if (!selectionGroup) return {};
  auto tags = makeTags(selectionGroup->tags());
  for (DnDTags tag : {DnDTags::hardcodedContent, DnDTags::typeSelectionGroup})
    tags.push_back(UVLTag{false, tag, nullptr});
  return tags;
}

std::shared_ptr<quorin::VLSource> UVLSelectionGroup::source() const {
  // This does not look at selectionGroup, so a wrapper without a case still has a source although
  // its tags are empty.
  if (!isCustom)
    return std::make_shared<quorin::VLSource>(quorin::DnDBooks::systemReferenceDocument,
                                              quorin::DnDSourceType::canon);
  const CustomPSelectionGroup* group = stored();
  return group ? getSourceFrom(group->source()) : nullptr;
}

std::optional<quorin::DnDSourceType> UVLSelectionGroup::sourceType() const {
  const auto converted = source();
  return converted ? converted->sourceType : std::nullopt;
}

std::string UVLSelectionGroup::itemsText(bool plain) const {
  std::vector<std::string> lines;
  for (const VLFeatureGroupItem& item : items()) {
    // Counting the finished lines keeps the numbers unbroken when items() has left entries out.
    const std::string number = std::to_string(lines.size() + 1);
    lines.push_back((plain ? number : quorin::DnDFontTag::mediumS + number + quorin::DnDFontTag::mediumE) +
                    ". " + item.displayName());
  }
  return quorin::joinedText(lines, "\r\n\r\n");
}

UVLSelectionGroup::List UVLSelectionGroup::allSelectionGroups(bool includeBuiltIn, bool includeCustom) {
  List groups;
  if (includeBuiltIn) appendBuiltInGroups(groups);
  if (includeCustom) appendStoredGroups(groups, getCustomSelectionGroups());
  selectionGroupSortByName(groups);
  return groups;
}

void UVLSelectionGroup::getAllSelectionGroups(bool includeBuiltIn, bool includeCustom,
                                              std::function<void(const List&)> completion) {
  // The capture fetches during this call, while wrapping and sorting wait for the queue. A group
  // deleted in between still gets a wrapper, which then answers with its fallbacks.
  platform::services::MainQueue::main().async([includeBuiltIn, includeCustom,
                                               stored = getCustomSelectionGroups(),
                                               completion = std::move(completion)] {
    List groups;
    // Stored groups go in first, the reverse of allSelectionGroups, so on equal names the stored
    // one leads here.
    if (includeCustom) appendStoredGroups(groups, stored);
    if (includeBuiltIn) appendBuiltInGroups(groups);
    selectionGroupSortByName(groups);
    completion(groups);
  });
}

} // namespace velmora
