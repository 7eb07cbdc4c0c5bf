/*
 * Ties the items of a compendium group, which name content by kind, name and origin, to the
 * objects they stand for. To resolve a group, the store's items are copied to plain values, looked
 * up in a list of objects and split into found and missing; resolveCompendiumGroupItems does the
 * copying at once and the rest on the main queue. Exporting goes straight from the store's items
 * to file records.
 */
#include "app/content-file/compendium_groups.h"

#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <utility>

namespace velmora {

namespace {

// Both sides of a comparison have to go through here: " FIRE BOLT " and "Fire Bolt" match only
// once both are prepared.
std::string matchingName(std::string_view name) {
  return quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

std::string describe(const StoredCompendiumGroupItem& item) {
  return (item.name.empty() ? "ERR" : item.name) + " / " + (item.type.empty() ? "ERR" : item.type);
}

// Scans allObjects from the front and stops at the first match, so the list's order decides
// between duplicates. Returns null, after logging, when the kind does not read or no object
// matches.
UVLObjectPtr resolve(const StoredCompendiumGroupItem& item, const UVLObjectList& allObjects) {
  const std::optional<UVLType> kind = UVLType::getTypeFrom(item.type);
  if (!kind) {
    platform::foundation::log("could not get type for " + describe(item));
    return nullptr;
  }
  const std::string wanted = matchingName(item.name);
  for (const UVLObjectPtr& candidate : allObjects) {
    if (candidate->type == *kind && candidate->isCustom() == item.isCustom &&
        matchingName(candidate->name()) == wanted)
      return candidate;
  }
  platform::foundation::log("could not name match for " + describe(item));
  return nullptr;
}

} // namespace

UVLObjectPtr makeCompendiumGroupObject(CDMSCompendiumGroup* group) {
  auto object = std::make_shared<UVLObject>(UVLType::compendiumGroup);
  // Only the pointer is handed over, so the group has to outlive its use through this object.
  object->dmScreen = UVLDMScreenOption{.isCustom = true, .customCompendiumGroup = group};
  return object;
}

std::vector<DnDImportCompendiumGroupItem> exportItems(const CDMSCompendiumGroup& group) {
  std::vector<DnDImportCompendiumGroupItem> records;
  for (const CDMSCompendiumGroupItem* item : group.items()) {
    const std::optional<std::string> name = item->name();
    const std::optional<UVLType> kind = UVLType::getTypeFrom(item->type());
    // kind is empty both for a missing type and for one that is not known.
    if (!name || name->empty() || !kind) continue;
    records.push_back({*name, kind->rawValue(), item->isCustom()});
  }
  return records;
}

std::vector<StoredCompendiumGroupItem>
storedCompendiumGroupItems(const std::vector<CDMSCompendiumGroupItem*>& items) {
  std::vector<StoredCompendiumGroupItem> values;
  for (const CDMSCompendiumGroupItem* item : items)
    values.push_back({item->name().value_or(""), item->type().value_or(""), item->isCustom()});
  return values;
}

ResolvedCompendiumGroupItems findCompendiumGroupItems(const std::vector<StoredCompendiumGroupItem>& items,
                                                      const UVLObjectList& allObjects) {
  ResolvedCompendiumGroupItems resolved;
  for (const StoredCompendiumGroupItem& item : items) {
    if (UVLObjectPtr object = resolve(item, allObjects))
      resolved.found.push_back(std::move(object));
    else if (!item.name.empty())
      resolved.missing.push_back(item);
  }
  return resolved;
}

// allObjects and completion are captured by value, so the caller's own may be gone when the task
// runs; whatever completion refers to must still exist then.
void resolveCompendiumGroupItems(const std::vector<CDMSCompendiumGroupItem*>& items,
                                 const UVLObjectList& allObjects,
                                 std::function<void(const ResolvedCompendiumGroupItems&)> completion) {
  // The items are read now, so that a group deleted meanwhile is never touched later.
  platform::services::MainQueue::main().async(
      [items = storedCompendiumGroupItems(items), allObjects, completion = std::move(completion)] {
        ResolvedCompendiumGroupItems resolved = findCompendiumGroupItems(items, allObjects);
        // Sorting comes after the lookup and touches only the found objects; missing keeps the
        // stored order.
        sortObjectsByName(resolved.found);
        completion(resolved);
      });
}

} // namespace velmora
