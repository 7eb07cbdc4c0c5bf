#pragma once

// The fixed rows of the built-in roll tables that belong to the DM screens themselves: the four
// chimera tables, the tavern words, the events, the four NPC tables and the three madness tables.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora {

/// A row of the tavern name list: its number and the two words it offers.
struct rollItem1 {
  std::int64_t index;
  std::string adjective;
  std::string noun;
};

/// A row of a madness table: the d100 results from `low` to `high` select `description`.
struct rollItem2 {
  std::int64_t low;
  std::int64_t high;
  std::string description;
};

/// A head or tail a chimera may have.
struct ChimeraPart {
  const char* type;
  const char* statIncrease;
  const char* features;
};

namespace roll_table_contents {

// Each list is built once, on first use.
const std::vector<rollItem1>& tavernNameItems();
const std::vector<rollItem2>& shortTermMadnessItems();
const std::vector<rollItem2>& longTermMadnessItems();
const std::vector<rollItem2>& indefiniteMadnessItems();

// Heads 1 to 3 and the tail, in that order.
std::span<const ChimeraPart> chimeraHead1();
std::span<const ChimeraPart> chimeraHead2();
std::span<const ChimeraPart> chimeraHead3();
std::span<const ChimeraPart> chimeraTail();

std::span<const char* const> somethingHappens();
std::span<const char* const> npcCharacteristics();
std::span<const char* const> npcIdeals();
std::span<const char* const> npcBonds();
std::span<const char* const> npcFlaws();

} // namespace roll_table_contents
} // namespace velmora
