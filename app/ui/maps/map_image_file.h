#pragma once

// The picture files a game master can take as a map. Only pictures can become a map, so the file
// dialog offers JPEG and PNG files alone (a PDF has no picture to show); a file that still does
// not decode is refused with a sentence that names it, never dropped without a word.

#include "platform/foundation/expected.h"
#include "platform/graphics/image.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// The document types the map pickers ask for.
const std::vector<std::string>& mapImageTypes();
/// Whether the file's extension, in any letter case, is one a map picture has.
bool hasMapImageExtension(const std::filesystem::path& file);
/// The picture in `file`; a file of another kind, one that cannot be read or one that is no
/// picture gives the sentence to show.
platform::foundation::Expected<platform::graphics::Image> readMapImage(const std::filesystem::path& file);

/// The file dialog for one map picture; `picked` gets the file while `owner` exists. Cancelling
/// logs "Cancelled".
void presentMapImagePicker(std::weak_ptr<const void> owner,
                           std::function<void(const std::filesystem::path&)> picked);

} // namespace velmora
