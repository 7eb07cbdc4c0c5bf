/*
 * Decodes pictures from bytes or files, redraws vector ones at larger sizes, and tints and encodes
 * them. Loading by name goes through the file reader, which like in-memory data ends in one
 * decoder; that tries Qt's image readers first and the SVG renderer second. Sizes are checked
 * against Qt's allocation limit before pixels are made, and drawings from outside are refused
 * before they are drawn. A vector picture keeps its source bytes, from which sharper versions are
 * drawn on the vector thread and kept for reuse. Changes are made on copies, so an Image already
 * handed out stays as it was.
 */
#include "platform/graphics/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/foundation/file_paths.h"
#include "platform/foundation/whole_file.h"
#include "platform/graphics/vector_thread.h"

namespace platform::graphics {
namespace {

constexpr std::array<std::string_view, 4> kExtensions{".png", ".jpg", ".jpeg", ".svg"};
constexpr qint64 kBytesPerPixel = 4;
constexpr qint64 kBytesPerMiB = qint64{1024} * 1024;
// `readFile` swaps the short message for the long one, so both must open with the same words.
static_assert(std::string_view(Image::kDrawingRefused).starts_with(Image::kDrawing));

// Qt's own limit for the formats its readers decode, so that an SVG's declared size is held to
// the same bound as a PNG's.
bool fitsTheAllocationLimit(const QSize& size) {
  // Qt gives the limit in MiB, and 0 means none. With a limit of 256, 8192 × 8192 pixels at 4
  // bytes just fit. The product is taken in 64 bits, as two large sides would overflow an int.
  const qint64 limit = qint64{QImageReader::allocationLimit()} * kBytesPerMiB;
  return size.isValid() && (limit == 0 || qint64{size.width()} * size.height() * kBytesPerPixel <= limit);
}

// The message is a phrase without subject or full stop; `readFile` puts the file name before it
// and the stop after it.
foundation::Error tooLarge(const QSize& size) {
  return {"is a picture of " + std::to_string(size.width()) + " × " + std::to_string(size.height()) +
          " pixels, more than VelmoraDM can show"};
}

// Has to run on the vector thread, which `renderedSvg` sees to. The checks come in order: no
// picture at all, too large, then from outside, so an oversized outside drawing is reported as too
// large. The image is allocated only after all three.
foundation::Expected<QImage> renderedSvgHere(const QByteArray& data, std::string_view holdsNoPicture,
                                             Image::Origin origin) {
  QSvgRenderer renderer(data);
  if (!renderer.isValid() || renderer.defaultSize().isEmpty())
    return foundation::Error{std::string(holdsNoPicture)};
  if (!fitsTheAllocationLimit(renderer.defaultSize())) return tooLarge(renderer.defaultSize());
  if (origin == Image::Origin::outside) return foundation::Error{std::string(Image::kDrawing)};
  QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return foundation::Error{std::string(holdsNoPicture)};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

foundation::Expected<QImage> renderedSvg(const QByteArray& data, std::string_view holdsNoPicture,
                                         Image::Origin origin) {
  return drawnOnVectorThread([&] { return renderedSvgHere(data, holdsNoPicture, origin); });
}

struct Decoded {
  QImage pixels;
  bool drawn = false; // from a vector picture, which can be drawn again at any size
};

foundation::Expected<Decoded> decoded(const QByteArray& data, std::string_view holdsNoPicture,
                                      Image::Origin origin) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Qt's readers recognise the format by content here, since a buffer has no file name to go by.
  if (reader.canRead()) {
    const QSize size = reader.size();
    // The size is asked for before any pixels are decoded. A format that does not tell its size
    // gives an invalid one and goes on to the read.
    if (size.isValid() && !fitsTheAllocationLimit(size)) return tooLarge(size);
    const bool vector = reader.format().startsWith("svg");
    // Whatever its name says, a drawing from outside is refused before it is drawn.
    if (vector && origin == Image::Origin::outside) return foundation::Error{std::string(Image::kDrawing)};
    // Reading a vector picture draws it.
    QImage image = vector ? drawnOnVectorThread([&reader] { return reader.read(); }) : reader.read();
    if (!image.isNull()) return Decoded{std::move(image), vector};
  }
  // Reached when no reader knows the data, and also when one did but its read failed. Data that is
  // no SVG either then ends with the caller's `holdsNoPicture` message.
  foundation::Expected<QImage> drawn = renderedSvg(data, holdsNoPicture, origin);
  if (!drawn) return std::move(drawn).error();
  return Decoded{std::move(*drawn), true};
}

// The largest side a vector picture is drawn at for one view; larger views scale that drawing.
constexpr int kSharpestSide = 2048;

} // namespace

// A scale of 0 or below becomes 1, because `size` divides by it.
Image::Image(QImage pixels, double scale) : pixels_(std::move(pixels)), scale_(scale > 0 ? scale : 1.0) {}

std::optional<Image> Image::named(std::string_view name, const std::filesystem::path& folder) {
  // A name that would have to be altered to be a safe file name is turned down, not repaired, so
  // the lookup stays within `folder`.
  if (foundation::safeFileName(name) != std::string(name)) return std::nullopt;
  for (std::string_view extension : kExtensions) {
    const std::filesystem::path file = folder / (std::string(name) + std::string(extension));
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) continue;
    // A file that exists but cannot be decoded does not end the search: a broken .png still lets
    // the .svg of the same name be used.
    if (auto image = readFile(file, "does not hold a picture", Origin::program)) return std::move(*image);
  }
  return std::nullopt;
}

std::optional<Image> Image::fromData(std::span<const std::uint8_t> data) {
  if (auto image = decode(data)) return std::move(*image);
  return std::nullopt;
}

foundation::Expected<Image> Image::decode(std::span<const std::uint8_t> data, std::string_view holdsNoPicture,
                                          Origin origin) {
  // This makes a copy of the data, so the caller's span need not outlive the call even when the
  // bytes are kept for redrawing.
  const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
  foundation::Expected<Decoded> image = decoded(bytes, holdsNoPicture, origin);
  if (!image) return std::move(image).error();
  Image result(std::move(image->pixels));
  if (image->drawn) result.vector_ = std::make_shared<const QByteArray>(bytes);
  return result;
}

// Returns the picture unchanged when it is no vector, when neither side needs more pixels, or when
// a side goes over 2048. The kept drawings have no lock, so calls must not overlap.
Image Image::sharpAt(QSize pixelSize) const {
  if (!vector_ || (pixelSize.width() <= pixels_.width() && pixelSize.height() <= pixels_.height()) ||
      pixelSize.width() > kSharpestSide || pixelSize.height() > kSharpestSide)
    return *this;
  // Drawn once per picture and size and shared by every view that shows it so; bounded (emptied
  // whole when full) and never torn down, as its images must not outlive the application.
  constexpr std::size_t kMostKept = 64;
  using Key = std::tuple<const QByteArray*, int, int>;
  struct Kept {
    std::shared_ptr<const QByteArray> source; // keeps the key's address from being reused
    QImage pixels;
  };
  static auto* kept = new std::map<Key, Kept>;
  const Key key(vector_.get(), pixelSize.width(), pixelSize.height());
  auto found = kept->find(key);
  if (found == kept->end()) {
    // Emptying the map does not harm images handed out earlier, since each QImage shares ownership
    // of its pixels.
    if (kept->size() >= kMostKept) kept->clear();
    QImage pixels(pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) return *this;
    pixels.fill(Qt::transparent);
    // The painter ends with the lambda, before `pixels` is moved into the map below.
    runOnVectorThread([this, &pixels] {
      QSvgRenderer renderer(*vector_);
      QPainter painter(&pixels);
      renderer.render(&painter);
    });
    found = kept->emplace(key, Kept{vector_, std::move(pixels)}).first;
  }
  // Raising the scale with the width keeps the size in points: 100 pixels at scale 1 redrawn at
  // 200 give scale 2, still 100 points wide. The height is not consulted, so `pixelSize` should
  // keep the picture's proportions.
  Image sharp(found->second.pixels, scale_ * pixelSize.width() / std::max(1, pixels_.width()));
  sharp.mode_ = mode_;
  sharp.vector_ = vector_;
  sharp.spokenName_ = spokenName_;
  return sharp;
}

foundation::Expected<Image> Image::readFile(const std::filesystem::path& file,
                                            std::string_view holdsNoPicture, Origin origin) {
  const foundation::Expected<std::string> bytes = foundation::readWholeFile(file, kMaximumFileBytes);
  // A read error is passed on as it stands; only decoding errors get the file name added below.
  if (!bytes) return bytes.error();
  const auto* first = reinterpret_cast<const std::uint8_t*>(bytes->data());
  foundation::Expected<Image> image = decode({first, bytes->size()}, holdsNoPicture, origin);
  if (!image) {
    // A file the user can save again as a bitmap is told so.
    const std::string& why = image.error().message;
    return foundation::Error{"\"" + foundation::displayedFileName(file) + "\" " +
                             (why == Image::kDrawing ? std::string(Image::kDrawingRefused) : why) + "."};
  }
  return image;
}

Image Image::filled(const Color& color) {
  QImage pixel(1, 1, QImage::Format_ARGB32);
  pixel.fill(color.toQColor());
  return Image(std::move(pixel));
}

Size Image::size() const {
  return {pixels_.width() / scale_, pixels_.height() / scale_};
}

Image Image::withRenderingMode(RenderingMode mode) const {
  Image copy = *this;
  copy.mode_ = mode;
  return copy;
}

// Compares identity, not content: the cache key and the vector pointer match only for copies of
// one Image, so decoding the same file twice gives two pictures that are not copies.
bool Image::isCopyOf(const Image& other) const {
  return pixels_.cacheKey() == other.pixels_.cacheKey() && scale_ == other.scale_ && mode_ == other.mode_ &&
         vector_ == other.vector_ && spokenName_ == other.spokenName_;
}

Image Image::withSpokenName(std::string_view name) const {
  Image copy = *this;
  copy.spokenName_ = name;
  return copy;
}

Image Image::tinted(const Color& tint) const {
  if (isEmpty()) return *this;
  QImage shape = pixels_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&shape);
  // SourceIn takes the tint's colour and multiplies its alpha by the shape's: a half-transparent
  // pixel under a tint of alpha 0.5 ends at about a quarter.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(shape.rect(), tint.toQColor());
  painter.end();
  // The vector source is not carried over, as a redraw from it would lose the tint. To have a
  // tinted picture sharp, call `sharpAt` before tinting.
  Image result(std::move(shape), scale_);
  result.mode_ = mode_;
  result.spokenName_ = spokenName_;
  return result;
}

Image Image::forDisplay(const Color& tint) const {
  return mode_ == RenderingMode::alwaysTemplate ? tinted(tint) : *this;
}

std::optional<foundation::Data> Image::pngData() const {
  // -1 asks Qt for the format's default quality.
  return encoded("PNG", -1);
}

std::optional<foundation::Data> Image::jpegData(double quality) const {
  // Quality is clamped before scaling, so 1.7 gives 100 and 0.854 gives 85.
  return encoded("JPEG", static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
}

// Gives nothing for an empty picture or when Qt cannot write the format. The pixels are written as
// they are, so scale, rendering mode and spoken name are not part of the result.
std::optional<foundation::Data> Image::encoded(const char* format, int quality) const {
  if (isEmpty()) return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!pixels_.save(&buffer, format, quality)) return std::nullopt;
  return foundation::Data(bytes.begin(), bytes.end());
}

} // namespace platform::graphics
