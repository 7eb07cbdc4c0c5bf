#pragma once

// The list of the tiles inside one folder: a tap opens the tile; "📁 Options" renames, recolours
// or deletes the folder; "Edit Tiles" opens the membership editor. Built unshown; the caller sets
// the dismiss completion and shows it.

#include "app/services/dm_screens/uvl_dm_screen_object.h"
#include "framework/ui/vl_search_alert.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class ScreenFolder;

class VLSearchViewDMScreenFolderOptionsAlert : public quorin::VLSearchAlert {
public:
  using OpenEntry = std::function<void(const UVLDMScreenObject&)>;

  /// The alert is owned by the caller until shown. `folder` must outlive it.
  static std::unique_ptr<VLSearchViewDMScreenFolderOptionsAlert> make(ScreenFolder& folder,
                                                                      OpenEntry openOption,
                                                                      std::function<void()> editTiles,
                                                                      std::function<void()> deleteFolder);

  using VLSearchAlert::VLSearchAlert;

  /// The folder's menu: colour, name, delete.
  void showFolderMenu();
  void showNamePrompt();
  void showColorPrompt();
  void showDeleteConfirmation();

private:
  ScreenFolder* folder_ = nullptr;
  std::vector<UVLDMScreenOption> tiles_;
  OpenEntry openOption_;
  std::function<void()> editTiles_;
  std::function<void()> deleteFolder_;
};

} // namespace velmora
