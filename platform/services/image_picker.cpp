/*
 * Lets the user pick one picture through the process-wide file dialogs and reports the outcome to
 * a completion. The steps run in order within present: source check, dialog, reading, size limit,
 * then the result map. Each way out passes through `finish`, so a given completion is called once,
 * before present returns.
 */
#include "platform/services/image_picker.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include <QImage>
#include <QImageReader>
#include <QUrl>

#include "platform/foundation/log.h"
#include "platform/foundation/whole_file.h"
#include "platform/graphics/image.h"
#include "platform/services/file_dialogs.h"

namespace platform::services {
namespace {

// Indexed by the value of ImagePickerInfoKey, so the order must follow the enumerators.
constexpr std::array<std::string_view, 4> kKeyTexts{"originalImage", "editedImage", "imageURL", "refusal"};

constexpr std::array<bool, 2> kSourceAvailable{true, false}; // indexed by ImagePickerSource

std::string imageNameFilter() {
  std::string patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    // Drawings are refused as pictures (graphics::Image::Origin): the dialog does not offer them.
    if (format.toLower().startsWith("svg")) continue;
    const std::string extension = format.toLower().toStdString();
    // Both letter cases are listed: "png" adds "*.png *.PNG".
    patterns += (patterns.empty() ? "*." : " *.") + extension + " *." + format.toUpper().toStdString();
  }
  return "Images (" + patterns + ")";
}

QImage centredSquare(const QImage& image) {
  // A 400 by 300 image gives side 300, taken from x 50 and y 0. An odd difference is rounded down,
  // as 401 by 300 also starts at x 50.
  const int side = std::min(image.width(), image.height());
  return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

} // namespace

std::string rawValue(ImagePickerInfoKey key) {
  return std::string(kKeyTexts[static_cast<std::size_t>(key)]);
}

bool ImagePicker::isSourceTypeAvailable(ImagePickerSource source) {
  return kSourceAvailable[static_cast<std::size_t>(source)];
}

void ImagePicker::present(
    const std::function<void(ImagePickerOutcome, const ImagePickerInfo&)>& completion) const {
  auto finish = [&](ImagePickerOutcome outcome, const ImagePickerInfo& info) {
    if (completion) completion(outcome, info);
  };
  if (!isSourceTypeAvailable(source_)) return finish(ImagePickerOutcome::notAvailable, {});

  const auto chosen =
      FileDialogs::standard().chooseFiles(kTitle, {imageNameFilter()}, false, dialogFolder(kFolderPurpose));
  if (chosen.empty()) return finish(ImagePickerOutcome::cancelled, {});
  // Stored before the file is read, so even a refused picture decides where the next dialog opens.
  rememberDialogFolder(kFolderPurpose, chosen.front());

  const QString file = QString::fromStdString(chosen.front().string());
  const foundation::Expected<graphics::Image> picture = graphics::Image::readFile(chosen.front());
  if (!picture) {
    foundation::log("Could not read the image: " + picture.error().message);
    return finish(ImagePickerOutcome::refused, {{ImagePickerInfoKey::refusal, picture.error().message}});
  }
  // Refers into `picture`, which lives until the end of the function.
  const QImage& image = picture->pixels();
  // A side of exactly the limit still passes, and either side above it is enough to refuse.
  if (image.width() > kMostPixelsOnASide || image.height() > kMostPixelsOnASide)
    return finish(
        ImagePickerOutcome::refused,
        {{ImagePickerInfoKey::refusal, "\"" + foundation::displayedFileName(chosen.front()) +
                                           "\" is too large: a picture can be at most " +
                                           std::to_string(kMostPixelsOnASide) + " pixels wide and high."}});
  ImagePickerInfo info{
      {ImagePickerInfoKey::originalImage, image},
      {ImagePickerInfoKey::imageURL, QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).toStdString()},
  };
  // No editing step is shown to the user: the edited image is the centred square, added beside the
  // original. Without allowsEditing_ the key is absent from the map.
  if (allowsEditing_) info.emplace(ImagePickerInfoKey::editedImage, centredSquare(image));
  finish(ImagePickerOutcome::picked, info);
}

} // namespace platform::services
