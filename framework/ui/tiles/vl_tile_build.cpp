// The framework's build of the tile views: its own nib names, the sheet's "charIcon" picture as
// the placeholder, fixed corners and the spinner styled on every layout pass.

#include "framework/kit/tiles/tile_build.h"
#include "framework/look/zi_vu_zeri.h"

namespace quorin {

namespace {

platform::graphics::Image placeholderIcon() {
  return ZiVUzeri::namedImage("charIcon").value_or(platform::graphics::Image());
}

platform::graphics::Image detailIcon() {
  return ZiVUzeri(ZiVUzeri::ellipse).template_();
}

constexpr TileBuild kFrameworkTiles{
    .tileViewNib = "VLTileView",
    .iconViewNib = "VLTileIconView",
    .tableCellNib = "VLTileCell",
    .collectionCellNib = "CVLTileCell",
    .cornersFollowHeight = false,
    .loaderStyleAtSetUp = false,
    .fillsCharacterIcon = false,
    .placeholderIcon = placeholderIcon,
    .detailIcon = detailIcon,
};

} // namespace

const TileBuild& tileBuild() {
  return kFrameworkTiles;
}

} // namespace quorin
