/*
 * Turns stored initiative rows into participants and back, and builds fresh rows for the lines of
 * a premade encounter. Session reads go through getStoredParticipants, which handles a missing or
 * deleted session and sorts, so both the participant list and the replacement start from it. A
 * replacement is one StoreEdit on the view context, while rows built for an encounter are left for
 * the caller to attach and save.
 */
#include "app/services/initiative/participant_store.h"

#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/look/du_di_vozar.h"
#include "framework/models/vl_monster.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// A deleted object can still be reached through a pointer, so null and deleted both count as
// absent.
bool isLive(const platform::store::ManagedObject* object) {
  return object != nullptr && !object->isDeleted();
}

struct MonsterNumbers {
  std::int64_t hitpoints = 0;
  std::int64_t armorClass = 0;
};

// Without a monster both numbers are 0, so the caller needs no special case for such a line.
MonsterNumbers participantStoreNumbersOf(const UVLMonster* monster) {
  if (monster == nullptr) return {};
  return {monster->hitPoints().value_or(0), armorClassOf(*monster)};
}

std::int64_t d20(platform::foundation::RandomSource& random) {
  return random.uniformInRange(1, 20);
}

} // namespace

std::int64_t armorClassOf(const UVLMonster& monster) {
  // The isCustom flag alone picks the source: a home-made monster whose record is null or deleted
  // gives 0 and does not fall back to the stat block.
  if (monster.isCustom) return isLive(monster.customMonster) ? monster.customMonster->ac() : 0;
  return monster.monster ? monster.monster->object().ac() : 0;
}

std::vector<CDInitiativeParticipant*> getStoredParticipants(const Session* session) {
  if (!isLive(session)) return {};
  auto rows = session->initiativeParticipants();
  // The sort is stable, so equal initiatives keep the order the session gave them: 12, 18, 12
  // becomes 18 and then the two 12s as they stood.
  std::ranges::stable_sort(rows, std::ranges::greater{}, [](const auto* row) { return row->initiative(); });
  return rows;
}

std::vector<InitiativeParticipantPtr> getParticipants(const Session* session) {
  std::vector<InitiativeParticipantPtr> participants;
  for (CDInitiativeParticipant* row : getStoredParticipants(session))
    participants.push_back(std::make_shared<InitiativeParticipant>(*row));
  return participants;
}

std::vector<InitiativeParticipantPtr> getParticipants(const CustomPEncounter* encounter) {
  std::vector<InitiativeParticipantPtr> participants;
  if (!isLive(encounter)) return participants;
  for (CDInitiativeParticipant* row : encounter->participants())
    participants.push_back(std::make_shared<InitiativeParticipant>(*row));
  return participants;
}

void replaceStoredParticipants(Session& session, const std::vector<InitiativeParticipantPtr>& participants) {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  // One save for the whole replacement: a program killed halfway would leave a tracker with some
  // of the rows; after a refused change nothing is saved.
  StoreEdit edit("replacing the tracker's participants");
  // The list is a separate vector, so deleting rows does not disturb the loop that walks it.
  for (CDInitiativeParticipant* row : getStoredParticipants(&session))
    edit.change(context.deleteObject(row));
  for (const auto& participant : participants)
    edit.change(session.addToInitiativeParticipants(&participant->makeStored()));
  edit.commit();
}

std::vector<CDInitiativeParticipant*>
createEncounterParticipants(const std::vector<EncounterEntry>& entries,
                            platform::foundation::RandomSource& random) {
  std::vector<CDInitiativeParticipant*> rows;
  // Colours and d20s share one source, so the order of draws matters: a line's colour is drawn
  // before its initiatives.
  const auto colour = [&random] { return quorin::DuDIvozar::actions{}.randomIndex(random); };
  for (const EncounterEntry& entry : entries) {
    const MonsterNumbers numbers = participantStoreNumbersOf(entry.monster.get());
    // The participant is local to the call; what outlives it is the stored row it made, attached
    // to no session because the second argument is null.
    const auto make = [&](const std::string& name, bool grouped, std::int64_t count,
                          std::int64_t colorIndex) {
      InitiativeParticipant participant({.name = name,
                                         .initiative = d20(random),
                                         .npc = entry.monster,
                                         .colorIndex = colorIndex,
                                         .state = true,
                                         .hitpoints = numbers.hitpoints,
                                         .isGrouped = grouped,
                                         .groupCount = count,
                                         .armorClass = numbers.armorClass,
                                         .totalHitpoints = numbers.hitpoints},
                                        nullptr);
      if (participant.cd() != nullptr) rows.push_back(participant.cd());
    };
    if (entry.count == 0) continue;
    if (entry.count > 1 && entry.isGrouped) {
      make(entry.name, true, entry.count, colour());
      continue;
    }
    if (entry.count > 1) {
      // Drawn once outside the loop so that the copies match in colour, while make draws a new
      // initiative for each.
      const std::int64_t shared = colour();
      const std::string monsterName = entry.monster != nullptr ? entry.monster->name() : "error";
      for (std::int64_t copy = 1; copy <= entry.count; ++copy) {
        const std::string name = monsterName + " " + std::to_string(copy);
        platform::foundation::log(name);
        make(name, false, 1, shared);
      }
      continue;
    }
    // A count of 1 ends here even when isGrouped is set, and becomes an ungrouped row with a group
    // count of 1.
    make(entry.name, false, 1, colour());
  }
  return rows;
}

} // namespace velmora
