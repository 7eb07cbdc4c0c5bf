#pragma once

// A condition that a home-made feature's effects depend on: one of some races or subraces (built-in
// or home-made), being unarmored or unarmed, or a least level of the feature's parent. The
// framework keeps its own built-in-only form (quorin::VLSEPrerequisite).

#include "app/universal/forward.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_protocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class VLSEPrerequisite : public quorin::VLSEProtocol {
public:
  /// The highest level a parent can reach, and so the highest level a prerequisite can ask for.
  static constexpr std::int64_t kHighestLevel = 20;

  /// `raceSubrace`, `unarmored`, `unarmoredBesidesShield`, `unarmed` or `level`.
  quorin::DnDSpecialEffectType type;
  /// Races and subraces that satisfy a `raceSubrace` prerequisite.
  std::vector<std::shared_ptr<UVLRace>> races;
  std::vector<std::shared_ptr<UVLSubrace>> subraces;
  /// The least level of the parent (kind `level`).
  std::optional<std::int64_t> prerequisiteLevel;
  /// Carried for the creator; nothing here reads them.
  std::vector<std::pair<std::shared_ptr<UVLClass>, std::optional<std::int64_t>>> classes;
  std::vector<std::pair<std::shared_ptr<UVLSubclass>, std::optional<std::int64_t>>> subclasses;
  std::vector<std::optional<std::int64_t>> i1Arr = std::vector<std::optional<std::int64_t>>(6);

  explicit VLSEPrerequisite(quorin::DnDSpecialEffectType type,
                            std::optional<std::int64_t> level = std::nullopt);

  /// The condition as a sentence, never with a level suffix; "error" for a kind without one.
  std::string readable() const override;
  bool isValid() const;

private:
  bool hasValidLevel() const;
  std::string raceSubraceText() const;
};

} // namespace velmora
