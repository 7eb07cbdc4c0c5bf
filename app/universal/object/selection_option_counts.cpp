// How many options of each kind a selection effect can choose from, built-in and home-made. It
// counts every kind, so it is defined here above them, not with the effect that declares it.

#include "app/universal/effects/vlse_selection_group.h"

#include "app/store/velmora_model.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/monster_lists.h"
#include "framework/data/classes/dnd_favored_enemies.h"
#include "framework/models/vl_equipment.h"
#include "framework/models/vl_item.h"
#include "framework/rules/dnd_terrain.h"
#include "platform/foundation/assert.h"

#include <algorithm>

namespace velmora {

using quorin::DnDFeatureGroupType;

namespace {

/// A home-made item counts when its stored item is a tool; a built-in one when its record is.
bool isTool(const UVLEquipment& equipment) {
  // An entry without an item payload is not counted. Past this check the payload can be
  // dereferenced.
  if (!equipment.item) return false;
  const UVLItem& item = *equipment.item;
  // The flag alone picks the source: a home-made item whose entity is null counts as no tool and
  // does not fall back to the built-in record.
  if (item.isCustom) return item.customItem != nullptr && item.customItem->isTool();
  if (!item.item) return false;
  // The record is held in a local because `get_if` returns a pointer into it, which must stay
  // valid until the flag is read.
  const quorin::VLEquipment record = item.item->object();
  const auto* itemRecord = std::get_if<std::shared_ptr<quorin::VLItem>>(&record);
  // The order matters: the record must hold the item alternative, then its pointer must be set,
  // and only then can the flag be read.
  return itemRecord != nullptr && *itemRecord && (*itemRecord)->isTool;
}

std::size_t toolCount() {
  // The list is asked for again on each call and no count is kept here, so a caller that needs the
  // number often pays for a full pass each time.
  const std::vector<UVLEquipment> items = allEquipment(false, false, true, false);
  return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), isTool));
}

} // namespace

// There is no default branch, so a compiler that checks switches over enums can point out a new
// kind that lacks its case.
std::size_t allOptionsCount(DnDFeatureGroupType kind) {
  switch (kind.value()) {
  case DnDFeatureGroupType::fightingStyle:
    return UVLFeatureContainer::allFightingStyles().size();
  case DnDFeatureGroupType::metamagicAugment:
    return UVLFeatureContainer::allMetamagicAugments().size();
  case DnDFeatureGroupType::eldritchInvocation:
    return allEldritchInvocations().size();
  case DnDFeatureGroupType::terrain:
    return quorin::DnDTerrain::allCases().size();
  case DnDFeatureGroupType::favoredEnemy:
    return quorin::DnDFavoredEnemies::allCases().size();
  case DnDFeatureGroupType::pactBoon:
    return UVLFeatureContainer::allPactBoons().size();
  case DnDFeatureGroupType::language:
    return UVLLanguage::allLanguages().size();
  case DnDFeatureGroupType::feat:
    return UVLFeat::allFeats().size();
  case DnDFeatureGroupType::monster:
    return allMonsters().size();
  case DnDFeatureGroupType::toolProficiency:
    return toolCount();
  case DnDFeatureGroupType::deity:
    return allDeities().size();
  // These kinds answer 0, the same number an empty list gives, so a caller cannot tell the two
  // situations apart by the count alone.
  case DnDFeatureGroupType::custom:
  case DnDFeatureGroupType::spell:
  case DnDFeatureGroupType::abilityScore:
  case DnDFeatureGroupType::skillProficiency:
  case DnDFeatureGroupType::skillHalfProficiency:
  case DnDFeatureGroupType::skillExpertise:
  case DnDFeatureGroupType::simple:
  case DnDFeatureGroupType::variant:
  case DnDFeatureGroupType::freeFeature:
  case DnDFeatureGroupType::savingThrowProficiency:
    return 0;
  }
  // Each case above returns, so control gets here only with a value outside the listed cases.
  platform::foundation::unreachable("a case of DnDFeatureGroupType without its branch");
}

} // namespace velmora
