#pragma once

// The sheet that opens over the initiative tracker for one participant: it dims the screen, hosts
// the participant editor and carries out what the editor asks (rename, initiative, armour class,
// conditions, colour, finish turn, previous participant, leave combat, the card), and rolls the
// participant's attacks against a target chosen in the tracker, taking the damage off the target.

#include "app/services/initiative/initiative_participant.h"
#include "app/tracker/initiative_delegates.h"
#include "app/tracker/vl_initiative_custom_alert_view.h"
#include "framework/models/vl_monster_action.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/view.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class NVLInitiativeAlert : public platform::ui::View, public VLInitiativeCustomAlertViewDelegate {
public:
  static constexpr double kBackgroundAlpha = 0.6;
  static constexpr double kShownBackgroundAlpha = 0.66;

  /// Framed like the program's window; `participant` is fixed for the alert's life.
  explicit NVLInitiativeAlert(InitiativeParticipantPtr participant);
  ~NVLInitiativeAlert() override;

  /// The tracker; observed, and nothing is asked of it once it is gone.
  std::weak_ptr<NVLInitiativeAlertDelegate> delegate;
  /// Re-sorts the tracker after changes of name, armour class, current hit points, conditions
  /// and colour, and on closing.
  std::function<void()> updateCompletion;
  InitiativeParticipantPtr previous;
  platform::ui::View* backgroundView = nullptr;
  VLInitiativeCustomAlertView* editor = nullptr;

  void show();
  void dismiss();

  /// The actions of the participant's monster that carry an attack: actions, legendary actions,
  /// reactions and bonus actions, in that order.
  std::vector<quorin::VLMonsterAction> attackActions() const;
  /// Rolls `action` against a target the tracker asks for, or at once without a tracker. Dice come
  /// from the process-wide random source.
  void rollAttack(const quorin::VLMonsterAction& action);
  /// Rolls and reports; with a target the damage of a hit goes to the tracker's row `index`.
  void resolveAttack(const quorin::VLMonsterAction& action, const InitiativeParticipantPtr& target,
                     std::size_t index);

  // VLInitiativeCustomAlertViewDelegate.
  InitiativeParticipant* editedParticipant() override { return previous.get(); }
  void runUpdateCompletion() override;
  void nameChanged(const std::string& name) override;
  void initiativeChanged(std::optional<std::int64_t> initiative, bool rolled) override;
  void armorClassChanged(std::optional<std::int64_t> armorClass) override;
  void conditionPressed(quorin::DnDConditions condition) override;
  void colorPressed(std::int64_t index) override;
  void closeRequested() override;
  void showCard() override;
  void finishTurnRequested() override;
  void previousRequested() override;
  void leaveCombatRequested() override;
  void attacksRequested() override;

private:
  void showAttackList();
  void showRollSummary(const quorin::VLMonsterAction& action);
  void viewDidTransition();

  platform::foundation::Observation transitionObserver_;
  bool dismissed_ = false;
};

} // namespace velmora
