#pragma once

// Pictures too large for the object store, kept as PNG files in the documents folder; the store
// holds only the file name. Every operation logs its outcome on the console and reports nothing
// to the user: a missing result is the caller's signal.
//
// Names come from the clock only. Loading and deleting refuse any name that is not one plain file
// name (a path separator, "..", control characters), so a stored name can never reach a file
// outside the documents folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/image.h"

namespace velmora {

class ImageController {
public:
  ImageController();

  /// Stores `picture` under a new name made from the clock and gives that name; none when the
  /// picture has no PNG form or the file could not be written.
  std::optional<std::string> saveImage(const platform::graphics::Image& picture) const;
  /// The picture stored under `name`; none when there is no such file or it is no picture.
  std::optional<platform::graphics::Image> loadImage(std::string_view name) const;
  /// Removes the file stored under `name`, when there is one.
  void deleteImage(std::string_view name) const;

  /// "<seconds since 1 January 2001>.png" with every "." of the number made a "-"
  /// (12.5 seconds gives "12-5.png").
  static std::string fileName(double secondsSinceReferenceDate);

private:
  /// The file of `name` in the documents folder; none (logged) when `name` is not one plain file name.
  std::optional<std::filesystem::path> pathOf(std::string_view name) const;

  std::filesystem::path documentsPath;
};

} // namespace velmora
