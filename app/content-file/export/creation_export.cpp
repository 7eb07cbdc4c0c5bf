#include "app/content-file/export/creation_export.h"

#include "app/content-codec/codec.h"
#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/batch/batch_lists.h"

#include <string>

namespace velmora {
namespace {

// The one tile of the batch as the file's whole content; empty when the batch holds other than one.
std::string singleTileData(const DnDImportBatch& batch, UVLType kind) {
  std::string data;
  withBatchList(kind, [&](auto list) {
    const auto records = decltype(list)::records(batch);
    if (records.size() == 1) data = DnDImporter::get(record::encode(records.front()));
  });
  return data;
}

} // namespace

std::optional<std::filesystem::path> exportCreation(const UVLObjectPtr& object,
                                                    platform::foundation::Date now) {
  if (!object || object->type == UVLType::pdfLocation) return std::nullopt;
  const DnDImportBatch batch = makeExportBatch({object});
  if (batch.totalCount() == 0) return std::nullopt;
  const bool isTile = !object->type.isContentKind() && object->type != UVLType::compendiumGroup;
  std::string data;
  if (isTile) {
    data = singleTileData(batch, object->type);
  } else if (const auto json = DnDImporter::encodeBatch(batch)) {
    data = DnDImporter::get(*json);
  }
  // An empty file would be shared as if it held the creation.
  if (data.empty()) return std::nullopt;
  const DnDImportType kind = object->type.importType().value_or(DnDImportType::compendiumGroupDMS);
  return DnDImporter::exportContentFile(kind, data, object->name(), true, true,
                                        platform::foundation::ExistingFile::keep, now);
}

} // namespace velmora
