#include "app/content-file/export/homebrew_batch_export.h"

#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/store/fetches/stored_features_by_type.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/foundation/steps.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_off_thread.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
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

// Its parents' exports carry a feature that has one.
bool standsAlone(const CustomPFeature& feature) {
  return feature.cClass().empty() && feature.cMulticlass().empty() && feature.cSubclass().empty() &&
         feature.cRace().empty() && feature.cSubrace().empty() && feature.cBackground().empty() &&
         feature.cMagicItem().empty();
}

UVLObjectList standAloneFeatures() {
  UVLObjectList features;
  for (const std::vector<CustomPFeature*>& kind :
       {getCustomLeveledFeatures(), getCustomNoLevelFeatures(), getCustomFightingStyles(),
        getCustomMetamagicAugments(), getCustomPactBoons()})
    for (CustomPFeature* stored : kind) {
      if (stored == nullptr || !standsAlone(*stored)) continue;
      if (const std::shared_ptr<UVLFeatureContainer> feature = convert(stored))
        if (UVLObjectPtr object = feature->asObject()) features.push_back(std::move(object));
    }
  sortObjectsByName(features);
  return features;
}

/// A batch with the base name of its file.
struct GatheredBatch {
  DnDImportBatch batch;
  std::string fileName;
};

// DnDImportSingleton is left as `encodeBatch` leaves it, and the file's base name taken now, so
// that the writing reads nothing the main thread may write meanwhile.
std::string batchFileName(const std::optional<std::string>& name) {
  DnDImportSingleton::shared().name = std::string(DnDImporter::batchBaseName);
  return name && !name->empty() ? *name : std::string(DnDImporter::batchBaseName);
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

/// The gathering's share of one main-queue turn: half a frame, so that the window keeps drawing.
constexpr auto kGatheringTurn = std::chrono::milliseconds(8);

struct BesideExport {
  /// None once the batch is taken.
  std::optional<ExportBatchGathering> gathering;
  std::string fileName;
  bool addType;
  bool addDate;
  platform::foundation::Date now;
  std::weak_ptr<const void> owner;
  std::function<void(std::optional<std::filesystem::path>)> written;
};

/// What the thread beside is handed: plain records, and the file once written.
struct BatchWriting {
  GatheredBatch gathered;
  bool addType;
  bool addDate;
  platform::foundation::Date now;
  std::optional<std::filesystem::path> file;
};

platform::foundation::Steps writing(BatchWriting& writing) {
  writing.file = writtenBatch(writing.gathered, writing.addType, writing.addDate,
                              platform::foundation::ExistingFile::keep, writing.now);
  co_return;
}

// A block is freed under the lock of the heap it came from, which the thread that works there
// holds while it allocates; beside a busy program that thread may lose the processor holding it,
// for a whole share of the other's. So the main thread lets go of what the gathering read before
// the writing starts, and of the batch once it comes back. On a turn of its own: a thread that
// starts may be given the processor at once, to the end of its slice, and the turn waits that out.
void startWriting(BesideExport& run) {
  BatchWriting handed{
      {run.gathering->take(), std::move(run.fileName)}, run.addType, run.addDate, run.now, {}};
  run.gathering.reset();
  (void)platform::services::WorkOffThread::start<BatchWriting>(
      std::move(handed), writing,
      [owner = std::move(run.owner), written = std::move(run.written)](BatchWriting done) {
        if (!owner.expired()) written(std::move(done.file));
      });
}

// The objects are read on the main thread, a turn's share at a time (no object is let go of off
// the main thread); the file is written on a thread of its own.
void continueExport(const std::shared_ptr<BesideExport>& run) {
  if (run->owner.expired()) return; // the screen that asked is gone, and its objects may be too
  const bool gathered = run->gathering->addFor(kGatheringTurn);
  platform::services::MainQueue::main().async([run, gathered] {
    if (!gathered) return continueExport(run);
    if (!run->owner.expired()) startWriting(*run);
  });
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

UVLObjectList compendiumBatchExportObjects(const UVLObjectList& allObjects, bool includeAll) {
  UVLObjectList offered = batchExportObjects(allObjects, includeAll);
  std::ranges::move(standAloneFeatures(), std::back_inserter(offered));
  return offered;
}

UVLObjectList canonBatchExportObjects(const UVLObjectList& allObjects) {
  return objectsWhere(allObjects, [](const UVLObject& object) {
    return object.isCustom() && object.sourceType() == quorin::DnDSourceType::canon;
  });
}

std::optional<std::filesystem::path> exportBatch(const UVLObjectList& objects,
                                                 const std::optional<std::string>& name, bool addType,
                                                 bool addDate, platform::foundation::ExistingFile existing) {
  std::string fileName = batchFileName(name);
  return writtenBatch({makeExportBatch(objects), std::move(fileName)}, addType, addDate, existing, timeNow());
}

void exportBatchBeside(const UVLObjectList& objects, const std::optional<std::string>& name, bool addType,
                       bool addDate, std::weak_ptr<const void> owner,
                       std::function<void(std::optional<std::filesystem::path>)> written) {
  platform::foundation::log("writing the batch file in the background");
  continueExport(
      std::make_shared<BesideExport>(BesideExport{ExportBatchGathering(objects), batchFileName(name), addType,
                                                  addDate, timeNow(), std::move(owner), std::move(written)}));
}

} // namespace velmora
