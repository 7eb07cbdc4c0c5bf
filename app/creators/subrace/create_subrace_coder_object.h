#pragma once

// The list values of an unfinished subrace, kept across quitting the program as one JSON record:
// the features by name, the fixed bonuses and speeds, both skill sets and the choosable bonuses as
// distribute-points effects (as the race creator keeps them). Every key is required when reading;
// keys it does not know are ignored.

#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct CreateSubraceCoderObject {
  std::vector<std::string> features{};
  std::vector<std::int64_t> freeBonuses{};
  std::vector<std::int64_t> movement{};
  DnDImportSkills freeSkills{};
  DnDImportSkills skills{};
  std::vector<DnDImportEffectsObject> selectAbilityBonuses{};
};

/// The record as JSON text.
platform::foundation::Data encodeCreateSubraceCoderObject(const CreateSubraceCoderObject& record);
/// The record, or why the data holds none (a missing key, a value of the wrong form).
platform::foundation::Expected<CreateSubraceCoderObject>
parseCreateSubraceCoderObject(const platform::foundation::Data& data);

} // namespace velmora
