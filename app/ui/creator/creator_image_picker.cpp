#include "app/ui/creator/creator_image_picker.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/screen.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"

#include <QImage>

#include <any>
#include <memory>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::services::ImagePickerInfo;
using platform::services::ImagePickerInfoKey;
using platform::services::ImagePickerOutcome;
using quorin_alert::QuorinAlertButton;

platform::ui::ViewController* creatorImagePresenter(platform::ui::ViewController& owner) {
  if (platform::ui::NavigationController* navigation = owner.navigationController()) return navigation;
  return &owner;
}

void useCreatorImage(platform::ui::ViewController& owner, const ImagePickerInfo& info, ImagePickerInfoKey key,
                     const std::function<void(const platform::graphics::Image&)>& chosen) {
  const auto found = info.find(key);
  const auto* pixels = found != info.end() ? std::any_cast<QImage>(&found->second) : nullptr;
  if (pixels == nullptr || pixels->isNull()) {
    informCreator(creatorImagePresenter(owner), "Failed", "Failed to get photo, please try again!");
    return;
  }
  chosen(platform::graphics::Image(*pixels));
}

void creatorImagePicked(platform::ui::ViewController& owner, ImagePickerOutcome outcome,
                        const ImagePickerInfo& info,
                        std::function<void(const platform::graphics::Image&)> chosen) {
  switch (outcome) {
  case ImagePickerOutcome::cancelled:
  case ImagePickerOutcome::notAvailable:
    return;
  case ImagePickerOutcome::refused: {
    const auto found = info.find(ImagePickerInfoKey::refusal);
    const auto* sentence = found != info.end() ? std::any_cast<std::string>(&found->second) : nullptr;
    informCreator(creatorImagePresenter(owner), "Failed",
                  sentence != nullptr ? *sentence : "Failed to get photo, please try again!");
    return;
  }
  case ImagePickerOutcome::picked:
    break;
  }
  askCreator(
      creatorImagePresenter(owner), "Cropped", "Would you like to use the original or cropped photo?", "Crop",
      "Original",
      [self = owner.weak_from_this(), &owner, info, chosen = std::move(chosen)](QuorinAlertButton button) {
        laterWhileAlive(self, [&owner, info, button, chosen] {
          if (button == QuorinAlertButton::doubleTextRight)
            useCreatorImage(owner, info, ImagePickerInfoKey::originalImage, chosen);
          if (button == QuorinAlertButton::doubleTextLeft)
            useCreatorImage(owner, info, ImagePickerInfoKey::editedImage, chosen);
        });
      });
}

} // namespace

void pickCreatorImage(platform::ui::ViewController& owner, platform::services::ImagePickerSource source,
                      std::function<void(const platform::graphics::Image&)> chosen) {
  // A source the device lacks (the camera on a desktop) ends the flow without a word.
  if (!platform::services::ImagePicker::isSourceTypeAvailable(source)) return;
  platform::services::ImagePicker(source, true)
      .present([self = owner.weak_from_this(), &owner,
                chosen = std::move(chosen)](ImagePickerOutcome outcome, const ImagePickerInfo& info) {
        if (!self.expired()) creatorImagePicked(owner, outcome, info, chosen);
      });
}

} // namespace velmora
