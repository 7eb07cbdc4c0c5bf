#pragma once

// What the two folder alerts show for each tile: the kind in words, the folder's colour and its
// title.

#include "app/services/dm_screens/uvl_dm_screen_object.h"
#include "platform/graphics/color.h"

#include <string>

namespace velmora {

class ScreenFolder;

/// The tile's kind in capitalised words, "screen option type error" when it cannot be told.
std::string tileKindWords(const std::optional<UVLDMScreenOption>& option);
/// The palette colour at the folder's colour index.
platform::graphics::Color folderColor(const ScreenFolder& folder);
/// The folder's name, or "Folder " and its order without one.
std::string folderTitle(ScreenFolder& folder);

} // namespace velmora
