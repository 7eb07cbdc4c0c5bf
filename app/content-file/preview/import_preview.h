#pragma once

// The preview of an incoming batch, before anything of it is written: one group per kind the batch
// holds, one node per record marked new, update or failed, the home-made records nested in a record
// as its children, and the records left out because an earlier one of their kind had their name.

#include "app/content-file/import/batch/batch_cleaning.h"
#include "app/content-file/preview/batch_classification.h"
#include "app/content-file/preview/dnd_importer_object.h"

#include <functional>
#include <vector>

namespace velmora {

struct ImportPreview {
  /// In the order of the kinds in batch_lists.h; none for an empty batch.
  std::vector<DnDImporterObjectPtr> groups;
  std::vector<LeftOutRecord> leftOut;
};

/// Cleans a copy of the batch, classifies it against everything existing and hands the tree to
/// `completion` on a later turn of the main queue. Reads the store, never writes it.
void getImportObjectsFrom(const DnDImportBatch& batch, std::function<void(ImportPreview)> completion);

/// The tree of the cleaned batch, each record's state looked up by kind and name in the
/// classification.
std::vector<DnDImporterObjectPtr> buildImportTree(const BatchClassification& classification,
                                                  const DnDImportBatch& cleaned);

} // namespace velmora
