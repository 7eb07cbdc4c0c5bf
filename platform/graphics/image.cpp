#include "platform/graphics/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/foundation/file_paths.h"

namespace platform::graphics {
namespace {

constexpr std::array<std::string_view, 4> kExtensions{".png", ".jpg", ".jpeg", ".svg"};

std::optional<QImage> renderedSvg(const QByteArray& data) {
  QSvgRenderer renderer(data);
  if (!renderer.isValid()) return std::nullopt;
  QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

std::optional<QImage> decoded(const QByteArray& data) {
  QImage image;
  if (image.loadFromData(data)) return image;
  return renderedSvg(data);
}

} // namespace

Image::Image(QImage pixels, double scale) : pixels_(std::move(pixels)), scale_(scale > 0 ? scale : 1.0) {}

std::optional<Image> Image::named(std::string_view name, const std::filesystem::path& folder) {
  if (foundation::safeFileName(name) != std::string(name)) return std::nullopt;
  for (std::string_view extension : kExtensions) {
    const std::filesystem::path file = folder / (std::string(name) + std::string(extension));
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly)) continue;
    if (auto image = decoded(input.readAll())) return Image(std::move(*image));
  }
  return std::nullopt;
}

std::optional<Image> Image::fromData(std::span<const std::uint8_t> data) {
  const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
  if (auto image = decoded(bytes)) return Image(std::move(*image));
  return std::nullopt;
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

Image Image::tinted(const Color& tint) const {
  if (isEmpty()) return *this;
  QImage shape = pixels_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&shape);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(shape.rect(), tint.toQColor());
  painter.end();
  Image result(std::move(shape), scale_);
  result.mode_ = mode_;
  return result;
}

Image Image::forDisplay(const Color& tint) const {
  return mode_ == RenderingMode::alwaysTemplate ? tinted(tint) : *this;
}

std::optional<foundation::Data> Image::pngData() const {
  return encoded("PNG", -1);
}

std::optional<foundation::Data> Image::jpegData(double quality) const {
  return encoded("JPEG", static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
}

std::optional<foundation::Data> Image::encoded(const char* format, int quality) const {
  if (isEmpty()) return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!pixels_.save(&buffer, format, quality)) return std::nullopt;
  return foundation::Data(bytes.begin(), bytes.end());
}

} // namespace platform::graphics
