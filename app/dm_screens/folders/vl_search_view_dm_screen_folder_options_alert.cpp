/*
 * Shows the tiles of one folder as a tappable list and carries the folder's own menu for renaming,
 * recolouring and deleting. make() copies the tiles and keeps them in row order, so a tapped index
 * leads straight to its tile. Handlers hold a QPointer to the list, and most work is passed to
 * later() so that it runs after the tap has been handled. Name and colour changes are written to
 * the folder, saved and shown on the open list, while opening tiles, editing membership and
 * deleting are left to the caller's callbacks.
 */
#include "app/dm_screens/folders/vl_search_view_dm_screen_folder_options_alert.h"

#include "alert/quorin_alert.h"
#include "app/dm_screens/folders/folder_rows.h"
#include "app/store/core_data_stack.h"
#include "app/store/stored_numbers.h"
#include "app/store/velmora_model.h"
#include "app/ui/later.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <QPointer>

#include <memory>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;
using FolderOptionsSelf = QPointer<VLSearchViewDMScreenFolderOptionsAlert>;

} // namespace

std::unique_ptr<VLSearchViewDMScreenFolderOptionsAlert>
VLSearchViewDMScreenFolderOptionsAlert::make(ScreenFolder& folder, OpenEntry openOption,
                                             std::function<void()> editTiles,
                                             std::function<void()> deleteFolder) {
  // The list works on this copy for its whole life; tiles that join or leave the folder afterwards
  // do not change its rows.
  const std::vector<UVLDMScreenOption> tiles = UVLDMScreenObject{true, std::nullopt, &folder}.folderOptions();
  std::vector<std::string> values;
  std::vector<platform::graphics::Color> colors;
  std::vector<std::string> subtitles;
  for (const UVLDMScreenOption& tile : tiles) {
    values.push_back(tile.name());
    colors.push_back(tile.colors().first);
    subtitles.push_back(tileKindWords(tile));
  }
  // Every row starts checked because every tile listed is already in the folder.
  auto alert = std::make_unique<VLSearchViewDMScreenFolderOptionsAlert>(
      values, States(values.size(), true), std::vector<std::string>(values.size(), "O"), colors, subtitles,
      std::nullopt);
  alert->folder_ = &folder;
  alert->tiles_ = tiles;
  alert->openOption_ = std::move(openOption);
  alert->editTiles_ = std::move(editTiles);
  alert->deleteFolder_ = std::move(deleteFolder);
  alert->setBaseColor(folderColor(folder));
  // Taps open tiles here, so they must not flip the checks as they do in the membership editor.
  alert->canChangeState = false;
  const FolderOptionsSelf self(alert.get());
  alert->setIndexCompletion([self](std::int64_t index) {
    later(self, [index](VLSearchViewDMScreenFolderOptionsAlert& list) {
      log("index completion/toggle : " + std::to_string(index));
      if (index < 0 || index >= std::ssize(list.tiles_)) return;
      // Copied out of the list because dismiss() may run before the tile is handed to the
      // callback.
      const UVLDMScreenOption tile = list.tiles_[static_cast<std::size_t>(index)];
      // A tile that leads to another screen closes the list first.
      if (tile.tileType() == DnDDMScreenTileType::appLocationTile) list.dismiss();
      if (list.openOption_) list.openOption_(UVLDMScreenObject{false, tile, nullptr});
    });
  });
  // Index 0 is the options menu and any other index means "Edit Tiles", so a further entry would
  // need its own branch in the handler.
  alert->setOption({"📁 Options", "Edit Tiles"}, [self](std::int64_t index) {
    later(self, [index](VLSearchViewDMScreenFolderOptionsAlert& list) {
      if (index == 0) return list.showFolderMenu();
      // The callback runs before the dismissal, so the caller hears of the request while the list
      // is still up.
      if (list.editTiles_) list.editTiles_();
      list.dismiss();
    });
  });
  alert->set(folderTitle(folder));
  alert->setCanSelectMultiple(true);
  return alert;
}

// Offers colour and name as list entries and deletion as a separate button, each leading to its
// own prompt on a later turn.
void VLSearchViewDMScreenFolderOptionsAlert::showFolderMenu() {
  auto menu = QuorinAlert::choice("Edit", "What would you like to edit about this folder?");
  menu->setButtonList(std::vector<std::string>{"Color", "Name"}, std::nullopt);
  const FolderOptionsSelf self(this);
  menu->setButtonList(QuorinAlert::NumCompletion([self](std::optional<std::int64_t> index) {
    later(self, [index](VLSearchViewDMScreenFolderOptionsAlert& list) {
      // The index is optional; an empty one equals neither 0 nor 1, so closing the menu without a
      // choice opens no prompt.
      if (index == 0) list.showColorPrompt();
      if (index == 1) list.showNamePrompt();
    });
  }));
  menu->setButton(
      QuorinAlertButtonStyle::singleTextRightIcon, {"Delete"}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
      [self](QuorinAlertButton button) {
        if (button != QuorinAlertButton::singleTextRightIconText) return;
        later(self, [](VLSearchViewDMScreenFolderOptionsAlert& list) { list.showDeleteConfirmation(); });
      });
  QuorinAlert::present(std::move(menu));
}

// Asks for a name with the current one filled in, then stores, saves and retitles in that order.
// The title changes only if the folder accepted the name.
void VLSearchViewDMScreenFolderOptionsAlert::showNamePrompt() {
  log("right");
  auto alert = QuorinAlert::question("Name", "What do you want to call your new folder?",
                                     QuorinAlertType::textfield, folder_->name());
  const FolderOptionsSelf self(this);
  alert->setTextfield([self](std::optional<std::string> text) {
    later(self, [text](VLSearchViewDMScreenFolderOptionsAlert& list) {
      log("new : " + text.value_or("nil"));
      // No text and an empty text both leave the folder's name as it was.
      if (!text || text->empty()) return;
      if (!list.folder_->setName(*text).ok()) return log("error renaming the folder");
      CoreDataStack::saveContext();
      list.set(*text);
    });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, nullptr);
  alert->performDismissActions = true;
  // Editing starts on the alert that present() returns, since ownership of the local pointer has
  // just been moved away.
  QuorinAlert::present(std::move(alert)).startEditing();
}

// Preselects the folder's colour index and reads the chosen index back when a button is pressed.
void VLSearchViewDMScreenFolderOptionsAlert::showColorPrompt() {
  auto alert = QuorinAlert::question("Color", "What color would you like to associate with this folder?",
                                     QuorinAlertType::collection);
  alert->setCollection(quorin_alert::QuorinAlertCollectionType{quorin_alert::QuorinAlertCollectionColors{}});
  alert->set(QuorinAlertShape::padded);
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()});
  alert->setCollection(folder_->color());
  // The prompt has to outlive the button press, because the deferred handler still asks it for the
  // chosen colour and then dismisses it itself.
  alert->dismissOnButtonPressed = false;
  const FolderOptionsSelf self(this);
  // Both the list and the prompt are held weakly, as either can be gone when the handler runs.
  alert->setButton([self, prompt = QPointer<QuorinAlert>(alert.get())](QuorinAlertButton button) {
    later(self, [button, prompt](VLSearchViewDMScreenFolderOptionsAlert& list) {
      if (!prompt) return;
      const auto chosen = prompt->getIntResult();
      // The right icon is the checkmark. The left one, or no chosen colour, skips the change and
      // goes straight to the dismissal.
      if (button == QuorinAlertButton::doubleIconRight && chosen) {
        if (list.folder_->setColor(storedInt16(*chosen)).ok()) CoreDataStack::saveContext();
        // Reads the colour back from the folder, so the list shows what is stored even when
        // setColor() was refused.
        list.setBaseColor(folderColor(*list.folder_));
      }
      prompt->dismiss();
    });
  });
  QuorinAlert::present(std::move(alert));
}

void VLSearchViewDMScreenFolderOptionsAlert::showDeleteConfirmation() {
  auto alert = QuorinAlert::message("Delete", "Are you sure you want to delete this folder?");
  const FolderOptionsSelf self(this);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [self](QuorinAlertButton button) {
    // The right button is "Yes"; "No" leaves both the folder and the list in place.
    if (button != QuorinAlertButton::doubleTextRight || !self) return;
    log("right");
    // The callback is invoked before the list is dismissed, and deleting the folder is entirely up
    // to it. From here on the list must not touch folder_.
    if (self->deleteFolder_) self->deleteFolder_();
    self->dismiss();
  });
  QuorinAlert::present(std::move(alert));
}

} // namespace velmora
