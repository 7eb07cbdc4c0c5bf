/*
 * Converts an encounter between its stored form and its content-file record. Inserting stores the
 * participants first and creates the encounter row afterwards, so a refused or empty list returns
 * before there is an encounter to undo.
 */
#include "app/content-file/records/dnd_import_encounter.h"

#include "app/store/core_data_stack.h"

namespace velmora {

DnDImportEncounter DnDImportEncounter::fromStored(const CustomPEncounter& encounter) {
  DnDImportEncounter record{encounter.name().value_or(""), std::nullopt};
  for (const CDInitiativeParticipant* participant : encounter.participants()) {
    // Created with the first participant, so the list stays unset, not empty, when there are none.
    if (!record.participants) record.participants.emplace();
    record.participants->push_back(DnDImportInitiativeParticipant::fromStored(*participant));
  }
  return record;
}

platform::foundation::Expected<CustomPEncounter*>
DnDImportEncounter::insert(MonsterStandIns& standIns) const {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  // A record without a list is treated like one with an empty list.
  auto stored = insertParticipants(participants.value_or(std::vector<DnDImportInitiativeParticipant>{}),
                                   context, standIns, MonsterStandIns::Row::encounter);
  if (!stored) return std::move(stored).error();
  // An encounter nobody is left to fight is not kept.
  if (stored->empty()) return nullptr;
  auto* encounter = context.insert<CustomPEncounter>();
  platform::foundation::checkSucceeded(encounter->setName(name), "a new encounter's name or participant");
  // Participants are linked in the order in which they were stored.
  for (CDInitiativeParticipant* participant : *stored)
    platform::foundation::checkSucceeded(encounter->addToParticipants(participant),
                                         "a new encounter's name or participant");
  return encounter;
}

} // namespace velmora
