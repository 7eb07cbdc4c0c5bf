/*
 * Cleans the name, encodes the picture and only then touches the disk, so a name or picture that
 * cannot be used leaves an earlier file as it was.
 */
#include "app/store/jpeg_file.h"

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace velmora {

void saveAsJPEG(const platform::graphics::Image& image, std::string_view name) {
  const auto fileName = platform::foundation::safeFileName(name);
  if (!fileName) return platform::foundation::log("no usable file name for a picture");
  const auto jpeg = image.jpegData(1.0);
  if (!jpeg) return;
  const std::filesystem::path path = platform::foundation::documentsDirectory() / (*fileName + ".jpg");
  std::error_code error;
  // A failed removal is logged and the write is still tried: opening with trunc empties whatever
  // file remained.
  if (std::filesystem::exists(path, error) && !std::filesystem::remove(path, error))
    platform::foundation::log("couldn't remove file at path " + error.message());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(jpeg->data()), static_cast<std::streamsize>(jpeg->size()));
  if (!file) platform::foundation::log("error saving file with error " + path.string());
}

} // namespace velmora
