#pragma once

// The scrollable-image tile creator: a name, additional information, one picture from the photo
// library (cropped or as it is), an icon and a colour. The picture can be viewed and deleted again
// before the save.

#include "app/creators/tiles/tile_creator_screen.h"
#include "app/store/velmora_model.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_review_pane.h"
#include "platform/services/image_picker.h"

#include <optional>
#include <string>

namespace velmora {

class CustomScrollableImageVC : public TileCreatorScreenOf<CDMSScrollableImage>,
                                public vlo::VLOImageButtonPaneDelegate,
                                public vlo::VLOReviewPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(96, 186, 241);

  CustomScrollableImageVC();

  std::optional<platform::graphics::Image> tempImage;
  /// Kept from the stored tile and written back.
  std::string tempLocation;

  void showImageOptions();
  void presentImagePicker(platform::services::ImagePickerSource source);
  /// The crop question over a finished pick.
  void askCrop(const platform::services::ImagePickerInfo& info);
  void showImage(bool withDeletion);

  void VLOImageButtonPanePressed(vlo::VLOImageButtonPane& pane, std::int64_t index) override;
  void VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void loadEdited() override;
  void fillOwnPanes() override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::optional<CreatorProblem> contentProblem() override;
  platform::foundation::Expected<UVLDMScreenOption> writeTile() override;

private:
  void showPicture();
};

} // namespace velmora
