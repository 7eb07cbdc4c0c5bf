#pragma once

// A premade encounter in a content file: its name and its initiative participants.

#include "app/content-file/codec/value.h"
#include "app/content-file/records/dnd_import_initiative_participant.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportEncounter {
  std::string name;
  std::optional<std::vector<DnDImportInitiativeParticipant>> participants;

  friend bool operator==(const DnDImportEncounter&, const DnDImportEncounter&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportEncounter> {
  static constexpr auto keys() {
    using R = velmora::DnDImportEncounter;
    return std::tuple{record::key("name", &R::name), record::key("participants", &R::participants)};
  }
};
