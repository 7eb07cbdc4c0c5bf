// The session screen's Maps section: a new map from a stored scrollable-image tile, or from a
// picture file that becomes a new tile and a map in one go.

#include "app/campaigns/session/session_menu_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/core_data_stack.h"
#include "app/store/fetches/dm_screen_tile_fetches.h"
#include "app/store/read_failure_watch.h"
#include "app/store/store_edit.h"
#include "app/ui/maps/map_image_file.h"
#include "app/ui/screen_colors.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/expected.h"
#include "platform/foundation/log.h"

#include <memory>

namespace velmora {

namespace {

using platform::foundation::checkSucceeded;
using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertType;

// Blank text returns early, so the second search is sure to find a character. For " a b " the
// first is at 1 and the last at 3, which gives the 3 characters "a b".
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A missing, empty or blank description reads "None", so each tile in the list has a subtitle.
std::string subtitleOf(const CDMSScrollableImage& tile) {
  const std::string description = trimmed(tile.imageDescription().value_or(""));
  return description.empty() ? "None" : description;
}

// There is no range check: the value has to fit 16 bits.
std::int16_t sessionMapsSmall(std::int64_t value) {
  return static_cast<std::int16_t>(value);
}

} // namespace

// Both choices pass the next step to later and do not open it inside the button's handler. A press
// other than the two named buttons does nothing.
void SessionMenuVC::showMapSourcePrompt() {
  auto alert = QuorinAlert::message("New", "Where would you like to grab your map image from?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"DM Screen", "Import"}, {},
                   [this](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::doubleTextLeft) {
                       log("left");
                       return later([this] { showScrollableImageTiles(); });
                     }
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     log("right");
                     later([this] { presentMapDocumentPicker(); });
                   });
  showAlert(std::move(alert));
}

// Ends in one of three alerts: the read failed, there are no tiles, or the list to choose from.
void SessionMenuVC::showScrollableImageTiles() {
  // Set up before the fetch it watches and asked after it. The returned vector alone cannot tell a
  // failed read from a store without tiles.
  const ReadFailureWatch watch;
  const std::vector<CDMSScrollableImage*> tiles = getCustomScrollableImages();
  if (watch.sawFailure()) {
    // No tiles read is not no tiles made: say what happened instead of offering to import.
    auto alert = QuorinAlert::message("Not Read", kTilesReadFailureText);
    alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                     [](QuorinAlertButton) {});
    showAlert(std::move(alert));
    return;
  }
  // The read is known to have worked here, so an empty result means that there are no tiles and
  // importing is a fitting offer.
  if (tiles.empty()) {
    auto alert = QuorinAlert::message("No Images",
                                      "It doesn't look like you created any image DM screen tiles.\r\n\r\n"
                                      "Would you like to import a map instead?");
    alert->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Import"},
                     {ZiVUzeri(ZiVUzeri::cancel).icon()}, [this](QuorinAlertButton button) {
                       if (button == QuorinAlertButton::singleTextRightIconText)
                         later([this] { presentMapDocumentPicker(); });
                     });
    showAlert(std::move(alert));
    return;
  }
  // Names and subtitles are filled in the order of tiles, because the list's completions report an
  // index that is looked up in tiles again.
  std::vector<std::string> names;
  std::vector<std::string> subtitles;
  for (const CDMSScrollableImage* tile : tiles) {
    names.push_back(tile->name().value_or("error"));
    subtitles.push_back(subtitleOf(*tile));
  }
  // Each list passed here has one entry per tile, so that row n of the alert describes tiles[n].
  auto list = std::make_unique<quorin::VLSearchAlert>(
      names, quorin::VLSearchAlert::States(tiles.size(), true), std::vector<std::string>(tiles.size(), "SI"),
      std::vector<Color>(tiles.size(), screen_colors::kAppPurple), subtitles, std::nullopt);
  list->setBaseColor(screen_colors::kAppPurple);
  // The vector of pointers is copied into the callback, since the local one is gone by the time a
  // row is chosen. The detail action shows the tile's picture and adds nothing.
  list->setDetailCompletion([this, tiles](std::int64_t index) {
    later([this, tiles, index] {
      if (index >= 0 && index < std::ssize(tiles)) showTileImage(*tiles[static_cast<std::size_t>(index)]);
    });
  });
  list->setIndexCompletion([this, tiles](std::int64_t index) {
    later([this, tiles, index] {
      // The chosen tile becomes the parent of a new map; an index outside the list, such as -1, is
      // ignored.
      if (index >= 0 && index < std::ssize(tiles)) addMap(*tiles[static_cast<std::size_t>(index)]);
    });
  });
  list->set(std::string("Scrollable Image Tiles"));
  list->canChangeState = false;
  quorin::VLSearchAlert::present(std::move(list));
}

// The viewer opens only when the stored data yields an image; the tile's name goes with it.
void SessionMenuVC::showTileImage(const CDMSScrollableImage& tile) {
  const auto image = quorin::Quorin::actions().getImageFrom(tile.imageData());
  if (!image) return;
  quorin::VLImageViewerAlert::present(std::make_unique<quorin::VLImageViewerAlert>(*image, tile.name()));
}

void SessionMenuVC::presentMapDocumentPicker() {
  presentMapImagePicker(weak_from_this(),
                        [this](const std::filesystem::path& file) { importMapImage(file); });
}

// The file is read before the name is asked for, so that nobody types a name for a picture that
// cannot be used.
void SessionMenuVC::importMapImage(const std::filesystem::path& file) {
  auto image = readMapImage(file);
  // A file that cannot become a map is named with the reason, never dropped without a word.
  if (!image) return showMessage("Not a Map", image.error().message);
  // For /maps/cave.png the three lines give cave.png, cave and the whole path.
  log("last path : " + file.filename().string());
  log("file name : " + file.stem().string());
  log("path : " + file.string());
  askMapName(*image);
}

// The image is copied into the callbacks because the reference leads to a local of importMapImage,
// which has returned long before the user finishes typing.
void SessionMenuVC::askMapName(const platform::graphics::Image& image) {
  auto alert =
      QuorinAlert::question("Name", "What do you want to call this map?", QuorinAlertType::textfield);
  alert->setTextfield([this, image](std::optional<std::string> text) {
    log("new : " + text.value_or("nil"));
    // No text ends here silently and an empty one with a log line; neither creates a map.
    if (!text) return;
    if (text->empty()) return log("invalid name");
    later([this, image, name = *text] { createMap(name, image); });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  alert->performDismissActions = true;
  // The alert is moved into showAlert, so editing has to start through the reference it returns
  // and not through the local pointer.
  showAlert(std::move(alert)).startEditing();
}

// Builds the tile that an imported map needs as its parent, then continues as if that tile had
// been picked from the list. There is no commit here; the one in addMap follows in the same
// context.
void SessionMenuVC::createMap(const std::string& name, const platform::graphics::Image& image) {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto* tile = context.insert<CDMSScrollableImage>();
  checkSucceeded(tile->setName(name), "a map tile's name");
  // An empty description appears as "None" in the tile list.
  checkSucceeded(tile->setImageDescription(std::string()), "a map tile's description");
  // The user is asked only for a name, so the tile's colour and icon are drawn at random.
  checkSucceeded(tile->setColorIndex(sessionMapsSmall(quorin::DuDIvozar::actions().randomIndex())),
                 "a map tile's colour");
  checkSucceeded(tile->setIconIndex(sessionMapsSmall(ZiVUzeri::actions().randomClassIndex())),
                 "a map tile's icon");
  checkSucceeded(tile->setImageLocation(std::string()), "a map tile's location");
  // The setter runs only when the image could be turned into data. The callback keeps the tile's
  // pointer, not a copy, so the picture lands on the tile inserted above.
  quorin::Quorin::actions().getDataFrom(image, [tile](std::optional<platform::foundation::Data> data) {
    if (data) checkSucceeded(tile->setImageData(std::move(*data)), "a map tile's picture");
  });
  addMap(*tile);
}

// Both ways to a new map end here: a tile picked from the list and a tile just made from a file.
void SessionMenuVC::addMap(CDMSScrollableImage& tile) {
  auto* map = CoreDataStack::persistentContainer().viewContext().insert<CampaignMap>();
  StoreEdit edit("adding a map");
  edit.change(map->setParent(&tile));
  // Without a campaign the map is tied to its tile alone.
  if (campaign != nullptr) edit.change(map->setCampaign(campaign));
  edit.commit();
  maps.push_back(map);
  // The rows are read again before the table reloads, so that the table does not draw the old
  // ones.
  readMapRows();
  tableView->reloadData();
}

} // namespace velmora
