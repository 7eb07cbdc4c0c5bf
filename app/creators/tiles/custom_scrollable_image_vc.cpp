/*
 * Turns the creator's page list into panes and carries one picture from the camera or library into
 * the tile record. A pick passes through presentImagePicker and the crop question into tempImage,
 * which the picture page, the viewer, the content check and the save all read. For an edit,
 * takeRecord sets previous and loadEdited then copies its values into basics, tempLocation and
 * tempImage. Changes stay in those copies until writeTile hands them to the tile writer.
 */
#include "app/creators/tiles/custom_scrollable_image_vc.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/universal/creator_pages/dmssi_pages.h"
#include "app/universal/object/uvl_object.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "framework/utility/quorin.h"
#include "pages/vlo_pages.h"
#include "platform/foundation/log.h"
#include "platform/ui/subview_search.h"

#include <QImage>
#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::services::ImagePickerInfoKey;
using platform::services::ImagePickerSource;
using quorin_alert::QuorinAlertButton;

std::string key(DMSSIPages page) {
  return std::string(page.rawValue());
}

// Gives null when there is no form, no page at that index or no pane of the wanted type on it, so
// callers test the result instead of relying on the pages being built.
template <class Pane>
Pane* paneOn(vlo::VLOPages* form, DMSSIPages page) {
  vlo::VLOPage* shown = form != nullptr ? form->getPageAt(page.index()) : nullptr;
  return shown != nullptr ? platform::ui::findSubview<Pane>(*shown) : nullptr;
}

// The picker's values are type-erased. The pointer form of any_cast gives null on a wrong type
// where the reference form would throw, so a missing key, another type and a null image all end as
// nullopt.
std::optional<platform::graphics::Image> pictureUnder(const platform::services::ImagePickerInfo& info,
                                                      ImagePickerInfoKey wanted) {
  const auto found = info.find(wanted);
  if (found == info.end()) return std::nullopt;
  const auto* pixels = std::any_cast<QImage>(&found->second);
  if (pixels == nullptr || pixels->isNull()) return std::nullopt;
  return platform::graphics::Image(*pixels);
}

} // namespace

CustomScrollableImageVC::CustomScrollableImageVC()
    : TileCreatorScreenOf({"Scrollable Image", kCreationColor, quorin::DuDIvozar::gnomeBabyBlue}) {}

std::vector<CreatorPage> CustomScrollableImageVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const DMSSIPages page : DMSSIPages::allCases()) {
    // The page order is that of allCases. Each page's key comes from its raw value, and
    // contentProblem builds its key the same way, so the two have to stay in step.
    switch (page.value()) {
    case DMSSIPages::name:
      pages.push_back(namePage(key(page), page.title(), page.question()));
      break;
    case DMSSIPages::additionalInformation: {
      CreatorPage row{.key = key(page), .title = page.title(), .question = page.question()};
      row.pane = page.pane();
      // The row points at the member itself, so text typed on this page and basics.description are
      // one value; loadEdited and the save use that same string.
      row.text = &basics.description;
      pages.push_back(std::move(row));
      break;
    }
    case DMSSIPages::imagePicker: {
      CreatorPage row{.key = key(page), .title = page.title(), .question = page.question()};
      // The pane is built when the frame asks for it, and its delegate is set here so that a press
      // on the picture reaches VLOImageButtonPanePressed.
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOImageButtonPane>();
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Camera", "Library"};
      // Left and right follow the order of the labels above: Camera is the left button, Library
      // the right.
      row.pressed = [this](vlo::VLOPageButton button) {
        if (button == vlo::VLOPageButton::doubleTextLeft) presentImagePicker(ImagePickerSource::camera);
        if (button == vlo::VLOPageButton::doubleTextRight)
          presentImagePicker(ImagePickerSource::photoLibrary);
      };
      pages.push_back(std::move(row));
      break;
    }
    case DMSSIPages::icon:
      pages.push_back(iconPage(key(page), page.title(), page.question()));
      break;
    case DMSSIPages::color:
      pages.push_back(colorPage(key(page), page.title(), page.question()));
      break;
    case DMSSIPages::review:
      pages.push_back(reviewPage(key(page), page.title(), page.question()));
      break;
    }
  }
  return pages;
}

void CustomScrollableImageVC::takeRecord(const UVLObject& record) {
  // A record without a DM screen part leaves previous as it was.
  if (record.dmScreen) previous = record.dmScreen->customScrollableImage;
}

// Reads through previous without a test, so takeRecord must have supplied a tile first. Stored
// texts that are absent become empty strings, and the picture is rebuilt from its stored data.
void CustomScrollableImageVC::loadEdited() {
  log("need to set up previous");
  basics.name = previous->name().value_or("");
  basics.description = previous->imageDescription().value_or("");
  basics.colorIndex = previous->colorIndex();
  basics.iconIndex = previous->iconIndex();
  tempLocation = previous->imageLocation().value_or("");
  tempImage = quorin::Quorin::actions().getImageFrom(previous->imageData());
}

void CustomScrollableImageVC::fillOwnPanes() {
  TileCreatorScreenOf::fillOwnPanes();
  // The review pane needs this delegate for a press on its content boxes to arrive at
  // VLOReviewPaneContentBoxPressed.
  if (auto* review = paneOn<vlo::VLOReviewPane>(vloPages, DMSSIPages::review)) review->delegate = this;
  // A new tile without a picture skips this and keeps the pane as it was made; an edited tile is
  // drawn even if its picture could not be read.
  if (previous != nullptr || tempImage) showPicture();
}

// Has to be called after every change of tempImage, since the pane is handed a picture and does
// not watch the member. With no picture it gets the default icon, which is also how a deletion
// shows.
void CustomScrollableImageVC::showPicture() {
  if (auto* pane = paneOn<vlo::VLOImageButtonPane>(vloPages, DMSSIPages::imagePicker))
    pane->set(tempImage ? *tempImage : quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon());
}

std::pair<std::vector<std::string>, std::vector<std::string>> CustomScrollableImageVC::reviewRows() {
  // Titles and values pair up by position. Image must stay first, because index 0 is the box that
  // opens the viewer.
  return {{"Image", "Additional Information"},
          {"Click To View", quorin::nonBlank(basics.description, "None")}};
}

void CustomScrollableImageVC::VLOImageButtonPanePressed(vlo::VLOImageButtonPane&, std::int64_t index) {
  log("index: " + std::to_string(index));
  showImageOptions();
}

void CustomScrollableImageVC::VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane&, std::int64_t index) {
  if (index != 0) return;
  log("present image alert");
  // From the review page the picture can only be looked at; deletion is offered through
  // showImageOptions.
  showImage(false);
}

void CustomScrollableImageVC::showImageOptions() {
  const bool hasImage = tempImage.has_value();
  auto& alert = makeAlert<quorin_alert::QuorinAlert>(
      "Image", hasImage ? "What would you like to do?" : "Where would you like to get your image from?",
      quorin_alert::QuorinAlertType::buttonList, quorin_alert::QuorinAlertShape::square,
      quorin_alert::QuorinAlertTheme::light, std::nullopt);
  alert.setButtonList(hasImage ? std::vector<std::string>{"View", "Camera", "Library"}
                               : std::vector<std::string>{"Camera", "Library"},
                      std::nullopt);
  // The handler keeps a weak pointer beside this, and looks at it before touching any member,
  // because the alert may be answered after the screen is gone.
  alert.setButtonList([this, self = weak_from_this(), hasImage](std::optional<std::int64_t> row) {
    if (self.expired() || !row) return;
    // Without a picture the list has no View row, so its rows are shifted by one: Camera at row 0
    // becomes choice 1 and Library at row 1 becomes choice 2. hasImage is captured so the shift
    // matches the list that was shown.
    const std::int64_t choice = hasImage ? *row : *row + 1;
    if (choice == 0) {
      log("view");
      return showImage(true);
    }
    log(choice == 1 ? "camera" : "library");
    presentImagePicker(choice == 1 ? ImagePickerSource::camera : ImagePickerSource::photoLibrary);
  });
  alert.dismissOnButtonPressed = true;
  alert.setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  alert.show();
}

void CustomScrollableImageVC::showImage(bool withDeletion) {
  // Reached without a picture when the review box is pressed before anything was picked; nothing
  // opens then.
  if (!tempImage) return;
  auto viewer = std::make_unique<quorin::VLImageViewerAlert>(*tempImage, std::nullopt);
  if (withDeletion) {
    viewer->setDeletion([this, self = weak_from_this()](std::int64_t) {
      if (self.expired()) return;
      log("delete requested");
      // Clears the working copy only. The stored tile keeps its picture, and contentProblem
      // refuses a save until another one is picked.
      tempImage.reset();
      showPicture();
      refreshReview();
    });
    viewer->setInfo([] { log("show facts"); });
  }
  // The viewer frees itself once it has closed.
  quorin::VLImageViewerAlert::present(std::move(viewer), navigationController());
}

void CustomScrollableImageVC::presentImagePicker(ImagePickerSource source) {
  // On a device without the source, such as one with no camera, the request ends here without a
  // message.
  if (!platform::services::ImagePicker::isSourceTypeAvailable(source)) return;
  const platform::services::ImagePicker picker(source, true);
  picker.present([this, self = weak_from_this()](platform::services::ImagePickerOutcome outcome,
                                                 const platform::services::ImagePickerInfo& info) {
    // A cancelled pick changes nothing, so an earlier picture stays.
    if (self.expired() || outcome != platform::services::ImagePickerOutcome::picked) return;
    askCrop(info);
  });
}

void CustomScrollableImageVC::askCrop(const platform::services::ImagePickerInfo& info) {
  // The info is captured by value in both closures, so the answer does not depend on the caller's
  // reference still being valid.
  askCreator(navigationController(), "Cropped", "Would you like to use the original or cropped photo?",
             "Crop", "Original", [this, info](QuorinAlertButton button) {
               later([this, info, button] {
                 if (button != QuorinAlertButton::doubleTextLeft &&
                     button != QuorinAlertButton::doubleTextRight)
                   return;
                 // Crop is the left button and takes the edited image; Original is the right one
                 // and takes the untouched image.
                 const auto picture = pictureUnder(info, button == QuorinAlertButton::doubleTextLeft
                                                             ? ImagePickerInfoKey::editedImage
                                                             : ImagePickerInfoKey::originalImage);
                 // tempImage is assigned only after this test, so a failed read leaves the earlier
                 // picture in place.
                 if (!picture) {
                   informCreator(navigationController(), "Failed", "Failed to get photo, please try again!");
                   return;
                 }
                 tempImage = picture;
                 showPicture();
                 refreshReview();
               });
             });
}

std::optional<CreatorProblem> CustomScrollableImageVC::contentProblem() {
  if (tempImage) return std::nullopt;
  // The key names the picture page as the one the problem belongs to.
  return CreatorProblem{"Hey!", "Please add an image to your tile!", key(DMSSIPages::imagePicker)};
}

platform::foundation::Expected<UVLDMScreenOption> CustomScrollableImageVC::writeTile() {
  // previous is null for a new tile and names the record to update for an edit. tempLocation goes
  // back as it was loaded, since no page here changes it.
  auto stored = saveScrollableImageTile(previous, basics, tempLocation, tempImage);
  if (!stored) return std::move(stored).error();
  return UVLDMScreenOption{.isCustom = true, .customScrollableImage = *stored};
}

} // namespace velmora
