#pragma once

// One entry of a DM screen's list: a folder, or a tile option.

#include "app/universal/dm_tiles/uvl_dm_screen_option.h"

#include <optional>
#include <string>

namespace velmora {

class ScreenFolder;

/// The folder belongs to the store's view context; it may be null.
struct UVLDMScreenObject {
  bool isFolder = false;
  std::optional<UVLDMScreenOption> option;
  ScreenFolder* folder = nullptr;

  /// A folder's name, "Folder " and its order when it has none, "error - folder" without the folder;
  /// an option's name, "error - option" without the option.
  std::string name() const;
};

} // namespace velmora
