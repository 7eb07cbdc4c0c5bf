#include "app/content-file/export/homebrew_batch_export.h"

#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <iterator>

namespace velmora {
namespace {

std::string batchExportSubtitleOf(const UVLObject& object) {
  std::string subtitle = object.type.proper();
  if (const auto source = object.sourceType()) subtitle += " - " + source->short_();
  return subtitle;
}

template <class Keep>
UVLObjectList objectsWhere(const UVLObjectList& objects, Keep keep) {
  UVLObjectList kept;
  std::copy_if(objects.begin(), objects.end(), std::back_inserter(kept),
               [&](const UVLObjectPtr& object) { return object && keep(*object); });
  return kept;
}

} // namespace

platform::graphics::Color batchPickerColor() {
  return platform::graphics::Color::fromRgb255(175, 104, 192);
}

std::vector<BatchPickerRow> batchPickerRows(const UVLObjectList& objects) {
  const std::vector<std::string> names = UVLObject::names(objects, false);
  const std::vector<std::string> codes = UVLType::typeCodes(objects);
  std::vector<BatchPickerRow> rows;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    rows.push_back({.value = names[i],
                    .state = false,
                    .shortCode = codes[i],
                    .color = batchPickerColor(),
                    .subtitle = batchExportSubtitleOf(*objects[i])});
  }
  return rows;
}

UVLObjectList batchExportObjects(const UVLObjectList& allObjects, bool includeAll) {
  if (includeAll) return allObjects;
  return objectsWhere(allObjects, [](const UVLObject& object) { return object.isCustom(); });
}

UVLObjectList canonBatchExportObjects(const UVLObjectList& allObjects) {
  return objectsWhere(allObjects, [](const UVLObject& object) {
    return object.isCustom() && object.sourceType() == quorin::DnDSourceType::canon;
  });
}

std::optional<std::filesystem::path> exportBatch(const UVLObjectList& objects,
                                                 const std::optional<std::string>& name, bool addType,
                                                 bool addDate, platform::foundation::ExistingFile existing) {
  const auto json = DnDImporter::encodeBatch(makeExportBatch(objects));
  if (!json) return std::nullopt;
  return DnDImporter::exportContentFile(DnDImportType::batch, DnDImporter::get(*json), name, addType, addDate,
                                        existing);
}

} // namespace velmora
