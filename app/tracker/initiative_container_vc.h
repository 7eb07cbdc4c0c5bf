#pragma once

// The initiative screen of a session: the tracker list embedded as a child, and the bar around it
// with the way back, the add button, the menu (next turn, add, add party, reroll, clear, quick roll)
// and the stopwatch button that shows and sets the session's combat time (6 seconds a round).
// It hosts the quick rolls without a character, so the numbers they would ask for are absent.

#include "app/tracker/initiative_delegates.h"
#include "app/ui/quick_rolls/vl_quick_roll_protocols.h"
#include "app/ui/screen.h"
#include "app/ui/session_receiver.h"
#include "platform/ui/button.h"
#include "platform/ui/view_controller.h"

#include <memory>
#include <string>

#include <QPointer>

namespace velmora {

class InitiativeTrackerVC;
class VLQuickRollAlert;

class InitiativeContainerVC : public ScreenController<platform::ui::ViewController>,
                              public InitiativeContainerDelegate,
                              public SessionReceiver,
                              public VLQuickRollAlertDelegate,
                              public VLQuickRollAlertDataSource {
public:
  ~InitiativeContainerVC() override;

  Session* session = nullptr;
  Campaign* campaign = nullptr;
  /// The embedded list; set when the view loads.
  std::shared_ptr<InitiativeTrackerVC> tableDelegate;
  platform::ui::Button* stopWatchButton = nullptr;
  /// The open quick-roll modal; null once it has gone.
  QPointer<VLQuickRollAlert> quickRoll;

  void receive(Session* session, Campaign* campaign) override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  void updateStopWatchTitle() override;
  /// "Timer": sets the combat time by hand.
  void stopwatchPressed();
  void menuPressed();
  /// The menu's entries, in its order.
  void nextTurnPressed();
  void addPartyPressed();
  void rerollPressed();
  void clearPressed();
  /// "🎲 Quick Roll": the quick-roll modal over this screen, one at a time.
  void quickRollPressed();
  void backButtonPressed();
  void addButtonPressed();
  /// "➡️ Next Turn" confirmed: everyone to act again, 6 seconds on.
  void startNewRound();
  /// "🗑 Clear" confirmed: every participant row of the session goes, and the time to 0.
  void clearInitiative();

private:
  void setUpStopWatchButton();
  void setNavigationBarColors();
  void confirm(const std::string& title, const std::string& subtitle,
               void (InitiativeContainerVC::*action)());
};

} // namespace velmora
