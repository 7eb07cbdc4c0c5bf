/*
 * Sorts the names of an incoming batch into new ones and updates, in small steps that let the
 * caller pause between records. First gatherExistingNames fills the name sets from everything
 * existing; only then may flattenAndClassify run, which reads those sets without changing them. It
 * flattens the batch and runs one classifyList per content list, each writing to the key sets of
 * its own kind. The steps hold references to their inputs and results, so these must outlive them.
 */
#include "app/content-file/preview/batch_classification.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/records/magic_item_record.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"

#include <type_traits>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::smallStepEnd;
using platform::foundation::stepEnd;
using platform::foundation::Steps;

} // namespace

// Both `has` and `add` go through this slot, so a name stored for one tile kind is found when
// asked for under another.
std::size_t ExistingContentNames::slotOf(UVLType kind) {
  // A tile of one kind may not take the name of a tile of another kind.
  return kind.isContentKind() ? kind.value() : UVLType::informationTable;
}

Steps ExistingContentNames::addNamesOf(const UVLObjectList& objects) {
  std::size_t monsters = 0;
  for (const UVLObjectPtr& object : objects) {
    if (!object) continue;
    add(object->type, object->name());
    if (object->type == UVLType::monster) ++monsters;
    // Kept as shown, not as a key, because the twin rule compares these names itself. Built-in
    // magic items are matched only through the name sets.
    if (object->type == UVLType::magicItem && object->isCustom()) magicItemNames_.push_back(object->name());
    co_yield smallStepEnd;
  }
  platform::foundation::log("all monsters : " + std::to_string(monsters));
}

bool ExistingContentNames::has(UVLType kind, const std::string& key) const {
  return names_[slotOf(kind)].contains(key);
}

// Takes a raw name and makes the key itself, whereas `has` expects a finished key.
void ExistingContentNames::add(UVLType kind, const std::string& name) {
  names_[slotOf(kind)].insert(importNameKey(name));
}

namespace {

template <class List>
Steps classifyList(List list, const FlatRecords& flat, const ExistingContentNames& existing,
                   BatchClassification& result) {
  using Record = typename List::Record;
  const std::vector<const Record*>& records = flat.of<Record>();
  // Results are filed under the list's own kind, not under the shared tile slot, so a repeat
  // within the batch is noticed only inside one kind.
  std::unordered_set<std::string>& newKeys = result.newKeys[list.kind().value()];
  std::unordered_set<std::string>& updateKeys = result.updateKeys[list.kind().value()];
  newKeys.reserve(records.size());
  // A copy, because it grows with the batch's own magic items while `existing` must stay
  // unchanged.
  std::vector<std::string> magicItemNames = existing.storedMagicItemNames();
  for (const Record* record : records) {
    bool known = true;
    if constexpr (std::is_same_v<Record, DnDImportCustomFeature>) {
      // Neither new nor an update: the save refuses it.
      known = !unknownFeatureTypeReason(*record);
    }
    if (known) {
      std::string key = importNameKey(record->name);
      // With nothing stored, a batch giving "Goblin" and then "goblin" puts the key in the new set
      // first; the second insert fails, so the same key also enters the update set.
      bool update = existing.has(list.kind(), key);
      if constexpr (std::is_same_v<Record, DnDImportCustomMagicItem>) {
        update = update || magicItemTwinAmong(magicItemNames, *record);
        // Added only after the check above, or the record would be found as its own twin.
        magicItemNames.push_back(magicItemShownName(*record));
        (update ? updateKeys : newKeys).insert(std::move(key));
      } else if (update || !newKeys.insert(key).second) {
        // A name the batch gave before is an update: the look-up that adds a new name tells it.
        updateKeys.insert(std::move(key));
      }
    }
    co_yield smallStepEnd;
  }
}

} // namespace

Steps classifyAgainstStoredContent(const FlatRecords& records, const ExistingContentNames& existing,
                                   BatchClassification& result) {
  std::vector<Steps> lists;
  // Each call gets the list by value, since the lambda's parameter is gone by the time the steps
  // run.
  forEachBatchList([&](auto list) { lists.push_back(classifyList(list, records, existing, result)); });
  for (Steps& list : lists)
    co_await list;
}

Steps gatherExistingNames(ExistingContentNames& existing) {
  // A part of the gathering a step: a large store would hold the window for longer than a frame in
  // one.
  AllObjectsGathering gathering;
  while (!gathering.step())
    co_yield stepEnd;
  // The gathering may be taken only once step() has returned true. The list stays in this frame
  // while the naming steps read it by reference.
  const UVLObjectList objects = gathering.take();
  Steps naming = existing.addNamesOf(objects);
  co_await naming;
}

Steps flattenAndClassify(const DnDImportBatch& cleaned, const ExistingContentNames& existing,
                         BatchClassification& result) {
  // Must be filled completely before classifying starts, and lives here until that ends because
  // the classification reads its records through pointers.
  FlatRecords flat;
  Steps flattening = flatten(cleaned, flat);
  co_await flattening;
  Steps classifying = classifyAgainstStoredContent(flat, existing, result);
  co_await classifying;
}

} // namespace velmora
