#pragma once

// A premade encounter in a content file: its name and its initiative participants.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_initiative_participant.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportEncounter {
  std::string name;
  std::optional<std::vector<DnDImportInitiativeParticipant>> participants;

  /// The record of a stored encounter: "" without a name, its participants left out when it has
  /// none.
  static DnDImportEncounter fromStored(const CustomPEncounter& encounter);
  /// A new stored encounter with its participants stored as `insertParticipants` stores a list
  /// (rows standing in for missing monsters counted in `standIns`), on the view context, not linked
  /// and not saved; null when none of them is stored (the encounter is dropped). A list it refuses
  /// refuses the encounter and leaves nothing behind.
  platform::foundation::Expected<CustomPEncounter*> insert(MonsterStandIns& standIns) const;

  friend bool operator==(const DnDImportEncounter&, const DnDImportEncounter&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportEncounter> {
  static constexpr auto keys() {
    using R = velmora::DnDImportEncounter;
    return record::Keys{record::key("name", &R::name), record::key("participants", &R::participants)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportEncounter>;
extern template bool velmora::record::equal(const velmora::DnDImportEncounter&,
                                            const velmora::DnDImportEncounter&);
