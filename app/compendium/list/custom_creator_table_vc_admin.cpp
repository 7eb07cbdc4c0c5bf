// The compendium list's batch menu, the import of a chosen file and the administrator's checks:
// the content tests and the export of the start-up batch.

#include "alert/quorin_alert.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/export/shared_export.h"
#include "app/content-file/export/start_up_batch.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/services/self_test/content_test_report.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/settings/settings_key.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/vl_loading.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/services/pasteboard.h"

#include <array>
#include <functional>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

// The administrator's batch menu, by row.
struct BatchMenuRow {
  const char* title;
  std::function<void(CustomCreatorTableVC&)> show;
};

const std::vector<BatchMenuRow>& batchMenuRows() {
  static const std::vector<BatchMenuRow> rows{
      {"All", [](CustomCreatorTableVC& list) { list.showBatchExportPicker(false); }},
      {"Canon", [](CustomCreatorTableVC& list) { list.showCanonBatchExportPicker(); }},
      {"UA", [](CustomCreatorTableVC& list) { list.showUABatchExportPicker(); }},
  };
  return rows;
}

// The batch written as a content file named after the batch, with its kind and the date.
std::optional<std::filesystem::path> writeBatchFile(const DnDImportBatch& batch) {
  const std::optional<nlohmann::json> json = DnDImporter::encodeBatch(batch);
  const std::string data = json ? DnDImporter::get(*json) : std::string();
  if (data.empty()) {
    log("get(json:) error");
    return std::nullopt;
  }
  return DnDImporter::exportContentFile(DnDImportType::batch, data, std::nullopt, true, true);
}

} // namespace

void CustomCreatorTableVC::showBatchMenu() {
  if (!isAdmin()) return showBatchExportPicker(false);
  std::vector<std::string> titles;
  for (const BatchMenuRow& row : batchMenuRows())
    titles.emplace_back(row.title);
  auto alert = QuorinAlert::choice("Batch", "What kind of batch would you like to create?");
  alert->set(QuorinAlertShape::padded);
  alert->setButtonList(titles, std::nullopt);
  alert->setButtonList([this](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index >= std::ssize(batchMenuRows())) return;
    later([this, row = static_cast<std::size_t>(*index)] { batchMenuRows()[row].show(*this); });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

void CustomCreatorTableVC::showImportMenu() {
  performSegue(segue::toImportMenuFromCreator);
}

void CustomCreatorTableVC::importMenuDidFinish() {
  hasReloadedContent = false;
  startLoading("Updating content...");
  getData();
}

void CustomCreatorTableVC::startContentTests() {
  startLoading();
  platform::services::MainQueue::main().asyncAfter(kContentTestDelay, [self = weak_from_this(), this] {
    if (!self.expired()) runContentTests();
  });
}

void CustomCreatorTableVC::runContentTests() {
  DnDCache::shared().clearFeatureCache("");
  const std::string report = runContentCountTests();
  later([this, report] { showContentTestResult(report); });
}

void CustomCreatorTableVC::showContentTestResult(const std::string& report) {
  loader->stopAnimating();
  view()->setUserInteractionEnabled(true);
  auto alert = QuorinAlert::message("Content Test", report);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  alert->set(QuorinAlertShape::padded);
  showAlert(std::move(alert));
  platform::services::Pasteboard::general().setString(report);
}

void CustomCreatorTableVC::exportStartUpBatch() {
  DnDCache::shared().clearFeatureCache("");
  getAllObjects([self = weak_from_this(), this](const UVLObjectList& objects) {
    const std::optional<DnDImportBatch> batch = makeStartUpBatch(getStartUpBatchURL(), objects);
    const std::optional<std::filesystem::path> file = batch ? writeBatchFile(*batch) : std::nullopt;
    if (!file) return log("error : no url");
    if (!self.expired()) shareExportedFile(*file);
  });
}

} // namespace velmora
