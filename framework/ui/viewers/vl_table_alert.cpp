/*
 * Puts a title with a column of paragraphs and tables into a modal, presents it over a view
 * controller's view and keeps it at the window's size. Both constructors end in the same body
 * setup, which adds the body as a subview, fills it and makes the alert its delegate; the body's
 * requests to close or to redraw tables come back that way. Resizing is deferred to a later turn
 * of the main queue.
 */
#include "framework/ui/viewers/vl_table_alert.h"

#include <QPointer>

#include "framework/kit/alert_host.h"
#include "framework/ui/vl_search_modal.h"
#include "platform/services/main_queue.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin {

namespace {

using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::View;

// Takes the size alone and pins the origin to zero, so the alert fills its host from the corner.
Rect hostBounds() {
  return Rect{{0, 0}, searchModalHostSize()};
}

std::vector<VLRow> demonstrationTable() {
  auto row = [](const char* text, bool header) {
    return VLRow({std::make_shared<VLEntry>(text, VLTableSize::VL12)}, header);
  };
  return {row("Header 1", true), row("Line 2", false), row("Line 3", false), row("Line 3", false)};
}

} // namespace

VLTableAlert::VLTableAlert(const std::string& title, const std::vector<std::optional<std::string>>& content,
                           const std::vector<std::optional<std::vector<VLRow>>>& tables)
    : ViewerModal(hostBounds()) {
  // The backdrop goes in before the body, so the body ends up in front of it.
  setUpBackground();
  addTransitionObserver();
  setUpBody(title, content, tables);
}

// Unlike the main constructor, this one sets up neither a backdrop nor the transition observer.
VLTableAlert::VLTableAlert() : ViewerModal(hostBounds()) {
  const std::string description = "Here is a description for the table";
  const std::string placeholder =
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
      "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco "
      "laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in "
      "voluptate velit esse cillum dolore eu fugiat nulla pariatur.";
  const auto table = demonstrationTable();
  // The two lists run in parallel: an item with nullopt as its text is filled by the table at the
  // same index, so paragraphs and tables alternate.
  setUpBody("Test", {description, std::nullopt, description, std::nullopt, placeholder},
            {std::nullopt, table, std::nullopt, table, std::nullopt});
}

void VLTableAlert::setUpBody(const std::string& title, const std::vector<std::optional<std::string>>& content,
                             const std::vector<std::optional<std::vector<VLRow>>>& tables) {
  auto& body = add<VLTableAlertView>(frame());
  placeBody(body);
  view = &body;
  body.set(title, content, tables);
  body.delegate = this;
}

void VLTableAlert::setColor(const platform::graphics::Color& color) {
  view->button->setBackgroundColor(color);
}

// A missing window or root controller is passed on as a null host view.
void VLTableAlert::show() {
  const platform::ui::Window* window = delegateWindow();
  platform::ui::ViewController* root = window == nullptr ? nullptr : window->rootViewController();
  presentOn(root == nullptr ? nullptr : root->view(), false);
}

void VLTableAlert::showUsing(platform::ui::ViewController* controller) {
  if (controller == nullptr) {
    show();
    return;
  }
  presentOn(controller->view(), true);
}

void VLTableAlert::dismissView() {
  animateDismissal();
}

// The column mixes paragraphs with tables; the cast picks out the tables and skips the rest.
void VLTableAlert::layoutTables() {
  for (View* item : view->stack->arrangedSubviews())
    if (auto* table = dynamic_cast<VLTableView*>(item)) table->redraw();
}

void VLTableAlert::ViewDidTransitionRectToSize() {
  // The alert may be freed before the queued work runs, so the closures hold a QPointer and test
  // it again on entry.
  QPointer<VLTableAlert> self = this;
  platform::services::MainQueue::main().async([self] {
    if (!self) return;
    // Measured inside the queued turn, not when the transition is reported, so it reflects the
    // size at that later time.
    const Size window = delegateWindowSize();
    View::animate(0, 0, {}, [self, window] {
      if (!self) return;
      setViewSize(*self, window);
      // Reads the alert's own frame, so it has to follow the line that resizes the alert.
      setViewSize(*self->backgroundView, self->frame().size);
      setViewSize(*self->view, window);
    });
  });
}

} // namespace quorin
