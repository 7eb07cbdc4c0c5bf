#include "app/content-file/preview/preview_batches.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

namespace velmora {

namespace {

bool importable(const DnDImporterObject& node) {
  return node.parentState == ImportState::newItem || node.parentState == ImportState::update;
}

/// The home-made record a feature or language wrapper carries, put in `wrapped`; the value itself
/// otherwise.
const std::any& unwrapped(const DnDImporterObject& node, std::any& wrapped) {
  if (const auto* feat = std::any_cast<DnDImportFeat>(&node.parent)) {
    if (feat->customFeat) wrapped = *feat->customFeat;
    return wrapped;
  }
  if (const auto* language = std::any_cast<DnDImportLanguage>(&node.parent)) {
    if (language->customLanguage) wrapped = *language->customLanguage;
    return wrapped;
  }
  return node.parent;
}

/// Whether the node holds a record of its kind's list; the record goes into `batch` when the node
/// is to be imported.
bool takeRecord(const DnDImporterObject& node, DnDImportBatch& batch) {
  std::any wrapped;
  const std::any& record = unwrapped(node, wrapped);
  if (importable(node)) return appendRecord(batch, node.type, record);
  DnDImportBatch probe;
  return appendRecord(probe, node.type, record);
}

} // namespace

platform::foundation::Steps splitImportSelection(const std::vector<DnDImporterObjectPtr>& nodes,
                                                 DnDImportBatch& batch) {
  for (const DnDImporterObjectPtr& node : nodes) {
    if (node && node->type != UVLType::pdfLocation && !takeRecord(*node, batch))
      platform::foundation::log("failed " + node->type.rawValue() +
                                ", name : " + quorin::nameInMessage(node->parentName.value_or("error")));
    co_yield platform::foundation::stepEnd;
  }
}

std::optional<DnDImportBatch> getBatchFrom(const std::any& object) {
  if (!object.has_value()) return std::nullopt;
  if (const auto* batch = std::any_cast<DnDImportBatch>(&object)) return *batch;
  DnDImportBatch batch;
  bool appended = false;
  forEachBatchList([&](auto list) {
    if (!appended) appended = appendRecord(batch, list.kind(), object);
  });
  if (!appended) return std::nullopt;
  return batch;
}

std::optional<DnDImportBatch> getBatchFrom(const std::vector<DnDImporterObjectPtr>& importObjects,
                                           UVLType type) {
  if (type == UVLType::pdfLocation) return std::nullopt;
  DnDImportBatch batch;
  for (const DnDImporterObjectPtr& node : importObjects)
    if (node && importable(*node)) appendRecord(batch, type, node->parent);
  return batch;
}

} // namespace velmora
