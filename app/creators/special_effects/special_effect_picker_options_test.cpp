// What the special-effect creator's pickers offer: free features by the effect's level, the
// equipment each kind names (tools only among items), and the spell levels of a row list.

#include "app/creators/special_effects/special_effect_picker_options.h"

#include "app/universal/equipment/equipment_lists.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/equipment/dnd_equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDFeatureType;

// Takes the first built-in feature of that level, so the tests depend on no particular feature.
// Null means that no built-in has the level, which the caller must assert against before using the
// result.
std::shared_ptr<UVLFeatureContainer> builtInFeatureOfLevel(std::int64_t level) {
  for (const quorin::DnDFeatures feature : quorin::DnDFeatures::allCases())
    if (feature.level() == level)
      return std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, false, nullptr, feature,
                                                   std::nullopt);
  return nullptr;
}

// Neither a built-in nor a custom feature stands behind the container, so its type is all that
// tells these entries apart.
std::shared_ptr<UVLFeatureContainer> withoutLevel(DnDFeatureType type) {
  return std::make_shared<UVLFeatureContainer>(type, false, nullptr, std::nullopt, std::nullopt);
}

TEST(SpecialEffectPickerOptions, TheFreeFeaturesFitTheEffectsLevel) {
  const auto five = builtInFeatureOfLevel(5);
  const auto three = builtInFeatureOfLevel(3);
  ASSERT_NE(five, nullptr);
  ASSERT_NE(three, nullptr);
  const auto feat = withoutLevel(DnDFeatureType::feat);
  const auto trait = withoutLevel(DnDFeatureType::noLevelFeature);
  const auto levelledWithoutLevel = withoutLevel(DnDFeatureType::leveledFeature);
  // The null at the end must neither stop the filter nor turn up in a result.
  const UVLFeatureContainerList all{five, three, feat, trait, levelledWithoutLevel, nullptr};
  struct Case {
    std::optional<std::int64_t> baseLevel;
    std::int64_t level;
    UVLFeatureContainerList offered;
  };
  // The cases sit on both sides of the threshold: base level 1 still lets unlevelled features
  // through, while 2 already shuts them out. As no entry has level 4, the last case expects an
  // empty list.
  for (const Case& each : {Case{std::nullopt, 5, {five, feat, trait, levelledWithoutLevel}},
                           Case{1, 3, {three, feat, trait, levelledWithoutLevel}},
                           // From base level 2 only levelled features of the level itself.
                           Case{5, 5, {five}}, Case{2, 4, {}}}) {
    SCOPED_TRACE(each.level);
    // The lists hold shared pointers, so equality asks for the very same containers in the order
    // of the input.
    EXPECT_EQ(freeFeatureOptions(all, each.baseLevel, each.level), each.offered);
  }
}

TEST(SpecialEffectPickerOptions, EachKindOffersItsEquipmentAndItsCreator) {
  const std::vector<UVLEquipment> all = allEquipment(true, true, true, true);
  // Runs both equipment steps and notes each type once, in order of first appearance. However many
  // weapons toHit offers, the result is a single weapon entry.
  const auto kindsOf = [&all](CFPages kind) {
    std::vector<quorin::DnDEquipmentType> types;
    for (const UVLEquipment& piece : effectEquipmentOptions(all, effectEquipmentKinds(kind)))
      if (std::ranges::find(types, piece.type) == types.end()) types.push_back(piece.type);
    return types;
  };
  struct Case {
    CFPages kind;
    std::vector<quorin::DnDEquipmentType> types;
    std::optional<DnDSegue> createNew;
  };
  using T = quorin::DnDEquipmentType;
  for (const Case& each :
       {Case{CFPages::weaponProficiency, {T::weapon}, DnDSegue::toCreateWeaponFromCreateSpecialEffect},
        Case{CFPages::toHit, {T::weapon}, DnDSegue::toCreateWeaponFromCreateSpecialEffect},
        Case{CFPages::damage, {T::weapon}, DnDSegue::toCreateWeaponFromCreateSpecialEffect},
        Case{CFPages::armorProficiency, {T::armor}, DnDSegue::toCreateArmorFromCreateSpecialEffect},
        Case{CFPages::toolProficiency, {T::item}, DnDSegue::toCreateItemFromCreateSpecialEffect},
        Case{CFPages::languages, {}, std::nullopt}}) {
    SCOPED_TRACE(each.kind.rawValue());
    EXPECT_EQ(kindsOf(each.kind), each.types);
    EXPECT_EQ(effectEquipmentKinds(each.kind).createNew, each.createNew);
  }
  // A tool effect offers tools and no other item.
  const auto tools = effectEquipmentOptions(all, effectEquipmentKinds(CFPages::toolProficiency));
  // all_of is true for an empty range, so without this line the next check could pass on nothing.
  EXPECT_FALSE(tools.empty());
  EXPECT_TRUE(std::ranges::all_of(
      tools, [](const UVLEquipment& piece) { return piece.item && piece.item->isTool(); }));
  // An item that is no tool: it has the right equipment type, so only the isTool test can keep it
  // out.
  const auto abacus = getEquipmentFrom(quorin::DnDEquipment::abacus);
  ASSERT_TRUE(abacus.has_value());
  EXPECT_EQ(std::ranges::find(tools, *abacus), tools.end());
}

TEST(SpecialEffectPickerOptions, TheSpellLevelsAreTheRowsCounted) {
  // Indexes 0, 3 and 9 hold counts above 0. The count of 2 at index 9 still names level 9 just
  // once.
  EXPECT_EQ(spellLevelsFromCounts({1, 0, 0, 1, 0, 0, 0, 0, 0, 2}), (std::vector<std::int64_t>{0, 3, 9}));
  // Ten zeros pass the length check and are dropped row by row, unlike the three counts below,
  // which fail on length.
  EXPECT_TRUE(spellLevelsFromCounts(std::vector<std::int64_t>(10, 0)).empty());
  // A list of another length names no level.
  EXPECT_TRUE(spellLevelsFromCounts({1, 1, 1}).empty());
}

TEST(SpecialEffectPickerOptions, OnlyHomeMadeGroupsOfTheKindAreOffered) {
  const UVLSelectionGroup::List builtIn = UVLSelectionGroup::allSelectionGroups(true, false);
  ASSERT_FALSE(builtIn.empty());
  // Taken from the list itself, so at least one group matches by type and the empty result below
  // must come from the check for custom groups.
  const auto type = builtIn.front()->groupType();
  ASSERT_TRUE(type.has_value());
  EXPECT_TRUE(selectionGroupsMatchingGroupType(builtIn, *type).empty());
  EXPECT_TRUE(selectionGroupsMatchingGroupType({}, *type).empty());
}

} // namespace
} // namespace velmora
