/*
 * Supplies the case table of the quick-roll kinds, their display names in bulk and the list of
 * kinds that can be added. One .def list expands into the enum in the header and into the rows
 * here, so both keep the same order.
 */
#include "app/services/quick_rolls/dnd_quick_roll_types.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct QuickRollTypeRow {
  std::string_view rawValue;
  std::string_view fixedProper;
};

// The arguments after a case's name fill its row in order; a case that gives just one leaves
// fixedProper empty.
constexpr auto kRollTypesRows = std::to_array<QuickRollTypeRow>({
#define DND_QUICK_ROLL_TYPES_CASE(name, ...) {__VA_ARGS__},
#include "app/services/quick_rolls/dnd_quick_roll_types.def"
});

} // namespace

const DnDQuickRollTypes::Index& DnDQuickRollTypes::caseIndex() {
  // Built on the first call and shared by the later ones.
  static const Index index(kRollTypesRows);
  return index;
}

std::vector<std::string>
DnDQuickRollTypes::actions::displayNames(const std::vector<DnDQuickRollTypes>& kinds) {
  std::vector<std::string> names;
  names.reserve(kinds.size());
  for (const DnDQuickRollTypes kind : kinds)
    names.push_back(kind.displayName());
  return names;
}

const std::vector<DnDQuickRollTypes>& DnDQuickRollTypes::constants::addable() {
  static const std::vector<DnDQuickRollTypes> kinds{
      toHit,    diceCheck,           dice,           advantage,          disadvantage,
      critical, abilityStatModifier, skillModifier,  initiativeModifier, savingThrowModifier,
      flat,     proficiencyBonus,    characterLevel, classLevel};
  return kinds;
}

} // namespace velmora
