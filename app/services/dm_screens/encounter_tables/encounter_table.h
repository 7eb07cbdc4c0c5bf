#pragma once

// What every built-in encounter table tells about itself, so tables can be handed around as one
// type.

#include <cstdint>
#include <string>

namespace velmora {

class EncounterTable {
public:
  virtual ~EncounterTable() = default;
  /// The title of the table's tile.
  virtual const std::string& name() const = 0;
  /// The key its tile's stored option keeps.
  virtual const std::string& recoveryName() const = 0;
  /// Faces of the die rolled on the first level.
  virtual std::int64_t diceType() const = 0;
};

} // namespace velmora
