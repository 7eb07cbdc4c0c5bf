#include "app/content-file/save/home_made_kinds.h"

#include "app/content-file/import/selection_items_resolution.h"
#include "app/content-file/records/exported_effects.h"
#include "app/content-file/records/record_fields.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/writers/selection_group_writer.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <functional>
#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::Expected;

std::vector<std::string> builtInSelectionGroupNames() {
  std::vector<std::string> names;
  for (const auto& group : UVLSelectionGroup::allSelectionGroups(true, false))
    if (group && !group->isCustom) names.push_back(group->name());
  return names;
}

/// The carried features and invocations the resolution held back are written over their stored
/// namesakes (new when there is none), as every record of the save is; one the store refuses is
/// left out of the group.
void storeHeldBackItems(SelectionItemsResolution& resolution) {
  const std::vector<PendingSelectionItem> pending = std::move(resolution.pending);
  resolution.pending.clear();
  for (const PendingSelectionItem& item : pending)
    if (auto applied = applyDecision(item, ImportDecision::overwrite, resolution); !applied)
      noteLeftOutChild("the item " + quorin::nameInMessage(item.record.name) +
                       " could not be saved and was left out (" + applied.error().message + ")");
}

/// The carried groups of one feature, resolved one after another.
struct CarriedGroupsRun {
  CarriedGroupResolutions groups;
  std::function<void(CarriedGroupResolutions)> then;
};

void resolveCarriedGroupsFrom(const std::shared_ptr<CarriedGroupsRun>& run, std::size_t index) {
  if (index == run->groups.size()) return run->then(std::move(run->groups));
  resolveItems(*run->groups[index].first, [run, index](SelectionItemsResolution resolution) {
    run->groups[index].second = std::move(resolution);
    resolveCarriedGroupsFrom(run, index + 1);
  });
}

/// A group with the items its options resolved to, just before it is written.
struct ResolvedSelectionGroup {
  DnDImportSelectionGroup group;
  SelectionItemsResolution resolution;
};

/// A group is written with the items it resolves to, in one save with the content its items carry;
/// a group none of whose items resolves stores nothing and fails.
Expected<CustomPSelectionGroup*> writeSelectionGroupRecord(const ResolvedSelectionGroup& resolved,
                                                           CustomPSelectionGroup* previous) {
  const DnDImportSelectionGroup record = keepingStoredFields(
      resolved.group, previous, previous ? customSelectionGroupRecord(*previous) : std::nullopt);
  const auto source = record.source ? record.source->toSource() : std::make_shared<quorin::VLSource>();
  if (auto refused = WriteCheck().source(source.get()).status(); !refused) return std::move(refused).error();
  SelectionItemsResolution resolution = resolved.resolution;
  storeHeldBackItems(resolution);
  if (resolution.entries.empty())
    return platform::foundation::Error{"None of the group's " + std::to_string(record.items.size()) +
                                       " items could be found or stored."};
  return mastermind(previous, SelectionGroupValues{record.name, record.additionalInformation.value_or(""),
                                                   record.type.value_or(""), resolution.entries, source.get(),
                                                   tagNamesOf(record.tags)});
}

const HomeMadeKind<ResolvedSelectionGroup, CustomPSelectionGroup> selectionGroupImportKind{
    "Selection Group", "Selection Groups",
    [](const ResolvedSelectionGroup& resolved) -> const std::string& { return resolved.group.name; },
    builtInSelectionGroupNames, writeSelectionGroupRecord};

} // namespace

CustomPSelectionGroup* writeCarriedSelectionGroup(const DnDImportSelectionGroup& group,
                                                  const SelectionItemsResolution& resolution) {
  return writeCarried(selectionGroupImportKind, ResolvedSelectionGroup{group, resolution});
}

void resolveSelectionGroups(std::vector<std::shared_ptr<DnDImportSelectionGroup>> groups,
                            std::function<void(CarriedGroupResolutions groups)> then) {
  auto run = std::make_shared<CarriedGroupsRun>();
  run->then = std::move(then);
  for (std::shared_ptr<DnDImportSelectionGroup>& group : groups)
    run->groups.push_back({std::move(group), {}});
  resolveCarriedGroupsFrom(run, 0);
}

void resolveCarriedGroups(const DnDImportCustomFeature& record,
                          std::function<void(CarriedGroupResolutions groups)> then) {
  std::vector<std::shared_ptr<DnDImportSelectionGroup>> groups;
  if (record.newEffects && record.newEffects->selections)
    for (const DnDImportEffectsObject& effect : *record.newEffects->selections)
      if (effect.selectionGroup) groups.push_back(effect.selectionGroup);
  resolveSelectionGroups(std::move(groups), std::move(then));
}

void saveSelectionGroups(std::vector<DnDImportSelectionGroup> records, ImportProgress progress,
                         ImportCompletion completion) {
  auto kind = kindForOneList(selectionGroupImportKind);
  auto list = std::make_shared<const std::vector<DnDImportSelectionGroup>>(std::move(records));
  // Each group's options are resolved just before it is written, so that they see what the groups
  // before it stored.
  walkImportList(
      list->size(), kind->kindWord, kind->pluralKind,
      [list](std::size_t index) { return (*list)[index].name; },
      [kind, list](std::size_t index, ImportCompletion done) {
        resolveItems((*list)[index],
                     [kind, group = (*list)[index], done](SelectionItemsResolution resolution) {
                       importHomeMade(kind, ResolvedSelectionGroup{group, std::move(resolution)}, done);
                     });
      },
      std::move(progress), std::move(completion));
}

} // namespace velmora
