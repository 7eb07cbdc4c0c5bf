// The scrollable-image tile creator over a fresh store with a main DM screen: the picture from the
// photo library, cropped or as it is, the image check, the save with its picture, and editing.

#include "app/creators/tiles/custom_scrollable_image_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/object/uvl_object.h"
#include "framework/utility/quorin.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// Runs the creator in its own navigation scene, with the file dialogs replaced by scripted answers
// and a picture file written into the store's folder.
class ScrollableImageCreatorTest
    : public testing::TileCreatorTest<CustomScrollableImageVC, CDMSScrollableImage> {
protected:
  ScrollableImageCreatorTest()
      : TileCreatorTest("test.scrollable.image.creator", scene::scrollableImageCreatorNavigation,
                        &UVLDMScreenOption::customScrollableImage) {
    // Three times as wide as high, so the width alone tells the two answers apart: the square crop
    // is 20 wide, the whole picture 60.
    QImage wide(60, 20, QImage::Format_RGB32);
    wide.fill(Qt::darkBlue);
    picture_ = store_.folder() / "harbour.png";
    EXPECT_TRUE(wide.save(QString::fromStdString(picture_.string())));
  }

  // Picks the picture from the library and answers the crop question.
  void pick(QuorinAlertButton answer) {
    // The answer must be in place before the picker is presented, because the scripted dialog
    // replies from it.
    dialogs_->filesAnswer = {picture_};
    creator_->presentImagePicker(platform::services::ImagePickerSource::photoLibrary);
    settle();
    press(alertShowing("Would you like to use the original or cropped photo?"), answer);
  }

  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> dialogs_ =
      std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  // Declared after dialogs_ because members are initialised in declaration order and this one is
  // built from that pointer.
  platform::services::ScopedFileDialogs scopedDialogs_{dialogs_};
  std::filesystem::path picture_;
};

TEST_F(ScrollableImageCreatorTest, APictureIsCroppedOrKeptWholeAndIsStoredWithTheTile) {
  open();
  // The name is filled in so that the missing picture is the check that refuses the save.
  creator_->basics.name = "Harbour";
  creator_->fillPanes();
  creator_->validateCreation();
  settle();
  EXPECT_TRUE(shows("Please add an image to your tile!"));
  press(alertShowing("Please add an image to your tile!"), QuorinAlertButton::singleIcon);
  EXPECT_TRUE(shows("Click To View"));

  // There is no camera: the choice shows nothing.
  creator_->presentImagePicker(platform::services::ImagePickerSource::camera);
  settle();
  // An empty request list shows that presentImagePicker returned before it opened any dialog.
  EXPECT_TRUE(dialogs_->filesRequests.empty());

  const struct {
    QuorinAlertButton answer;
    double width;
  } picks[] = {{QuorinAlertButton::doubleTextLeft, 20}, {QuorinAlertButton::doubleTextRight, 60}};
  // The second pick replaces the first, so the tile saved below holds the whole picture, 60 wide.
  for (const auto& p : picks) {
    pick(p.answer);
    ASSERT_TRUE(creator_->tempImage.has_value());
    EXPECT_EQ(creator_->tempImage->pixels().width(), p.width);
  }
  creator_->validateCreation();
  settle();
  const auto tiles = storedRecords<CDMSScrollableImage>();
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_TRUE(tiles[0]->imageData());
  // No location was loaded for this new tile, so the empty tempLocation is what gets written.
  EXPECT_EQ(tiles[0]->imageLocation(), "");
  // The store is opened again and the tile fetched anew, so the width below comes from what was
  // saved and not from objects still in memory.
  store_.reopen();
  const auto reopened = storedRecords<CDMSScrollableImage>();
  ASSERT_EQ(reopened.size(), 1u);
  const auto stored = quorin::Quorin::actions().getImageFrom(reopened[0]->imageData());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->pixels().width(), 60);
}

// Stores a tile straight through the writer, then opens it for editing to check what loadEdited
// brings back.
TEST_F(ScrollableImageCreatorTest, AnEditKeepsItsLocationAndShowsItsPicture) {
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(Qt::red);
  CDMSScrollableImage* tile = saveScrollableImageTile(nullptr, {"Crypt", "Under the chapel", 3, 1},
                                                      " crypt/map ", platform::graphics::Image(small))
                                  .value();
  open(tile);
  // The location was passed with a blank on either side and comes back without them.
  EXPECT_EQ(creator_->tempLocation, "crypt/map");
  ASSERT_TRUE(creator_->tempImage.has_value());
  creator_->showImageOptions();
  settle();
  // View is listed only when tempImage is set, so the three rows also prove that the stored
  // picture was loaded.
  for (const char* row : {"View", "Camera", "Library"})
    EXPECT_TRUE(shows(row)) << row;
  EXPECT_TRUE(shows("What would you like to do?"));
}

} // namespace
} // namespace velmora
