#include "app/content-file/preview/preview_batches.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

namespace velmora {

namespace {

bool importable(const DnDImporterObject& node) {
  return node.parentState == ImportState::newItem || node.parentState == ImportState::update;
}

/// The home-made record a feature or language wrapper carries; the value itself otherwise.
std::any unwrapped(const DnDImporterObject& node) {
  if (const auto* feat = std::any_cast<DnDImportFeat>(&node.parent))
    return feat->customFeat ? std::any(*feat->customFeat) : std::any{};
  if (const auto* language = std::any_cast<DnDImportLanguage>(&node.parent))
    return language->customLanguage ? std::any(*language->customLanguage) : std::any{};
  return node.parent;
}

} // namespace

DnDImportBatch splitImportSelection(const std::vector<DnDImporterObjectPtr>& nodes) {
  DnDImportBatch batch;
  for (const DnDImporterObjectPtr& node : nodes) {
    if (!node || node->type == UVLType::pdfLocation) continue;
    DnDImportBatch probe;
    const std::any record = unwrapped(*node);
    if (!appendRecord(probe, node->type, record)) {
      platform::foundation::log("failed " + node->type.rawValue() +
                                ", name : " + quorin::nameInMessage(node->parentName.value_or("error")));
      continue;
    }
    if (importable(*node)) appendRecord(batch, node->type, record);
  }
  return batch;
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
