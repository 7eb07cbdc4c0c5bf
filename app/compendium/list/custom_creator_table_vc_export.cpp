// The compendium list's export: the shown creations of the user as one batch file, and the batch
// pickers with their category toggles.

#include "alert/quorin_alert.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/content-file/export/homebrew_batch_export.h"
#include "app/content-file/export/shared_export.h"
#include "app/services/filters/batch_toggle_categories.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/object/uvl_object_export.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/vl_loading.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"

#include "app/ui/screen_colors.h"

#include <QPointer>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

constexpr std::int64_t kToggleOption = 0;
constexpr std::int64_t kExportAllOption = 1;

UVLObjectList ownCreations(const UVLObjectList& shown) {
  UVLObjectList own;
  for (const UVLObjectPtr& object : shown)
    if (object != nullptr && object->isCustom()) own.push_back(object);
  return own;
}

UVLObjectList chosenObjects(const quorin::VLSearchAlert& picker, const UVLObjectList& objects) {
  const quorin::VLSearchAlert::States states = picker.getStates();
  UVLObjectList chosen;
  for (std::size_t row = 0; row < objects.size() && row < states.size(); ++row)
    if (states[row].value_or(false)) chosen.push_back(objects[row]);
  return chosen;
}

} // namespace

UVLObjectList CustomCreatorTableVC::exportButtonObjects() const {
  if (const UVLObjectList* shown = shownObjects()) return ownCreations(*shown);
  // The guide and folder rows stand for the whole list: its own creations are what it shows.
  return type == DnDCompendiumTypes::compendium ? compendiumBatchExportObjects(objects, false)
                                                : batchExportObjects(objects, false);
}

void CustomCreatorTableVC::exportButtonPressed() {
  // The objects are fixed now: later changes of the list do not change what is exported.
  const UVLObjectList kept = exportButtonObjects();
  if (kept.empty())
    return showMessage("Empty",
                       "You have no valid objects to export. Please adjust your filter/search term.");
  askYesNo("📬 Export",
           "Would you like to export the following " + std::to_string(kept.size()) + " compendium item(s)?",
           [this, kept] { exportObjects(kept); });
}

// What stays behind is looked for first and the batch gathered after it, each a turn's share at a
// time: over the whole compendium either takes longer than a frame.
void CustomCreatorTableVC::exportObjects(const UVLObjectList& chosen) {
  startLoading();
  noteLeftBehindBeside(chosen, weak_from_this(), [this, chosen](std::optional<LeftBehindNote> leftBehind) {
    exportBatchBeside(chosen, std::nullopt, true, true, weak_from_this(),
                      [self = weak_from_this(), this, leftBehind](std::optional<std::filesystem::path> file) {
                        if (self.expired()) return;
                        if (!file) {
                          loader->stopAnimating();
                          view()->setUserInteractionEnabled(true);
                          return showMessage("Batch Failed",
                                             "Something went wrong with your batch file export.");
                        }
                        shareExportedFile(*file, leftBehind);
                      });
  });
}

void CustomCreatorTableVC::shareExportedFile(const std::filesystem::path& file,
                                             std::optional<LeftBehindNote> leftBehind) {
  shareExportedFileOnce(file, [self = weak_from_this(), this, leftBehind](const auto&) {
    later([self, this, leftBehind] {
      if (self.expired()) return;
      loader->stopAnimating();
      view()->setUserInteractionEnabled(true);
      if (leftBehind) showMessage(leftBehind->title, leftBehind->text);
    });
  });
}

void CustomCreatorTableVC::showBatchExportPicker(bool includeAll) {
  showBatchPicker(type == DnDCompendiumTypes::compendium
                      ? compendiumBatchExportObjects(allObjects, includeAll)
                      : batchExportObjects(allObjects, includeAll),
                  "Export");
}

void CustomCreatorTableVC::showCanonBatchExportPicker() {
  showBatchPicker(canonBatchExportObjects(allObjects), "Export - Canon");
}

void CustomCreatorTableVC::showUABatchExportPicker() {
  UVLObjectList unearthed;
  for (const UVLObjectPtr& object : allObjects)
    if (object->isCustom() && object->sourceType() == quorin::DnDSourceType::unearthedArcana)
      unearthed.push_back(object);
  showBatchPicker(unearthed, "Export - UA", true);
}

void CustomCreatorTableVC::showBatchPicker(const UVLObjectList& pickerObjects, const std::string& title,
                                           bool summarisesExportAll) {
  std::vector<std::string> values;
  quorin::VLSearchAlert::States states;
  std::vector<std::string> shorts;
  std::vector<Color> colors;
  std::vector<std::string> subtitles;
  for (const BatchPickerRow& row : batchPickerRows(pickerObjects)) {
    values.push_back(row.value);
    states.emplace_back(row.state);
    shorts.push_back(row.shortCode);
    colors.push_back(row.color);
    subtitles.push_back(row.subtitle);
  }
  // Over the navigation controller, whose view covers the whole window; shown first, so that
  // the option buttons below are wired on the body that shows.
  auto* picker = &quorin::VLSearchAlert::present(
      std::make_unique<quorin::VLSearchAlert>(values, states, shorts, colors, subtitles, std::nullopt),
      navigationController());
  const QPointer<quorin::VLSearchAlert> shown(picker);
  picker->setOption({"Toggle", "Export All"}, [this, shown, pickerObjects,
                                               summarisesExportAll](std::int64_t option) {
    if (!shown) return;
    if (option == kToggleOption) return batchPickerTogglePressed(*shown, pickerObjects);
    if (option != kExportAllOption) return;
    log("export all");
    std::string question =
        "Are you sure you want to export all " + std::to_string(pickerObjects.size()) + " creator objects?";
    if (summarisesExportAll) question += "\r\n\r\n" + exportSummary(pickerObjects);
    askYesNo("Export All", question, [this, shown, pickerObjects] {
      if (shown) shown->dismiss();
      if (pickerObjects.empty())
        return showMessage("Batch Failed", "Something went wrong with your batch file export.");
      exportObjects(pickerObjects);
    });
  });
  picker->setBaseColor(batchPickerColor());
  picker->setDetailCompletion([this, pickerObjects](std::int64_t row) {
    later([this, pickerObjects, row] {
      if (row < 0 || row >= std::ssize(pickerObjects)) return;
      // Over the navigation controller, as the picker is; what the card's buttons open goes there
      // too, in front of the card rather than under it.
      platform::ui::ViewController* host = navigationController();
      if (host == nullptr) host = this;
      quorin::QuorinCardAlert::present(
          presentContentDetail(pickerObjects[static_cast<std::size_t>(row)], host->weak_from_this(), true),
          host);
    });
  });
  picker->setConfirmCompletion([this, shown, pickerObjects] {
    if (!shown) return;
    const UVLObjectList chosen = chosenObjects(*shown, pickerObjects);
    if (chosen.empty()) {
      log("no objects to export");
      return showMessage("No Items", "You have no items selected to export.");
    }
    log("export : " + std::to_string(chosen.size()) + " objects");
    askYesNo(
        "Ready?!", "Are you ready to export your creations?\r\n\r\n" + exportSummary(chosen),
        [this, shown, chosen] {
          exportObjects(chosen);
          if (shown) shown->dismiss();
        },
        QuorinAlertShape::padded);
  });
  picker->setCancelCompletion([this, shown] {
    askYesNo("Leaving?!", "Are you sure you would like to leave batch export creation?", [shown] {
      if (shown) shown->dismiss();
    });
  });
  picker->set(title);
  picker->setCanSelectMultiple(true);
}

void CustomCreatorTableVC::batchPickerTogglePressed(quorin::VLSearchAlert& picker,
                                                    const UVLObjectList& pickerObjects) {
  log("show toggle options");
  const std::vector<std::string> names = toggleCategoryNames();
  const std::vector<bool> active = toggleCategoryStates(picker.getStates(), pickerObjects);
  auto toggles = QuorinAlert::choice("Toggle Options",
                                     "You can toggle certain categories on or off using the buttons above.");
  toggles->setButtonList(names, std::nullopt);
  toggles->set(QuorinAlertShape::padded);
  toggles->setButtonList(std::vector<Color>(names.size(), screen_colors::kAppPurple), std::nullopt);
  toggles->setButtonList(true, std::ssize(names));
  toggles->setButtonList(active);
  toggles->setButtonListIsCounting(false);
  toggles->dismissOnButtonPressed = false;
  const QPointer<quorin::VLSearchAlert> shown(&picker);
  toggles->setButtonList(
      [shown, pickerObjects, list = QPointer<QuorinAlert>(toggles.get())](std::optional<std::int64_t> index) {
        if (!index || !shown || !list) return;
        // The list reports a press before it changes the row, so this is the state before it.
        const std::optional<std::vector<bool>> before = list->getBoolArrayResult();
        const auto category = static_cast<std::size_t>(*index);
        if (!before || category >= before->size()) return;
        const bool turnedOn = !(*before)[category];
        for (std::size_t row = 0; row < pickerObjects.size(); ++row)
          if (toggleCategoryCovers(category, pickerObjects[row]->type))
            shown->update(turnedOn, static_cast<std::int64_t>(row), false);
        shown->refreshTable();
      });
  toggles->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                     [list = QPointer<QuorinAlert>(toggles.get())](auto) {
                       if (list) list->dismiss();
                     });
  showAlert(std::move(toggles));
}

} // namespace velmora
