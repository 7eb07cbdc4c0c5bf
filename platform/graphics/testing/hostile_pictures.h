#pragma once

// Picture files that cost a reader dearly or hold no whole picture, for the tests of whatever takes
// pictures from outside.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::graphics::testing {

/// A drawing (SVG) of 200 × 200 points made of `paths` faint triangles: small in bytes, while drawing
/// it costs every path (ten thousand take half a minute).
inline std::string drawingOfManyPaths(int paths) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)";
  for (int path = 0; path < paths; ++path)
    svg += "<path d=\"M" + std::to_string(path % 200) + " 0 L200 200 L0 " + std::to_string(path % 200) +
           " Z\" fill=\"#a0a0a0\" fill-opacity=\"0.01\"/>";
  return svg + "</svg>";
}

namespace detail {

inline std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

inline std::string pngChunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type) + std::string(data);
  return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace detail

/// A PNG whose header declares `width` × `height` grey pixels, with an empty data chunk: a few dozen
/// bytes that would take gigabytes to decode.
inline std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
  const std::string header =
      detail::bigEndian(width) + detail::bigEndian(height) + std::string("\x08\x00\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + detail::pngChunk("IHDR", header) +
         detail::pngChunk("IDAT", "") + detail::pngChunk("IEND", "");
}

/// A whole PNG of 64 × 64 pixels.
inline std::string wholePng() {
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

/// That PNG cut off halfway through its pixel data.
inline std::string truncatedPng() {
  const std::string whole = wholePng();
  return whole.substr(0, whole.size() / 2);
}

/// The first segments of a JPEG file (start of image and its JFIF header) and nothing after.
inline std::string bareJpegHeader() {
  return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
}

} // namespace platform::graphics::testing
