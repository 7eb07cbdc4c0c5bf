/*
 * Fills the library store with three generated PDF documents and opens the library list or the
 * viewer over the home screen. Seeding has to come first, since both viewer stops need a stored
 * document to show. The list is reached through the main menu's segue, and the page picker stop
 * continues from it by tapping the first row. The tile stop skips the list, builds a viewer itself
 * and presents it from the home's navigation controller. Both viewer stops wait for the PDF work
 * before they open anything on top of the page.
 */
#include "app/tour/library_tour_stops.h"

#include "app/library/library_vc.h"
#include "app/library/library_viewer_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/library_documents.h"
#include "app/ui/dnd_segue.h"
#include "platform/foundation/expected.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/outside_work.h"
#include "platform/ui/testing/touch_helpers.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Pages of a handout: a tinted sheet with its title and number, as a scanned book's pages look.
std::string handout(const std::string& title, int pages, int hue) {
  std::vector<platform::graphics::Image> images;
  for (int page = 1; page <= pages; ++page) {
    QImage sheet(612, 792, QImage::Format_RGB32);
    sheet.fill(QColor::fromHsv(hue, 30, 245));
    QPainter painter(&sheet);
    painter.setPen(QColor::fromHsv(hue, 160, 90));
    painter.setFont(QFont("Sans", 28, QFont::Bold));
    painter.drawText(QRect(40, 60, 532, 80), Qt::AlignLeft, QString::fromStdString(title));
    painter.setFont(QFont("Sans", 16));
    // Eighteen bars stand in for lines of text, 30 apart from y 180 to 690, which keeps them clear
    // of the page number at 730. Every fourth is 300 wide instead of 532, like the short last line
    // of a paragraph.
    for (int line = 0; line < 18; ++line)
      painter.fillRect(40, 180 + line * 30, line % 4 == 3 ? 300 : 532, 10, QColor::fromHsv(hue, 40, 200));
    painter.drawText(QRect(40, 730, 532, 30), Qt::AlignHCenter, QString::number(page));
    painter.end();
    images.emplace_back(sheet);
  }
  const auto bytes = platform::graphics::pdfFromImages(images);
  // A failed conversion gives an empty string, which the caller passes on to the store like any
  // other content.
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

LibraryVC* libraryOf(MainTableVC& home) {
  platform::ui::NavigationController* navigation = home.navigationController();
  return navigation ? dynamic_cast<LibraryVC*>(navigation->topViewController()) : nullptr;
}

LibraryViewerVC* viewerOver(platform::ui::ViewController& screen) {
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(screen.presentedViewController());
  return navigation ? dynamic_cast<LibraryViewerVC*>(navigation->topViewController()) : nullptr;
}

} // namespace

void seedLibraryTourFixture() {
  const struct {
    const char* name;
    int pages;
    int hue;
    std::int16_t color;
  } documents[] = {
      {"Atlas of the Marches", 9, 35, 3}, {"Tomb of Ash", 4, 10, 0}, {"Wyrmwood Guide", 6, 120, 6}};
  // The page count doubles as the key for the atlas below: it alone has 9 pages, so giving another
  // document 9 would store a reading position for that one too. Page 3 there counts from zero.
  for (const auto& document : documents) {
    auto added = addDocumentToLibrary(handout(document.name, document.pages, document.hue), document.name,
                                      document.color);
    // A document that could not be added is skipped and the remaining ones are still stored.
    if (!added) continue;
    // The atlas was left on its fourth page, a little zoomed in.
    if (document.pages == 9)
      storeReadingPosition(**added, {.page = 3, .rect = {0, 120, 400, 500}, .zoom = 1.3});
  }
}

bool openLibrary(MainTableVC& home) {
  if (home.navigationController() == nullptr) return false;
  home.performSegue(segue::toLibraryFromMain);
  // The segue returns nothing to test, so success is read from the library now being the top
  // screen.
  return libraryOf(home) != nullptr;
}

bool openLibraryViewerPagePicker(MainTableVC& home) {
  if (!openLibrary(home)) return false;
  LibraryVC& library = *libraryOf(home);
  platform::ui::TableViewCell* first = library.tableView()->cellForRow({.section = 0, .row = 0});
  if (first == nullptr) return false;
  platform::ui::input::tap(*first);
  if (!platform::ui::input::waitForPdfWork()) return false;
  // The viewer may be presented by the navigation controller or by the library screen itself, so
  // both are asked before giving up.
  LibraryViewerVC* viewer = viewerOver(*home.navigationController());
  if (viewer == nullptr) viewer = viewerOver(library);
  if (viewer == nullptr) return false;
  viewer->showPagePicker();
  return true;
}

bool openLibraryViewerAtTilePlace(MainTableVC& home) {
  platform::ui::NavigationController* navigation = home.navigationController();
  const std::vector<VLCDFile*> files = CoreDataManager::getLibraryFiles();
  if (navigation == nullptr || files.empty()) return false;
  auto viewer = std::make_shared<LibraryViewerVC>();
  // The place is handed over before the viewer is presented or its view loaded, so it is there
  // when loading starts.
  viewer->receive({.file = files.back(),
                   .previousRect = platform::graphics::Rect{0, 300, 612, 500},
                   .previousZoom = 1.0,
                   .previousPage = 2,
                   .previousAdditionalInformation = "The dragon's lair is marked in red; the party enters by "
                                                    "the river cave.",
                   .isViewingLocation = true,
                   .isViewingLocationFromScreen = true});
  auto shown = std::make_shared<platform::ui::NavigationController>();
  shown->setViewControllers({viewer}, false);
  shown->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
  navigation->present(shown, false);
  viewer->loadViewIfNeeded();
  if (!platform::ui::input::waitForPdfWork()) return false;
  viewer->showAdditionalInformation();
  return true;
}

} // namespace velmora
