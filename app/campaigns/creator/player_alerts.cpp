// The creator's player alerts: "New" and "Edit" list a player's name, icon and colour, each row
// opening its prompt; the checkmark adds or replaces the player, the trash of "Edit" removes it.
// Nothing is stored before the campaign is saved.

#include "app/campaigns/creator/new_create_campaign_vc.h"

#include "alert/quorin_alert.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"

#include <QPointer>

#include <memory>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;
using Page = CCampaignPages::Case;
using Boxes = std::shared_ptr<PlayerBoxes>;
using PlayerAlert = QPointer<QuorinAlert>;

// Runs the player alerts on one shared set of PlayerBoxes, held by the callbacks of the alert and
// its prompts, so edits stay out of the draft until confirmed. The "New" and "Edit" entry points
// fill the boxes and meet in showPlayerAlert, where a missing row means a new player. A prompt
// writes its answer to a box and redraws the alert's rows. Only savePlayer and confirmDeletePlayer
// change draft.tempPlayers, and both refresh the players page before closing the alert. Callbacks
// hold alerts through QPointer, which turns null once the alert is destroyed.
std::vector<platform::graphics::Image> classIconImages() {
  std::vector<platform::graphics::Image> images;
  for (const ZiVUzeri icon : ZiVUzeri::constants::classIcons())
    images.push_back(icon.icon());
  return images;
}

// Does nothing when the player alert is already gone, so a late answer from a prompt changes only
// the boxes.
void rewriteRows(const PlayerAlert& alert, const PlayerBoxes& boxes) {
  if (alert) alert->setButtonList(playerRows(boxes), std::nullopt);
}

} // namespace

void NewCreateCampaignVC::showNewPlayerAlert() {
  log("add");
  showPlayerAlert("New", "Create a new player by at least having a name", std::make_shared<PlayerBoxes>(),
                  std::nullopt);
}

void NewCreateCampaignVC::showEditPlayerAlert(std::int64_t row) {
  // A row outside the list opens nothing. The later steps check only the upper bound and rely on
  // this for the lower one.
  if (row < 0 || row >= std::ssize(draft.tempPlayers)) return;
  const VLCampaignCharacterObject& player = draft.tempPlayers[static_cast<std::size_t>(row)];
  // The boxes hold copies of the player's values, so closing the alert without the checkmark
  // leaves the draft's player as it was.
  showPlayerAlert("Edit", "What would you like to edit about this player?",
                  std::make_shared<PlayerBoxes>(PlayerBoxes{player.name, player.color, player.icon}), row);
}

// `row` decides what the two buttons do. Without it, left cancels and the checkmark appends a
// player; with row 2, left asks about deleting player 2 and the checkmark replaces that player.
void NewCreateCampaignVC::showPlayerAlert(const std::string& title, const std::string& subtitle,
                                          std::shared_ptr<PlayerBoxes> boxes,
                                          std::optional<std::int64_t> row) {
  auto alert = QuorinAlert::choice(title, subtitle);
  const std::vector<std::string> firstRows =
      row ? std::vector<std::string>{"Name - " + boxes->name, "Icon ✅", "Color ✅"}
          : std::vector<std::string>{"Name", "Icon - ❌", "Color - ❌"};
  alert->setButtonList(firstRows, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  // Taken now because the alert is moved away at the end. Being weak, it also lets the alert's own
  // callbacks refer to it without keeping it alive.
  const PlayerAlert self(alert.get());
  alert->setButtonList([this, self, boxes](std::optional<std::int64_t> index) {
    if (!index) return;
    if (*index == 0) return promptPlayerName(self, boxes);
    // Row 1 is the icon and row 2 the colour, so the comparison doubles as the `icon` argument.
    if (*index == 1 || *index == 2) promptPlayerLook(self, boxes, *index == 1);
  });
  alert->setButtonListAutomaticallyTogglesState(false);
  alert->setButtonListIsCounting(false);
  // The alert must outlast its button presses: the checkmark can be refused for a missing name,
  // and the trash asks first. Every way out therefore dismisses it explicitly.
  alert->dismissOnButtonPressed = false;
  const ZiVUzeri left = row ? ZiVUzeri::trash : ZiVUzeri::cancel;
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(left).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [this, self, boxes, row](QuorinAlertButton button) {
                     // The work is passed to `later` instead of running inside the button's
                     // callback, so `self` is checked again when it is used.
                     later([this, self, boxes, row, button] {
                       // Tested before the plain left case, so that with a row the left button
                       // deletes and without one it falls through to cancel.
                       if (button == QuorinAlertButton::doubleIconLeft && row)
                         return confirmDeletePlayer(self, *row);
                       if (button == QuorinAlertButton::doubleIconLeft) {
                         if (self) self->dismiss();
                         return;
                       }
                       if (button == QuorinAlertButton::doubleIconRight) savePlayer(self, *boxes, row);
                     });
                   });
  showAlert(std::move(alert));
}

void NewCreateCampaignVC::promptPlayerName(const QPointer<QuorinAlert>& playerAlert,
                                           const std::shared_ptr<PlayerBoxes>& boxes) {
  auto prompt = QuorinAlert::question("Name", "What is your player's name?", QuorinAlertType::textfield);
  prompt->setTextfield(std::optional<std::string>(boxes->name));
  prompt->setTextfield([playerAlert, boxes](std::optional<std::string> text) {
    log("new : " + text.value_or("nil"));
    // No text leaves the name alone. An empty text is accepted here and turned down later by
    // savePlayer.
    if (!text) return;
    boxes->name = *text;
    rewriteRows(playerAlert, *boxes);
  });
  prompt->performDismissActions = true;
  prompt->dismissOnButtonPressed = false;
  // The checkmark hands the name over; the cancel icon keeps the previous one.
  prompt->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                    {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                    [self = QPointer<QuorinAlert>(prompt.get())](QuorinAlertButton button) {
                      if (!self) return;
                      if (button == QuorinAlertButton::doubleIconRight) {
                        log("right");
                        self->dismissActions();
                      }
                      // Cleared before dismissing, so that closing doesn't hand the text over by
                      // itself. Otherwise cancel would still rename the player and the checkmark
                      // would deliver the name twice.
                      self->performDismissActions = false;
                      self->dismiss();
                    });
  showAlert(std::move(prompt)).startEditing();
}

void NewCreateCampaignVC::promptPlayerLook(const QPointer<QuorinAlert>& playerAlert,
                                           const std::shared_ptr<PlayerBoxes>& boxes, bool icon) {
  auto prompt = QuorinAlert::question(icon ? "Icon" : "Color",
                                      icon ? "What icon would you like to associate with this player?"
                                           : "What color would you like to associate with this player?",
                                      QuorinAlertType::collection);
  if (icon) {
    prompt->setCollection(
        quorin_alert::QuorinAlertCollectionType(quorin_alert::QuorinAlertCollectionIcons{classIconImages()}));
  } else {
    prompt->setCollection(
        quorin_alert::QuorinAlertCollectionType(quorin_alert::QuorinAlertCollectionColors{}));
  }
  prompt->set(QuorinAlertShape::padded);
  const std::int64_t box = icon ? boxes->icon : boxes->color;
  // A box of -1 means nothing is chosen yet. The grid then starts at 0, but the box stays -1 until
  // a pick is made, so the row keeps its cross.
  prompt->setCollection(box != -1 ? box : 0);
  // A pick is handed over as it is made: the cancel icon only closes, keeping the look as it stands.
  prompt->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                    [self = QPointer<QuorinAlert>(prompt.get())](QuorinAlertButton) {
                      if (self) self->dismiss();
                    });
  prompt->setCollection(
      quorin_alert::QuorinAlert::NumCompletion([playerAlert, boxes, icon](std::optional<std::int64_t> index) {
        if (!index) return;
        (icon ? boxes->icon : boxes->color) = *index;
        rewriteRows(playerAlert, *boxes);
      }));
  prompt->dismissOnButtonPressed = false;
  prompt->performDismissActions = true;
  prompt->setShouldDarkenAlertBackground(false);
  showAlert(std::move(prompt));
}

void NewCreateCampaignVC::savePlayer(const QPointer<QuorinAlert>& playerAlert, const PlayerBoxes& boxes,
                                     std::optional<std::int64_t> row) {
  log("right");
  // Returns before anything is dismissed, so the player alert stays open with its boxes intact and
  // a name can still be entered.
  if (boxes.name.empty()) return showMessage("Wait!", "Your player needs a name!");
  log("save new character");
  if (!row) {
    // The list may have changed since the alert opened, so the row is checked again. If it no
    // longer exists nothing is replaced, but the page is still refreshed and the alert closed.
    draft.tempPlayers.push_back(playerFrom(boxes));
  } else if (*row < std::ssize(draft.tempPlayers)) {
    auto& player = draft.tempPlayers[static_cast<std::size_t>(*row)];
    player = playerFrom(boxes, player); // an imported player stays imported
  }
  refreshPage(Page::players, true);
  if (playerAlert) playerAlert->dismiss();
}

void NewCreateCampaignVC::confirmDeletePlayer(const QPointer<QuorinAlert>& playerAlert, std::int64_t row) {
  auto alert = QuorinAlert::message("Delete", "Are you sure you want to delete this player?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [this, playerAlert, row](QuorinAlertButton button) {
                     // "No" closes only this question and leaves the edit alert open beneath it.
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     later([this, playerAlert, row] {
                       log("right");
                       // The bound is checked again at the moment of erasing, because erasing past
                       // the end of a vector is undefined.
                       if (row < std::ssize(draft.tempPlayers))
                         draft.tempPlayers.erase(draft.tempPlayers.begin() + row);
                       refreshPage(Page::players, true);
                       if (playerAlert) playerAlert->dismiss();
                     });
                   });
  showAlert(std::move(alert));
}

} // namespace velmora
