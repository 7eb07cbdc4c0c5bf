#pragma once

// A condition a feature places on the character: one of some races or subraces, unarmored (with
// or without a shield), unarmed, or a parent of at least some level.

#include "framework/data/races/dnd_races.h"
#include "framework/data/races/dnd_subraces.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_protocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEPrerequisite : public VLSEProtocol {
public:
  /// `raceSubrace`, `unarmored`, `unarmoredBesidesShield`, `unarmed` or `level`.
  DnDSpecialEffectType type;
  /// Accepted races (kind `raceSubrace`).
  std::vector<DnDRaces> races;
  /// Accepted subraces (kind `raceSubrace`).
  std::vector<DnDSubraces> subraces;
  /// The least level of the feature's parent (kind `level`), 1 to 20.
  std::optional<std::int64_t> prerequisiteLevel;

  /// No level, no races or subraces, no prerequisite level.
  explicit VLSEPrerequisite(DnDSpecialEffectType type);

  /// The condition as a sentence; never with a level suffix.
  std::string readable() const override;
};

} // namespace quorin
