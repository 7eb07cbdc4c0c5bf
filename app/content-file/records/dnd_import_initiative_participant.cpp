#include "app/content-file/records/dnd_import_initiative_participant.h"

#include "app/store/velmora_model.h"
#include "app/store/view_context.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/writers/content_writer.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/store/fetch_request.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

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

namespace {

/// A row that fights on as a custom entry (its monster not at hand, or none named), keeping its name
/// and numbers, and the name of the monster it stands in for, whose import links it
/// (`linkStandInsToTheirMonsters`).
DnDImportInitiativeParticipant standInEntry(DnDImportInitiativeParticipant row) {
  row.isCustom = true;
  row.isCustomMonster = false;
  return row;
}

DnDImportInitiativeParticipant asCustomEntry(DnDImportInitiativeParticipant row) {
  row.isPC = false;
  return row;
}

/// A row flagged neither a character nor a custom entry is a monster's only when it names one: a
/// custom entry may come unflagged.
bool namesNoMonster(const DnDImportInitiativeParticipant& row) {
  return platform::foundation::trimmingWhitespaceAndNewlines(row.npc).empty();
}

} // namespace

platform::foundation::Expected<std::vector<CDInitiativeParticipant*>>
insertParticipants(const std::vector<DnDImportInitiativeParticipant>& records,
                   platform::store::ObjectContext& context, MonsterStandIns& standIns,
                   MonsterStandIns::Row row) {
  if (Status fits = checkParticipants(records); !fits) return fits.error();
  std::vector<std::string> names;
  for (const DnDImportInitiativeParticipant& record : records)
    if (!record.isPC && !record.isCustom && !namesNoMonster(record)) names.push_back(record.npc);
  const UVLMonsterList found = monstersNamed(names);
  struct Kept {
    DnDImportInitiativeParticipant record;
    std::shared_ptr<UVLMonster> monster;
  };
  std::vector<Kept> monsters;
  std::vector<Kept> playerCharacters;
  std::vector<Kept> customEntries;
  std::vector<std::string> standingIn;
  std::vector<std::string> flaggedTwice;
  std::size_t nextMonster = 0;
  for (const DnDImportInitiativeParticipant& record : records) {
    // A row flagged both is no character to link: it keeps its place as the custom entry it says it
    // is, and the rest of its list is kept too.
    if (record.isPC && record.isCustom) {
      customEntries.push_back({asCustomEntry(record), nullptr});
      flaggedTwice.push_back(record.name);
      continue;
    }
    if (record.isPC || record.isCustom) {
      (record.isPC ? playerCharacters : customEntries).push_back({record, nullptr});
      continue;
    }
    if (namesNoMonster(record)) {
      customEntries.push_back({standInEntry(record), nullptr});
      customEntries.back().record.npc.clear();
      continue;
    }
    // A monster the receiver lacks leaves its row to fight on as a custom entry.
    if (std::shared_ptr<UVLMonster> monster = found[nextMonster++]) {
      monsters.push_back({record, std::move(monster)});
      continue;
    }
    customEntries.push_back({standInEntry(record), nullptr});
    standingIn.push_back(record.npc);
  }
  std::vector<CDInitiativeParticipant*> stored;
  const auto discardStored = [&context, &stored] {
    for (CDInitiativeParticipant* participant : stored)
      platform::foundation::checkSucceeded(context.deleteObject(participant), "discarding a new participant");
  };
  for (const auto* group : {&monsters, &playerCharacters, &customEntries})
    for (const Kept& entry : *group) {
      auto participant = entry.record.insertInto(context);
      if (!participant) {
        discardStored();
        return std::move(participant).error();
      }
      stored.push_back(*participant);
      if (!entry.monster) continue;
      if (Status linked =
              (*participant)
                  ->setCustomMonster(entry.monster->isCustom ? entry.monster->customMonster : nullptr);
          !linked) {
        discardStored();
        return std::move(linked).error();
      }
    }
  for (const std::string& monster : standingIn)
    standIns.keep(monster, row);
  for (const std::string& name : flaggedTwice)
    standIns.keepAsCustomEntry(name, row);
  return stored;
}

Status linkStandInsToTheirMonsters(const std::vector<std::string>& arrived) {
  if (arrived.empty()) return {};
  // Matched as `monstersNamed` matches them.
  std::unordered_set<std::string> arrivedNames;
  for (const std::string& name : arrived)
    arrivedNames.insert(platform::foundation::lowercased(name));
  platform::store::FetchRequest request{std::string(CDInitiativeParticipant::entityName())};
  request.predicate = platform::store::Predicate::format("isCustom == %@ AND isPC == %@", {true, false});
  auto rows = viewContext().fetch<CDInitiativeParticipant>(request);
  if (!rows) return std::move(rows).error();
  std::erase_if(*rows, [&arrivedNames](const CDInitiativeParticipant* row) {
    const std::string monster = row->npc().value_or("");
    return row->customMonster() != nullptr ||
           platform::foundation::trimmingWhitespaceAndNewlines(monster).empty() ||
           !arrivedNames.contains(platform::foundation::lowercased(monster));
  });
  if (rows->empty()) return {};
  std::vector<std::string> names;
  for (const CDInitiativeParticipant* row : *rows)
    names.push_back(row->npc().value_or(""));
  const UVLMonsterList found = monstersNamed(names);
  for (std::size_t index = 0; index < rows->size(); ++index) {
    if (!found[index]) continue;
    CDInitiativeParticipant& row = *(*rows)[index];
    const UVLMonster& monster = *found[index];
    for (Status linked : {row.setIsCustom(false), row.setIsCustomMonster(monster.isCustom),
                          row.setCustomMonster(monster.isCustom ? monster.customMonster : nullptr)})
      if (!linked) return linked;
  }
  return {};
}

bool operator==(const DnDImportInitiativeParticipant& lhs, const DnDImportInitiativeParticipant& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
