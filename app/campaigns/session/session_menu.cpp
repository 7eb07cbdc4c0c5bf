// The session screen's menu: renaming, renumbering and deleting the session, the campaign's
// characters and adding one to the session. Every change is stored at once.

#include "app/campaigns/session/session_menu_vc.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/confirmed_text_alert.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <limits>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

using MenuAction = void (SessionMenuVC::*)();
// Keeps a title and its method together, so that moving a row cannot pair it with the wrong
// action.
struct MenuRow {
  const char* title;
  MenuAction action;
};
// The order here is the order on the screen. The size must match the rows: one too many does not
// compile, while one too few leaves a last row with a null title and action, which showMenu would
// turn into a string.
const std::array<MenuRow, 6> kMenu{{
    {"Rename", &SessionMenuVC::showRename},
    {"Edit Session Number", &SessionMenuVC::showRenumber},
    {"Edit Characters", &SessionMenuVC::showCharacters},
    {"Add Characters", &SessionMenuVC::addCharacter},
    {"Initiative Tracker", &SessionMenuVC::openInitiativeTracker},
    {"Delete", &SessionMenuVC::confirmDeleteSession},
}};

// Gives both lists of this screen the same shape and cancel button and returns the same alert, to
// which the caller adds its row handler. The cancel button has no handler of its own, so closing
// relies on dismissOnButtonPressed.
QuorinAlert& listAlert(QuorinAlert& alert, const std::vector<std::string>& entries) {
  alert.setButtonList(entries, std::nullopt);
  alert.set(QuorinAlertShape::padded);
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  alert.dismissOnButtonPressed = true;
  return alert;
}

} // namespace

void SessionMenuVC::showMenu() {
  std::vector<std::string> entries;
  for (const MenuRow& row : kMenu)
    entries.emplace_back(row.title);
  auto& alert =
      listAlert(makeAlert<QuorinAlert>("Options", "What would you like to do?", QuorinAlertType::buttonList,
                                       QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt),
                entries);
  alert.setButtonList([this](std::optional<std::int64_t> index) {
    // No index, or one outside 0 to 5, is ignored; the check keeps the lookup in kMenu within
    // bounds.
    if (!index || *index < 0 || *index >= std::ssize(kMenu)) return;
    // Only the pointer to the method is captured, and it is called on this screen when the
    // deferred block runs: index 1 ends in showRenumber.
    later([this, action = kMenu[static_cast<std::size_t>(*index)].action] { (this->*action)(); });
  });
  alert.show();
}

void SessionMenuVC::openInitiativeTracker() {
  performSegue(segue::toInitiativeTrackerFromSession);
}

void SessionMenuVC::showRenumber() {
  auto& alert = confirmedTextAlert(makeAlert<QuorinAlert>(
      "Session Number", "What would you like the session number to be?", QuorinAlertType::textfield,
      QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt));
  // Without a session there is no earlier number to offer; the completion then returns without
  // storing one.
  alert.setTextfieldPreviousNum(session != nullptr ? std::optional<std::int64_t>(session->num())
                                                   : std::nullopt);
  alert.setTextfieldNumCompletion([this](std::optional<std::int64_t> number) {
    // The session is tested when the deferred block runs, not when the alert opens, because
    // deleting the session sets it to null.
    later([this, number] {
      // A number the store cannot hold leaves the session as it was.
      if (session == nullptr || !number || *number < std::numeric_limits<std::int16_t>::min() ||
          *number > std::numeric_limits<std::int16_t>::max())
        return;
      // The range test above makes the cast exact: 32767 gets here, 32768 has already returned. A
      // refused change is logged and returns before the save and the reload.
      if (const auto stored = session->setNum(static_cast<std::int16_t>(*number)); !stored)
        return log("error renumbering a session: " + stored.error().message);
      (void)CoreDataStack::saveContext();
      tableView->reloadData();
    });
  });
  alert.show();
  alert.startEditing();
}

void SessionMenuVC::showRename() {
  auto& alert = confirmedTextAlert(makeAlert<QuorinAlert>(
      "Session Name", "What would you like the name of your session to be?", QuorinAlertType::textfield,
      QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt));
  // This overload fills in the current name; the one below takes the handler for the entered text.
  alert.setTextfield(session != nullptr ? session->name() : std::nullopt);
  alert.setTextfield([this](std::optional<std::string> text) {
    // A missing text is not filtered out but handed to setName as it is. If the name is refused,
    // the block returns without saving or reloading.
    later([this, text] {
      if (session != nullptr)
        if (const auto stored = session->setName(text); !stored)
          return log("error renaming a session: " + stored.error().message);
      (void)CoreDataStack::saveContext();
      tableView->reloadData();
    });
  });
  alert.show();
  alert.startEditing();
}

void SessionMenuVC::confirmDeleteSession() {
  auto& alert = makeAlert<QuorinAlert>("Delete", "Are you sure you want to delete this session?",
                                       QuorinAlertType::message, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  // "Yes" is the right button; any other press leaves the session alone.
  alert.setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [this](QuorinAlertButton button) {
    if (button != QuorinAlertButton::doubleTextRight) return;
    later([this] {
      if (session == nullptr) return;
      // A refused delete returns with the session still set and the screen still open.
      if (const auto deleted = session->context().deleteObject(session); !deleted)
        return log("error deleting a session: " + deleted.error().message);
      // The pointer must not be used after the delete. Setting it to null is also what makes the
      // checks in the rename and renumber handlers work.
      session = nullptr;
      (void)CoreDataStack::saveContext();
      // Comes last because the screen has no session left to show.
      performSegue(segue::unwindToCampaign);
    });
  });
  alert.show();
}

// Characters without a name are left out, which is what allows the sort and the entries below to
// read the name without a check. A missing campaign gives an empty list.
void SessionMenuVC::showCharacters() {
  std::vector<CampaignCharacter*> listed;
  if (campaign != nullptr)
    for (CampaignCharacter* character : CoreDataManager::getCharacters(campaign))
      if (character->name()) listed.push_back(character);
  // Also true when the campaign has characters but none with a name; the user is then offered a
  // new one.
  if (listed.empty()) {
    auto& alert = makeAlert<QuorinAlert>("No Characters", "Would you like to create a new character?",
                                         QuorinAlertType::message, QuorinAlertShape::square,
                                         QuorinAlertTheme::light, std::nullopt);
    alert.setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [this](QuorinAlertButton button) {
      if (button != QuorinAlertButton::doubleTextRight) return;
      log("right");
      later([this] { addCharacter(); });
    });
    return alert.show();
  }
  // Characters with the same name keep the order in which they were read. Names compare by
  // character code, so "Zed" comes before "adam".
  std::ranges::stable_sort(listed, {}, [](const CampaignCharacter* character) { return *character->name(); });
  // Built after sorting, since the row handler looks up the pressed index in the same sorted list.
  std::vector<std::string> entries;
  for (const CampaignCharacter* character : listed)
    entries.push_back(*character->name());
  // Must stay the last entry: the handler knows it by the index just past the characters. With
  // three characters, rows 0 to 2 are theirs and row 3 is "Add New".
  entries.emplace_back("Add New");
  auto& alert = listAlert(makeAlert<QuorinAlert>("Edit Characters", "What would you like to do?",
                                                 QuorinAlertType::buttonList, QuorinAlertShape::square,
                                                 QuorinAlertTheme::light, std::nullopt),
                          entries);
  // Each entry stands for its own character, also when two share a name.
  alert.setButtonList([this, listed](std::optional<std::int64_t> index) {
    // The upper limit itself is let through, unlike in showMenu, because that index stands for
    // "Add New" and is handled before the lookup.
    if (!index || *index < 0 || *index > std::ssize(listed)) return;
    if (*index == std::ssize(listed)) {
      log("add new");
      return later([this] { addCharacter(); });
    }
    // The choice is kept in the member before the segue starts, as the segue call itself names no
    // character.
    targetCharacter = listed[static_cast<std::size_t>(*index)];
    performSegue(segue::toCreateCampaignCharacterFromSession);
  });
  alert.show();
}

} // namespace velmora
