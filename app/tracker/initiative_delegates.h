#pragma once

// The three conversations of the initiative screen: the container and its embedded list, and the
// participant alert and the list. Delegates are observed, never owned; empty defaults.

#include "app/services/initiative/initiative_participant.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace velmora {

/// The initiative screen, as its list sees it.
class InitiativeContainerDelegate {
public:
  virtual ~InitiativeContainerDelegate() = default;
  /// The list started a new round itself: the combat time changed.
  virtual void updateStopWatchTitle() {}
};

/// The list, as the initiative screen sees it.
class InitiativeTrackerDelegate {
public:
  virtual ~InitiativeTrackerDelegate() = default;
  virtual void addButtonPressed() {}
  virtual void addParty() {}
  virtual void rollInitiatives() {}
  virtual void reloadParticipants() {}
};

/// The list, as a participant's alert sees it.
class NVLInitiativeAlertDelegate {
public:
  /// The chosen row and its participant; none for "Just Roll".
  using TargetCompletion = std::function<void(std::size_t index, InitiativeParticipantPtr target)>;

  virtual ~NVLInitiativeAlertDelegate() = default;
  virtual void showPreviousParticipant(const InitiativeParticipant& /*before*/) {}
  virtual void finishTurn(const InitiativeParticipant& /*participant*/) {}
  virtual void chooseAttackTarget(const InitiativeParticipant* /*attacker*/,
                                  TargetCompletion /*completion*/) {}
  virtual void applyDamage(std::int64_t /*amount*/, std::size_t /*index*/) {}
  virtual void promptLeaveCombat(const InitiativeParticipantPtr& /*participant*/) {}
};

} // namespace velmora
