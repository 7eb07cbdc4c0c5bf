/*
 * Runs the picker against scripted file dialogs and real files in a temporary folder, so the bytes
 * it reads come from disk. The fixture writes one picture and puts the scripted dialogs in place
 * of the standard ones. A test sets `filesAnswer` to the file to be chosen, calls `pickWith`, and
 * then checks the returned `Pick` together with the requests the dialogs recorded. The answer has
 * to be set before the call, because the completion must have run by the time `pickWith` returns.
 */
#include "platform/services/image_picker.h"

#include <fstream>
#include <memory>
#include <string>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/graphics/image.h"
#include "platform/graphics/testing/hostile_pictures.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"

namespace platform::services {
namespace {

// `outcome` starts as `cancelled`, so only `calls` tells a completion that never ran from a real
// cancel.
struct Pick {
  int calls = 0;
  ImagePickerOutcome outcome = ImagePickerOutcome::cancelled;
  ImagePickerInfo info;
};

// The completion writes into the local `pick` by reference, so it has to run inside `present`; a
// later call would write to an object that is gone.
Pick pickWith(ImagePickerSource source, bool allowsEditing) {
  Pick pick;
  ImagePicker(source, allowsEditing).present([&](ImagePickerOutcome outcome, const ImagePickerInfo& info) {
    ++pick.calls;
    pick.outcome = outcome;
    pick.info = info;
  });
  return pick;
}

class ImagePickerTest : public ::testing::Test {
protected:
  ImagePickerTest() {
    // 30 × 10: left third red, middle green, right blue, so the centred square is all green.
    QImage image(30, 10, QImage::Format_RGB32);
    // A QImage made from a size and a format starts with undefined pixels, so the loops set all
    // 300 of them.
    for (int x = 0; x < 30; ++x) {
      // The centred square starts at column (30 - 10) / 2 = 10 and ends at column 19, which is
      // exactly the green third.
      const QColor colour = x < 10 ? Qt::red : x < 20 ? Qt::green : Qt::blue;
      for (int y = 0; y < 10; ++y)
        image.setPixelColor(x, y, colour);
    }
    // The space in the name lets the address test see percent-encoding at work.
    imageFile_ = std::filesystem::path(folder_.path().toStdString()) / "Owl Bear.png";
    image.save(QString::fromStdString(imageFile_.string()));
  }

  QTemporaryDir folder_;
  std::filesystem::path imageFile_;
  // Members are built in the order they are declared: `dialogs_` must exist before `scoped_` takes
  // it. The test keeps this pointer to set answers and read requests afterwards.
  std::shared_ptr<testing::ScriptedFileDialogs> dialogs_ = std::make_shared<testing::ScriptedFileDialogs>();
  ScopedFileDialogs scoped_{dialogs_};
};

TEST_F(ImagePickerTest, CameraIsNotAvailableAndShowsNothing) {
  EXPECT_TRUE(ImagePicker::isSourceTypeAvailable(ImagePickerSource::photoLibrary));
  EXPECT_FALSE(ImagePicker::isSourceTypeAvailable(ImagePickerSource::camera));
  const Pick pick = pickWith(ImagePickerSource::camera, true);
  EXPECT_EQ(pick.calls, 1);
  EXPECT_EQ(pick.outcome, ImagePickerOutcome::notAvailable);
  EXPECT_TRUE(pick.info.empty());
  // No recorded request means that the dialog was never asked for, not merely that its answer was
  // dropped.
  EXPECT_TRUE(dialogs_->filesRequests.empty());
}

TEST_F(ImagePickerTest, LibraryHandsOverTheOriginalAndTheCentredSquare) {
  dialogs_->filesAnswer = {imageFile_};
  const Pick pick = pickWith(ImagePickerSource::photoLibrary, true);
  ASSERT_EQ(pick.calls, 1);
  ASSERT_EQ(pick.outcome, ImagePickerOutcome::picked);
  const auto original = std::any_cast<QImage>(pick.info.at(ImagePickerInfoKey::originalImage));
  const auto edited = std::any_cast<QImage>(pick.info.at(ImagePickerInfoKey::editedImage));
  EXPECT_EQ(original.size(), QSize(30, 10));
  EXPECT_EQ(edited.size(), QSize(10, 10));
  // Opposite corners pin the square's place: one column too far left would bring red to (0, 0),
  // one too far right would bring blue to (9, 9).
  EXPECT_EQ(edited.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(edited.pixelColor(9, 9), QColor(Qt::green));
  // Only the file's name is expected in encoded form; the folder's path is compared as it stands,
  // so it must hold nothing that needs encoding.
  EXPECT_EQ(std::any_cast<std::string>(pick.info.at(ImagePickerInfoKey::imageURL)),
            "file://" + imageFile_.parent_path().string() + "/Owl%20Bear.png");

  ASSERT_EQ(dialogs_->filesRequests.size(), 1u);
  EXPECT_FALSE(dialogs_->filesRequests.front().allowsMultiple);
  ASSERT_EQ(dialogs_->filesRequests.front().nameFilters.size(), 1u);
  // Looks for one pattern inside the filter text, so other formats can be added to the filter
  // without changing this test.
  EXPECT_NE(dialogs_->filesRequests.front().nameFilters.front().find("*.png"), std::string::npos);
}

TEST_F(ImagePickerTest, WithoutEditingThereIsNoEditedImage) {
  dialogs_->filesAnswer = {imageFile_};
  const Pick pick = pickWith(ImagePickerSource::photoLibrary, false);
  ASSERT_EQ(pick.outcome, ImagePickerOutcome::picked);
  // `count` reports a missing key as 0, where `at` would throw.
  EXPECT_EQ(pick.info.count(ImagePickerInfoKey::editedImage), 0u);
  EXPECT_EQ(pick.info.count(ImagePickerInfoKey::originalImage), 1u);
}

TEST_F(ImagePickerTest, CancelPicksNothing) {
  // An empty answer stands for a dialog closed without a choice.
  dialogs_->filesAnswer = {};
  const Pick pick = pickWith(ImagePickerSource::photoLibrary, true);
  EXPECT_EQ(pick.calls, 1);
  EXPECT_EQ(pick.outcome, ImagePickerOutcome::cancelled);
  EXPECT_TRUE(pick.info.empty());
}

// A file that gives no picture, or one too large to keep, picks nothing and says why, by its name.
TEST_F(ImagePickerTest, UnreadableAndOversizedFilesAreRefusedWithASentence) {
  const std::filesystem::path notAnImage = imageFile_.parent_path() / "notes.png";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // picker opens the file. The ".png" ending shows that the name alone does not make a picture.
  std::ofstream(notAnImage) << "not an image";
  const std::filesystem::path wide = imageFile_.parent_path() / "banner.png";
  // 8193 × 2 is one pixel over the limit on one side only, and at four bytes a pixel needs just
  // 65,544 bytes. Its pixels are never set, as only the size counts.
  QImage(ImagePicker::kMostPixelsOnASide + 1, 2, QImage::Format_RGB32)
      .save(QString::fromStdString(wide.string()));
  for (const auto& file : {notAnImage, wide}) {
    dialogs_->filesAnswer = {file};
    const Pick pick = pickWith(ImagePickerSource::photoLibrary, true);
    EXPECT_EQ(pick.calls, 1);
    EXPECT_EQ(pick.outcome, ImagePickerOutcome::refused);
    EXPECT_EQ(pick.info.count(ImagePickerInfoKey::originalImage), 0u);
    ASSERT_EQ(pick.info.count(ImagePickerInfoKey::refusal), 1u);
    const auto sentence = std::any_cast<std::string>(pick.info.at(ImagePickerInfoKey::refusal));
    EXPECT_NE(sentence.find(file.filename().string()), std::string::npos) << sentence;
  }
}

// Drawing an SVG costs its paths, which no bound on bytes or pixels limits: the picker does not
// offer drawings, and one picked anyway (named as a photo, too) is refused unread, saying why.
TEST_F(ImagePickerTest, ADrawingIsNotOfferedAndIsRefusedWhateverItsName) {
  // The same text goes under all three names, so a different outcome could only come from the
  // name.
  const std::string paths = graphics::testing::drawingOfManyPaths(10000);
  for (const char* name : {"map.svg", "map.png", "map.jpg"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = imageFile_.parent_path() / name;
    std::ofstream(file) << paths;
    dialogs_->filesAnswer = {file};
    const Pick pick = pickWith(ImagePickerSource::photoLibrary, false);
    EXPECT_EQ(pick.outcome, ImagePickerOutcome::refused);
    ASSERT_EQ(pick.info.count(ImagePickerInfoKey::refusal), 1u);
    EXPECT_EQ(std::any_cast<std::string>(pick.info.at(ImagePickerInfoKey::refusal)),
              "\"" + std::string(name) + "\" " + graphics::Image::kDrawingRefused + ".");
  }
  // The dialogs keep every request, so one made in the loop is still there to inspect.
  const std::string offered = dialogs_->filesRequests.front().nameFilters.front();
  // `find` heeds case, so the pattern's and the label's usual spellings are looked for separately.
  EXPECT_EQ(offered.find("svg"), std::string::npos) << offered;
  EXPECT_EQ(offered.find("SVG"), std::string::npos) << offered;
  EXPECT_NE(offered.find("*.png"), std::string::npos) << offered;
}

} // namespace
} // namespace platform::services
