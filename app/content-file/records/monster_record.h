#pragma once

// A stored home-made monster as its content-file record, and the record handed to the monster
// writer.

#include "app/content-file/records/dnd_import_custom_monster.h"
#include "app/store/velmora_model.h"
#include "framework/models/vl_monster_action.h"
#include "framework/models/vl_monster_attribute.h"
#include "platform/foundation/expected.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// The full record of a stored monster: "" for a missing text, no hit dice or picture when none is
/// stored, its tags left out when none are stored. Lists keep the order the entries were stored
/// in. May give an old monster its missing size or alignment record (and save), as reading them does.
DnDImportCustomMonster monsterRecord(CustomPMonster& monster);
/// Hands the record to the monster writer: a new monster, or `previous` updated. A record without
/// sizes is stored as tiny; a picture a picked file would be refused for (`pictureFromFile`) is
/// left out, told to `leftOut` ("Kraken's picture was left out: it …"), and the stored picture stays as
/// it is. A number that does not fit its stored field refuses the write.
platform::foundation::Expected<CustomPMonster*>
writeMonster(const DnDImportCustomMonster& record, CustomPMonster* previous,
             const std::function<void(const std::string&)>& leftOut = {});

/// One record of type "trait" per trait: no attack, to-hit -1.
std::vector<DnDImportCustomMonsterAction> traitRecords(const std::vector<quorin::VLMonsterAttribute>& traits);
/// One record per action with `type` written into each; an action without an attack has to-hit 0
/// and empty attack texts.
std::vector<DnDImportCustomMonsterAction> actionRecords(const std::vector<quorin::VLMonsterAction>& actions,
                                                        const std::string& type);

} // namespace velmora
