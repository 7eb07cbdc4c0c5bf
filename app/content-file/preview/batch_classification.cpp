#include "app/content-file/preview/batch_classification.h"

#include "app/content-file/import/batch/batch_flattening.h"
#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/records/magic_item_record.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <type_traits>
#include <utility>

namespace velmora {

std::size_t ExistingContentNames::slotOf(UVLType kind) {
  // A tile of one kind may not take the name of a tile of another kind.
  return kind.isContentKind() ? kind.value() : UVLType::informationTable;
}

ExistingContentNames ExistingContentNames::gather() {
  ExistingContentNames existing;
  std::size_t monsters = 0;
  for (const UVLObjectPtr& object : allObjects()) {
    if (!object) continue;
    existing.add(object->type, object->name());
    if (object->type == UVLType::monster) ++monsters;
    if (object->type == UVLType::magicItem && object->isCustom())
      existing.magicItemNames_.push_back(object->name());
  }
  platform::foundation::log("all monsters : " + std::to_string(monsters));
  return existing;
}

bool ExistingContentNames::has(UVLType kind, const std::string& key) const {
  return names_[slotOf(kind)].contains(key);
}

void ExistingContentNames::add(UVLType kind, const std::string& name) {
  names_[slotOf(kind)].insert(importNameKey(name));
}

BatchClassification classifyAgainstStoredContent(const DnDImportBatch& batch,
                                                 const ExistingContentNames& existing) {
  BatchClassification result;
  forEachBatchList([&](auto list) {
    using Record = typename decltype(list)::Record;
    std::vector<Record> newRecords;
    std::vector<Record> updates;
    std::unordered_set<std::string> newNames;
    std::vector<std::string> magicItemNames = existing.storedMagicItemNames();
    for (const Record& record : list.records(batch)) {
      if constexpr (std::is_same_v<Record, DnDImportCustomFeature>) {
        // Neither new nor an update: the save refuses it.
        if (unknownFeatureTypeReason(record)) continue;
      }
      const std::string key = importNameKey(record.name);
      bool update = existing.has(list.kind(), key);
      if constexpr (std::is_same_v<Record, DnDImportCustomMagicItem>) {
        update = update || magicItemTwinAmong(magicItemNames, record);
        magicItemNames.push_back(magicItemShownName(record));
      } else {
        update = !newNames.insert(key).second || update;
      }
      if (update)
        updates.push_back(record);
      else
        newRecords.push_back(record);
    }
    list.assign(result.newRecords, std::move(newRecords));
    list.assign(result.updates, std::move(updates));
  });
  return result;
}

void flattenAndClassify(const DnDImportBatch& cleaned, std::function<void(BatchClassification)> completion) {
  platform::services::MainQueue::main().async(
      [flat = flattenedBatch(cleaned), completion = std::move(completion)] {
        completion(classifyAgainstStoredContent(flat, ExistingContentNames::gather()));
      });
}

} // namespace velmora
