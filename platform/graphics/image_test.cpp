/*
 * Checks how images are found, decoded, redrawn, tinted and encoded by reading sizes and single
 * pixels back from the result. Inputs are built in the tests, as QImages, SVG text or files in
 * temporary folders, so the expected numbers can be worked out on the spot; the exception is the
 * badge, which comes from the resource folder. Tests of named images use a fixture that writes its
 * files anew before each test. The badge test depends on order and threads: it takes its reference
 * drawings on a new thread before it draws labels on its own.
 */
#include "platform/graphics/image.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QColor>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/foundation/file_paths.h"
#include "platform/graphics/testing/bold_label.h"

namespace platform::graphics {
namespace {

// The second pixel hides green under zero alpha. Format_ARGB32 keeps that colour, where a
// premultiplied format would lose it, so an exact comparison also covers colour that cannot be
// seen.
QImage twoPixels() {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixelColor(0, 0, QColor(255, 0, 0, 255));
  image.setPixelColor(1, 0, QColor(0, 255, 0, 0));
  return image;
}

class ImageBundleTest : public ::testing::Test {
protected:
  // A failed ASSERT here keeps the test body from running, so a missing picture is never mistaken
  // for a wrong lookup. The text files are written through temporary streams, which close at the
  // end of their statement; the files are complete before a test reads them.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QImage wide(30, 10, QImage::Format_ARGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(path("wide.png")));
    std::ofstream(path("circle.svg").toStdString())
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16">)"
        << R"(<circle cx="8" cy="8" r="8" fill="black"/></svg>)";
    std::ofstream(path("broken.png").toStdString()) << "not an image";
    // A real picture, placed beside the temporary folder and not in it. Since it exists and can be
    // decoded, a lookup that finds nothing must have turned down the name itself.
    QImage secret(4, 4, QImage::Format_ARGB32);
    secret.fill(Qt::red);
    ASSERT_TRUE(secret.save(dir_.path() + "/../outside-velmora-test.png"));
  }
  // The destructor of `dir_` removes its own folder and nothing beside it, so the picture one
  // level up has to be deleted by hand.
  void TearDown() override { QFile::remove(dir_.path() + "/../outside-velmora-test.png"); }
  QString path(const char* name) const { return dir_.path() + "/" + name; }
  std::filesystem::path folder() const { return dir_.path().toStdString(); }

  QTemporaryDir dir_;
};

TEST_F(ImageBundleTest, FindsNamedImagesByExtension) {
  struct Case {
    const char* name;
    bool found;
    Size size;
  };
  // The circle covers just 16 × 16 of its drawing, so the expected 24 × 16 shows that the size
  // comes from the SVG's declared width and height. "broken" matches a file by extension, but its
  // content cannot be decoded.
  const std::vector<Case> cases = {
      {"wide", true, {30, 10}},
      {"circle", true, {24, 16}},
      {"missing", false, {}},
      {"broken", false, {}},
      {"wide.png", false, {}},                // the name is given without its extension
      {"../outside-velmora-test", false, {}}, // never outside the bundle folder
  };
  for (const Case& c : cases) {
    const auto image = Image::named(c.name, folder());
    ASSERT_EQ(image.has_value(), c.found) << c.name;
    if (image) {
      EXPECT_EQ(image->size(), c.size) << c.name;
    }
  }
}

TEST(ImageTest, SvgKeepsTransparencyOutsideItsShape) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                          R"(<rect x="0" y="0" width="5" height="10" fill="red"/></svg>)";
  const auto image =
      Image::fromData(std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
  ASSERT_TRUE(image);
  // The rectangle spans x from 0 to 5: pixel 2 lies inside it and pixel 8 in the part nothing
  // paints, which must not be filled with a background.
  EXPECT_EQ(image->pixels().pixelColor(2, 5).alpha(), 255);
  EXPECT_EQ(image->pixels().pixelColor(8, 5).alpha(), 0);
}

TEST(ImageTest, AVectorPictureShownLargerIsDrawnAfreshAndStaysSharp) {
  // A shape with an edge at the very middle: drawn at 40 pixels it ends at pixel 20 exactly,
  // where the 10-pixel drawing stretched would blend across four pixels.
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                          R"(<rect x="0" y="0" width="5" height="10" fill="red"/></svg>)";
  const auto image =
      Image::fromData(std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
  ASSERT_TRUE(image);
  // Asked of a template copy, so that the checks below also show that the vector source and the
  // rendering mode survive copying and redrawing. With 40 pixels for the same 10 points, the scale
  // of the result becomes 4.
  const Image sharp = image->withRenderingMode(RenderingMode::alwaysTemplate).sharpAt(QSize(40, 40));
  EXPECT_EQ(sharp.pixels().size(), QSize(40, 40));
  EXPECT_EQ(sharp.size(), image->size()) << "the same size in points";
  EXPECT_EQ(sharp.renderingMode(), RenderingMode::alwaysTemplate);
  EXPECT_EQ(sharp.pixels().pixelColor(19, 20).alpha(), 255);
  EXPECT_EQ(sharp.pixels().pixelColor(20, 20).alpha(), 0);
  // Equal cache keys mean shared pixel data, not just equal pixels. The first drawing was made
  // through the template copy and this one is asked of the original, so the two share one drawing.
  EXPECT_EQ(image->sharpAt(QSize(40, 40)).pixels().cacheKey(), sharp.pixels().cacheKey()) << "drawn once";

  EXPECT_EQ(image->sharpAt(QSize(8, 8)).pixels().size(), QSize(10, 10)) << "smaller: as it is";
  // Built from the pixels alone, this image has no vector source to draw from, although the pixels
  // came from an SVG.
  const Image bitmap(image->pixels());
  EXPECT_EQ(bitmap.sharpAt(QSize(40, 40)).pixels().size(), QSize(10, 10)) << "a bitmap: as it is";
  EXPECT_EQ(image->tinted(Color(0, 0, 1)).sharpAt(QSize(40, 40)).pixels().size(), QSize(10, 10))
      << "a tinted copy is a bitmap";
}

// A source badge of the program's own: a letter in the bold face the screens' labels use.
Image canonBadge() {
  // A badge that cannot be loaded comes back as the empty image, which the test checks on its own
  // thread before comparing anything.
  const auto badge = Image::named("canonSource", foundation::resourceDirectory() / "framework" / "images");
  return badge ? *badge : Image();
}

TEST(ImageTest, AVectorPicturesLettersComeOutTheSameWhateverLabelWasDrawnBefore) {
  constexpr QSize kLarger(128, 128);
  Image beforeAnyText;
  QImage largerBeforeAnyText;
  // The new thread has rasterised no text of its own, so these drawings serve as the reference
  // without any label before them. `join` comes before the results are read, as the thread writes
  // them through references.
  std::thread([&] {
    beforeAnyText = canonBadge();
    largerBeforeAnyText = beforeAnyText.sharpAt(kLarger).pixels();
  }).join();
  ASSERT_FALSE(beforeAnyText.isEmpty());
  // Shown once before, so that laying its letter out loads nothing new.
  ASSERT_FALSE(canonBadge().isEmpty());
  struct Case {
    double x;      // where the last label was drawn
    int pixelSize; // a size of its own, so that its glyph is rasterised anew
  };
  // The quarter, half and three-quarter positions each leave a different sub-pixel offset behind;
  // a whole position would leave none and prove nothing.
  for (const Case last : {Case{3.25, 21}, Case{3.5, 22}, Case{3.75, 23}}) {
    testing::drawBoldLabelAt(last.pixelSize, last.x);
    const Image badge = canonBadge();
    EXPECT_EQ(badge.pixels(), beforeAnyText.pixels()) << "last label at " << last.x;
    // Drawing the badge may have come between, so a label is drawn again right before the larger
    // version. Ten more gives sizes 31 to 33, which the loop has not used, so the glyph is
    // rasterised anew here too.
    testing::drawBoldLabelAt(last.pixelSize + 10, last.x);
    EXPECT_EQ(badge.sharpAt(kLarger).pixels(), largerBeforeAnyText)
        << "shown larger, last label at " << last.x;
  }
}

TEST(ImageTest, TemplateRenderingTakesTheTintAndKeepsAlpha) {
  // One opaque, one fully transparent and one half-transparent pixel, in three different colours,
  // so that a leftover of the source colour or a changed alpha shows up.
  QImage source(3, 1, QImage::Format_ARGB32);
  source.setPixelColor(0, 0, QColor(255, 0, 0, 255));
  source.setPixelColor(1, 0, QColor(0, 255, 0, 0));
  source.setPixelColor(2, 0, QColor(0, 0, 0, 128));
  const Image image = Image(source).withRenderingMode(RenderingMode::alwaysTemplate);
  const QImage shown = image.forDisplay(Color(0, 0, 1)).pixels().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 255, 255));
  EXPECT_EQ(shown.pixelColor(1, 0).alpha(), 0);
  EXPECT_EQ(shown.pixelColor(2, 0).alpha(), 128);
  // The source pixel was black, so full blue means that the tint replaces the colour and is not
  // multiplied with it. At alpha 128 it also shows that the colour is not darkened by the
  // transparency.
  EXPECT_EQ(shown.pixelColor(2, 0).blue(), 255);

  const Image original = Image(source).withRenderingMode(RenderingMode::alwaysOriginal);
  EXPECT_EQ(original.forDisplay(Color(0, 0, 1)).pixels().pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(image.tinted(Color(0, 0, 1)).renderingMode(), RenderingMode::alwaysTemplate);
}

TEST(ImageTest, PngRoundTripsExactly) {
  const Image image(twoPixels());
  const auto png = image.pngData();
  ASSERT_TRUE(png);
  const auto back = Image::fromData(*png);
  ASSERT_TRUE(back);
  // QImage's comparison counts the format too, so the decoded picture is brought to the format of
  // the source first.
  EXPECT_EQ(back->pixels().convertToFormat(QImage::Format_ARGB32), twoPixels());
}

TEST(ImageTest, JpegAtFullQualityDecodesNearlyUnchanged) {
  // A single flat colour has no edges for the compression to blur; what remains is rounding in the
  // colour conversion, which the tolerance of 2 levels allows for.
  QImage photo(16, 16, QImage::Format_RGB32);
  photo.fill(QColor(200, 120, 40));
  const Image image(photo);
  const auto best = image.jpegData(1.0);
  const auto worst = image.jpegData(0.0);
  ASSERT_TRUE(best && worst);
  EXPECT_EQ((*best)[0], 0xFF);
  EXPECT_EQ((*best)[1], 0xD8); // JPEG start-of-image marker
  const auto back = Image::fromData(*best);
  ASSERT_TRUE(back);
  const QColor pixel = back->pixels().pixelColor(8, 8);
  EXPECT_NEAR(pixel.red(), 200, 2);
  EXPECT_NEAR(pixel.green(), 120, 2);
  EXPECT_NEAR(pixel.blue(), 40, 2);
  EXPECT_LE(worst->size(), best->size());
}

TEST(ImageTest, EmptyImageHasNoDataAndUnreadableDataNoImage) {
  EXPECT_TRUE(Image().isEmpty());
  EXPECT_EQ(Image().size(), Size{});
  EXPECT_FALSE(Image().pngData());
  EXPECT_FALSE(Image().jpegData(1.0));
  const std::vector<std::uint8_t> junk = {1, 2, 3, 4};
  EXPECT_FALSE(Image::fromData(junk));
  EXPECT_FALSE(Image::fromData({}));
}

// A picture the user picks is read as any outside file is, and decoded within one allocation limit
// for every format; each refusal names the file and says why.
TEST(ImageTest, PicturesFromFilesAreBoundedAndRefusedWithAReason) {
  QTemporaryDir folder;
  const std::filesystem::path base = folder.path().toStdString();
  const std::string hugeSvg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000"><rect width="1" height="1"/></svg>)";
  const std::string smallSvg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3"><rect width="1" height="1"/></svg>)";
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* refusal; // after the quoted name; none when it is read
  };
  // Refusals follow the content and not the extension: SVG text is recognised under a .png name.
  // The drawing in Bomb.png has two grounds for refusal, and the expected message shows that its
  // size is the one reported.
  const std::vector<Case> cases = {
      {"Small.png",
       [](const std::filesystem::path& path) {
         QImage(4, 3, QImage::Format_RGB32).save(QString::fromStdString(path.string()), "PNG");
       },
       nullptr},
      {"Bomb.png", [&](const std::filesystem::path& path) { std::ofstream(path) << hugeSvg; },
       " is a picture of 20000 \u00d7 20000 pixels, more than VelmoraDM can show."},
      {"Folder.png", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
       " is a folder, not a file."},
      {"Pipe.png", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       " is not a file."},
      {"Zeros.png",
       [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
       " is not a file."},
      {"Failing.png",
       [](const std::filesystem::path& path) { std::filesystem::create_symlink("/proc/self/mem", path); },
       " could not be read: Input/output error."},
      {"Huge.png",
       [](const std::filesystem::path& path) {
         // `resize_file` needs an existing file, so an empty one is created first. One byte over
         // the limit, 67,108,865 bytes, is the smallest size that must be refused.
         std::ofstream{path};
         std::filesystem::resize_file(path, Image::kMaximumFileBytes + 1); // sparse
       },
       " is larger than 64 MiB."},
      {"Text.png", [](const std::filesystem::path& path) { std::ofstream(path) << "hello"; },
       " does not hold a picture."},
      {"Drawing.svg", [&](const std::filesystem::path& path) { std::ofstream(path) << smallSvg; },
       " is a drawing (SVG), not a photo or a bitmap picture: save it as PNG or JPEG first."},
      {"Drawing.png", [&](const std::filesystem::path& path) { std::ofstream(path) << smallSvg; },
       " is a drawing (SVG), not a photo or a bitmap picture: save it as PNG or JPEG first."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(base / c.name);
    // Opening a pipe without a writer can block, and /dev/zero never ends, so a reader that did
    // not check the kind of file first could hang here.
    const foundation::Expected<Image> image = Image::readFile(base / c.name);
    if (c.refusal == nullptr) {
      ASSERT_TRUE(image) << image.error().message;
      EXPECT_EQ(image->size().width, 4);
    } else {
      ASSERT_FALSE(image);
      EXPECT_EQ(image.error().message, "\"" + std::string(c.name) + "\"" + c.refusal);
    }
  }
}

TEST(ImageTest, APngPastTheAllocationLimitIsRefusedUnread) {
  // A PNG of 20000 × 20000 pixels, small on disk: its size is known from its header, before
  // anything is decoded.
  QImage image(20000, 20000, QImage::Format_Mono);
  // At one bit per pixel the source takes 50 MB here, and its uniform rows compress to very
  // little.
  image.fill(0);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  const foundation::Expected<Image> decoded = Image::decode(
      {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
  ASSERT_FALSE(decoded);
  // `decode` knows no file, so its message has neither the quoted name nor the full stop that
  // `readFile` puts around it.
  EXPECT_EQ(decoded.error().message,
            "is a picture of 20000 \u00d7 20000 pixels, more than VelmoraDM can show");
}

TEST(ImageTest, FilledIsOnePointOfTheColour) {
  const Image image = Image::filled(Color::fromRgb255(241, 90, 37, 0.5));
  // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(image.size(), (Size{1, 1}));
  const QColor pixel = image.pixels().pixelColor(0, 0);
  EXPECT_EQ(pixel.red(), 241);
  EXPECT_EQ(pixel.green(), 90);
  EXPECT_EQ(pixel.blue(), 37);
  // Half of 255 is 127.5, so both 127 and 128 are accepted.
  EXPECT_NEAR(pixel.alpha(), 128, 1);
}

TEST(ImageTest, ScaleDividesThePixelSize) {
  QImage pixels(40, 20, QImage::Format_ARGB32);
  EXPECT_EQ(Image(pixels, 2.0).size(), (Size{20, 10}));
  // Dividing by a scale of zero would give no usable size.
  EXPECT_EQ(Image(pixels, 0.0).scale(), 1.0) << "a non-positive scale falls back to 1";
}

} // namespace
} // namespace platform::graphics
