#pragma once

// The preview of an incoming batch, before anything of it is written: one group per kind the batch
// holds, one node per record marked new, update or failed, the home-made records nested in a record
// as its children, and the records left out because an earlier one of their kind had their name.

#include "app/content-file/import/batch/batch_cleaning.h"
#include "app/content-file/preview/batch_classification.h"
#include "app/content-file/preview/dnd_importer_object.h"
#include "platform/foundation/steps.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::services {
class WorkOffThread;
}

namespace velmora {

struct ImportPreview {
  /// In the order of the kinds in batch_lists.h; none for an empty batch.
  std::vector<DnDImporterObjectPtr> groups;
  std::vector<LeftOutRecord> leftOut;
};

/// A preview under way. Main thread only.
class ImportPreviewWork {
public:
  /// Drops the preview: the completion is never called, and the work ends at its next step.
  void stop();
  bool isStopped() const { return stopped_; }

private:
  friend struct ImportPreviewRun;
  bool stopped_ = false;
  std::shared_ptr<platform::services::WorkOffThread> thread_;
};

/// Cleans a copy of the batch, classifies it against everything existing and hands the tree to
/// `completion` on a later turn of the main queue, unless stopped first. Everything existing is
/// gathered on the main queue in parts (platform/services/work_in_parts.h); the rest (cleaning,
/// flattening, classifying, the tree) touches neither the store nor any screen and runs on a thread
/// of its own (platform/services/work_off_thread.h), so that the window answers while a large batch
/// is previewed. Reads the store, never writes it. The completion comes no sooner than
/// `shownAfter` seconds of the main queue's clock from now: work done meanwhile is not waited for.
std::shared_ptr<ImportPreviewWork> getImportObjectsFrom(std::shared_ptr<const DnDImportBatch> batch,
                                                        std::function<void(ImportPreview)> completion,
                                                        double shownAfter = 0);

/// The tree of the cleaned batch into `groups`, each record's state looked up by kind and name in
/// the classification, which is taken; the records are moved out of `cleaned`. A record a step.
platform::foundation::Steps buildImportTree(BatchClassification& classification, DnDImportBatch& cleaned,
                                            std::vector<DnDImporterObjectPtr>& groups);

} // namespace velmora
