#pragma once

// The image picker on the desktop. The photo library is an image file dialog; there is no camera.
// With editing allowed the picker also hands over an edited image: the largest centred square of
// the picture, the crop a user gets when accepting the editor's first frame.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform::services {

enum class ImagePickerSource : std::uint8_t { photoLibrary, camera };

/// Keys of what a finished pick hands over.
enum class ImagePickerInfoKey : std::uint8_t {
  originalImage, ///< QImage, as read from the file (turned upright by its orientation tag)
  editedImage,   ///< QImage, the centred square; only with editing allowed
  imageURL,      ///< std::string, the picked file's address ("file:///…")
  refusal,       ///< std::string, why the picked file gives no picture, naming it; only when refused
};

/// The key's text: "originalImage", "editedImage", "imageURL".
std::string rawValue(ImagePickerInfoKey key);

using ImagePickerInfo = std::map<ImagePickerInfoKey, std::any>;

enum class ImagePickerOutcome : std::uint8_t { picked, cancelled, notAvailable, refused };

class ImagePicker {
public:
  /// The title of the file dialog.
  static constexpr const char* kTitle = "Choose an Image";
  /// The dialog opens where the last picture was picked.
  static constexpr const char* kFolderPurpose = "picture";

  /// The photo library is available; the camera is not.
  static bool isSourceTypeAvailable(ImagePickerSource source);

  ImagePicker(ImagePickerSource source, bool allowsEditing)
      : source_(source), allowsEditing_(allowsEditing) {}

  /// Pictures wider or taller than this are refused: nothing that large is shown or stored.
  static constexpr int kMostPixelsOnASide = 8192;

  /// Shows the image dialog (through `FileDialogs::standard()`) and calls the completion exactly
  /// once. An unavailable source answers `notAvailable` at once, without a dialog; a file that is
  /// not a readable image (files are read up to the size of content files) or one too large on a
  /// side is `refused`, with the sentence to show under `refusal`. The info is empty when cancelled.
  void present(const std::function<void(ImagePickerOutcome, const ImagePickerInfo&)>& completion) const;

private:
  ImagePickerSource source_;
  bool allowsEditing_;
};

} // namespace platform::services
