#pragma once

// The PDF-location tile creator: a name, additional information, a PDF of the library (listed, or
// imported here), a place in it chosen in the library's viewer, an icon and a colour. The viewer
// hands the place back as its page, the visible rectangle, the zoom and a picture of it.

#include "app/creators/tiles/tile_creator_screen.h"
#include "app/store/velmora_model.h"
#include "app/ui/library_viewer_receiver.h"
#include "app/ui/quorin_file_browser.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_list_pane.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class CustomPDFLocationVC : public TileCreatorScreenOf<CDMSPDFLocation>,
                            public CustomPDFLocationVCDelegate,
                            public vlo::VLOListPaneDelegate,
                            public vlo::VLOImageButtonPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(244, 163, 58);

  CustomPDFLocationVC();

  std::optional<platform::graphics::Rect> tempRect;
  std::optional<double> tempZoom;
  /// Zero-based.
  std::optional<std::int64_t> tempPage;
  std::optional<platform::graphics::Image> locationSnapshot;
  std::vector<VLCDFile*> files;
  VLCDFile* tempFile = nullptr;
  std::optional<std::int64_t> tempFileIndex;
  /// The import in progress.
  std::unique_ptr<QuorinFileBrowser> browser;

  void viewDidLoad() override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  void didSelectLocation(std::int64_t page, const platform::graphics::Image& snapshot,
                         platform::graphics::Rect rect, double zoom) override;
  /// Forgets the place: it belongs to the file it was chosen in.
  void resetLocation();
  void selectLocation();
  void startImport();
  void didImport(VLCDFile* file);
  void chooseFile(std::int64_t index);

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOImageButtonPanePressed(vlo::VLOImageButtonPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void loadEdited() override;
  void fillOwnPanes() override;
  std::optional<CreatorProblem> contentProblem() override;
  platform::foundation::Expected<UVLDMScreenOption> writeTile() override;

private:
  /// The snapshot's stored form, encoded beside the main queue from the moment the place is known.
  EncodedPicture encodedSnapshot;

  void keepSnapshot(std::optional<platform::graphics::Image> snapshot);
  void refreshFiles();
  void showSnapshot();
};

} // namespace velmora
