// The library and its viewer over a store of a fresh data folder: what the game master imports,
// sees, opens and deletes, and what reaches the documents folder and the store.

#include "app/library/library_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/library/library_scenes.h"
#include "app/library/library_storyboard.h"
#include "app/library/library_viewer_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/library_documents.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/ui/quorin_file_browser.h"
#include "app/ui/store_failure_alert.h"
#include "framework/ui/tiles/vl_tile_view.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/pdf_check.h"
#include "platform/ui/pdf_reader.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/hostile_pdf.h"
#include "platform/ui/testing/outside_work.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using platform::ui::testing::ScreenSize;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// Makes one plain 300 by 400 page for each count, with a hue 40 degrees further on each time: page
// index 1 has hue 40, and index 9 is back at 0. Documents with different page counts have
// different bytes, so a test can tell them apart by content. If the writer fails, the result is an
// empty string.
std::string pdfOfPages(int count) {
  std::vector<platform::graphics::Image> pages;
  for (int index = 0; index < count; ++index) {
    QImage page(300, 400, QImage::Format_RGB32);
    page.fill(QColor::fromHsv((index * 40) % 360, 120, 230));
    pages.emplace_back(page);
  }
  const auto bytes = platform::graphics::pdfFromImages(pages);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Reads in binary mode so that the bytes compare exactly. A file that cannot be opened gives an
// empty string, so a match with a real document also proves that the file exists.
std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Gives each test a store, a scripted file dialog and a storyboard holding the library's scenes.
// Tests may add documents straight to the store first, but openLibrary has to run before
// importThroughAddRow or viewerShown, as both dereference library_.
class LibraryTest : public quorin_alert::testing::AlertScreenTest {
protected:
  // The bundle takes ownership of the new storyboard; storyboard_ is only a reference to it.
  LibraryTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.library")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addLibraryScenes(storyboard_);
  }

  // Builds a new screen on each call and drops the fixture's hold on the previous one, so a
  // reference from an earlier call should not be used afterwards. Settling lets the screen appear,
  // which fills `files` before the caller looks at it.
  LibraryVC& openLibrary() {
    navigation_ = std::make_shared<platform::ui::NavigationController>();
    library_ = storyboard_.instantiate(scene::library);
    navigation_->setViewControllers({library_}, false);
    window().setRootViewController(navigation_);
    settle();
    return *library_;
  }

  // The temporary stream is closed at the end of its statement, so the bytes are on file before
  // the path is handed out. The name is joined to the store's folder, not to the documents folder,
  // which several tests expect to find empty.
  fs::path writeOutside(const std::string& name, const std::string& bytes) {
    const fs::path file = fs::path(store_.folder()) / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  // Picks `file` in the add row's dialog and answers the two prompts; a colour of none leaves the
  // colour prompt with its cancel button.
  void importThroughAddRow(const fs::path& file, const std::string& name, std::optional<std::int64_t> color) {
    // The answer has to be in place before the tap, because the tap opens the dialog that takes
    // it.
    dialogs_->filesAnswer = {file};
    // The add row's index equals the number of documents: 0 in an empty library, 1 after one
    // document.
    tap(*library_->tableView()->cellForRow({.section = 0, .row = std::ssize(library_->files)}));
    settle();
    waitForChecks();
    QuorinAlert* prompt = alertShowing("What do you want to call this new file?");
    // A prompt that does not appear ends the helper quietly. This lets tests of refused imports
    // use it too and then check for themselves what was shown and stored.
    if (prompt == nullptr) return;
    type(name);
    press(prompt, QuorinAlertButton::doubleIconRight);
    QuorinAlert* colors = alertShowing("What color would you like to associate with this file?");
    if (colors == nullptr) return;
    if (!color) return press(colors, QuorinAlertButton::doubleIconLeft);
    colors->setCollection(*color);
    press(colors, QuorinAlertButton::doubleIconRight);
  }

  // The document is checked, read and drawn in a process of its own, which virtual time does not hurry.
  void waitForChecks() {
    // A failed ASSERT returns from this helper only, so the calling test goes on. The settle
    // afterwards lets the screens react to the result of the finished work.
    ASSERT_TRUE(platform::ui::input::waitForPdfWork());
    settle();
  }

  // Gives null both when nothing is presented and when something other than a viewer is on top, so
  // tests use it to check that the viewer opened and that it closed. The pointer does not keep the
  // viewer alive.
  LibraryViewerVC* viewerShown() {
    auto* navigation = dynamic_cast<platform::ui::NavigationController*>(library_->presentedViewController());
    return navigation ? dynamic_cast<LibraryViewerVC*>(navigation->topViewController()) : nullptr;
  }

  // Asks the store and not the screen's `files`, so a test can compare the two. An entry without a
  // name counts as an empty string.
  std::vector<std::string> storedNames() {
    std::vector<std::string> names;
    for (VLCDFile* file : CoreDataManager::getLibraryFiles())
      names.push_back(file->name().value_or(""));
    return names;
  }

  // Members are destroyed in reverse order, so the fixture lets go of its screens and dialogs
  // before the store is closed.
  testing::ScopedStore store_;
  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> dialogs_ =
      std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::ScopedFileDialogs scopedDialogs_{dialogs_};
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  std::shared_ptr<LibraryVC> library_;
};

TEST_F(LibraryTest, ATypedNameIsStoredAsOnePlainFileNameInTheDocumentsFolder) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"Curse of the Crypt", "Curse of the Crypt"},
               {"../../Outside", "....Outside"},
               {"maps/b\\c", "mapsbc"},
               {"/", "Document"},
               {"..", "Document 2"},
               {"Tab\tand\nline", "Tabandline"}};
  const std::string bytes = pdfOfPages(1);
  // The cases share one store, so their order matters: "/" has nothing left once its slash is
  // dropped and becomes "Document", and ".." falls back on the same name, finds it taken and
  // becomes "Document 2".
  for (const auto& c : cases) {
    auto added = addDocumentToLibrary(bytes, c.typed, 2);
    ASSERT_TRUE(added) << c.typed;
    EXPECT_EQ((*added)->name(), c.stored) << c.typed;
    const fs::path file = platform::foundation::documentsDirectory() / (std::string(c.stored) + ".pdf");
    EXPECT_EQ(contentsOf(file), bytes) << c.typed;
    EXPECT_EQ(libraryDocumentPath(c.stored), file);
  }
  // A name that could not have been stored gets no path at all, rather than one that leads out of
  // the folder.
  EXPECT_EQ(libraryDocumentPath("../x"), std::nullopt);
  EXPECT_EQ(libraryDocumentPath(""), std::nullopt);
  // Nothing was written beside the documents folder.
  for (const auto& entry : fs::directory_iterator(platform::foundation::documentsDirectory().parent_path()))
    EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
}

TEST_F(LibraryTest, ANameInUseGetsANumberAndDeletingRemovesOnlyItsOwnFile) {
  // One page against two gives different bytes, so the later checks can tell which entry owns
  // which file.
  const std::string first = pdfOfPages(1);
  const std::string second = pdfOfPages(2);
  ASSERT_TRUE(addDocumentToLibrary(first, "Maps", 0));
  auto again = addDocumentToLibrary(second, "Maps", 0);
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)->name(), "Maps 2");
  // A file already in the folder that no entry names is not replaced either.
  std::ofstream(platform::foundation::documentsDirectory() / "Notes.pdf") << "kept";
  EXPECT_EQ(freeLibraryName("Notes"), "Notes 2");

  const fs::path mapsFile = *libraryDocumentPath("Maps");
  EXPECT_EQ(contentsOf(mapsFile), first);
  EXPECT_EQ(contentsOf(*libraryDocumentPath("Maps 2")), second);
  // `again` holds a pointer to the entry, hence the double dereference. The entry is gone
  // afterwards, so the checks below go by name and path only.
  ASSERT_TRUE(deleteLibraryDocument(**again));
  EXPECT_FALSE(fs::exists(*libraryDocumentPath("Maps 2")));
  EXPECT_EQ(contentsOf(mapsFile), first);
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Maps"});
  // Reading once more from a reopened store shows that the deletion was written and did not just
  // happen in memory.
  store_.reopen();
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Maps"});
}

TEST_F(LibraryTest, TheAddRowImportsAPDFWithItsNameAndColourAndListsDocumentsByName) {
  addDocumentToLibrary(pdfOfPages(1), "Tomb", 1).value();
  LibraryVC& library = openLibrary();
  // One document and the add row.
  EXPECT_EQ(library.tableView()->numberOfRowsInSection(0), 2);
  importThroughAddRow(writeOutside("Handbook.pdf", pdfOfPages(3)), "Atlas", 4);
  ASSERT_EQ(dialogs_->filesRequests.size(), 1u);
  EXPECT_EQ(dialogs_->filesRequests[0].nameFilters, std::vector<std::string>{"PDF documents (*.pdf *.PDF)"});
  // "Atlas" was imported after "Tomb" but sorts before it, so files[0] below is the new document.
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"Atlas", "Tomb"}));
  ASSERT_EQ(library.files.size(), 2u);
  EXPECT_EQ(library.files[0]->colorIndex(), 4);
  EXPECT_EQ(library.files[0]->lastPage(), 0);
  EXPECT_EQ(library.files[0]->url(), "file://" + libraryDocumentPath("Atlas")->string());
  EXPECT_TRUE(shows("Atlas"));
  // A document's tile shows no detail button: nothing would answer it.
  std::size_t tiles = 0;
  // Three rows are visited, and the add row is skipped because it holds no tile. The count of two
  // after the loop makes sure that the checks inside really ran.
  for (std::int64_t row = 0; row < library.tableView()->numberOfRowsInSection(0); ++row) {
    platform::ui::TableViewCell* cell = library.tableView()->cellForRow({0, row});
    auto* tile = cell != nullptr ? platform::ui::findSubview<quorin::VLTileView>(*cell) : nullptr;
    if (tile == nullptr) continue;
    ++tiles;
    EXPECT_TRUE(tile->detail->isHidden()) << row;
    EXPECT_TRUE(tile->detailCover->isHidden()) << row;
  }
  EXPECT_EQ(tiles, 2U);
  // The import has saved its entry, so nothing is left waiting in the context.
  EXPECT_FALSE(store_.context().hasChanges());
  // Each round opens another window and a new library in it, so `library` is not used from here
  // on.
  for (const auto& [size, style] : {std::pair{ScreenSize::phone, platform::ui::InterfaceStyle::light},
                                    std::pair{ScreenSize::tablet, platform::ui::InterfaceStyle::dark}}) {
    openWindow(size, style);
    openLibrary();
    snapshot("documents");
  }
}

TEST_F(LibraryTest, AnImportLeftOrRefusedStoresNothing) {
  openLibrary();
  const fs::path pdf = writeOutside("Guide.pdf", pdfOfPages(1));
  importThroughAddRow(pdf, "Guide", std::nullopt); // the colour prompt's cancel
  importThroughAddRow(pdf, "", 2);                 // an empty name ends the import
  // The empty name stops the import before a colour is asked for.
  EXPECT_FALSE(shows("What color would you like to associate with this file?"));
  importThroughAddRow(writeOutside("Loud.PDF", pdfOfPages(1)), "Loud", 1); // only ".pdf" is taken
  EXPECT_FALSE(shows("What do you want to call this new file?"));
  EXPECT_TRUE(storedNames().empty());
  EXPECT_TRUE(fs::is_empty(platform::foundation::documentsDirectory()));

  // This path was never written, so the dialog returns a file that cannot be read. Unlike the
  // cancelled imports above, this one has to tell the user why nothing was added.
  importThroughAddRow(store_.folder() / "gone.pdf", "Gone", 1);
  EXPECT_TRUE(shows(QuorinFileBrowser::kReadFailureText));
  EXPECT_TRUE(storedNames().empty());
}

// A document the store does not take on a full disk is told once, by the add row, as not saved: no
// entry waits in memory for a later save, and no copy of the file stays in the documents folder.
TEST_F(LibraryTest, AnImportOnAFullDiskIsToldOnceAndKeepsNothing) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  // A second store, opened over the fault layer, is the one this test works with, so that fillDisk
  // acts on its writes.
  testing::ScopedStore full{{.vfs = platform::store::testing::FaultVfs::kName}};
  installStoreFailureAlert();
  openLibrary();
  // The disk fills only after the library has opened, so creating the store and the first read are
  // not affected and the import is what fails.
  faults.fillDisk(true);
  {
    platform::foundation::LogCapture console; // "Unresolved error ..."
    importThroughAddRow(writeOutside("Handbook.pdf", pdfOfPages(3)), "Atlas", 4);
  }
  // Room is given back before the checks, so the reopened store below would show an entry that had
  // been written late.
  faults.fillDisk(false);
  // The reporter is set through a static function and would otherwise outlast this test.
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_TRUE(shows(QuorinFileBrowser::kSaveFailureText));
  EXPECT_FALSE(shows("Not Saved Yet"));
  EXPECT_FALSE(full.context().hasChanges());
  EXPECT_TRUE(fs::is_empty(platform::foundation::documentsDirectory()));
  full.reopen();
  EXPECT_TRUE(storedNames().empty());
}

// A document that keeps the PDF reader busy for ever is read in a process of its own: the add row
// says so once the budget is spent and keeps nothing, and the user may stop the wait before.
TEST_F(LibraryTest, AnImportedDocumentThatCannotBeReadInTimeIsRefusedWithItsReason) {
  openLibrary();
  const fs::path loop = writeOutside("Loop.pdf", platform::ui::testing::selfNamingPageTree());
  // The steps are written out here because importThroughAddRow waits until the check has ended,
  // and this test has to act while the check is still running.
  dialogs_->filesAnswer = {loop};
  tap(*library_->tableView()->cellForRow({.section = 0, .row = 0}));
  settle();
  QuorinAlert* checking = alertShowing(QuorinFileBrowser::kCheckingText);
  ASSERT_NE(checking, nullptr);
  // The first round stops the wait by hand. The reader has to be gone at once, before the budget
  // is spent.
  press(checking, QuorinAlertButton::singleIcon);
  EXPECT_EQ(platform::ui::PdfCheck::runningCount(), 0);
  // Moving past the budget after the stop shows that the abandoned check does not bring up a
  // prompt later on.
  settle(platform::ui::PdfCheck::defaultBudget + 1);
  EXPECT_FALSE(shows(QuorinFileBrowser::kCheckingText));
  EXPECT_FALSE(shows("What do you want to call this new file?"));

  tap(*library_->tableView()->cellForRow({.section = 0, .row = 0}));
  settle();
  ASSERT_NE(alertShowing(QuorinFileBrowser::kCheckingText), nullptr);
  // The second round lets the budget run out instead. Settling moves virtual time past it, and
  // waitForChecks then waits for the separate process to end.
  settle(platform::ui::PdfCheck::defaultBudget + 1);
  waitForChecks();
  EXPECT_TRUE(shows("\"Loop.pdf\" could not be opened: reading it takes longer than 20 seconds."));
  EXPECT_FALSE(shows("What do you want to call this new file?"));
  EXPECT_TRUE(storedNames().empty());
  EXPECT_TRUE(fs::is_empty(platform::foundation::documentsDirectory()));
  snapshot("import-refused");
}

// A document kept before it could be checked, or whose page takes long to draw, is read and drawn
// beside the window under the loader: the back button stops its reader, and past the budget the
// viewer opens in the error state with the reason.
TEST_F(LibraryTest, TheViewerRefusesADocumentThatCannotBeReadOrDrawnInTime) {
  const struct {
    const char* name;
    std::string bytes;
    bool opens; // whether the budget runs out while a page is drawn rather than while reading
    const char* refusal;
    const char* picture;
  } cases[] = {
      {"Loop", platform::ui::testing::selfNamingPageTree(), false,
       "\"Loop\" could not be opened: reading it takes longer than 20 seconds.", "viewer-refused"},
      {"Strokes", platform::ui::testing::pageOfManyStrokes(30000), true,
       "\"Strokes\" could not be opened: drawing page 1 takes longer than 20 seconds.",
       "viewer-drawing-refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VLCDFile* file = addDocumentToLibrary(c.bytes, c.name, 1).value();
    LibraryVC& library = openLibrary();
    // Each document is opened twice: the first time the user leaves while it is loading, the
    // second time the budget runs out.
    for (const bool waits : {false, true}) {
      SCOPED_TRACE(waits ? "waits" : "leaves");
      tap(*library.tableView()->cellForRow({.section = 0, .row = 0}));
      settle();
      LibraryViewerVC* viewer = viewerShown();
      ASSERT_NE(viewer, nullptr);
      // "Strokes" can be read, so its document reaches the view before drawing stalls. Waiting for
      // that makes the budget run out while drawing; without it the refusal could name reading
      // instead. "Loop" never gets this far.
      if (c.opens)
        ASSERT_TRUE(platform::ui::input::waitForOutsideWork([&] { return viewer->pdfView->hasDocument(); }));
      EXPECT_TRUE(viewer->isReadingDocument());
      EXPECT_TRUE(viewer->loader->isLoading());
      if (!waits) {
        // Closing may destroy the viewer, so `viewer` is not touched after this tap.
        tap(*viewer->navigationController()->navigationBar().viewForItem(*viewer->backButton));
        settle();
        EXPECT_EQ(viewerShown(), nullptr);
        // Leaving stops the reader straight away; no time has been moved forward to the budget
        // here.
        EXPECT_EQ(platform::ui::PdfReader::runningCount(), 0);
        continue;
      }
      settle(platform::ui::PdfReader::defaultBudget + 1);
      waitForChecks();
      EXPECT_EQ(platform::ui::PdfReader::runningCount(), 0);
      EXPECT_EQ(viewer->title(), "Error");
      EXPECT_TRUE(shows(c.refusal));
      // This holds for "Strokes" as well, whose document was already in the view: a refusal takes
      // it out again.
      EXPECT_FALSE(viewer->pdfView->hasDocument());
      EXPECT_FALSE(viewer->loader->isLoading());
      snapshot(c.picture);
      viewer->closeViewer();
      settle();
    }
    // Clears the library for the next case, which taps row 0. If "Loop" stayed, it would sort
    // before "Strokes" and be opened in its place.
    EXPECT_TRUE(deleteLibraryDocument(*file));
  }
}

TEST_F(LibraryTest, DeletingAfterTheQuestionRemovesTheRowTheEntryAndTheFile) {
  addDocumentToLibrary(pdfOfPages(1), "Tomb", 1).value();
  LibraryVC& library = openLibrary();
  const fs::path file = *libraryDocumentPath("Tomb");
  library.confirmDelete(library.files[0]);
  settle();
  // "No" comes first and must leave the entry stored, so that the same document can be asked about
  // again below.
  press(alertShowing("Are you sure you want to delete this file from your library?"),
        QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(storedNames().size(), 1u);
  library.confirmDelete(library.files[0]);
  settle();
  press(alertShowing("Are you sure you want to delete this file from your library?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(library.files.empty());
  // The row that remains is the add row.
  EXPECT_EQ(library.tableView()->numberOfRowsInSection(0), 1);
  EXPECT_FALSE(fs::exists(file));
  // The reopened store shows that the entry is gone from disk too.
  store_.reopen();
  EXPECT_TRUE(storedNames().empty());
}

TEST_F(LibraryTest, ALibraryThatCannotBeReadAgainKeepsItsRowsAndSaysSo) {
  addDocumentToLibrary(pdfOfPages(1), "Tomb", 1).value();
  LibraryVC& library = openLibrary();
  // An unsaved entry must be written before the store can be read, and the file is locked.
  ASSERT_TRUE(store_.context().insert<VLCDFile>()->setName(std::string("Atlas")).ok());
  {
    testing::WriteLock lock(store_.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture console;
    // Called directly to make the screen read the store a second time, as it would on coming back
    // into view.
    library.viewWillAppear(false);
    settle();
    EXPECT_TRUE(shows(LibraryVC::kReadFailureText));
    EXPECT_TRUE(shows("Tomb"));
    // The count stays at one: the failed read keeps "Tomb" and does not bring in the unsaved
    // "Atlas".
    EXPECT_EQ(library.files.size(), 1u);
  }
  // The lock was released at the end of the block above, so this read succeeds, takes the notice
  // away and lists both entries.
  library.viewWillAppear(false);
  settle();
  EXPECT_FALSE(shows(LibraryVC::kReadFailureText));
  EXPECT_EQ(library.files.size(), 2u);
}

TEST_F(LibraryTest, TheViewerReopensADocumentWhereTheReaderLeftIt) {
  addDocumentToLibrary(pdfOfPages(12), "Atlas", 3).value();
  LibraryVC& library = openLibrary();
  tap(*library.tableView()->cellForRow({.section = 0, .row = 0}));
  settle();
  waitForChecks();
  LibraryViewerVC* viewer = viewerShown();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->title(), "Atlas");
  ASSERT_EQ(viewer->pdfView->pageCount(), 12);
  viewer->pdfView->setScaleFactor(1.5);
  viewer->pdfView->goToRect({20, 40, 100, 100}, 4);
  settle();
  // Taken before closing, while the viewer still exists. The checks compare with the rectangle
  // really visible, which need not be the one asked for in goToRect.
  const auto rect = *viewer->pdfView->visibleRectOnPage();
  viewer->closeViewer();
  settle();
  ASSERT_EQ(viewerShown(), nullptr);
  VLCDFile* file = CoreDataManager::getLibraryFiles().at(0);
  // Closing the viewer is what stores the place. Page and zoom have to match, while the position
  // may differ by up to half a unit.
  EXPECT_EQ(file->lastPage(), 4);
  EXPECT_DOUBLE_EQ(file->lastZoom(), 1.5);
  EXPECT_NEAR(file->lastX(), rect.minX(), 0.5);
  EXPECT_NEAR(file->lastY(), rect.minY(), 0.5);

  tap(*library.tableView()->cellForRow({.section = 0, .row = 0}));
  settle();
  waitForChecks();
  // The second opening makes another viewer, so the pointer is fetched again; the old one is no
  // longer valid.
  viewer = viewerShown();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->pdfView->currentPage(), 4);
  EXPECT_DOUBLE_EQ(viewer->pdfView->scaleFactor(), 1.5);
  EXPECT_NEAR(viewer->pdfView->visibleRectOnPage()->minY(), rect.minY(), 0.5);
  snapshot("viewer-remembered-place");
}

TEST_F(LibraryTest, ViewingAPlaceStoresNothingAndSelectingOneHandsItBack) {
  // Records what the viewer hands back. `page` stays empty until the delegate is called, which
  // makes a missing call visible.
  struct Chosen final : CustomPDFLocationVCDelegate {
    std::optional<std::int64_t> page;
    double zoom = 0;
    bool hasSnapshot = false;
    void didSelectLocation(std::int64_t chosenPage, const platform::graphics::Image& snapshot,
                           platform::graphics::Rect, double chosenZoom) override {
      page = chosenPage;
      zoom = chosenZoom;
      hasSnapshot = !snapshot.isEmpty();
    }
  };
  VLCDFile* file = addDocumentToLibrary(pdfOfPages(6), "Atlas", 3).value();
  auto chosen = std::make_shared<Chosen>();
  const struct {
    bool selecting;
    std::optional<std::string> information;
  } modes[] = {{false, "Behind the waterfall"}, {true, std::nullopt}};
  // The viewing round has a text to show and the selecting round has none. Both use the same entry
  // and the same delegate, and the checks after the loop cover the two rounds together.
  for (const auto& mode : modes) {
    auto viewer = std::make_shared<LibraryViewerVC>();
    // Page 2 is asked for without a zoom, and the viewer is expected to open there at 1.0.
    viewer->receive({.file = file,
                     .pdfLocationSelectionDelegate = chosen,
                     .previousRect = platform::graphics::Rect{0, 0, 300, 400},
                     .previousZoom = std::nullopt,
                     .previousPage = 2,
                     .previousAdditionalInformation = mode.information,
                     .isSelectingLocation = mode.selecting,
                     .isViewingLocation = !mode.selecting});
    auto navigation = std::make_shared<platform::ui::NavigationController>();
    navigation->setViewControllers({viewer}, false);
    window().setRootViewController(navigation);
    settle();
    waitForChecks();
    EXPECT_EQ(viewer->pdfView->currentPage(), 2);
    EXPECT_DOUBLE_EQ(viewer->pdfView->scaleFactor(), 1.0);
    if (mode.information) {
      viewer->showAdditionalInformation();
      settle();
      EXPECT_TRUE(shows("Behind the waterfall"));
      snapshot("viewing-place");
    }
    // Moves off the page that was opened, so the page handed back must be 3, where the user ended,
    // and not the 2 that was passed in.
    viewer->pdfView->goToPage(3);
    settle();
    viewer->closeViewer();
    settle();
  }
  // The entry still has its first values although pages 2 and 3 were shown: neither mode stores a
  // reading place, unlike an ordinary opening.
  EXPECT_EQ(file->lastPage(), 0);
  EXPECT_DOUBLE_EQ(file->lastZoom(), 1.0);
  EXPECT_EQ(chosen->page, 3);
  EXPECT_DOUBLE_EQ(chosen->zoom, 1.0);
  EXPECT_TRUE(chosen->hasSnapshot);
}

TEST_F(LibraryTest, AMissingDocumentOpensInTheErrorStateAndOnePageHasNoPagePicker) {
  VLCDFile* gone = addDocumentToLibrary(pdfOfPages(1), "Gone", 0).value();
  VLCDFile* single = addDocumentToLibrary(pdfOfPages(1), "Single", 0).value();
  // Only the file goes; the entry stays in the store, so the viewer is given a document that it
  // cannot find.
  fs::remove(*libraryDocumentPath("Gone"));
  for (VLCDFile* file : {gone, single}) {
    auto viewer = std::make_shared<LibraryViewerVC>();
    // Just the file is set, so this is an ordinary opening without a place to view or select.
    viewer->receive({.file = file});
    auto navigation = std::make_shared<platform::ui::NavigationController>();
    navigation->setViewControllers({viewer}, false);
    window().setRootViewController(navigation);
    settle();
    waitForChecks();
    // Asked for in both rounds and refused in both: the first document has no pages to choose
    // from, the second has only one.
    viewer->showPagePicker();
    settle();
    EXPECT_FALSE(shows("Select a page to jump to."));
    if (file == gone) {
      EXPECT_EQ(viewer->title(), "Error");
      EXPECT_TRUE(shows(LibraryViewerVC::kErrorText));
      snapshot("missing-document");
    } else {
      EXPECT_EQ(viewer->title(), "Single");
      EXPECT_TRUE(viewer->errorLabel->isHidden());
    }
  }
}

} // namespace
} // namespace velmora
