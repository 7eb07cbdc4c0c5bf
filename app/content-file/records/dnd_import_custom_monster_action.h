#pragma once

// A monster's or campaign character's trait or action in a content file. An empty `attackType`
// means the entry has no attack.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_damage_dice.h"
#include "framework/models/vl_monster_action.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomMonsterAction {
  std::string actionDescription;
  std::string additionalDescription;
  std::string attackType;
  std::string name;
  std::string range;
  std::optional<std::string> reach;
  std::string targetType;
  std::int64_t toHit = 0;
  /// Which list the entry came from; readers go by the list that holds it instead.
  std::string type;
  std::optional<std::vector<DnDImportDamageDice>> damageDice;

  /// One action per record, in order; a record whose attack kind names no kind has no attack.
  static std::vector<quorin::VLMonsterAction>
  toMonsterActions(const std::vector<DnDImportCustomMonsterAction>& records);

  friend bool operator==(const DnDImportCustomMonsterAction&, const DnDImportCustomMonsterAction&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomMonsterAction> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomMonsterAction;
    return record::Keys{record::key("actionDescription", &R::actionDescription),
                        record::key("additionalDescription", &R::additionalDescription),
                        record::key("attackType", &R::attackType),
                        record::key("name", &R::name),
                        record::key("range", &R::range),
                        record::key("reach", &R::reach),
                        record::key("targetType", &R::targetType),
                        record::key("toHit", &R::toHit),
                        record::key("type", &R::type),
                        record::key("damageDice", &R::damageDice)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomMonsterAction>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomMonsterAction&,
                                            const velmora::DnDImportCustomMonsterAction&);
