#pragma once

// What the dice calculator asks of its host: to take a total, and the values of the character the
// host stands for (none when it stands for no character).

#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <optional>

namespace velmora {

class VLCalculatorDelegate {
public:
  virtual ~VLCalculatorDelegate() = default;
  virtual void copy(std::int64_t result) = 0;
  virtual std::optional<std::int64_t> characterHitpoints() = 0;
  virtual std::optional<std::int64_t> characterModifier(quorin::DnDStats stat) = 0;
  virtual std::optional<std::int64_t> characterProficiencyBonus() = 0;
  virtual std::optional<std::int64_t> characterLevel() = 0;
  virtual std::optional<std::int64_t> characterSpellAttackBonus() = 0;
};

} // namespace velmora
