/*
 * Expands the shared `.def` list into one raw-value row per entry and builds the case index from
 * those rows once, when `caseIndex()` is first called.
 */
#include "app/universal/object/dnd_compendium_types.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DnDCompendiumTypesRow {
  std::string_view rawValue;
};

constexpr auto kCompendiumTypesRows = std::to_array<DnDCompendiumTypesRow>({
#define DND_COMPENDIUM_TYPE(name) {#name},
#include "app/universal/object/dnd_compendium_types.def"
#undef DND_COMPENDIUM_TYPE
});

} // namespace

const DnDCompendiumTypes::Index& DnDCompendiumTypes::caseIndex() {
  static const Index index(kCompendiumTypesRows);
  return index;
}

} // namespace velmora
