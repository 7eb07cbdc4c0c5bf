#pragma once

// The list values of an unfinished race, kept across quitting the program as one JSON record:
// features, languages and subraces by name, the fixed bonuses and speeds, both skill sets, the three
// name lists, the two dice, the choosable bonuses as distribute-points effects and the sizes by
// name. Every key but the two dice is required when reading; keys it does not know are ignored.

#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/universal/races/vl_ability_boost.h"
#include "framework/models/vl_dice.h"
#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct CreateRaceCoderObject {
  std::vector<std::string> features{};
  std::vector<std::int64_t> freeBonuses{};
  std::vector<std::int64_t> movement{};
  DnDImportSkills freeSkills{};
  DnDImportSkills skills{};
  std::vector<std::string> noGenderNames{};
  std::vector<std::string> maleNames{};
  std::vector<std::string> femaleNames{};
  std::shared_ptr<quorin::VLDice> sizeModifier{};
  std::shared_ptr<quorin::VLDice> weightMultiplier{};
  std::vector<std::string> languages{};
  std::vector<std::string> subraces{};
  std::vector<DnDImportEffectsObject> selectAbilityBonuses{};
  std::vector<std::string> sizes{};
};

/// The record as JSON text.
platform::foundation::Data encodeCreateRaceCoderObject(const CreateRaceCoderObject& record);
/// The record, or why the data holds none (a missing required key, a value of the wrong form).
platform::foundation::Expected<CreateRaceCoderObject>
parseCreateRaceCoderObject(const platform::foundation::Data& data);

/// A choosable bonus as the record keeps it: a distribute-points effect of level 0 with the points
/// (none for 0), the number of distinct abilities (none for 0) and the abilities to choose from.
DnDImportEffectsObject raceBoostRecord(const VLAbilityBoost& boost);
/// The bonus back: a missing number is 0, missing abilities are none.
VLAbilityBoost raceBoostFrom(const DnDImportEffectsObject& record);

} // namespace velmora
