#include "app/import_export/import_prompts.h"

#include "alert/quorin_alert.h"
#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/preview/preview_batches.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/content-file/save/import_under_way.h"
#include "app/ui/later.h"
#include "app/universal/features/dnd_cache.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/split_views.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_in_parts.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

constexpr double kImportAllDelay = 1.0;

void showOn(std::unique_ptr<QuorinAlert> alert, const ImportRun& run) {
  QuorinAlert::present(std::move(alert), run.screen());
}

void showClosable(const std::string& title, const std::string& subtitle, const ImportRun& run) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showOn(std::move(alert), run);
}

// A failure that closes on a tap on its background.
void showFailure(const std::string& subtitle, const ImportRun& run) {
  showOn(QuorinAlert::message("Fail!", subtitle), run);
}

void askThenDo(const std::string& title, const std::string& subtitle, const std::string& no,
               const std::string& yes, const ImportRun& run, std::function<void()> onYes,
               std::function<void()> onNo = {}) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {no, yes}, {},
                   [onYes = std::move(onYes), onNo = std::move(onNo)](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::doubleTextRight)
                       later(onYes);
                     else if (onNo)
                       later(onNo);
                   });
  showOn(std::move(alert), run);
}

QPointer<QuorinAlert> showProgress(const ImportRun& run) {
  auto alert = QuorinAlert::message("Importing!", std::string(import_texts::kProgressPrefix) + "Starting...");
  alert->setAllowBackgroundDismiss(false);
  return &QuorinAlert::present(std::move(alert), run.screen());
}

void finishBatchImport(const ImportResult& result, QPointer<QuorinAlert> progress, const ImportRun& run) {
  for (const ImportMenuAction action :
       {ImportMenuAction::hideLoader, ImportMenuAction::allowTouches, ImportMenuAction::finished})
    run.send(action);
  if (progress) progress->dismiss();
  showClosable("Import", finishedImportMessage(result), run);
  DnDCache::shared().clearFeatureCacheInParts("assistant_2");
}

void importOneObject(const DnDImporterObjectPtr& item, bool update, const ImportRun& run) {
  const std::optional<DnDImportBatch> batch = getBatchFrom(item->parent);
  if (!batch)
    return showFailure(update ? "Something went wrong trying to update this object ☹️!"
                              : "Something went wrong trying to save this object ☹️!",
                       run);
  auto underWay = std::make_shared<ImportUnderWay>(run.files);
  runBatchImport(
      *batch, {},
      [run, underWay](ImportResult result) {
        later([run, result = std::move(result), underWay] {
          showClosable("Import", importResultMessage(result), run);
        });
      },
      underWay);
}

void importListItems(const std::vector<DnDImporterObjectPtr>& items, const ImportRun& run) {
  QPointer<QuorinAlert> progress = showProgress(run);
  std::optional<DnDImportBatch> batch = getBatchFrom(items, items.front()->type);
  if (!batch) {
    if (progress) progress->dismiss();
    return showFailure("Something went wrong ☹️!", run);
  }
  startBatchImport(std::move(*batch), progress, run);
}

/// The items chosen with "Import All" and the batch of their records, made in parts; `then` runs
/// once it is made.
struct ChosenItems {
  std::vector<DnDImporterObjectPtr> items;
  DnDImportBatch batch;
  bool split = false;
  std::function<void()> then;
};

/// Every item directly under the groups, and the batch of their records made at once, in parts:
/// while the user reads the question, so that "Yes" has no batch to wait for.
std::shared_ptr<ChosenItems> chooseAll(const std::vector<DnDImporterObjectPtr>& groups) {
  auto chosen = std::make_shared<ChosenItems>();
  for (const DnDImporterObjectPtr& group : groups)
    chosen->items.insert(chosen->items.end(), group->objects.begin(), group->objects.end());
  platform::services::runInParts(splitImportSelection(chosen->items, chosen->batch), [chosen] {
    chosen->split = true;
    if (chosen->then) std::exchange(chosen->then, {})();
  });
  return chosen;
}

void onceSplit(ChosenItems& chosen, std::function<void()> then) {
  if (chosen.split) return then();
  chosen.then = std::move(then);
}

/// The batch of the chosen items, not imported, let go of a kind a part once made: a large batch's
/// records are not freed in one turn.
void dropInParts(const std::shared_ptr<ChosenItems>& chosen) {
  onceSplit(*chosen, [chosen] {
    auto lists = std::make_shared<std::vector<std::shared_ptr<void>>>();
    forEachBatchList([&](auto list) {
      using List = decltype(list);
      lists->push_back(std::make_shared<std::vector<typename List::Record>>(List::take(chosen->batch)));
    });
    platform::services::runInParts(platform::foundation::lettingGo(*lists), [lists] {});
  });
}

/// The chosen items let go of in parts once the import has ended: while it writes, the parts would
/// take the processor from its save.
void letGoInParts(const std::shared_ptr<ChosenItems>& chosen) {
  platform::services::runInParts(platform::foundation::lettingGo(chosen->items), [chosen] {});
}

void runImportAll(const std::shared_ptr<ChosenItems>& chosen, const ImportRun& run,
                  const std::function<void()>& closeRoot) {
  run.send(ImportMenuAction::stopTouches);
  QPointer<QuorinAlert> progress = showProgress(run);
  auto underWay = std::make_shared<ImportUnderWay>(run.files);
  auto& queue = platform::services::MainQueue::main();
  // The save begins behind "Starting..." once the root list has closed and the batch is made; what
  // it tells shows from a second after "Yes" on, so that the second is no wait on a large batch.
  const double toldFrom = queue.now() + kImportAllDelay;
  if (closeRoot) later(closeRoot);
  later([chosen, progress, run, underWay, toldFrom] {
    onceSplit(*chosen, [chosen, progress, run, underWay, toldFrom] {
      startBatchImport(std::move(chosen->batch), progress, run, underWay, toldFrom,
                       [chosen] { letGoInParts(chosen); });
    });
  });
}

} // namespace

std::string importResultMessage(const ImportResult& result) {
  return "Errors : " + quorin::nonBlank(result.error.value_or(""), "None") +
         "\r\nDescription : " + quorin::nonBlank(result.errorDescription.value_or(""), "None");
}

std::string finishedImportMessage(const ImportResult& result) {
  // The records that failed, and those saved with what they left out ("✅ Kraken (Monster): …"); a
  // screenful of them is named, the rest counted.
  constexpr std::size_t kNamedLines = 32;
  std::string told;
  std::size_t lines = 0;
  // A batch's summary holds a line per record: read in place, in the turn that shows the result.
  const std::string_view summary =
      result.errorDescription ? std::string_view(*result.errorDescription) : std::string_view();
  for (const std::string_view line : platform::foundation::splitViews(summary, "\r\n"))
    if (line.starts_with("❌ ") || (line.starts_with("✅ ") && line.find("): ") != std::string_view::npos))
      if (++lines <= kNamedLines) told.append("\r\n").append(line);
  if (lines > kNamedLines) told += "\r\n… and " + quorin::countText(lines - kNamedLines) + " more";
  // An empty batch is no failure: nothing was chosen that could be imported.
  if (!result.reason)
    return told.empty() ? import_texts::kSuccess : std::string(import_texts::kSuccess) + "\r\n" + told;
  return *result.reason + ":\r\n" + told;
}

void showImportAllPrompt(const std::vector<DnDImporterObjectPtr>& groups, const ImportRun& run,
                         std::function<void()> closeRoot) {
  std::shared_ptr<ChosenItems> chosen = chooseAll(groups);
  askThenDo(
      "Import All",
      "Would you like to import all objects from this batch? New items will be saved, batch items that "
      "match something that already exist will update/overwrite your local content.",
      "No", "Yes", run,
      [chosen, run, closeRoot = std::move(closeRoot)] { runImportAll(chosen, run, closeRoot); },
      [chosen] { dropInParts(chosen); });
}

void showItemImportPrompt(const DnDImporterObjectPtr& item, const ImportRun& run) {
  if (!item || !item->parentState) return;
  const std::string name = quorin::nameInMessage(item->parentName.value_or(""));
  switch (*item->parentState) {
  case ImportState::newItem:
    return askThenDo(
        "New",
        "Type : " + name +
            "\r\n\r\nThis item is brand new and would be added to your compendium. Would you like to "
            "import?",
        "Cancel", "Import", run, [item, run] { importOneObject(item, false, run); });
  case ImportState::update:
    return askThenDo(
        "Update",
        "Type : " + name +
            "\r\n\r\nThis item already exists in your compendium. Would you like to update it with "
            "the imported version?",
        "Cancel", "Update", run, [item, run] { importOneObject(item, true, run); });
  case ImportState::failed:
    return showClosable(
        "Failed",
        "The data for this item is incorrectly formatted or it matches a hardcoded creation and "
        "will fail to import.",
        run);
  }
}

void showListImportPrompt(const std::vector<DnDImporterObjectPtr>& items, const ImportRun& run) {
  if (items.empty()) return;
  askThenDo("All", "Would you like to import/update all items in this list?", "Cancel", "Import", run,
            [items, run] { importListItems(items, run); });
}

namespace {

/// The progress alert's text, told after every record: shown on the next turn, then at most every
/// `kInterval`, the last told winning. Each text shown draws the alert again, and a large batch's
/// records come by the thousand a second.
class ProgressText {
public:
  static constexpr double kInterval = 0.25;

  ProgressText(QPointer<QuorinAlert> alert, double shownFrom)
      : alert_(std::move(alert)), shownFrom_(shownFrom) {}

  static void tell(const std::shared_ptr<ProgressText>& shown, const std::string& text) {
    shown->latest_ = text;
    if (std::exchange(shown->queued_, true)) return;
    auto& queue = platform::services::MainQueue::main();
    const double wait =
        std::max((shown->shownAt_ ? *shown->shownAt_ + kInterval : shown->shownFrom_) - queue.now(), 0.0);
    queue.asyncAfter(wait, [shown] {
      shown->queued_ = false;
      shown->shownAt_ = platform::services::MainQueue::main().now();
      if (shown->alert_) shown->alert_->fastSet(import_texts::kProgressPrefix + shown->latest_);
    });
  }

private:
  QPointer<QuorinAlert> alert_;
  double shownFrom_;
  std::string latest_;
  bool queued_ = false;
  std::optional<double> shownAt_;
};

} // namespace

void startBatchImport(DnDImportBatch batch, QPointer<QuorinAlert> progress, const ImportRun& run,
                      std::shared_ptr<ImportUnderWay> underWay, double shownFrom,
                      std::function<void()> afterEnd) {
  if (!underWay) underWay = std::make_shared<ImportUnderWay>(run.files);
  runBatchImport(
      std::move(batch),
      [shown = std::make_shared<ProgressText>(progress, shownFrom)](const std::string& text) {
        ProgressText::tell(shown, text);
      },
      [progress, run, underWay, shownFrom, afterEnd = std::move(afterEnd)](ImportResult result) {
        auto& queue = platform::services::MainQueue::main();
        // After the last line told, which shows no sooner than `shownFrom`.
        queue.asyncAfter(std::max(shownFrom - queue.now(), 0.0),
                         [result = std::move(result), progress, run, underWay, afterEnd] {
                           finishBatchImport(result, progress, run);
                           if (afterEnd) afterEnd();
                         });
      },
      underWay);
}

} // namespace velmora
