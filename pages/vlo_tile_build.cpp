// The paged form's build of the tile views: its own nib names, its `defaultCharacter` icon as the
// placeholder, corners that follow the tile's height, the spinner styled once at set-up, and the
// character arrangement filled from the first image.

#include "pages/kit/tiles/tile_build.h"
#include "pages/vlo_icons.h"

namespace vlo {

namespace {

platform::graphics::Image placeholderIcon() {
  return VLOIcons(VLOIcons::defaultCharacter).icon();
}

platform::graphics::Image detailIcon() {
  return VLOIcons(VLOIcons::ellipse).template_();
}

constexpr TileBuild kPagedFormTiles{
    .tileViewNib = "VLOTileView",
    .iconViewNib = "VLOTileIconView",
    .tableCellNib = "VLOTileCell",
    .collectionCellNib = "CVLOTileCell",
    .cornersFollowHeight = true,
    .loaderStyleAtSetUp = true,
    .fillsCharacterIcon = true,
    .placeholderIcon = placeholderIcon,
    .detailIcon = detailIcon,
};

} // namespace

const TileBuild& tileBuild() {
  return kPagedFormTiles;
}

} // namespace vlo
