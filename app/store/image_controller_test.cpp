/*
 * Runs ImageController against real files and checks both sides of an outcome: what the call
 * returns and which lines reach the console. The fixture's tests save, plant or delete files in
 * the documents folder, with a LogCapture set up before the calls whose lines matter. Controllers
 * are temporaries made anew for each call, so no controller object carries anything from one call
 * to the next. The name format is checked without the fixture, as it needs no folder.
 */
#include "app/store/image_controller.h"

#include "app/store/testing/scoped_store.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using platform::foundation::LogCapture;
using platform::graphics::Image;
using velmora::ImageController;
namespace fs = std::filesystem;

// The white corner makes the picture lopsided: a size of 4 by 3 and two different opposite corners
// show a round trip that turned, mirrored or blanked it.
Image filledPicture(QColor color) {
  QImage pixels(4, 3, QImage::Format_ARGB32);
  pixels.fill(color);
  pixels.setPixelColor(0, 0, Qt::white);
  return Image(pixels);
}

// One letter is no PNG, yet the file exists. The temporary stream closes at the end of the
// statement, so the byte is written before the test goes on.
void touchPicture(const fs::path& path) {
  std::ofstream(path) << "x";
}

// The data folder of each test is a fresh temporary folder.
class ImageControllerTest : public ::testing::Test {
protected:
  velmora::testing::ScopedStore store;
  // Members are set up in order of declaration, so the folder is asked for once the scoped store
  // stands.
  fs::path documents = platform::foundation::documentsDirectory();
};

TEST(ImageControllerNames, AreTheSecondsWithTheirPointsMadeDashes) {
  struct Case {
    double seconds;
    const char* name;
  };
  // These values have exact binary forms, so no rounding shows in the text; 12 gives "12-0.png"
  // because a whole number keeps one decimal.
  for (const Case& c : {Case{12.5, "12-5.png"}, Case{12, "12-0.png"}, Case{787654321.25, "787654321-25.png"},
                        Case{0.125, "0-125.png"}})
    EXPECT_EQ(ImageController::fileName(c.seconds), c.name) << c.seconds;
}

TEST_F(ImageControllerTest, ASavedPictureLoadsBackUnderItsName) {
  LogCapture console;
  const auto name = ImageController().saveImage(filledPicture(Qt::red));
  ASSERT_TRUE(name.has_value());
  EXPECT_TRUE(name->ends_with(".png"));
  EXPECT_EQ(name->find('.'), name->size() - 4) << *name; // no point before the extension
  EXPECT_TRUE(fs::exists(documents / *name));
  EXPECT_EQ(console.lines(), std::vector<std::string>{*name + " was saved."});

  const auto loaded = ImageController().loadImage(*name);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->pixels().size(), QSize(4, 3));
  EXPECT_EQ(loaded->pixels().pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(loaded->pixels().pixelColor(3, 2), QColor(Qt::red));
}

TEST_F(ImageControllerTest, AnEmptyPictureIsNotSaved) {
  LogCapture console;
  EXPECT_EQ(ImageController().saveImage(Image()), std::nullopt);
  EXPECT_EQ(console.lines(), std::vector<std::string>{"Could not convert UIImage to png data."});
  EXPECT_TRUE(fs::is_empty(documents));
}

TEST_F(ImageControllerTest, LoadingAMissingNameSaysWhereItLooked) {
  LogCapture console;
  EXPECT_EQ(ImageController().loadImage("1-5.png"), std::nullopt);
  EXPECT_EQ(console.lines(),
            std::vector<std::string>{"Image does not exist at path: " + (documents / "1-5.png").string()});
}

TEST_F(ImageControllerTest, AFileThatIsNoPictureDoesNotLoad) {
  touchPicture(documents / "2-5.png");
  LogCapture console;
  EXPECT_EQ(ImageController().loadImage("2-5.png"), std::nullopt);
  EXPECT_EQ(console.lines(), std::vector<std::string>{"UIImage could not be created."});
}

TEST_F(ImageControllerTest, DeletingRemovesTheFileAndALaterLoadFindsNothing) {
  const auto name = ImageController().saveImage(filledPicture(Qt::blue));
  ASSERT_TRUE(name.has_value());
  LogCapture console;
  ImageController().deleteImage(*name);
  EXPECT_FALSE(fs::exists(documents / *name));
  EXPECT_EQ(console.lines(), std::vector<std::string>{*name + " was deleted."});
  // The deletion's line is cleared away, so that the first line left is the load's.
  console.clear();
  EXPECT_EQ(ImageController().loadImage(*name), std::nullopt);
  EXPECT_TRUE(console.lines().at(0).starts_with("Image does not exist at path: "));
}

TEST_F(ImageControllerTest, DeletingAMissingNameNamesTheFileUrlAndRemovesNothing) {
  // A bystander that must survive the deletion of a name that is not there.
  touchPicture(documents / "keep.png");
  LogCapture console;
  ImageController().deleteImage("3-5.png");
  EXPECT_EQ(console.lines(), std::vector<std::string>{"Image does not exist at path: file://" +
                                                      (documents / "3-5.png").string()});
  EXPECT_TRUE(fs::exists(documents / "keep.png"));
}

TEST_F(ImageControllerTest, NamesThatAreNotOnePlainFileNameReachNoFile) {
  const fs::path outside = documents.parent_path() / "outside.png";
  fs::create_directories(documents / "sub");
  const Image red = filledPicture(Qt::red);
  // Real pictures, so that a name which got through would load and fail the check for no value.
  for (const fs::path& file : {outside, documents / "sub" / "inner.png", documents / "subinner.png"})
    ASSERT_TRUE(red.pixels().save(QString::fromStdString(file.string()), "PNG"));

  // An absolute name needs refusing too: joining one to a folder with the path operator drops the
  // folder and leaves "/etc/passwd" itself.
  for (const char* name : {"../outside.png", "sub/inner.png", "sub\\inner.png", "..", "sub/../../outside.png",
                           "x..png", "", "/etc/passwd"}) {
    LogCapture console;
    EXPECT_EQ(ImageController().loadImage(name), std::nullopt) << name;
    ImageController().deleteImage(name);
    // One line from the load and one from the delete; the size is asserted first because the next
    // check reads an element.
    ASSERT_EQ(console.lines().size(), 2U) << name;
    EXPECT_TRUE(console.lines()[0].starts_with("Refused the image name ")) << console.lines()[0];
  }
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(documents / "sub" / "inner.png"));
  EXPECT_TRUE(fs::exists(documents / "subinner.png")); // not taken for a cleaned "sub/inner.png"
}

} // namespace
