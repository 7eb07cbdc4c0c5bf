#pragma once

// One row of the initiative tracker in a content file (a session's tracker or a premade
// encounter). Rows carry no identity: every imported record becomes a new stored participant.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_conditions.h"
#include "app/content-file/records/monster_stand_ins.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::store {
class ObjectContext;
}

namespace velmora {

class CDInitiativeParticipant;

struct DnDImportInitiativeParticipant {
  // The eight numbers are kept in 16-bit stored fields.
  std::int64_t armorClass = 0;
  std::int64_t color = 0;
  /// 0 none, 1 half, 2 three-quarters.
  std::int64_t cover = 0;
  std::int64_t groupCount = 0;
  std::int64_t hitpoints = 0;
  std::int64_t initiative = 0;
  bool isCustom = false;
  bool isCustomMonster = false;
  bool isGrouped = false;
  bool isPC = false;
  std::string name{};
  /// The monster's name for a monster row, else empty.
  std::string npc{};
  /// False while the row is marked finished.
  bool state = false;
  std::int64_t tempHP = 0;
  std::int64_t totalHP = 0;
  /// Null when the participant has no condition.
  std::shared_ptr<DnDImportConditions> conditions{};

  /// The record of a stored participant: its values, empty texts for missing ones, and its
  /// conditions but prone.
  static DnDImportInitiativeParticipant fromStored(const CDInitiativeParticipant& participant);

  /// A new stored participant with the record's values and a new conditions entity holding the
  /// record's conditions. A number that does not fit its 16-bit field refuses the record, naming the
  /// field, before anything is made. Links to characters, monsters and sessions are the caller's.
  platform::foundation::Expected<CDInitiativeParticipant*>
  insertInto(platform::store::ObjectContext& context) const;

  friend bool operator==(const DnDImportInitiativeParticipant& lhs,
                         const DnDImportInitiativeParticipant& rhs);
};

/// One tracker list (a session's or a premade encounter's) as new stored participants, in the order
/// monsters, player characters, custom entries, each group in file order. A monster row is linked
/// to the monster its `npc` names (letter case aside; a home-made one through `customMonster`); a
/// monster row whose monster is not at hand is kept as a custom entry with its name and numbers,
/// among the custom entries with the monster's name, and counted in `standIns` as a `row`. A row
/// flagged neither whose `npc` is blank names no monster: it is a custom entry, flagged so, and
/// counted nowhere. A row that is both a player character and a custom entry is kept as a custom
/// entry and named in `standIns`. A number that does not fit refuses the list, naming the field,
/// and nothing is left behind.
platform::foundation::Expected<std::vector<CDInitiativeParticipant*>>
insertParticipants(const std::vector<DnDImportInitiativeParticipant>& records,
                   platform::store::ObjectContext& context, MonsterStandIns& standIns,
                   MonsterStandIns::Row row);
/// Links each stored custom entry that stands in for one of the `arrived` monsters (its `npc` names
/// it, letter case aside), not at hand when the row was made, to that monster once it is stored: the
/// row becomes the monster's, its numbers kept. The store's refusal of the read or a link; saves
/// nothing.
platform::foundation::Status linkStandInsToTheirMonsters(const std::vector<std::string>& arrived);
/// The numbers `insertParticipants` refuses, checked without making anything.
platform::foundation::Status checkParticipants(const std::vector<DnDImportInitiativeParticipant>& records);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportInitiativeParticipant> {
  static constexpr auto keys() {
    using R = velmora::DnDImportInitiativeParticipant;
    return record::Keys{record::key("armorClass", &R::armorClass),
                        record::key("color", &R::color),
                        record::key("cover", &R::cover),
                        record::key("groupCount", &R::groupCount),
                        record::key("hitpoints", &R::hitpoints),
                        record::key("initiative", &R::initiative),
                        record::key("isCustom", &R::isCustom),
                        record::key("isCustomMonster", &R::isCustomMonster),
                        record::key("isGrouped", &R::isGrouped),
                        record::key("isPC", &R::isPC),
                        record::key("name", &R::name),
                        record::key("npc", &R::npc),
                        record::key("state", &R::state),
                        record::key("tempHP", &R::tempHP),
                        record::key("totalHP", &R::totalHP),
                        record::key("conditions", &R::conditions)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportInitiativeParticipant>;
extern template bool velmora::record::equal(const velmora::DnDImportInitiativeParticipant&,
                                            const velmora::DnDImportInitiativeParticipant&);
