/*
 * Turns the creator's full content lists and its current settings into the rows a picker may show.
 * The functions are plain filters: each builds a new list in the order of its input, keeps no
 * state and drops null entries from the pointer lists. Equipment takes two steps:
 * effectEquipmentKinds turns a page into flags and the creator to open, and effectEquipmentOptions
 * applies those flags to the pieces.
 */
#include "app/creators/special_effects/special_effect_picker_options.h"

namespace velmora {

namespace {

// Cantrips plus levels 1 to 9, so a row's index is the spell level itself.
constexpr std::size_t kSpellLevelRows = 10;

} // namespace

UVLFeatureContainerList freeFeatureOptions(const UVLFeatureContainerList& all,
                                           std::optional<std::int64_t> baseLevel, std::int64_t level) {
  const bool onlyOfTheLevel = baseLevel && *baseLevel >= 2;
  UVLFeatureContainerList offered;
  for (const auto& feature : all) {
    if (!feature) continue;
    const bool levelled = feature->type == quorin::DnDFeatureType::leveledFeature;
    const auto ownLevel = levelled ? feature->level() : std::nullopt;
    // An empty ownLevel equals no number, so from base level 2 a levelled feature without a level
    // drops out. With base level 1 and level 3, a feat passes and a levelled feature of level 5
    // fails.
    const bool fits =
        onlyOfTheLevel ? levelled && ownLevel == level : !levelled || !ownLevel || ownLevel == level;
    if (fits) offered.push_back(feature);
  }
  return offered;
}

EffectEquipmentKinds effectEquipmentKinds(CFPages kind) {
  if (kind == CFPages::weaponProficiency || kind == CFPages::toHit || kind == CFPages::damage)
    return {true, false, false, DnDSegue::toCreateWeaponFromCreateSpecialEffect};
  if (kind == CFPages::armorProficiency)
    return {false, true, false, DnDSegue::toCreateArmorFromCreateSpecialEffect};
  if (kind == CFPages::toolProficiency)
    return {false, false, true, DnDSegue::toCreateItemFromCreateSpecialEffect};
  // All flags off and no creator: effectEquipmentOptions then returns an empty list.
  return {};
}

std::vector<UVLEquipment> effectEquipmentOptions(const std::vector<UVLEquipment>& all,
                                                 const EffectEquipmentKinds& kinds) {
  std::vector<UVLEquipment> offered;
  for (const UVLEquipment& piece : all) {
    const bool weapon = piece.type == quorin::DnDEquipmentType::weapon && kinds.weapons;
    const bool armor = piece.type == quorin::DnDEquipmentType::armor && kinds.armor;
    const bool tool =
        piece.type == quorin::DnDEquipmentType::item && kinds.tools && piece.item && piece.item->isTool();
    if (weapon || armor || tool) offered.push_back(piece);
  }
  return offered;
}

UVLSelectionGroup::List selectionGroupsMatchingGroupType(const UVLSelectionGroup::List& groups,
                                                         quorin::DnDFeatureGroupType type) {
  UVLSelectionGroup::List matching;
  for (const auto& group : groups)
    if (group && group->isCustom && group->customSelectionGroup != nullptr && group->groupType() == type)
      matching.push_back(group);
  return matching;
}

UVLClass::List casterOptions(const UVLClass::List& classes) {
  UVLClass::List casters;
  for (const auto& uvlClass : classes)
    if (uvlClass && uvlClass->spellTable()) casters.push_back(uvlClass);
  return casters;
}

std::vector<std::int64_t> spellLevelsFromCounts(const std::vector<std::int64_t>& counts) {
  std::vector<std::int64_t> levels;
  // With any other length an index could not be read as a level, so an empty list also ends here.
  if (counts.size() != kSpellLevelRows) return levels;
  for (std::size_t level = 0; level < counts.size(); ++level)
    if (counts[level] > 0) levels.push_back(static_cast<std::int64_t>(level));
  return levels;
}

} // namespace velmora
