#include "app/content-file/records/dnd_import_encounter.h"

#include "app/store/core_data_stack.h"

namespace velmora {

DnDImportEncounter DnDImportEncounter::fromStored(const CustomPEncounter& encounter) {
  DnDImportEncounter record{encounter.name().value_or(""), std::nullopt};
  for (const CDInitiativeParticipant* participant : encounter.participants()) {
    if (!record.participants) record.participants.emplace();
    record.participants->push_back(DnDImportInitiativeParticipant::fromStored(*participant));
  }
  return record;
}

platform::foundation::Expected<CustomPEncounter*> DnDImportEncounter::insert() const {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto* encounter = context.insert<CustomPEncounter>();
  platform::foundation::checkSucceeded(encounter->setName(name), "a new encounter's name or participant");
  for (const DnDImportInitiativeParticipant& record :
       participants.value_or(std::vector<DnDImportInitiativeParticipant>{})) {
    auto participant = record.insertInto(context);
    if (!participant) {
      // The encounter's participants go with it.
      platform::foundation::checkSucceeded(context.deleteObject(encounter), "discarding a new encounter");
      return std::move(participant).error();
    }
    platform::foundation::checkSucceeded(encounter->addToParticipants(*participant),
                                         "a new encounter's name or participant");
  }
  return encounter;
}

} // namespace velmora
