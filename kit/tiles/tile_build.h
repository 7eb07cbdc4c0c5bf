#pragma once

// What sets one library's build of the tile views apart from another's: the names of its nibs,
// its pictures and the few rules of look that differ. Every library that builds the tiles
// (velmora_add_tiles) defines `tileBuild()` in its own sources.

#include <string_view>

#include "platform/graphics/image.h"

namespace VELMORA_KIT_NAMESPACE {

struct TileBuild {
  std::string_view tileViewNib;
  std::string_view iconViewNib;
  std::string_view tableCellNib;
  std::string_view collectionCellNib;
  /// Backer and shadow corners follow the tile's height (a sixth of it) instead of a fixed radius.
  bool cornersFollowHeight;
  /// The spinner takes its large style once at set-up instead of on every layout pass.
  bool loaderStyleAtSetUp;
  /// The character arrangement shows the first image it is given in the round picture.
  bool fillsCharacterIcon;
  /// The picture of a tile without icons.
  platform::graphics::Image (*placeholderIcon)();
  /// The picture of the medium state's detail button, drawn in its tint.
  platform::graphics::Image (*detailIcon)();
};

/// This library's build of the tiles.
const TileBuild& tileBuild();

} // namespace VELMORA_KIT_NAMESPACE
