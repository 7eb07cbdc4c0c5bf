#pragma once

// A full-window modal that shows one picture, or pages through several, zoomable up to three
// times, with an optional title and round buttons: close, previous and next (with two or more
// pictures), and delete, info and edit once the caller hands in what they do. Delete closes the
// viewer after its completion; info and edit leave it open.
//
// Ownership: as every `ViewerModal`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/viewers/viewer_modal.h"
#include "framework/ui/viewers/vl_image_viewer_view.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

namespace quorin {

class VLImageViewerAlert : public ViewerModal, public VLImageViewerViewDelegate {
public:
  using IndexCompletion = std::function<void(std::int64_t)>;
  using Completion = std::function<void()>;

  /// Pages through `images` (at least one), starting at `startIndex` when it lies in the list.
  VLImageViewerAlert(std::vector<platform::graphics::Image> images, const std::optional<std::string>& title,
                     std::optional<std::int64_t> startIndex);
  /// One picture; `images` stays empty.
  VLImageViewerAlert(const platform::graphics::Image& image, const std::optional<std::string>& title);

  // A subview of the viewer, which owns it.
  VLImageViewerView* view = nullptr;
  std::int64_t viewingIndex = 0;
  std::vector<platform::graphics::Image> images;

  /// Shows the edit button; the viewer stays open after it.
  void setEdit(Completion completion);
  /// Shows the info button; the viewer stays open after it.
  void setInfo(Completion completion);
  /// Shows the delete button; the completion gets the index of the picture on screen.
  void setDeletion(IndexCompletion completion);
  /// The colour of every button (a monster's challenge band, for one).
  void setAlert(const platform::graphics::Color& color);
  /// The previous picture, wrapping from the first to the last.
  void moveLeft();
  /// The next picture, wrapping from the last to the first.
  void moveRight();

  /// Over the top-most screen (else the delegate window's root screen), in front.
  void show();
  /// Over `controller`'s view, in front, keeping the frame it was made with; without one, as
  /// `show()`.
  void showUsing(platform::ui::ViewController* controller);

  void dismissImage() override;
  void deleteImage() override;
  void aboutInfoImage() override;
  void editImage() override;
  /// On a later turn: the viewer and its backdrop take the screen's size at once, the body follows
  /// over 0.2 s after 0.1 s.
  void ViewDidTransitionRectToSize() override;

private:
  void setUpViewer(const std::optional<std::string>& title);
  void showPicture();

  IndexCompletion completion_;
  Completion infoCompletion_;
  Completion editCompletion_;
};

} // namespace quorin
