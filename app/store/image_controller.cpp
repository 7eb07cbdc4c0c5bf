/*
 * Stores pictures as PNG files in the documents folder under names made from the current time.
 * saveImage returns the name, and that name is what loadImage and deleteImage take; both turn it
 * into a path through pathOf, which refuses names that could lead elsewhere. Failures are logged,
 * and the methods that return a value then return none.
 */
#include "app/store/image_controller.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include <QUrl>

#include "platform/foundation/decimal_text.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

namespace velmora {

namespace {

using platform::foundation::log;
namespace fs = std::filesystem;

constexpr std::chrono::seconds kReferenceDateSince1970{978307200}; // 2001-01-01T00:00:00Z

// The clock counts from 1970, so the offset is subtracted first; converting to double keeps the
// fraction of a second, which goes into the file name.
double secondsSinceReferenceDate() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch() - kReferenceDateSince1970;
  return std::chrono::duration<double>(sinceEpoch).count();
}

// Gives a percent-encoded file address, so a space in the path appears as %20.
std::string fileUrl(const fs::path& path) {
  return QUrl::fromLocalFile(QString::fromStdString(path.string()))
      .toString(QUrl::FullyEncoded)
      .toStdString();
}

} // namespace

ImageController::ImageController() : documentsPath(platform::foundation::documentsDirectory()) {}

// Replaces the decimal point so that the only dot left is the one before the extension: the text
// "12.5" becomes "12-5.png".
std::string ImageController::fileName(double secondsSinceReferenceDate) {
  std::string name = platform::foundation::decimalText(secondsSinceReferenceDate);
  std::ranges::replace(name, '.', '-');
  return name + ".png";
}

std::optional<std::string> ImageController::saveImage(const platform::graphics::Image& picture) const {
  const std::string name = fileName(secondsSinceReferenceDate());
  // Encoded before the file is opened, so a picture that cannot be converted leaves no empty file
  // behind.
  const auto data = picture.pngData();
  if (!data) {
    log("Could not convert UIImage to png data.");
    return std::nullopt;
  }
  std::ofstream file(documentsPath / name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data->data()), static_cast<std::streamsize>(data->size()));
  // Closing flushes the buffer, so it has to come before the check: a write that fails only at
  // that point still sets the stream's error state. A failed open is caught by the same check.
  file.close();
  if (!file) {
    log(name + " could not be saved: " + std::strerror(errno));
    return std::nullopt;
  }
  log(name + " was saved.");
  return name;
}

std::optional<platform::graphics::Image> ImageController::loadImage(std::string_view name) const {
  const auto path = pathOf(name);
  // pathOf has already logged the refusal.
  if (!path) return std::nullopt;
  if (!fs::exists(*path)) {
    log("Image does not exist at path: " + path->string());
    return std::nullopt;
  }
  auto picture = platform::graphics::Image::readFile(*path);
  if (!picture) {
    log("UIImage could not be created.");
    return std::nullopt;
  }
  return std::move(*picture);
}

void ImageController::deleteImage(std::string_view name) const {
  const auto path = pathOf(name);
  if (!path) return;
  if (!fs::exists(*path)) {
    log("Image does not exist at path: " + fileUrl(*path));
    return;
  }
  std::error_code error;
  // The overload with an error code reports a failure through error instead of throwing.
  fs::remove(*path, error);
  if (error) {
    log("Could not delete " + std::string(name) + ": " + error.message());
    return;
  }
  log(std::string(name) + " was deleted.");
}

// A name passes only if safeFileName leaves it unchanged and it has no "..", so even "a..png" is
// refused. The check must come before the join, because joining an absolute path with "/" discards
// documentsPath altogether.
std::optional<fs::path> ImageController::pathOf(std::string_view name) const {
  const bool plain =
      platform::foundation::safeFileName(name) == name && name.find("..") == std::string_view::npos;
  if (!plain) {
    log("Refused the image name " + std::string(name) + ": it is not one plain file name.");
    return std::nullopt;
  }
  return documentsPath / name;
}

} // namespace velmora
