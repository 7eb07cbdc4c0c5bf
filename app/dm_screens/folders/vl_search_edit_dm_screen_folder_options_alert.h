#pragma once

// The folder's membership editor: the folder's tiles, then the screen's loose tiles, each with a
// check; every toggle moves the tile into or out of the folder and is saved at once. Built
// unshown; the caller sets the dismiss completion and shows it.

#include "app/services/dm_screens/uvl_dm_screen_object.h"
#include "framework/ui/vl_search_alert.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class ScreenFolder;

class VLSearchEditDMScreenFolderOptionsAlert : public quorin::VLSearchAlert {
public:
  using OpenEntry = std::function<void(const UVLDMScreenObject&)>;

  /// The alert is owned by the caller until shown. `folder` must outlive it.
  static std::unique_ptr<VLSearchEditDMScreenFolderOptionsAlert> make(ScreenFolder& folder,
                                                                      OpenEntry openEntry);

  using VLSearchAlert::VLSearchAlert;

  /// The entries in row order: the folder's tiles, then the loose ones.
  const std::vector<UVLDMScreenObject>& entries() const { return entries_; }

private:
  void toggled(std::int64_t index);

  ScreenFolder* folder_ = nullptr;
  std::vector<UVLDMScreenObject> entries_;
};

} // namespace velmora
