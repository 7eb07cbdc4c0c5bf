#pragma once

// What the special-effect creator's pickers offer: the free features that fit the effect's level,
// the equipment each kind allows (with the creator its "Create New" opens), the home-made
// selection groups of the chosen kind, the classes that cast, and the spell levels a row list
// marks.

#include "app/ui/dnd_segue.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/data/classes/dnd_feature_group_type.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

/// Below base level 2 (or none): every feature without a level, and levelled ones of `level` or
/// without a level; from base level 2: only levelled features of `level`.
UVLFeatureContainerList freeFeatureOptions(const UVLFeatureContainerList& all,
                                           std::optional<std::int64_t> baseLevel, std::int64_t level);

/// The equipment kinds an effect of `kind` names, and the creator of a new one.
struct EffectEquipmentKinds {
  bool weapons = false;
  bool armor = false;
  bool tools = false;
  std::optional<DnDSegue> createNew;
};
EffectEquipmentKinds effectEquipmentKinds(CFPages kind);
/// The pieces of `all` of those kinds; of the items, tools only.
std::vector<UVLEquipment> effectEquipmentOptions(const std::vector<UVLEquipment>& all,
                                                 const EffectEquipmentKinds& kinds);

/// The home-made groups whose stored kind is `type`, in order; built-in groups are left out.
UVLSelectionGroup::List selectionGroupsMatchingGroupType(const UVLSelectionGroup::List& groups,
                                                         quorin::DnDFeatureGroupType type);

/// The classes that have a spell table.
UVLClass::List casterOptions(const UVLClass::List& classes);

/// The levels 0 to 9 whose row count is above 0, ascending; nothing unless there are ten counts.
std::vector<std::int64_t> spellLevelsFromCounts(const std::vector<std::int64_t>& counts);

} // namespace velmora
