/*
 * Builds the pages of the PDF-location tile creator and keeps the choices made on them until they
 * are written to the store. The pages read the chosen file and place through callbacks, so one
 * list serves both new and edited tiles. A file comes from the library list or from an import, and
 * changing it discards the place picked in the previous one. The place is chosen in a viewer
 * reached by a segue and returns through didSelectLocation(). When the tile is saved, writeTile()
 * counts on contentProblem() having found a file and a rectangle.
 */
#include "app/creators/tiles/custom_pdf_location_vc.h"

#include "app/store/core_data_manager.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/dmspl_pages.h"
#include "app/universal/object/uvl_object.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "pages/vlo_pages.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;

// The raw value serves as the page's key. contentProblem() names the page at fault with the same
// function, so both sides must keep using it.
std::string key(DMSPLPages page) {
  return std::string(page.rawValue());
}

// There is no default case, so a compiler that checks enum switches can point out a page added
// without a question. A value outside the cases ends in unreachable().
std::string question(DMSPLPages page) {
  switch (page.value()) {
  case DMSPLPages::name:
    return "What do you want the name of this DM tile to be?";
  case DMSPLPages::additionalInformation:
    return "Any information included here can be seen as supplemental information when you open your dm "
           "tile.";
  case DMSPLPages::fileSelection:
    return "What PDF would you like to create a tile for?";
  case DMSPLPages::locationSelection:
    return "Where would you like this tile to jump to?";
  case DMSPLPages::icon:
    return "What icon would you like to associate with this tile?";
  case DMSPLPages::color:
    return "What color would you like to associate with this tile?";
  case DMSPLPages::review:
    return "How does everything look?";
  }
  platform::foundation::unreachable("a page of the PDF-location creator");
}

// Gives null when the form is absent, the page does not exist or the page holds no such pane.
// Callers test the result, which lets the refresh methods run before the panes are built.
template <class Pane>
Pane* paneOn(vlo::VLOPages* form, DMSPLPages page) {
  vlo::VLOPage* shown = form != nullptr ? form->getPageAt(page.pageIndex()) : nullptr;
  return shown != nullptr ? platform::ui::findSubview<Pane>(*shown) : nullptr;
}

// Needs a non-null file. Only a missing name is covered, and it shows as "error".
std::string fileName(const VLCDFile* file) {
  return file->name().value_or("error");
}

} // namespace

CustomPDFLocationVC::CustomPDFLocationVC()
    : TileCreatorScreenOf({"PDF Location", kCreationColor, quorin::DuDIvozar::sorcererOrange}) {
  // The viewer choosing a place comes back here; the place itself arrives through the delegate.
  addUnwindAction(std::string(segue::unwindFromPDFLocationSelectionToCreatePDFLocation.name),
                  [](platform::ui::Segue&) {});
}

// The list callbacks and loadEdited() both read files, so it is filled before the base class gets
// control.
void CustomPDFLocationVC::viewDidLoad() {
  files = CoreDataManager::getLibraryFiles();
  TileCreatorScreenOf::viewDidLoad();
}

// The pages appear in the order of allCases(). The lambdas capture this and read the temp fields
// when they are called, not when the page is made, so a refreshed review shows the current choice.
std::vector<CreatorPage> CustomPDFLocationVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const DMSPLPages page : DMSPLPages::allCases()) {
    switch (page.value()) {
    case DMSPLPages::name:
      pages.push_back(namePage(key(page), page.title(), question(page)));
      break;
    case DMSPLPages::additionalInformation: {
      CreatorPage row{.key = key(page), .title = page.title(), .question = question(page)};
      row.pane = page.pane();
      row.text = &basics.description;
      row.reviewTitle = "Additional Information";
      pages.push_back(std::move(row));
      break;
    }
    case DMSPLPages::fileSelection: {
      CreatorPage row{.key = key(page), .title = page.title(), .question = question(page)};
      row.reviewTitle = "PDF";
      row.reviewText = [this] {
        return tempFile ? "✅ " + fileName(tempFile) : std::string("❌ None selected");
      };
      // The pane is created on request, and the dark or light colour is decided at that moment.
      // This screen is its delegate and supplies the rows.
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOListPane>(
            screen_colors::isDark() ? screen_colors::kDarkSurface : kCreationColor, false);
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Import"};
      row.pressed = [this](vlo::VLOPageButton) { startImport(); };
      pages.push_back(std::move(row));
      break;
    }
    case DMSPLPages::locationSelection: {
      CreatorPage row{.key = key(page), .title = page.title(), .question = question(page)};
      row.reviewTitle = "Location";
      row.reviewText = [this] {
        return tempPage ? "✅ Location selected\r\nPage " + std::to_string(*tempPage)
                        : std::string("❌ No location selected");
      };
      // Starts with the default icon. showSnapshot() replaces it once a place with a picture is
      // known, and pressing the picture does the same as the button below it.
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOImageButtonPane>();
        pane->delegate = this;
        pane->set(quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon());
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Pick Location"};
      row.pressed = [this](vlo::VLOPageButton) { selectLocation(); };
      pages.push_back(std::move(row));
      break;
    }
    case DMSPLPages::icon:
      pages.push_back(iconPage(key(page), page.title(), question(page)));
      break;
    case DMSPLPages::color:
      pages.push_back(colorPage(key(page), page.title(), question(page)));
      break;
    case DMSPLPages::review:
      pages.push_back(reviewPage(key(page), page.title(), question(page)));
      break;
    }
  }
  return pages;
}

// A record without a DM screen part leaves previous as it was.
void CustomPDFLocationVC::takeRecord(const UVLObject& record) {
  if (record.dmScreen) previous = record.dmScreen->customPDFLocation;
}

// Needs previous to be set. Rebuilds the temp fields from the stored tile, so that saving without
// touching the place writes the same rectangle, zoom and page again.
void CustomPDFLocationVC::loadEdited() {
  log("need to set up previous pdf location tile");
  basics.name = previous->name().value_or("");
  basics.description = previous->additionalInformation().value_or("");
  basics.colorIndex = previous->colorIndex();
  basics.iconIndex = previous->iconIndex();
  // Goes through keepSnapshot() so that the encoded form is ready as well; writeTile() stores that
  // form, not the image.
  keepSnapshot(quorin::Quorin::actions().getImageFrom(previous->snapshotData()));
  // Stored one below the page index.
  tempPage = std::int64_t{previous->pageNumber()} + 1;
  tempRect = platform::graphics::Rect{previous->x(), previous->y(), previous->width(), previous->height()};
  tempZoom = previous->zoom();
  tempFile = previous->file();
  // The stored file may be absent from the list. Then no row is highlighted, but tempFile still
  // holds it and the tile keeps its file when saved.
  const auto found = std::ranges::find(files, tempFile);
  tempFileIndex =
      tempFile != nullptr && found != files.end() ? std::optional(found - files.begin()) : std::nullopt;
}

// The base class fills the shared panes first; the list and the picture are known only here.
void CustomPDFLocationVC::fillOwnPanes() {
  TileCreatorScreenOf::fillOwnPanes();
  refreshFiles();
  showSnapshot();
}

void CustomPDFLocationVC::refreshFiles() {
  if (auto* list = paneOn<vlo::VLOListPane>(vloPages, DMSPLPages::fileSelection)) list->refreshList();
}

// Keeps the picture and its encoded form in step, so locationSnapshot should be changed only
// through here. A missing or empty image gives an empty EncodedPicture. The image is moved last
// because the encoding above still reads it.
void CustomPDFLocationVC::keepSnapshot(std::optional<platform::graphics::Image> snapshot) {
  const bool shown = snapshot && !snapshot->isEmpty();
  encodedSnapshot = shown ? EncodedPicture(*snapshot) : EncodedPicture();
  locationSnapshot = std::move(snapshot);
}

// A missing snapshot and an empty one look the same here: both bring back the default icon.
void CustomPDFLocationVC::showSnapshot() {
  if (auto* pane = paneOn<vlo::VLOImageButtonPane>(vloPages, DMSPLPages::locationSelection))
    pane->set(locationSnapshot && !locationSnapshot->isEmpty()
                  ? *locationSnapshot
                  : quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon());
}

std::optional<std::int64_t> CustomPDFLocationVC::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return std::ssize(files);
}

std::optional<vlo::VLOListPaneItem> CustomPDFLocationVC::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                            std::int64_t index) {
  // An index outside the list yields a blank item instead of reading past the vector.
  if (index < 0 || index >= std::ssize(files)) return vlo::VLOListPaneItem{};
  // The chosen row is opaque and the others are dimmed to 0.4. With no choice the optional equals
  // no index, so every row is dimmed.
  return vlo::VLOListPaneItem{.title = fileName(files[static_cast<std::size_t>(index)]),
                              .subtitle = "",
                              .detail = std::nullopt,
                              .icon = std::nullopt,
                              .textColor = platform::graphics::Color::black(),
                              .backerColor = platform::graphics::Color::white(),
                              .alpha = tempFileIndex == index ? 1.0 : 0.4};
}

void CustomPDFLocationVC::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  chooseFile(index);
}

// Pressing the row already chosen returns early, which keeps the place picked in that file.
// Another valid row changes the file and its index together and then drops the place.
void CustomPDFLocationVC::chooseFile(std::int64_t index) {
  if (tempFileIndex == index || index < 0 || index >= std::ssize(files)) return;
  tempFile = files[static_cast<std::size_t>(index)];
  tempFileIndex = index;
  resetLocation();
  refreshReview();
  refreshFiles();
}

void CustomPDFLocationVC::VLOImageButtonPanePressed(vlo::VLOImageButtonPane&, std::int64_t index) {
  log("index: " + std::to_string(index) + ", pick location");
  selectLocation();
}

// Clears rectangle, zoom, page and picture together, since they describe one place. The review is
// left to the callers, which refresh it after their own changes.
void CustomPDFLocationVC::resetLocation() {
  tempRect.reset();
  tempZoom.reset();
  tempPage.reset();
  keepSnapshot(platform::graphics::Image());
  showSnapshot();
}

// The viewer needs a file to open, so without one the user gets a message and no segue starts.
void CustomPDFLocationVC::selectLocation() {
  if (tempFile == nullptr)
    return static_cast<void>(informCreator(navigationController(), "No File",
                                           "Please select a PDF file before selecting a location."));
  performSegue(segue::toPDFViewerFromCreatePDFLocation);
}

// The base class sees each transition first; only the one to the viewer needs data from here.
void CustomPDFLocationVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  TileCreatorScreenOf::prepare(transition, sender);
  if (!transition.is(segue::toPDFViewerFromCreatePDFLocation)) return;
  // This aliasing shared_ptr points at the delegate base of this object but shares ownership with
  // the screen's own shared_ptr, so no second control block is made that would delete the screen
  // twice.
  const std::shared_ptr<CustomPDFLocationVCDelegate> self(weak_from_this().lock(), this);
  // On a repeated visit the earlier rectangle, zoom and page travel along; after resetLocation()
  // they are empty optionals.
  transition.destinationAs<LibraryViewerReceiver>().receive({.file = tempFile,
                                                             .pdfLocationSelectionDelegate = self,
                                                             .previousRect = tempRect,
                                                             .previousZoom = tempZoom,
                                                             .previousPage = tempPage,
                                                             .isSelectingLocation = true});
}

// Sets the same four values that resetLocation() clears. They must change together, because
// contentProblem() looks at the rectangle alone to decide that a place exists.
void CustomPDFLocationVC::didSelectLocation(std::int64_t page, const platform::graphics::Image& snapshot,
                                            platform::graphics::Rect rect, double zoom) {
  tempRect = rect;
  tempZoom = zoom;
  tempPage = page;
  keepSnapshot(snapshot);
  refreshReview();
  showSnapshot();
}

// The browser is a member so that it outlives this call while the user picks a file. Both
// callbacks come later, so each pairs the raw this with a weak handle and goes through
// laterWhileAlive().
void CustomPDFLocationVC::startImport() {
  browser = std::make_unique<QuorinFileBrowser>();
  browser->parent = weak_from_this();
  browser->dataCompletion = [this, self = weak_from_this()](std::string data) {
    laterWhileAlive(self, [this, self, data = std::move(data)] {
      QuorinFileBrowser::importDocument(self, data, [this, self](VLCDFile* file) {
        laterWhileAlive(self, [this, file] { didImport(file); });
      });
    });
  };
  browser->browse();
}

// A null file leaves the current choice untouched. Otherwise the new file goes to the front and is
// chosen at index 0; a file that stood at index 0 is now at 1, so the old index could not be kept.
// The place belonged to the earlier file and is dropped.
void CustomPDFLocationVC::didImport(VLCDFile* file) {
  if (file == nullptr) return;
  files.insert(files.begin(), file);
  tempFile = file;
  tempFileIndex = 0;
  resetLocation();
  refreshReview();
  refreshFiles();
  browser.reset();
}

// The file is asked for before the place, because selectLocation() refuses to work without one.
// The key tells which page the problem belongs to.
std::optional<CreatorProblem> CustomPDFLocationVC::contentProblem() {
  if (tempFile == nullptr)
    return CreatorProblem{"Hey!", "You haven't selected a library file yet!", key(DMSPLPages::fileSelection)};
  if (!tempRect)
    return CreatorProblem{"Hey!", "You haven't selected a location in the PDF file you selected yet!",
                          key(DMSPLPages::locationSelection)};
  return std::nullopt;
}

// Page 0 is stored as -1, and loadEdited() adds the one back. Both sides must change together.
// PDFPlace takes height before width, while the Rect built in loadEdited() takes width first.
platform::foundation::Expected<UVLDMScreenOption> CustomPDFLocationVC::writeTile() {
  // The checks made sure of a page and a rectangle; the page is stored one below its index.
  const PDFPlace place{.x = tempRect->minX(),
                       .y = tempRect->minY(),
                       .height = tempRect->size.height,
                       .width = tempRect->size.width,
                       .zoom = tempZoom.value_or(1.0),
                       .pageNumber = tempPage.value_or(0) - 1};
  // A null previous means a new tile; otherwise the existing record is handed over to be updated.
  auto stored = savePDFLocationTile(previous, basics, place, encodedSnapshot, tempFile);
  if (!stored) return std::move(stored).error();
  return UVLDMScreenOption{.isCustom = true, .customPDFLocation = *stored};
}

} // namespace velmora
