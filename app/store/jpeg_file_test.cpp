/*
 * Writes small one-colour pictures through saveAsJPEG and looks at the files that result, since
 * the function returns nothing. One test decodes the file again, the other looks only at which
 * paths exist.
 */
#include "app/store/jpeg_file.h"

#include "platform/foundation/file_paths.h"
#include "platform/graphics/color.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velmora {
namespace {

platform::graphics::Image solid(Qt::GlobalColor color) {
  QImage pixels(8, 8, QImage::Format_ARGB32);
  pixels.fill(color);
  return platform::graphics::Image(pixels);
}

std::optional<platform::graphics::Image> readBack(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  return platform::graphics::Image::fromData(bytes);
}

TEST(JpegFile, ASecondPictureUnderOneNameReplacesTheFirst) {
  const auto folder = platform::foundation::documentsDirectory();
  saveAsJPEG(solid(Qt::red), "portrait");
  saveAsJPEG(solid(Qt::blue), "portrait");
  const auto read = readBack(folder / "portrait.jpg");
  ASSERT_TRUE(read.has_value());
  const QColor middle = read->pixels().pixelColor(4, 4);
  // JPEG is lossy, so the colour is held to bounds rather than to pure blue; the red of the first
  // picture would fail both.
  EXPECT_GT(middle.blue(), 200);
  EXPECT_LT(middle.red(), 60);
}

TEST(JpegFile, NamesStayInsideTheDocumentsFolder) {
  const auto folder = platform::foundation::documentsDirectory();
  saveAsJPEG(solid(Qt::green), "map.jpg");
  EXPECT_TRUE(std::filesystem::exists(folder / "map.jpg.jpg"));
  saveAsJPEG(solid(Qt::green), "../escape");
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.jpg"));
  // The separator is dropped and the dots stay: "../escape" becomes "..escape".
  EXPECT_TRUE(std::filesystem::exists(folder / "..escape.jpg"));
  saveAsJPEG(solid(Qt::green), "..");
  // ".." plus ".jpg" would be "...jpg"; nothing usable is left of the name, so no file is made.
  EXPECT_FALSE(std::filesystem::exists(folder / "...jpg"));
}

} // namespace
} // namespace velmora
