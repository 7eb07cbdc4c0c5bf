#pragma once

// A choice a feature grants: a number of options of one kind (fighting styles, eldritch
// invocations, favored enemies, tools ...), from every option of the kind or from a built-in
// selection group.

#include "framework/data/classes/dnd_eldritch_invocations.h"
#include "framework/data/classes/dnd_favored_enemies.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/classes/dnd_selection_group.h"
#include "framework/data/classes/vl_simple_selection_group_item.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_deity.h"
#include "framework/rules/dnd_terrain.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorin {

/// One option of a selection group; all options of one group are of the same alternative.
using VLSESelectionOption =
    std::variant<DnDFeatures, DnDEldritchInvocations, DnDTerrain, DnDFavoredEnemies, DnDFeats, DnDMonster,
                 DnDEquipment, VLSimpleSelectionGroupItem, DnDDeity>;

class VLSESelectionSTD : public VLSEProtocol {
public:
  /// The kind of option chosen.
  DnDFeatureGroupType type;
  /// How many options are chosen.
  std::optional<std::int64_t> i1;
  /// A second count carried with the effect for the app; nothing here reads it.
  std::optional<std::int64_t> i2;
  /// Choose from every option of the kind instead of from `selectionGroup` (not for `simple`).
  bool b1 = true;
  /// The built-in group whose options are offered.
  std::optional<DnDSelectionGroup> selectionGroup;

  /// No level and no counts, choosing from every option of the kind.
  explicit VLSESelectionSTD(DnDFeatureGroupType type);

  /// "Select 1 from all fighting styles @ level 3", or "Select 1 from the following fighting
  /// styles : " and the names of the group's options.
  std::string readable() const override;

  /// The same text with the group's options given: none when they cannot be read.
  std::string readableWithOptions(const std::optional<std::vector<VLSESelectionOption>>& groupOptions) const;
};

} // namespace quorin
