#pragma once

// The photo of a creator's picture page: the platform's picker of the chosen source, then the
// question whether the cropped or the original photo is used. A source the device lacks ends the
// flow without a word; a refused or unreadable photo is told with "Failed".

#include "platform/graphics/image.h"
#include "platform/services/image_picker.h"

#include <functional>

namespace platform::ui {
class ViewController;
}

namespace velmora {

/// `chosen` hears the chosen photo on a later turn of the main queue, while `owner` lives.
void pickCreatorImage(platform::ui::ViewController& owner, platform::services::ImagePickerSource source,
                      std::function<void(const platform::graphics::Image&)> chosen);

} // namespace velmora
