/*
 * Puts rebuilt content lists into a fixed order in place: spells through orderByLevelAndName,
 * equipment and languages through one shared name comparison.
 */
#include "app/universal/stored_effects/rebuilt_effect_orders.h"

#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

namespace {

template <class Value>
void effectOrdersSortByName(std::vector<Value>& values) {
  // Elements whose names compare equal keep the order they arrived in.
  std::stable_sort(values.begin(), values.end(), [](const Value& lhs, const Value& rhs) {
    return platform::foundation::nfcCompare(lhs.name(), rhs.name()) < 0;
  });
}

} // namespace

void sortSpellsByLevelThenName(std::vector<UVLSpell>& spells) {
  std::stable_sort(spells.begin(), spells.end(), orderByLevelAndName);
}

void sortEquipmentByName(std::vector<UVLEquipment>& equipment) {
  effectOrdersSortByName(equipment);
}

void sortLanguagesByName(std::vector<UVLLanguage>& languages) {
  effectOrdersSortByName(languages);
}

} // namespace velmora
