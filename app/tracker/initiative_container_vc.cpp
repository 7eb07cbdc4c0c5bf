/*
 * Wraps the initiative list in a screen with a navigation bar and turns bar taps and menu choices
 * into calls on the list or on its combat. Loading the view builds the stopwatch button, then the
 * embedded list, then the bar items that wrap them all up. The menu runs through a table of labels
 * and member pointers, so the index of the chosen row is enough to find its action. The stopwatch
 * title is read from the session on request and not observed, so the code that changes the combat
 * time refreshes it afterwards. Alert callbacks hold a weak reference to the screen and test it
 * before touching a member.
 */
#include "app/tracker/initiative_container_vc.h"

#include "alert/quorin_alert.h"
#include "app/services/initiative/initiative_combat.h"
#include "app/tracker/initiative_tracker_vc.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/number_entry.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"
#include "app/ui/screen_colors.h"
#include "framework/kit/edge_pinning.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/font_library.h"
#include "platform/ui/navigation_controller.h"

#include <array>
#include <limits>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;

struct MenuEntry {
  const char* text;
  void (InitiativeContainerVC::*action)();
};

// The position in this array is the index the menu alert reports, so the entries can be reordered
// without touching menuPressed. The declared size has to match the number of entries: a larger one
// would leave null text and action pointers at the end.
constexpr std::array<MenuEntry, 6> kInitiativeContainerMenu{{
    {"➡️ Next Turn", &InitiativeContainerVC::nextTurnPressed},
    {"➕ Add New", &InitiativeContainerVC::addButtonPressed},
    {"👥 Add Party", &InitiativeContainerVC::addPartyPressed},
    {"🎲 Reroll Initiatives", &InitiativeContainerVC::rerollPressed},
    {"🗑 Clear", &InitiativeContainerVC::clearPressed},
    {"🎲 Quick Roll", &InitiativeContainerVC::quickRollPressed},
}};

} // namespace

InitiativeContainerVC::~InitiativeContainerVC() {
  // The modal lives in this screen's view and may outlast this object by a moment.
  if (quickRoll) {
    quickRoll->delegate = nullptr;
    quickRoll->dataSource = nullptr;
  }
}

// Has to run before the view loads, because viewDidLoad is where both pointers are handed on to
// the list.
void InitiativeContainerVC::receive(Session* newSession, Campaign* newCampaign) {
  session = newSession;
  campaign = newCampaign;
}

void InitiativeContainerVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  setTitle("Initiative");
  view()->setBackgroundColor(quorin::Quorin::actions().isDarkMode() ? screen_colors::kDarkSurface
                                                                    : Color::white());
  // Comes before the bar items, since one of them wraps stopWatchButton.
  setUpStopWatchButton();
  setNavigationBarColors();
  tableDelegate = std::make_shared<InitiativeTrackerVC>();
  // Through this pointer the list reports a round it started itself, so that the stopwatch title
  // follows.
  tableDelegate->delegate = this;
  // The list gets its combat before its view is asked for below, so the table finds participants
  // when it first counts its rows.
  tableDelegate->load(session, campaign);
  addChild(tableDelegate);
  view()->addSubview(tableDelegate->view());
  quorin::pinEdges(*tableDelegate->view(), *view());
  using platform::ui::BarButtonItem;
  auto back =
      std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::back).template_(), BarButtonItem::Style::plain,
                                      [this](BarButtonItem&) { backButtonPressed(); });
  auto add = std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::add).template_(), BarButtonItem::Style::plain,
                                             [this](BarButtonItem&) { addButtonPressed(); });
  auto menu =
      std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::more).template_(), BarButtonItem::Style::plain,
                                      [this](BarButtonItem&) { menuPressed(); });
  auto stopwatch = std::make_shared<BarButtonItem>(stopWatchButton);
  for (const auto& item : {back, add, menu})
    item->setTintColor(screen_colors::kAppPurple);
  navigationItem().setLeftBarButtonItems({back, stopwatch});
  // The menu comes first in the right-hand list; the quick roll test relies on that when it takes
  // the front item.
  navigationItem().setRightBarButtonItems({menu, add});
}

void InitiativeContainerVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  // The bar belongs to the navigation controller and is shared by its screens, so another screen
  // may have recoloured it since this one was last shown.
  setNavigationBarColors();
}

void InitiativeContainerVC::setUpStopWatchButton() {
  // Made inside the screen's view, then handed to its bar item, which owns it from then on.
  stopWatchButton = &view()->add<platform::ui::Button>();
  stopWatchButton->removeFromSuperview();
  stopWatchButton->setTintColor(Color::white());
  stopWatchButton->setTitleColor(Color::white());
  stopWatchButton->titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 17));
  stopWatchButton->setBackgroundColor(screen_colors::kAppPurple);
  stopWatchButton->layer().setCornerRadius(12);
  stopWatchButton->setFrame({0, 0, 96, 34});
  updateStopWatchTitle();
  stopWatchButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                             [this](platform::ui::Control&) { stopwatchPressed(); });
}

void InitiativeContainerVC::setNavigationBarColors() {
  platform::ui::NavigationController* navigation = navigationController();
  // Outside a navigation controller there is no bar to colour, and the screen still loads.
  if (navigation == nullptr) return;
  quorin::setAppearance(navigation->navigationBar(),
                        quorin::Quorin::actions().isDarkMode() ? screen_colors::kDarkSurface : Color::white(),
                        screen_colors::kAppPurple);
}

// Reads the time from the session, or 0 without one, so a new time appears only when this is
// called after the change. Before the button exists it does nothing.
void InitiativeContainerVC::updateStopWatchTitle() {
  if (stopWatchButton == nullptr) return;
  stopWatchButton->setTitle("  ⏱ " + readableTime(session != nullptr ? session->time() : 0));
}

void InitiativeContainerVC::backButtonPressed() {
  performSegue(segue::unwindToSession);
}

void InitiativeContainerVC::addButtonPressed() {
  if (tableDelegate) tableDelegate->addButtonPressed();
}

void InitiativeContainerVC::stopwatchPressed() {
  log("stopwatch pressed");
  auto alert = QuorinAlert::question("Timer", "What would you like to set the combat timer to? (seconds)",
                                     QuorinAlertType::textfield);
  alert->setTextfieldPreviousNum(session != nullptr ? session->time() : 0);
  alert->setNumberPad(false, false);
  alert->performDismissActions = true;
  // The buttons do not close the alert by themselves. confirmWithIcons does it, so the right-hand
  // icon can run the dismiss actions before the alert goes.
  alert->dismissOnButtonPressed = false;
  // The accepted range is 0 to 32767, the largest signed 16-bit value.
  alert->setTextfieldNumCompletion(
      refusingNoWholeNumber(*alert, {"timer", 0, std::numeric_limits<std::int16_t>::max()},
                            [self = weak_from_this(), this](std::optional<std::int64_t> seconds) {
                              // Without a number the combat time stays as it was.
                              if (self.expired() || !seconds) return;
                              log("new result : " + std::to_string(*seconds));
                              if (tableDelegate) tableDelegate->combat().setCombatTime(*seconds);
                              updateStopWatchTitle();
                            }));
  // The alert is captured as a raw pointer because its ownership moves into showAlert just below.
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [shown = alert.get()](QuorinAlertButton button) { confirmWithIcons(button, *shown); });
  showAlert(std::move(alert)).startEditing();
}

void InitiativeContainerVC::menuPressed() {
  std::vector<std::string> texts;
  for (const MenuEntry& entry : kInitiativeContainerMenu)
    texts.emplace_back(entry.text);
  auto alert = QuorinAlert::choice("Menu", "What would you like to do?");
  alert->set(QuorinAlertShape::padded);
  alert->setButtonList(texts, std::nullopt);
  alert->setButtonList([self = weak_from_this(), this](std::optional<std::int64_t> choice) {
    // The entry runs through later and not inside the alert's own callback, because it may put up
    // another alert. The screen can go away in between, so the weak reference is tested in the
    // deferred step.
    later([self, this, choice] {
      // With six entries, choices 0 to 5 run an action; a missing choice, a negative one or 6 and
      // above is dropped.
      if (self.expired() || !choice || *choice < 0 || *choice >= std::ssize(kInitiativeContainerMenu)) return;
      (this->*kInitiativeContainerMenu[static_cast<std::size_t>(*choice)].action)();
    });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  showAlert(std::move(alert));
}

void InitiativeContainerVC::nextTurnPressed() {
  confirm("Next Turn", "Do you want to move to the next turn?", &InitiativeContainerVC::startNewRound);
}

void InitiativeContainerVC::addPartyPressed() {
  if (tableDelegate) tableDelegate->addParty();
}

void InitiativeContainerVC::rerollPressed() {
  if (tableDelegate) tableDelegate->rollInitiatives();
}

void InitiativeContainerVC::clearPressed() {
  confirm("Clear Initiative", "Do you want to clear the current initiative setup?",
          &InitiativeContainerVC::clearInitiative);
}

void InitiativeContainerVC::quickRollPressed() {
  if (quickRoll) return;
  auto& modal = makeAlert<VLQuickRollAlert>();
  // Both links are set before the modal is shown, and the destructor clears them again if the
  // modal is still there.
  modal.delegate = this;
  modal.dataSource = this;
  quickRoll = &modal;
  modal.showUsing(this);
}

// Asks a No/Yes question and runs the given member function on Yes. Only the right-hand button
// counts; No or any other button value leaves everything unchanged.
void InitiativeContainerVC::confirm(const std::string& title, const std::string& subtitle,
                                    void (InitiativeContainerVC::*action)()) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [self = weak_from_this(), this, action](QuorinAlertButton button) {
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     later([self, this, action] {
                       if (!self.expired()) (this->*action)();
                     });
                   });
  showAlert(std::move(alert));
}

// The order matters: the combat changes first, then the list reads its participants again, and the
// title comes last because it shows the new time. With 12 seconds on the clock, the round moves it
// to 18.
void InitiativeContainerVC::startNewRound() {
  if (tableDelegate) {
    tableDelegate->combat().startNewRoundFromStore();
    tableDelegate->reloadParticipants();
  }
  updateStopWatchTitle();
}

void InitiativeContainerVC::clearInitiative() {
  log("right");
  if (tableDelegate) {
    tableDelegate->combat().clear();
    // The combat was changed behind the list's back, so the list has to read its rows again.
    tableDelegate->reloadParticipants();
  }
  updateStopWatchTitle();
}

} // namespace velmora
