#include "app/content-file/export/homebrew_batch_export.h"

#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/ui/main_queue.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>
#include <utility>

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

/// A batch with the base name of its file.
struct GatheredBatch {
  DnDImportBatch batch;
  std::string fileName;
};

// On the main thread: the store is read, and DnDImportSingleton left as `encodeBatch` leaves it.
// The file's base name is taken now, so that the writing reads nothing the main thread may write.
GatheredBatch gatheredBatch(const UVLObjectList& objects, const std::optional<std::string>& name) {
  DnDImportSingleton::shared().name = std::string(DnDImporter::batchBaseName);
  return {makeExportBatch(objects), name && !name->empty() ? *name : std::string(DnDImporter::batchBaseName)};
}

// Touches neither the store nor any screen: it may run on any thread.
std::optional<std::filesystem::path> writtenBatch(const GatheredBatch& gathered, bool addType, bool addDate,
                                                  platform::foundation::ExistingFile existing,
                                                  platform::foundation::Date now) {
  const std::string data = DnDImporter::get(record::encode(gathered.batch));
  if (data.empty()) return std::nullopt;
  return DnDImporter::exportContentFile(DnDImportType::batch, data, gathered.fileName, addType, addDate,
                                        existing, now);
}

platform::foundation::Date timeNow() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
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
  return writtenBatch(gatheredBatch(objects, name), addType, addDate, existing, timeNow());
}

void exportBatchBeside(const UVLObjectList& objects, const std::optional<std::string>& name, bool addType,
                       bool addDate, std::function<void(std::optional<std::filesystem::path>)> written) {
  const platform::foundation::Date now = timeNow();
  platform::foundation::log("writing the batch file in the background");
  // Detached: the thread owns what it writes, and its one result goes through the main queue.
  std::thread([gathered = gatheredBatch(objects, name), addType, addDate, now, written = std::move(written)] {
    std::optional<std::filesystem::path> file =
        writtenBatch(gathered, addType, addDate, platform::foundation::ExistingFile::keep, now);
    platform::ui::MainQueue::main().async([file = std::move(file), written] { written(file); });
  }).detach();
}

} // namespace velmora
