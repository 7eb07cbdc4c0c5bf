#pragma once

// The list at the heart of the initiative screen: one row per participant of the session's combat
// in tracker order, and a last row for adding participants. It marks turns, runs rounds, removes
// participants, opens a participant's alert and answers that alert's requests. The combat itself
// (order, turns, rounds, combat time, write-through) is `InitiativeCombat`.

#include "app/services/initiative/initiative_combat.h"
#include "app/tracker/initiative_delegates.h"
#include "app/ui/screen.h"
#include "platform/ui/table_view_controller.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin_alert {
class QuorinAlert;
enum class QuorinAlertButton : std::uint8_t;
} // namespace quorin_alert

namespace velmora {

class VLInitiativeCell;

class InitiativeTrackerVC : public ScreenController<platform::ui::TableViewController>,
                            public InitiativeTrackerDelegate,
                            public NVLInitiativeAlertDelegate {
public:
  Session* session = nullptr;
  Campaign* campaign = nullptr;
  /// The initiative screen; observed.
  InitiativeContainerDelegate* delegate = nullptr;

  /// Binds the list to a session's combat and reads it from the store in tracker order.
  void load(Session* session, Campaign* campaign);
  const std::vector<InitiativeParticipantPtr>& activeParticipants() const { return combat_.participants(); }
  InitiativeCombat& combat() { return combat_; }

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  // InitiativeTrackerDelegate.
  void addButtonPressed() override;
  void addParty() override;
  void rollInitiatives() override;
  void reloadParticipants() override;

  // NVLInitiativeAlertDelegate.
  void showPreviousParticipant(const InitiativeParticipant& before) override;
  void finishTurn(const InitiativeParticipant& participant) override;
  void chooseAttackTarget(const InitiativeParticipant* attacker, TargetCompletion completion) override;
  void applyDamage(std::int64_t amount, std::size_t index) override;
  void promptLeaveCombat(const InitiativeParticipantPtr& participant) override;

  /// The participant's alert, re-sorting the list on a later turn after each change it reports.
  void showParticipantAlert(const InitiativeParticipantPtr& participant);
  /// The row button: finished and back; the last one finished asks about the next round.
  void finishedPressed(std::size_t index);
  void promptNextTurn();
  void startNewRound();
  /// Re-sorts and redraws.
  void resort();
  /// Redraws the rows whose participant or what it shows changed since they were last drawn;
  /// the whole list only when the number of participants changed.
  void showChanges();
  double rowHeight() const;

  /// The names the attack target list shows: a skull for rows at 0 or less, "(Self)" for the attacker.
  std::vector<std::string> attackTargetNames(const InitiativeParticipant* attacker) const;

  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  bool canEditRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  std::optional<platform::ui::SwipeActionsConfiguration>
  trailingSwipeActionsConfigurationForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  /// The count prompt of the monster road: how many to add (a count that no group can hold is
  /// refused there), then how their hit points are made.
  void askCount(const std::shared_ptr<UVLMonster>& monster, bool grouped);

private:
  void setColors();
  void fill(VLInitiativeCell& cell, std::size_t row);
  void detailsPressed(std::size_t index);
  void leaveCombatPressed(std::size_t index);
  void showRowMenu(const InitiativeParticipantPtr& participant);
  void addCharacterChosen(CampaignCharacter& character);
  void addNPC();
  void addCustom();
  void addEncounter();
  void askGrouping(const std::shared_ptr<UVLMonster>& monster);
  void askHitPoints(std::function<void(InitiativeCombat::HitPoints)> chosen);
  void showMessage(const std::string& title, const std::string& subtitle);
  quorin_alert::QuorinAlert& confirm(const std::string& title, const std::string& subtitle,
                                     std::function<void()> yes);
  InitiativeParticipantPtr participantAt(std::size_t index) const;

  /// What a participant's row shows, to find the rows a change reaches.
  struct ShownRow {
    const InitiativeParticipant* participant = nullptr;
    std::string name;
    std::int64_t initiative = 0;
    std::int64_t colorIndex = 0;
    std::int64_t hitpoints = 0;
    std::int64_t armorClass = 0;
    std::vector<quorin::DnDConditions> conditions;
    bool state = false;
    bool dark = false;
    friend bool operator==(const ShownRow&, const ShownRow&) = default;
  };
  std::vector<ShownRow> rowsNow() const;
  void reloadAll();

  InitiativeCombat combat_;
  std::vector<ShownRow> shown_;
};

/// The two icons of a number prompt: cancel closes it; the checkmark prints "right", hands the
/// number to the prompt's completion and closes it.
void confirmWithIcons(quorin_alert::QuorinAlertButton button, quorin_alert::QuorinAlert& alert);

} // namespace velmora
