#pragma once

// The lists the background creator keeps across quitting the program, as one JSON record: the
// features by name, the starting-equipment lines, the free skills and the pool of skills to choose
// from, and the four characteristics tables. Every member is required; `is2024` is written for
// readers of the record but the edition comes back from its own key.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "platform/foundation/data.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateBackgroundCoderObject {
  std::vector<std::string> featureNames;
  std::vector<std::string> startingEquipment;
  DnDImportSkills freeSkills;
  DnDImportSkills skills;
  std::vector<std::string> personalityTraits;
  std::vector<std::string> ideals;
  std::vector<std::string> bonds;
  std::vector<std::string> flaws;
  bool is2024 = false;

  friend bool operator==(const CreateBackgroundCoderObject&, const CreateBackgroundCoderObject&) = default;
};

/// The record's compact JSON.
platform::foundation::Data restorationData(const CreateBackgroundCoderObject& record);
/// None (and one console line) when `data` is not the record's JSON.
std::optional<CreateBackgroundCoderObject>
parseCreateBackgroundCoderObject(const platform::foundation::Data& data);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::CreateBackgroundCoderObject> {
  static constexpr auto keys() {
    using R = velmora::CreateBackgroundCoderObject;
    return record::Keys{record::key("featureNames", &R::featureNames),
                        record::key("startingEquipment", &R::startingEquipment),
                        record::key("freeSkills", &R::freeSkills),
                        record::key("skills", &R::skills),
                        record::key("personalityTraits", &R::personalityTraits),
                        record::key("ideals", &R::ideals),
                        record::key("bonds", &R::bonds),
                        record::key("flaws", &R::flaws),
                        record::key("is2024", &R::is2024)};
  }
};
