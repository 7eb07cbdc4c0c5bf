/*
 * Feeds hand-built framework options to the conversion functions and checks what is copied,
 * defaulted or dropped. Several options deliberately set fields that must not reach the result, so
 * a conversion that began copying them would fail here. The checks on list size come before the
 * indexing that depends on them, as fatal assertions.
 */
#include "app/universal/effects/built_in_effects.h"

#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDFeatureGroupType;
using quorin::DnDSpecialEffectType;

// The fixed level 3 gives the test a value to recognise after conversion. `i1` is not set here,
// which lets the test see it arrive as 0.
std::shared_ptr<quorin::VLSESelectionSTD> builtInSelection(DnDFeatureGroupType::Case kind, bool fromAll,
                                                           std::optional<quorin::DnDSelectionGroup> group) {
  auto option = std::make_shared<quorin::VLSESelectionSTD>(kind);
  option->b1 = fromAll;
  option->selectionGroup = group;
  option->level = 3;
  return option;
}

TEST(BuiltInEffects, SelectionsNeedAGroupOrAllOptionsOfAHandledKind) {
  // Must exist before the conversion runs, or the logged line would be missed.
  platform::foundation::LogCapture log;
  // Two of the five are dropped: the custom one has no group, and ability score is not a handled
  // kind. Fighting style, terrain and simple remain, in that order, as results 0, 1 and 2.
  const auto effects = selectionEffects({
      builtInSelection(DnDFeatureGroupType::custom, true, std::nullopt),
      builtInSelection(DnDFeatureGroupType::fightingStyle, false, std::nullopt),
      builtInSelection(DnDFeatureGroupType::abilityScore, true, std::nullopt),
      builtInSelection(DnDFeatureGroupType::terrain, true, quorin::DnDSelectionGroup::favoredEnemies),
      builtInSelection(DnDFeatureGroupType::simple, true, quorin::DnDSelectionGroup::bagOfTricks),
  });
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(effects[0]->type, DnDFeatureGroupType::fightingStyle);
  ASSERT_NE(effects[0]->group, nullptr);
  // The wrapper is there but empty, because the option neither chose from all nor named a group.
  EXPECT_EQ(effects[0]->group->selectionGroup, std::nullopt);
  EXPECT_EQ(effects[0]->i1, 0);
  EXPECT_EQ(effects[0]->level, 3);
  EXPECT_TRUE(effects[1]->b1);
  // Choosing from all wins over the favored-enemies group that the option also names.
  EXPECT_EQ(effects[1]->group, nullptr);
  EXPECT_FALSE(effects[2]->b1);
  EXPECT_EQ(effects[2]->group->selectionGroup, quorin::DnDSelectionGroup::bagOfTricks);
  // The single line belongs to the ability score; the custom option without a group disappears
  // without one.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"not implemented"});
}

TEST(BuiltInEffects, AttacksCopyTheirFormula) {
  auto option = quorin::VLSEAttackSTD::toHitLevel(2);
  option->d1 = 1.5;
  // Set on a to-hit option on purpose: the to-hit conversion ignores it, while the damage
  // conversion of the same option at the end keeps it.
  option->doesReplaceDamage = true;
  // One stat against two entries in `m1Arr`: the lengths differ, so both lists must come out
  // empty.
  option->stats = {quorin::DnDStats::strength};
  option->m1Arr = {1.0, 2.0};
  option->b2 = false;
  option->d2 = 0.5;
  // Being negative, this must leave `i4` unset rather than be stored as -1 or 0.
  option->i4 = -1;
  // `b7` is not among the fields the conversion copies, so the result keeps false.
  option->b7 = true;
  option->equipment = {quorin::DnDEquipment::dagger};
  const auto toHit = toHitEffects({option});
  ASSERT_EQ(toHit.size(), 1u);
  EXPECT_EQ(toHit[0]->i1, 0);
  EXPECT_EQ(toHit[0]->d1, 1.5);
  EXPECT_FALSE(toHit[0]->doesReplaceDamage);
  EXPECT_TRUE(toHit[0]->stats.empty());
  EXPECT_TRUE(toHit[0]->m1Arr.empty());
  EXPECT_EQ(toHit[0]->d2, std::nullopt);
  EXPECT_EQ(toHit[0]->i4, std::nullopt);
  EXPECT_FALSE(toHit[0]->b7);
  ASSERT_EQ(toHit[0]->equipment.size(), 1u);
  EXPECT_EQ(toHit[0]->equipment[0].name(), quorin::DnDEquipment(quorin::DnDEquipment::dagger).proper());
  EXPECT_TRUE(damageEffects({option})[0]->doesReplaceDamage);
}

TEST(BuiltInEffects, ArmorProficienciesKeepTheirCategoriesOnly) {
  auto option = std::make_shared<quorin::VLSEEquipmentProficiencySTD>(DnDSpecialEffectType::armor);
  // Both category lists are filled so that each conversion has something to leave out.
  option->armorTypeFlags = {quorin::DnDArmorType::light};
  option->weaponCombinations = {{quorin::DnDWeaponComplexity::simple, quorin::DnDWeaponRange::melee}};
  const auto armor = armorProficiencyEffects({option});
  ASSERT_EQ(armor.size(), 1u);
  EXPECT_EQ(armor[0]->type, DnDSpecialEffectType::armor);
  EXPECT_EQ(armor[0]->armorTypeFlags.size(), 1u);
  EXPECT_TRUE(armor[0]->weaponCombinations.empty());
  // The option was built as armor, yet the result is a weapon effect: the function called sets the
  // type.
  const auto weapon = weaponProficiencyEffects({option});
  EXPECT_EQ(weapon[0]->type, DnDSpecialEffectType::weapon);
  EXPECT_TRUE(weapon[0]->armorTypeFlags.empty());
  EXPECT_EQ(weapon[0]->weaponCombinations.size(), 1u);
}

TEST(BuiltInEffects, AnExpansionBecomesAListedSpellEffect) {
  auto option = quorin::VLSESpellsSTD::expandUsingSpells({quorin::DnDSpells::shield}, 1);
  // An expansion does not carry `i1`, so this 2 must be gone from the result.
  option->i1 = 2;
  const auto effects = spellEffects({option});
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(effects[0]->isCustom);
  EXPECT_EQ(effects[0]->type, DnDSpecialEffectType::expandedSpellList);
  EXPECT_EQ(effects[0]->customSpells.size(), 1u);
  EXPECT_EQ(effects[0]->i1, std::nullopt);
  EXPECT_TRUE(effects[0]->casters.empty());

  auto byClass =
      quorin::VLSESpellsSTD::pick(1, std::vector<quorin::DnDClasses>{quorin::DnDClasses::wizard}, {}, {0}, 4);
  // Another field that is not copied; the converted choice keeps its default of false.
  byClass->isAlwaysPrepared = true;
  const auto choice = spellEffects({byClass});
  EXPECT_EQ(choice[0]->type, DnDSpecialEffectType::select);
  EXPECT_EQ(choice[0]->casters.size(), 1u);
  EXPECT_FALSE(choice[0]->isAlwaysPrepared);
}

TEST(BuiltInEffects, LanguagesKeepTheirOrder) {
  auto option = std::make_shared<quorin::VLSELanguageSTD>();
  // Elvish is listed first, so finding it at index 0 shows that the order was kept.
  option->languages = {quorin::DnDLanguages::elvish, quorin::DnDLanguages::common};
  option->level = 1;
  const auto effects = languageEffects({option});
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->languages[0].language, quorin::DnDLanguages::elvish);
  EXPECT_EQ(effects[0]->level, 1);
}

} // namespace
