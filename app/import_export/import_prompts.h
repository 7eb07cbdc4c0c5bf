#pragma once

// The questions before an import and the alerts after it: import the whole batch, one list or one
// item of the preview, behind a progress alert for many items, ending with an alert that says what
// became of them. Every alert is shown on the run's screen.

#include "alert/quorin_alert.h"
#include "app/content-file/preview/dnd_importer_object.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/save/import_result.h"
#include "app/content-file/save/import_under_way.h"
#include "app/import_export/import_run.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

namespace import_texts {
inline constexpr const char* kProgressPrefix =
    "This might take a while!\r\n\r\nPatience is a virtue after all 😅... or so they say\r\n\r\nProgress : ";
inline constexpr const char* kSuccess = "You now have a bunch of new options to play with!";
} // namespace import_texts

/// "Import All": every new and changed item directly under the groups, behind the progress alert.
/// `closeRoot` closes the root list once the user said yes.
void showImportAllPrompt(const std::vector<DnDImporterObjectPtr>& groups, const ImportRun& run,
                         std::function<void()> closeRoot);
/// New, update or failed: the prompt for the item's state.
void showItemImportPrompt(const DnDImporterObjectPtr& item, const ImportRun& run);
/// "All": the new and changed items of one kind list.
void showListImportPrompt(const std::vector<DnDImporterObjectPtr>& items, const ImportRun& run);

/// Runs the batch behind `progress` (held weakly) and ends in the closing alert; `underWay` is the
/// import's from the user's choice (a new one when none). Its lines and its end show no sooner than
/// `shownFrom` on the main queue's clock; `afterEnd` runs once the closing alert shows.
void startBatchImport(DnDImportBatch batch, QPointer<quorin_alert::QuorinAlert> progress,
                      const ImportRun& run, std::shared_ptr<ImportUnderWay> underWay = nullptr,
                      double shownFrom = 0, std::function<void()> afterEnd = {});
/// The subtitle of the alert that closes a run of many items: the success sentence, or what was
/// not imported and the summary that names every failure.
std::string finishedImportMessage(const ImportResult& result);
/// "Errors : …\r\nDescription : …", blank parts as "None".
std::string importResultMessage(const ImportResult& result);

} // namespace velmora
