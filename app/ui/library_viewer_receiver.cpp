#include "app/ui/library_viewer_receiver.h"

namespace velmora {

LibraryViewerOpening viewingOf(const CDMSPDFLocation& tile, bool fromScreen) {
  LibraryViewerOpening opening{
      .file = tile.file(),
      .previousRect = platform::graphics::Rect{tile.x(), tile.y(), tile.width(), tile.height()},
      .previousZoom = tile.zoom(),
      .previousPage = std::int64_t{tile.pageNumber()} + 1,
      .isViewingLocation = true,
      .isViewingLocationFromScreen = fromScreen,
  };
  const std::string information = tile.additionalInformation().value_or("");
  if (!information.empty()) opening.previousAdditionalInformation = information;
  return opening;
}

} // namespace velmora
