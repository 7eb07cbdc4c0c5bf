#pragma once

// One library document full screen, in one of three modes fixed by the opener: reading (it reopens
// where the reader left it and keeps the new place on the way back), selecting a place for a
// PDF-location tile (the way back hands the place and a snapshot to the creator) and viewing a
// tile's place (with the tile's additional information behind an info button; nothing is kept).

#include "app/store/velmora_model.h"
#include "app/ui/library_viewer_receiver.h"
#include "app/ui/screen.h"
#include "framework/ui/vl_loading.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/label.h"
#include "platform/ui/pdf_check.h"
#include "platform/ui/pdf_view.h"
#include "platform/ui/view_controller.h"

#include <memory>

namespace velmora {

class LibraryViewerVC : public ScreenController<platform::ui::ViewController>,
                        public LibraryViewerReceiver,
                        private LibraryViewerOpening {
public:
  using LibraryViewerOpening::file;
  using LibraryViewerOpening::isSelectingLocation;
  using LibraryViewerOpening::isViewingLocation;
  using LibraryViewerOpening::isViewingLocationFromScreen;
  using LibraryViewerOpening::pdfLocationSelectionDelegate;
  using LibraryViewerOpening::previousAdditionalInformation;
  using LibraryViewerOpening::previousPage;
  using LibraryViewerOpening::previousRect;
  using LibraryViewerOpening::previousZoom;

  static constexpr const char* kErrorText =
      "This document could not be opened. It may have been removed "
      "from your library's folder, or it is not a PDF that can be read.";

  platform::ui::Label* errorLabel = nullptr;
  quorin::VLLoading* loader = nullptr;
  platform::ui::PdfView* pdfView = nullptr;
  std::shared_ptr<platform::ui::BarButtonItem> backButton;
  std::shared_ptr<platform::ui::BarButtonItem> pageButton;
  std::shared_ptr<platform::ui::BarButtonItem> infoButton;

  void receive(const LibraryViewerOpening& opening) override;
  void viewDidLoad() override;

  void showAdditionalInformation();
  /// Reads and shows the document, drawn by a process of its own; the back button leaves the wait.
  void loadDocument();
  /// Whether the document is being read or the pages on screen drawn.
  bool isReadingDocument() const { return pdfView != nullptr && pdfView->isReading(); }
  void showError(const std::string& text = kErrorText);
  void showPagePicker();
  void closeViewer();

private:
  void setUpBar();
  void restoreDocumentPosition(bool loaded);
  void startLoading();
  void stopLoading();

  bool positioned_ = false;
};

} // namespace velmora
