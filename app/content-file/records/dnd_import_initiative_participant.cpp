#include "app/content-file/records/dnd_import_initiative_participant.h"

#include "app/store/velmora_model.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/writers/content_writer.h"
#include "platform/foundation/log.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

using platform::foundation::Status;

struct NumberField {
  std::string_view key;
  std::int64_t DnDImportInitiativeParticipant::*member;
  std::int16_t (CDInitiativeParticipant::*stored)() const;
  Status (CDInitiativeParticipant::*store)(const std::int64_t&);
};

constexpr std::array kNumbers = {
    NumberField{"armorClass", &DnDImportInitiativeParticipant::armorClass,
                &CDInitiativeParticipant::armorClass, &CDInitiativeParticipant::setArmorClass},
    NumberField{"color", &DnDImportInitiativeParticipant::color, &CDInitiativeParticipant::colorIndex,
                &CDInitiativeParticipant::setColorIndex},
    NumberField{"cover", &DnDImportInitiativeParticipant::cover, &CDInitiativeParticipant::cover,
                &CDInitiativeParticipant::setCover},
    NumberField{"groupCount", &DnDImportInitiativeParticipant::groupCount,
                &CDInitiativeParticipant::groupCount, &CDInitiativeParticipant::setGroupCount},
    NumberField{"hitpoints", &DnDImportInitiativeParticipant::hitpoints, &CDInitiativeParticipant::hitpoints,
                &CDInitiativeParticipant::setHitpoints},
    NumberField{"initiative", &DnDImportInitiativeParticipant::initiative,
                &CDInitiativeParticipant::initiative, &CDInitiativeParticipant::setInitiative},
    NumberField{"tempHP", &DnDImportInitiativeParticipant::tempHP, &CDInitiativeParticipant::tempHP,
                &CDInitiativeParticipant::setTempHP},
    NumberField{"totalHP", &DnDImportInitiativeParticipant::totalHP, &CDInitiativeParticipant::totalHP,
                &CDInitiativeParticipant::setTotalHP},
};

struct FlagField {
  bool DnDImportInitiativeParticipant::*member;
  bool (CDInitiativeParticipant::*stored)() const;
  Status (CDInitiativeParticipant::*store)(const bool&);
};

constexpr std::array kInitiativeParticipantFlags = {
    FlagField{&DnDImportInitiativeParticipant::isCustom, &CDInitiativeParticipant::isCustom,
              &CDInitiativeParticipant::setIsCustom},
    FlagField{&DnDImportInitiativeParticipant::isCustomMonster, &CDInitiativeParticipant::isCustomMonster,
              &CDInitiativeParticipant::setIsCustomMonster},
    FlagField{&DnDImportInitiativeParticipant::isGrouped, &CDInitiativeParticipant::isGrouped,
              &CDInitiativeParticipant::setIsGrouped},
    FlagField{&DnDImportInitiativeParticipant::isPC, &CDInitiativeParticipant::isPC,
              &CDInitiativeParticipant::setIsPC},
    FlagField{&DnDImportInitiativeParticipant::state, &CDInitiativeParticipant::state,
              &CDInitiativeParticipant::setState},
};

Status initiativeParticipantCheckNumbers(const DnDImportInitiativeParticipant& record) {
  WriteCheck check;
  for (const NumberField& field : kNumbers)
    check.int16(field.key, record.*field.member);
  return check.status();
}

Status writeValues(const DnDImportInitiativeParticipant& record, CDInitiativeParticipant& participant) {
  for (const NumberField& field : kNumbers) {
    if (Status status = (participant.*field.store)(record.*field.member); !status) return status;
  }
  for (const FlagField& field : kInitiativeParticipantFlags) {
    if (Status status = (participant.*field.store)(record.*field.member); !status) return status;
  }
  if (Status status = participant.setName(record.name); !status) return status;
  return participant.setNpc(record.npc);
}

} // namespace

DnDImportInitiativeParticipant
DnDImportInitiativeParticipant::fromStored(const CDInitiativeParticipant& participant) {
  DnDImportInitiativeParticipant record;
  for (const NumberField& field : kNumbers)
    record.*field.member = (participant.*field.stored)();
  for (const FlagField& field : kInitiativeParticipantFlags)
    record.*field.member = (participant.*field.stored)();
  record.name = participant.name().value_or("");
  record.npc = participant.npc().value_or("");
  record.conditions = DnDImportConditions::fromStored(participant.conditions());
  return record;
}

platform::foundation::Expected<CDInitiativeParticipant*>
DnDImportInitiativeParticipant::insertInto(platform::store::ObjectContext& context) const {
  if (Status fits = initiativeParticipantCheckNumbers(*this); !fits) return fits.error();
  auto* participant = context.insert<CDInitiativeParticipant>();
  auto* stored = context.insert<VLCDConditions>();
  const DnDImportConditions none;
  Status written = writeValues(*this, *participant);
  if (written) written = (conditions ? *conditions : none).writeTo(*stored);
  if (written) written = participant->setConditions(stored);
  if (!written) {
    platform::foundation::checkSucceeded(context.deleteObject(participant), "discarding a new participant");
    platform::foundation::checkSucceeded(context.deleteObject(stored), "discarding a new participant");
    return written.error();
  }
  return participant;
}

Status checkParticipants(const std::vector<DnDImportInitiativeParticipant>& records) {
  for (const DnDImportInitiativeParticipant& record : records)
    if (Status fits = initiativeParticipantCheckNumbers(record); !fits) return fits;
  return {};
}

platform::foundation::Expected<std::vector<CDInitiativeParticipant*>>
insertParticipants(const std::vector<DnDImportInitiativeParticipant>& records,
                   platform::store::ObjectContext& context) {
  if (Status fits = checkParticipants(records); !fits) return fits.error();
  // A row counted in two groups leaves the groups' sizes short of the list's: the list is not kept.
  if (std::ranges::any_of(records, [](const auto& record) { return record.isPC && record.isCustom; })) {
    platform::foundation::log("a tracker list with a row both player character and custom entry: none of "
                              "its rows is kept");
    return std::vector<CDInitiativeParticipant*>{};
  }
  std::vector<const DnDImportInitiativeParticipant*> monsters;
  std::vector<const DnDImportInitiativeParticipant*> playerCharacters;
  std::vector<const DnDImportInitiativeParticipant*> customEntries;
  for (const DnDImportInitiativeParticipant& record : records)
    (record.isPC ? playerCharacters : record.isCustom ? customEntries : monsters).push_back(&record);
  UVLMonsterList found;
  if (!monsters.empty()) {
    std::vector<std::string> names;
    for (const DnDImportInitiativeParticipant* record : monsters)
      names.push_back(record->npc);
    // A list that does not find every monster keeps none of them: which row lost its monster is
    // not known.
    if (auto lookedUp = getMonstersWithNames(names); lookedUp && lookedUp->size() == monsters.size())
      found = std::move(*lookedUp);
    else
      monsters.clear();
  }
  std::vector<CDInitiativeParticipant*> stored;
  const auto discardStored = [&context, &stored] {
    for (CDInitiativeParticipant* participant : stored)
      platform::foundation::checkSucceeded(context.deleteObject(participant), "discarding a new participant");
  };
  for (std::size_t index = 0; index < monsters.size(); ++index) {
    auto participant = monsters[index]->insertInto(context);
    if (!participant) {
      discardStored();
      return std::move(participant).error();
    }
    stored.push_back(*participant);
    const UVLMonster& monster = *found[index];
    if (Status linked = (*participant)->setCustomMonster(monster.isCustom ? monster.customMonster : nullptr);
        !linked) {
      discardStored();
      return std::move(linked).error();
    }
  }
  for (const auto* group : {&playerCharacters, &customEntries})
    for (const DnDImportInitiativeParticipant* record : *group) {
      auto participant = record->insertInto(context);
      if (!participant) {
        discardStored();
        return std::move(participant).error();
      }
      stored.push_back(*participant);
    }
  return stored;
}

bool operator==(const DnDImportInitiativeParticipant& lhs, const DnDImportInitiativeParticipant& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
