#pragma once

// A bitmap with a size in points and a rendering mode. Template images are drawn as a shape:
// their alpha is kept and their colour comes from the tint of the view that shows them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QImage>

#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"

namespace platform::graphics {

enum class RenderingMode : std::uint8_t { automatic, alwaysOriginal, alwaysTemplate };

class Image {
public:
  /// The empty image: no pixels, size zero.
  Image() = default;
  /// `scale` is pixels per point.
  explicit Image(QImage pixels, double scale = 1.0);

  /// The image called `name` in a bundle's image folder: `name`.png, .jpg, .jpeg or .svg, tried
  /// in that order. None when no file matches, it cannot be decoded, or `name` is not one plain
  /// file name.
  static std::optional<Image> named(std::string_view name, const std::filesystem::path& folder);
  /// Decodes PNG, JPEG, SVG or any other format Qt reads; none for data it cannot read.
  static std::optional<Image> fromData(std::span<const std::uint8_t> data);
  /// Files of pictures are held to the size of content files: nothing larger is read.
  static constexpr std::size_t kMaximumFileBytes = std::size_t{64} * 1024 * 1024;
  /// Where a picture comes from. The program's own pictures may be vector drawings (SVG); one from
  /// outside (a file the user picked, a content file) must be a bitmap: drawing an SVG costs its
  /// paths whatever its size (ten thousand paths in 270 KB take half a minute), work no bound on
  /// bytes or pixels limits, and a photo or a map is never one.
  enum class Origin : std::uint8_t { program, outside };
  /// Decodes as `fromData` does, within Qt's allocation limit for every format (an SVG's declared
  /// size counts like a PNG's); the error is what to say after the file's name: `holdsNoPicture`,
  /// that the picture is too large to show, or that a drawing from outside is not taken.
  static foundation::Expected<Image> decode(std::span<const std::uint8_t> data,
                                            std::string_view holdsNoPicture = "does not hold a picture",
                                            Origin origin = Origin::program);
  /// What `decode` says of a drawing from outside; `readFile` adds what to do with the file.
  static constexpr std::string_view kDrawing = "is a drawing (SVG), not a photo or a bitmap picture";
  static constexpr const char* kDrawingRefused =
      "is a drawing (SVG), not a photo or a bitmap picture: save it as PNG or JPEG first";
  /// The picture in `file`, which the user chose or a content file brought (outside, unless said):
  /// read through the one reader of whole files (regular files of at most kMaximumFileBytes) and
  /// decoded as above. The error is a sentence that names the file.
  static foundation::Expected<Image> readFile(const std::filesystem::path& file,
                                              std::string_view holdsNoPicture = "does not hold a picture",
                                              Origin origin = Origin::outside);
  /// A 1 × 1 point image filled with `color`, transparency kept.
  static Image filled(const Color& color);

  bool isEmpty() const { return pixels_.isNull(); }
  /// The size in points (pixels divided by the scale).
  Size size() const;
  double scale() const { return scale_; }
  RenderingMode renderingMode() const { return mode_; }
  Image withRenderingMode(RenderingMode mode) const;
  /// What a screen reader says for the picture (the icon set's word for its glyph); empty when the
  /// picture says nothing. Copies, tinted ones too, keep it. The text must outlive every image
  /// (a word of a table).
  std::string_view spokenName() const { return spokenName_; }
  Image withSpokenName(std::string_view name) const;
  /// This image or a copy of it: the same pixels (shared, not compared one by one), scale, look and
  /// spoken name. An image drawn anew, or a copy changed since, is another image.
  bool isCopyOf(const Image& other) const;

  /// The image's shape filled with `tint`: every pixel takes the tint's colour and keeps its own
  /// alpha multiplied by the tint's alpha.
  Image tinted(const Color& tint) const;
  /// What a view draws: the tinted shape for a template image, the image itself otherwise.
  Image forDisplay(const Color& tint) const;

  /// PNG bytes; none for the empty image.
  std::optional<platform::foundation::Data> pngData() const;
  /// JPEG bytes at `quality` from 0 (smallest) to 1 (best); none for the empty image.
  std::optional<platform::foundation::Data> jpegData(double quality) const;

  const QImage& pixels() const { return pixels_; }
  /// The image at `pixelSize` device pixels when it was decoded from a vector picture (SVG) and
  /// is shown larger than its own pixels: drawn afresh there, so that it stays sharp. Any other
  /// image, and a vector one shown at its size or smaller, comes back as it is.
  Image sharpAt(QSize pixelSize) const;

private:
  std::optional<platform::foundation::Data> encoded(const char* format, int quality) const;

  QImage pixels_;
  double scale_ = 1.0;
  RenderingMode mode_ = RenderingMode::automatic;
  // The picture a vector image was decoded from; none for every other image, tinted ones too.
  std::shared_ptr<const QByteArray> vector_;
  std::string_view spokenName_;
};

} // namespace platform::graphics
