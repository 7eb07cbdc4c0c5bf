// The PDF-location tile creator over a fresh store with a main DM screen and two library PDFs: the
// file page, the place the viewer hands back, the review, the checks, the page convention of the
// stored tile, editing and importing a new PDF from the creator.

#include "app/creators/tiles/custom_pdf_location_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/library_documents.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/dmspl_pages.h"
#include "app/universal/object/uvl_object.h"
#include "pages/vlo_pages.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/ui/testing/outside_work.h"
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// A blank white page of 200 by 300 pixels. If the PDF cannot be written the result is an empty
// string.
std::string onePagePdf() {
  QImage page(200, 300, QImage::Format_RGB32);
  page.fill(Qt::white);
  const auto bytes = platform::graphics::pdfFromImages({platform::graphics::Image(page)});
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A small single-colour picture for tests that only need some snapshot to exist.
platform::graphics::Image placePicture() {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  return platform::graphics::Image(picture);
}

// Each test starts with two library files, so index 0 is Atlas and index 1 is Bestiary in the
// creator's list.
class PDFLocationCreatorTest : public testing::TileCreatorTest<CustomPDFLocationVC, CDMSPDFLocation> {
protected:
  PDFLocationCreatorTest()
      : TileCreatorTest("test.pdf.location.creator", scene::pdfLocationCreatorNavigation,
                        &UVLDMScreenOption::customPDFLocation) {
    atlas_ = addDocumentToLibrary(onePagePdf(), "Atlas", 1).value();
    bestiary_ = addDocumentToLibrary(onePagePdf(), "Bestiary", 2).value();
  }

  // Runs the same validation as a user's save and then lets the pending work settle, so a test can
  // look at the store or at an alert straight afterwards.
  void save() {
    creator_->validateCreation();
    settle();
  }

  // Members are constructed in the order they are declared, so dialogs_ must stand before
  // scopedDialogs_, which is initialised from it.
  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> dialogs_ =
      std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::ScopedFileDialogs scopedDialogs_{dialogs_};
  VLCDFile* atlas_ = nullptr;
  VLCDFile* bestiary_ = nullptr;
};

// Follows one tile from an empty form through the store and back into the form. Page 0 is the
// telling case, since its stored number falls below zero.
TEST_F(PDFLocationCreatorTest, AFirstPagePlaceIsStoredOneBelowItsIndexAndReadBackOnEdit) {
  open();
  EXPECT_TRUE(creator_->canPerformUnwindSegueAction(
      std::string(segue::unwindFromPDFLocationSelectionToCreatePDFLocation.name)));
  EXPECT_EQ(creator_->files, (std::vector<VLCDFile*>{atlas_, bestiary_}));
  EXPECT_TRUE(shows("None"));
  EXPECT_TRUE(shows("❌ None selected"));
  EXPECT_TRUE(shows("❌ No location selected"));
  // The fields are set directly, so fillPanes() is needed to bring them into the panes.
  creator_->basics.name = "Dragon's Lair";
  creator_->basics.description = "Behind the falls";
  creator_->fillPanes();
  creator_->chooseFile(1);
  creator_->didSelectLocation(0, placePicture(), {10, 20, 180, 240}, 1.5);
  EXPECT_TRUE(shows("✅ Bestiary"));
  EXPECT_TRUE(shows("✅ Location selected\r\nPage 0"));
  save();
  EXPECT_FALSE(isOpen());
  const auto tiles = storedRecords<CDMSPDFLocation>();
  ASSERT_EQ(tiles.size(), 1u);
  CDMSPDFLocation* tile = tiles[0];
  // The viewer reported page 0, and 0 - 1 is stored.
  EXPECT_EQ(tile->pageNumber(), -1);
  EXPECT_EQ(tile->file(), bestiary_);
  EXPECT_DOUBLE_EQ(tile->zoom(), 1.5);
  EXPECT_DOUBLE_EQ(tile->width(), 180);
  EXPECT_DOUBLE_EQ(tile->height(), 240);
  EXPECT_TRUE(tile->snapshotData());
  EXPECT_EQ(tile->additionalInformation(), "Behind the falls");
  // The new tile must also be placed on the main screen, and exactly once.
  EXPECT_EQ(std::ranges::count_if(getMainScreenUniversalOptions(),
                                  [tile](const UVLDMScreenOption& o) { return o.customPDFLocation == tile; }),
            1);

  // Opening the stored record turns -1 back into page 0 and finds Bestiary again at index 1.
  open(tile);
  EXPECT_EQ(creator_->tempPage, 0);
  EXPECT_EQ(creator_->tempFileIndex, 1);
  EXPECT_EQ(creator_->tempRect, (platform::graphics::Rect{10, 20, 180, 240}));
  // The chosen file again keeps the place; another file forgets it.
  creator_->chooseFile(1);
  EXPECT_TRUE(creator_->tempRect.has_value());
  creator_->chooseFile(0);
  EXPECT_FALSE(creator_->tempRect.has_value());
  EXPECT_TRUE(shows("❌ No location selected"));
}

// A handout's snapshot large enough that encoding it takes a while, with detail a coarse encoding
// would lose.
platform::graphics::Image largeSnapshot() {
  // The remainders give sharp changes between neighbouring pixels: at x = 10, y = 20 the colour is
  // 70, 4, 90, from 70, 260 - 256 and 30 * 3.
  QImage picture(1600, 1200, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, ((x + y) * 3) % 256));
  return platform::graphics::Image(picture);
}

// Compares bytes, not just presence: the stored data must equal a quality 1.0 JPEG made here from
// the same image. A coarser encoding or a picture still being encoded at the time of the save
// would fail.
TEST_F(PDFLocationCreatorTest, TheSnapshotIsSavedAsTheBestJpegOfThePlaceInTheTilesOwnSave) {
  const platform::graphics::Image snapshot = largeSnapshot();
  const std::optional<platform::foundation::Data> expected = snapshot.jpegData(1.0);
  ASSERT_TRUE(expected);
  open();
  creator_->basics.name = "Sunken Vault";
  creator_->fillPanes();
  creator_->chooseFile(0);
  creator_->didSelectLocation(1, snapshot, {5, 5, 120, 90}, 2.0);
  save();
  // Nothing of the tile waits for a later save: the program may quit now.
  EXPECT_FALSE(store_.context().hasChanges());
  auto tiles = storedRecords<CDMSPDFLocation>();
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0]->snapshotData(), expected);

  // Edited without a new place, the tile keeps the stored snapshot, encoded again as before.
  const std::optional<platform::foundation::Data> reencoded =
      platform::graphics::Image::fromData(std::span<const std::uint8_t>(*expected))->jpegData(1.0);
  // Loading decodes the stored JPEG and saving encodes it again. JPEG loses detail, so the second
  // result is compared with the re-encoded bytes and not with the first ones.
  open(tiles[0]);
  creator_->basics.name = "Sunken Vault, lower";
  save();
  EXPECT_FALSE(store_.context().hasChanges());
  tiles = storedRecords<CDMSPDFLocation>();
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0]->name(), "Sunken Vault, lower");
  EXPECT_EQ(tiles[0]->snapshotData(), reencoded);
}

// Covers both guards: the message when a place is picked without a file, and the two refusals when
// saving.
TEST_F(PDFLocationCreatorTest, TheChecksAskForAFileThenAPlace) {
  open();
  creator_->basics.name = "Lair";
  creator_->selectLocation();
  settle();
  EXPECT_TRUE(shows("Please select a PDF file before selecting a location."));
  press(alertShowing("Please select a PDF file before selecting a location."), QuorinAlertButton::singleIcon);
  // The first round has no file. Choosing one at its end makes the second round fail on the
  // missing place instead. The last chooseFile(0) repeats the current choice and changes nothing.
  for (const char* refusal : {"You haven't selected a library file yet!",
                              "You haven't selected a location in the PDF file you selected yet!"}) {
    save();
    EXPECT_TRUE(shows(refusal)) << refusal;
    EXPECT_TRUE(isOpen());
    press(alertShowing(refusal), QuorinAlertButton::singleIcon);
    creator_->chooseFile(0);
  }
  // Neither refused save may leave a record behind.
  EXPECT_TRUE(storedRecords<CDMSPDFLocation>().empty());
}

// A file and a place are chosen before the import, so the test can show that the import replaces
// the first and forgets the second.
TEST_F(PDFLocationCreatorTest, AnImportedPDFIsChosenAndListedFirst) {
  open();
  creator_->chooseFile(0);
  creator_->didSelectLocation(0, placePicture(), {0, 0, 100, 100}, 1.0);
  const std::filesystem::path picked = store_.folder() / "Maps.pdf";
  std::ofstream(picked, std::ios::binary) << onePagePdf();
  dialogs_->filesAnswer = {picked};
  creator_->startImport();
  // The work happens in stages: settling lets the import start, the PDF work is then waited for,
  // and settling again lets the name question appear.
  settle();
  ASSERT_TRUE(platform::ui::input::waitForPdfWork());
  settle();
  QuorinAlert* name = alertShowing("What do you want to call this new file?");
  ASSERT_NE(name, nullptr);
  // The name is already taken by a library file, which is why the stored name below is "Atlas 2".
  type("Atlas");
  press(name, QuorinAlertButton::doubleIconRight);
  press(alertShowing("What color would you like to associate with this file?"),
        QuorinAlertButton::doubleIconRight);
  ASSERT_EQ(creator_->files.size(), 3u);
  EXPECT_EQ(creator_->files[0]->name(), "Atlas 2");
  EXPECT_EQ(creator_->tempFile, creator_->files[0]);
  EXPECT_EQ(creator_->tempFileIndex, 0);
  EXPECT_FALSE(creator_->tempRect.has_value());
  // didImport() releases the browser as its last step, so a null pointer shows that the import ran
  // to its end.
  EXPECT_EQ(creator_->browser, nullptr);
}

} // namespace
} // namespace velmora
