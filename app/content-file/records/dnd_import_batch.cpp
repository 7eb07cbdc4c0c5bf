/*
 * Counts a batch's records by walking the schema's keys, so a list added to the struct but not to
 * its schema is not counted.
 */
#include "app/content-file/records/dnd_import_batch.h"

namespace velmora {

std::size_t DnDImportBatch::totalCount() const {
  std::size_t count = 0;
  record::keysOf<DnDImportBatch>.apply([&](const auto&... keys) {
    const auto add = [&](const auto& list) {
      if constexpr (record::isOptional<std::remove_cvref_t<decltype(list)>>)
        count += list ? list->size() : 0;
      else
        count += list.size();
    };
    (add(this->*keys.member), ...);
  });
  return count;
}

} // namespace velmora
