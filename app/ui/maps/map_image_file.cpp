#include "app/ui/maps/map_image_file.h"

#include "platform/foundation/log.h"
#include "platform/foundation/whole_file.h"
#include "platform/services/document_picker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace velmora {

namespace {

using platform::foundation::Error;

constexpr std::array<std::string_view, 3> kExtensions{"jpg", "jpeg", "png"};

std::string lowered(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string quoted(const std::filesystem::path& file) {
  return "\"" + platform::foundation::displayedFileName(file) + "\"";
}

} // namespace

const std::vector<std::string>& mapImageTypes() {
  static const std::vector<std::string> types{"public.jpeg", "public.png"};
  return types;
}

bool hasMapImageExtension(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return !extension.empty() &&
         std::ranges::find(kExtensions, lowered(extension.substr(1))) != kExtensions.end();
}

platform::foundation::Expected<platform::graphics::Image> readMapImage(const std::filesystem::path& file) {
  if (!hasMapImageExtension(file))
    return Error{quoted(file) + " is not a picture. A map can be made from a JPEG or PNG image."};
  auto image =
      platform::graphics::Image::readFile(file, "does not hold a picture that can be shown as a map");
  if (!image) platform::foundation::log("error");
  return image;
}

void presentMapImagePicker(std::weak_ptr<const void> owner,
                           std::function<void(const std::filesystem::path&)> picked) {
  platform::services::DocumentPicker(mapImageTypes(), false)
      .present([owner = std::move(owner),
                picked = std::move(picked)](const std::vector<std::filesystem::path>& files) {
        if (owner.expired()) return;
        if (files.empty()) return platform::foundation::log("Cancelled");
        platform::foundation::log("selected : 1");
        if (files.size() == 1) picked(files.front());
      });
}

} // namespace velmora
