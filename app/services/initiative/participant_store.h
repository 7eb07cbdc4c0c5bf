#pragma once

// The store's operations on initiative participants: a session's or a premade encounter's stored
// rows made into participants and back, and the stored rows of a premade encounter's lines.

#include "app/services/initiative/initiative_participant.h"
#include "app/store/velmora_model.h"
#include "app/universal/monsters/uvl_monster.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// One line of a premade encounter as the encounter builder hands it over.
struct EncounterEntry {
  /// The row's name when the line gives one row.
  std::string name{};
  std::shared_ptr<UVLMonster> monster{};
  std::int64_t count = 1;
  /// The copies form one grouped row instead of one row each.
  bool isGrouped = false;
};

/// A monster's armour class as a number: the home-made monster's stored one or the stat block's; 0
/// when missing.
std::int64_t armorClassOf(const UVLMonster& monster);

/// The session's stored rows, highest initiative first; none for no session.
std::vector<CDInitiativeParticipant*> getStoredParticipants(const Session* session);
/// The session's rows as participants, highest initiative first.
std::vector<InitiativeParticipantPtr> getParticipants(const Session* session);
/// The encounter's rows as participants bound to those rows, in the set's order.
std::vector<InitiativeParticipantPtr> getParticipants(const CustomPEncounter* encounter);
/// Deletes the session's stored rows and stores a copy of each given participant in their place,
/// all in one save (also when the list is empty).
void replaceStoredParticipants(Session& session, const std::vector<InitiativeParticipantPtr>& participants);
/// The rows of an encounter's lines, attached to nothing and not saved, so that the caller saves
/// them with the encounter it adds them to, in one save: a grouped line gives one
/// row, an ungrouped line of several copies one row per copy named with the monster's name and its
/// number (all of one colour), a line of 0 nothing. Initiatives are d20s and colours uniform draws.
std::vector<CDInitiativeParticipant*> createEncounterParticipants(
    const std::vector<EncounterEntry>& entries,
    platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());

} // namespace velmora
