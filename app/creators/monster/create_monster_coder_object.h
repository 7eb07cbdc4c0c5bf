#pragma once

// The list values of an unfinished monster, kept across quitting the program as one JSON record:
// alignments and sizes by name, scores, speeds, skills, the five lists of the stat block and the
// hit dice. Every key but "hpDice" is required when reading; keys it does not know are ignored.

#include "app/content-file/records/dnd_import_custom_monster_action.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "framework/models/vl_dice.h"
#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct CreateMonsterCoderObject {
  std::vector<std::string> alignments{};
  std::vector<std::string> sizes{};
  std::vector<std::int64_t> stats{};
  std::vector<std::int64_t> movement{};
  DnDImportSkills skills{};
  std::vector<DnDImportCustomMonsterAction> traits{};
  std::vector<DnDImportCustomMonsterAction> actions{};
  std::vector<DnDImportCustomMonsterAction> legendaryActions{};
  std::vector<DnDImportCustomMonsterAction> reactions{};
  std::vector<DnDImportCustomMonsterAction> bonusActions{};
  std::shared_ptr<quorin::VLDice> hpDice{};
};

/// The record as JSON text.
platform::foundation::Data encodeCreateMonsterCoderObject(const CreateMonsterCoderObject& record);
/// The record, or why the data holds none (a missing required key, a value of the wrong form).
platform::foundation::Expected<CreateMonsterCoderObject>
parseCreateMonsterCoderObject(const platform::foundation::Data& data);

} // namespace velmora
