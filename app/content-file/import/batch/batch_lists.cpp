/*
 * Adds a type-erased record to the batch list of its kind, provided the held type is exactly that
 * list's record type.
 */
#include "app/content-file/import/batch/batch_lists.h"

namespace velmora {

bool appendRecord(DnDImportBatch& batch, UVLType kind, const std::any& object) {
  bool appended = false;
  withBatchList(kind, [&](auto list) {
    using Record = typename decltype(list)::Record;
    if (const Record* record = std::any_cast<Record>(&object)) {
      list.append(batch, *record);
      appended = true;
    }
  });
  return appended;
}

} // namespace velmora
