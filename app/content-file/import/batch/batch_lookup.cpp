/*
 * Answers whether a batch holds a name by linear scans that compare folded keys, either in one
 * kind's list or across every list and the references its records carry.
 */
#include "app/content-file/import/batch/batch_lookup.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "platform/foundation/log.h"

namespace velmora {

bool contains(const DnDImportBatch& batch, UVLType kind, std::string_view name) {
  // Only logs; the absent list then reads as an empty span, so the answer is false.
  if (kind == UVLType::language && !batch.languages)
    platform::foundation::log("error with languages : languages array is nil");
  const std::string key = importNameKey(name);
  bool found = false;
  withBatchList(kind, [&](auto list) {
    for (const auto& record : list.records(batch))
      if (importNameKey(record.name) == key) {
        found = true;
        return;
      }
  });
  return found;
}

bool containsAnywhere(const DnDImportBatch& batch, UVLType kind, std::string_view name) {
  const std::string key = importNameKey(name);
  bool found = false;
  forEachBatchList([&](auto list) {
    for (const auto& record : list.records(batch)) {
      // Ends this row's scan only: later rows are still visited, each stopping at its first
      // record.
      if (found) return;
      if (list.kind() == kind && importNameKey(record.name) == key) found = true;
      forEachNamedReference(record, [&](UVLType referenced, const std::string& referencedName) {
        if (referenced == kind && importNameKey(referencedName) == key) found = true;
      });
    }
  });
  return found;
}

} // namespace velmora
