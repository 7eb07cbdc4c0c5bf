/*
 * Shows one picture or a list of them in a full-window modal with optional edit, info and delete
 * buttons. Both constructors go through setUpViewer, which makes the body that everything else
 * works on. With a list, viewingIndex says which entry is on screen, and moving changes it and
 * then calls showPicture. The button handlers are stored by their setters and run by the matching
 * action methods.
 */
#include "framework/ui/viewers/vl_image_viewer_alert.h"

#include <QPointer>

#include "framework/kit/alert_host.h"
#include "framework/ui/vl_search_modal.h"
#include "platform/services/main_queue.h"
#include "platform/ui/presentation.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin {

namespace {

using platform::graphics::Image;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::View;
using platform::ui::ViewController;

constexpr double kBodyResize = 0.2;
// The body starts resizing after the modal and its backdrop, which take the new size without
// animation.
constexpr double kBodyResizeDelay = 0.1;

} // namespace

VLImageViewerAlert::VLImageViewerAlert(std::vector<Image> pictures, const std::optional<std::string>& title,
                                       std::optional<std::int64_t> startIndex)
    : ViewerModal(alertHostRect()), images(std::move(pictures)) {
  const auto count = static_cast<std::int64_t>(images.size());
  // An index outside the list is ignored and viewingIndex keeps its initial value. With three
  // pictures, 0 to 2 are accepted, while -1 and 3 are not.
  if (startIndex && *startIndex >= 0 && *startIndex < count) viewingIndex = *startIndex;
  setUpViewer(title);
  if (!images.empty()) showPicture();
  if (count > 1) {
    for (QuorinButton* button : {view->leftButton, view->rightButton})
      button->setHidden(false);
    view->leftButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                                [this](platform::ui::Control&) { moveLeft(); });
    view->rightButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                                 [this](platform::ui::Control&) { moveRight(); });
  }
}

// Leaves the list empty, so moveLeft and moveRight return at once and the picture set here stays.
VLImageViewerAlert::VLImageViewerAlert(const Image& image, const std::optional<std::string>& title)
    : ViewerModal(alertHostRect()) {
  setUpViewer(title);
  view->image->setImage(image);
}

void VLImageViewerAlert::setUpViewer(const std::optional<std::string>& title) {
  setUpBackground();
  auto& body = add<VLImageViewerView>(frame());
  placeBody(body);
  view = &body;
  body.delegate = this;
  body.set(title);
  // Comes after view is set, because the size change handler resizes the body through it.
  addTransitionObserver();
}

// Needs a non-empty list and an index inside it; the callers check this first.
void VLImageViewerAlert::showPicture() {
  view->image->setImage(images[static_cast<std::size_t>(viewingIndex)]);
}

// Shows the button even for an empty completion, in which case editImage does nothing.
void VLImageViewerAlert::setEdit(Completion completion) {
  view->editButton->setHidden(false);
  editCompletion_ = std::move(completion);
  view->setNeedsLayout();
}

void VLImageViewerAlert::setInfo(Completion completion) {
  infoCompletion_ = std::move(completion);
  view->infoButton->setHidden(false);
  view->setNeedsLayout();
}

void VLImageViewerAlert::setDeletion(IndexCompletion completion) {
  completion_ = std::move(completion);
  view->deleteButton->setHidden(false);
  view->setNeedsLayout();
}

void VLImageViewerAlert::setAlert(const platform::graphics::Color& color) {
  view->setButton(color);
}

void VLImageViewerAlert::moveLeft() {
  if (images.empty()) return;
  // Wraps at the start: with three pictures, 0 goes to 2. The check for an empty list above keeps
  // this from producing -1.
  viewingIndex = viewingIndex == 0 ? static_cast<std::int64_t>(images.size()) - 1 : viewingIndex - 1;
  showPicture();
}

void VLImageViewerAlert::moveRight() {
  if (images.empty()) return;
  // Wraps at the end: with three pictures, 2 goes back to 0.
  viewingIndex = viewingIndex == static_cast<std::int64_t>(images.size()) - 1 ? 0 : viewingIndex + 1;
  showPicture();
}

void VLImageViewerAlert::show() {
  ViewController* host = searchModalHost();
  const Rect hostBounds = host == nullptr ? Rect() : host->view()->bounds();
  // Must come before presentOn, which takes the body's resting place from the modal's centre.
  setFrame(hostBounds);
  backgroundView->setFrame(hostBounds);
  presentOn(host == nullptr ? nullptr : host->view(), true);
}

void VLImageViewerAlert::showUsing(ViewController* controller) {
  // Without a controller the host is looked up. With one, the modal keeps the frame it was
  // constructed with.
  if (controller == nullptr) {
    show();
    return;
  }
  presentOn(controller->view(), true);
}

void VLImageViewerAlert::dismissImage() {
  animateDismissal();
}

void VLImageViewerAlert::deleteImage() {
  // Reports the index on screen before closing. The list itself is not changed here; removing the
  // picture is up to the handler.
  if (completion_) completion_(viewingIndex);
  animateDismissal();
}

// Unlike deletion, this leaves the viewer open.
void VLImageViewerAlert::aboutInfoImage() {
  if (infoCompletion_) infoCompletion_();
}

void VLImageViewerAlert::editImage() {
  if (editCompletion_) editCompletion_();
}

void VLImageViewerAlert::ViewDidTransitionRectToSize() {
  QPointer<VLImageViewerAlert> self = this;
  // Reads the host's size on a later turn of the main queue, by which time the modal may be gone,
  // hence the check.
  platform::services::MainQueue::main().async([self] {
    if (!self) return;
    const Size size = searchModalHostSize();
    View::animate(0, 0, {}, [self, size] {
      if (!self) return;
      setViewSize(*self, size);
      // Copies the size the modal was given just above, so the order of these two calls matters.
      setViewSize(*self->backgroundView, self->frame().size);
    });
    View::animate(kBodyResize, kBodyResizeDelay, {}, [self] {
      if (self) setViewSize(*self->view, self->frame().size);
    });
  });
}

} // namespace quorin
