#pragma once

// One entry of a DM screen's list: a folder, or a tile option.

#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "platform/graphics/color.h"

#include <optional>
#include <string>
#include <vector>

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
  /// A folder's palette colour, an option's main colour, a fixed purple without either.
  platform::graphics::Color color() const;
  /// A folder's colour darkened by 20, an option's accent colour, the same purple without either.
  platform::graphics::Color secondaryColor() const;
  /// The options a folder entry holds, A to Z by stored name (none counts as the empty text);
  /// options that cannot be read as a tile are left out. Empty for any other entry.
  std::vector<UVLDMScreenOption> folderOptions() const;
};

} // namespace velmora
