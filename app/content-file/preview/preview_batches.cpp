#include "app/content-file/preview/preview_batches.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <utility>
#include <vector>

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

/// How many records of each kind the nodes to import may add, the kinds in the order first met.
using KindCounts = std::vector<std::pair<UVLType, std::size_t>>;

void countOne(KindCounts& counts, UVLType kind) {
  const auto found = std::ranges::find(counts, kind, &KindCounts::value_type::first);
  if (found == counts.end()) return (void)counts.emplace_back(kind, 1);
  ++found->second;
}

/// Makes room in `batch` for what `counts` may add; gives the kinds whose lists were absent.
std::vector<UVLType> makeRoom(DnDImportBatch& batch, const KindCounts& counts) {
  std::vector<UVLType> wereAbsent;
  for (const auto& [kind, more] : counts)
    withBatchList(kind, [&](auto list) {
      if (!list.isPresent(batch)) wereAbsent.push_back(kind);
      list.reserve(batch, more);
    });
  return wereAbsent;
}

} // namespace

platform::foundation::Steps splitImportSelection(const std::vector<DnDImporterObjectPtr>& nodes,
                                                 DnDImportBatch& batch) {
  // Each list is made as large as it may grow first: a step that grew a large one would move all
  // it holds, a long turn of its own.
  KindCounts counts;
  for (const DnDImporterObjectPtr& node : nodes) {
    if (node && node->type != UVLType::pdfLocation && importable(*node)) countOne(counts, node->type);
    co_yield platform::foundation::smallStepEnd;
  }
  const std::vector<UVLType> wereAbsent = makeRoom(batch, counts);
  for (const DnDImporterObjectPtr& node : nodes) {
    if (node && node->type != UVLType::pdfLocation && !takeRecord(*node, batch))
      platform::foundation::log("failed " + node->type.rawValue() +
                                ", name : " + quorin::nameInMessage(node->parentName.value_or("error")));
    co_yield platform::foundation::stepEnd;
  }
  for (const UVLType kind : wereAbsent)
    withBatchList(kind, [&](auto list) { list.dropIfEmpty(batch); });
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
