#pragma once

// One option of a selection group: the kind of group it belongs to and the one object that stands
// for it. Only the payload of its kind is set. A plain value: copies share the containers and
// monster they point at; stored entities stay owned by the store's view context.

#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/forward.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/data/classes/dnd_favored_enemies.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/data/classes/vl_simple_selection_group_item.h"
#include "framework/rules/dnd_terrain.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct VLFeatureGroupItem {
  /// An item of the kind with no payload yet.
  explicit VLFeatureGroupItem(quorin::DnDFeatureGroupType type) : type(type) {}
  /// The container in the feature slot of its kind: `fightingStyle`, `metamagicAugment` or
  /// `pactBoon` for those kinds, `feature` for custom, feat and free features; none for any other
  /// kind.
  static std::optional<VLFeatureGroupItem> withFeature(quorin::DnDFeatureGroupType type,
                                                       std::shared_ptr<UVLFeatureContainer> feature);

  quorin::DnDFeatureGroupType type;
  /// Custom, feat and free-feature groups.
  std::shared_ptr<UVLFeatureContainer> feature;
  std::shared_ptr<UVLFeatureContainer> fightingStyle;
  std::shared_ptr<UVLFeatureContainer> metamagicAugment;
  std::optional<UVLEldritchInvocation> eldritchInvocation;
  std::optional<quorin::DnDTerrain> terrain;
  std::optional<quorin::DnDFavoredEnemies> favoredEnemy;
  std::shared_ptr<UVLFeatureContainer> pactBoon;
  std::optional<UVLSpell> spell;
  std::optional<UVLLanguage> language;
  std::shared_ptr<UVLMonster> monster;
  /// Tool-proficiency groups.
  std::optional<UVLEquipment> equipment;
  /// Plain items; also the name of a home-made deity that this device does not have, on a deity
  /// item without `deity`, so that an imported option keeps it.
  std::optional<quorin::VLSimpleSelectionGroupItem> simple;
  std::optional<UVLDeity> deity;

  /// The payload's display name; "error - " and the kind's raw value when the payload is missing;
  /// the empty text for kinds without a payload.
  std::string name() const;
  /// A plain item's name with ": " and its content when it has content; otherwise `name()`.
  std::string displayName() const;
  /// Whether the payload is home-made (by its wrapper's or container's own flag); false for a
  /// missing payload and for the kinds whose payload is never edited here (spells, free features,
  /// terrains, favoured enemies, plain items).
  bool isCustom() const;
};

/// Sorts by `name()` in code-point order after NFC (case-sensitive: "B" before "a"); items of
/// equal names keep their order.
void sortByName(std::vector<VLFeatureGroupItem>& items);

} // namespace velmora
