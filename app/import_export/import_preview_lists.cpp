#include "app/import_export/import_preview_lists.h"

#include "alert/quorin_alert.h"
#include "app/import_export/import_prompts.h"
#include "app/ui/later.h"
#include "app/universal/features/dnd_cache.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "platform/foundation/log.h"
#include "platform/graphics/color.h"
#include "platform/ui/search_bar.h"

#include <QPointer>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace velmora {
namespace {

using quorin::VLSearchAlert;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

constexpr auto kListTint = platform::graphics::Color::fromRgb255(241, 90, 37);

struct PreviewList {
  std::vector<DnDImporterObjectPtr> objects;
  DnDImporterObjectPtr parent;
  bool isRoot = false;
  bool groupsMode = false;
};

void showImportList(PreviewList list, const ImportRun& run);

void leaveImport(QPointer<VLSearchAlert> root, const ImportRun& run) {
  DnDCache::shared().clearFeatureCache("assistant_1");
  run.send(ImportMenuAction::finished);
  if (root) root->dismiss();
}

void showLeaveImportPrompt(QPointer<VLSearchAlert> root, const ImportRun& run) {
  auto alert = QuorinAlert::message("Leaving...", "Are you sure you want to leave the importing interface?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [root, run](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::doubleTextRight)
                       later([root, run] { leaveImport(root, run); });
                   });
  QuorinAlert::present(std::move(alert), run.screen());
}

void importListRowTapped(const PreviewList& list, std::int64_t index, const ImportRun& run) {
  if (index < 0 || index >= std::ssize(list.objects)) return;
  const DnDImporterObjectPtr& node = list.objects[static_cast<std::size_t>(index)];
  if (list.groupsMode) return showImportList({node->objects, nullptr, false, false}, run);
  if (!node->parentName || !node->parentState || !node->parent.has_value()) return;
  if (!node->objects.empty()) return showImportList({node->objects, node, false, false}, run);
  showItemImportPrompt(node, run);
}

void importListConfirmed(const PreviewList& list, QPointer<VLSearchAlert> shown, const ImportRun& run) {
  if (shown && shown->view != nullptr && shown->view->searchBar != nullptr)
    shown->view->searchBar->endEditing();
  if (list.groupsMode) return;
  if (list.parent && list.parent->parentState && list.parent->parentName)
    return showItemImportPrompt(list.parent, run);
  showListImportPrompt(list.objects, run);
}

std::string titleOf(const PreviewList& list) {
  if (list.parent) return quorin::nameInMessage(list.parent->parentName.value_or("error"));
  if (list.isRoot || list.objects.empty()) return "Import Summary";
  return list.objects.front()->type.proper();
}

struct Columns {
  std::vector<std::string> titles;
  std::vector<std::string> shorts;
  std::vector<std::string> subtitles;
};

Columns columnsOf(const PreviewList& list) {
  Columns columns;
  for (const DnDImporterObjectPtr& node : list.objects) {
    // A row shows a name from the file as a message names it: a long one would be laid out whole.
    columns.titles.push_back(list.groupsMode ? node->type.proper()
                                             : quorin::nameInMessage(node->parentName.value_or("error")));
    columns.shorts.push_back(node->type.shortCode());
    columns.subtitles.push_back(node->importStateSummary());
  }
  return columns;
}

void buildImportList(PreviewList list, const ImportRun& run) {
  list.groupsMode =
      std::ranges::any_of(list.objects, [](const DnDImporterObjectPtr& node) { return node->isGroup; });
  Columns columns = columnsOf(list);
  auto alert = std::make_unique<VLSearchAlert>(std::move(columns.titles),
                                               VLSearchAlert::States(list.objects.size(), true),
                                               std::move(columns.shorts), std::move(columns.subtitles));
  alert->setBaseColor(kListTint);
  QPointer<VLSearchAlert> shown = alert.get();
  alert->setIndexCompletion([list, run](std::int64_t index) {
    later([list, run, index] { importListRowTapped(list, index, run); });
  });
  if (list.isRoot) {
    const auto importAll = [list, run, shown] {
      later([list, run, shown] {
        showImportAllPrompt(list.objects, run, [shown] {
          if (shown) shown->dismiss();
        });
      });
    };
    alert->setOption({"Import All"}, [importAll](std::int64_t) { importAll(); });
    alert->setCancelCompletion([shown, run] { later([shown, run] { showLeaveImportPrompt(shown, run); }); });
    alert->setConfirmCompletion(importAll);
  } else {
    alert->setConfirmCompletion([list, shown, run] { importListConfirmed(list, shown, run); });
  }
  alert->set(titleOf(list));
  alert->setCanSelectMultiple(true);
  alert->canChangeState = false;
  quorin::VLSearchAlert::present(std::move(alert), run.screen());
}

void showImportList(PreviewList list, const ImportRun& run) {
  later([list = std::move(list), run] { buildImportList(list, run); });
}

} // namespace

void showImportTreeIfAny(const std::vector<DnDImporterObjectPtr>& groups, const ImportRun& run) {
  run.send(ImportMenuAction::hideLoader);
  if (groups.empty()) return platform::foundation::log("getImportObjectsFrom no groups");
  showImportList({groups, nullptr, true, false}, run);
}

} // namespace velmora
