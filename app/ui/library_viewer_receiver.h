#pragma once

// What a screen hands the library's viewer when it opens a document: the document and, to choose or
// show a place in it, the place to start from. The viewer implements the receiver; the PDF-location
// tile creator gets the chosen place back through `CustomPDFLocationVCDelegate`.

#include "app/store/velmora_model.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class CustomPDFLocationVCDelegate {
public:
  virtual ~CustomPDFLocationVCDelegate() = default;
  /// `page` is zero-based; `rect` is the visible area in that page's space; `zoom` the scale.
  virtual void didSelectLocation(std::int64_t page, const platform::graphics::Image& snapshot,
                                 platform::graphics::Rect rect, double zoom) = 0;
};

struct LibraryViewerOpening {
  VLCDFile* file = nullptr;
  /// Receives the chosen place when `isSelectingLocation`.
  std::weak_ptr<CustomPDFLocationVCDelegate> pdfLocationSelectionDelegate;
  std::optional<platform::graphics::Rect> previousRect;
  std::optional<double> previousZoom;
  /// Zero-based.
  std::optional<std::int64_t> previousPage;
  std::optional<std::string> previousAdditionalInformation;
  bool isSelectingLocation = false;
  bool isViewingLocation = false;
  bool isViewingLocationFromScreen = false;
};

/// The opening that shows a PDF-location tile's place: its file, page (stored one below the
/// zero-based page index), rectangle, zoom and, when it has any, its additional information.
LibraryViewerOpening viewingOf(const CDMSPDFLocation& tile, bool fromScreen);

class LibraryViewerReceiver {
public:
  virtual ~LibraryViewerReceiver() = default;
  virtual void receive(const LibraryViewerOpening& opening) = 0;
};

} // namespace velmora
