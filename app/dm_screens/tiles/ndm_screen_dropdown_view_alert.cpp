/*
 * Ties the dropdown card to the modal: the alert is the card's delegate, so the close button
 * dismisses it and the edit button runs the stored completion.
 */
#include "app/dm_screens/tiles/ndm_screen_dropdown_view_alert.h"

#include "platform/foundation/log.h"

#include <utility>

namespace velmora {

NDMScreenDropdownViewAlert::NDMScreenDropdownViewAlert() {
  view = &add<NDMScreenDropdownView>(frame());
  setBody(*view);
  view->delegate = this;
}

NDMScreenDropdownViewAlert::~NDMScreenDropdownViewAlert() {
  platform::foundation::log("deinit NDMScreenDropdownViewAlert");
}

std::unique_ptr<NDMScreenDropdownViewAlert> NDMScreenDropdownViewAlert::make(
    const std::string& title, const std::vector<platform::graphics::Color>& colors,
    std::vector<std::string> titles, std::vector<std::vector<std::string>> content) {
  auto alert = std::make_unique<NDMScreenDropdownViewAlert>();
  alert->view->show(title, colors, std::move(titles), std::move(content));
  return alert;
}

void NDMScreenDropdownViewAlert::setEdit(std::function<void()> completion) {
  editCompletion = std::move(completion);
  view->editButton->setHidden(false);
  // Showing the edit button widens the button group from 40 to 88, so the card must be laid out
  // again.
  view->setNeedsLayout();
}

void NDMScreenDropdownViewAlert::NDMScreenDropdownViewCancelPressed() {
  dismiss(true);
}

void NDMScreenDropdownViewAlert::NDMScreenDropdownViewEditPressed() {
  // Does not dismiss: the alert stays up unless the completion closes it.
  if (editCompletion) editCompletion();
}

} // namespace velmora
