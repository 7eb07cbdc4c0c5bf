// One test over every enumeration of the framework: it sits in the top folder because it includes
// enumerations from every layer below.

#include "framework/data/backgrounds/dnd_backgrounds.h"
#include "framework/data/classes/dnd_blood_curses.h"
#include "framework/data/classes/dnd_blood_hunter_rites.h"
#include "framework/data/classes/dnd_classes.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"
#include "framework/data/classes/dnd_favored_enemies.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/classes/dnd_selection_group.h"
#include "framework/data/classes/dnd_subclasses.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_equipment_type.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/data/equipment/dnd_weapon_properties.h"
#include "framework/data/factions/dnd_factions.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/data/races/dnd_races.h"
#include "framework/data/races/dnd_subraces.h"
#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/data/spells/dnd_spells.h"

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/dnd_dice.h"
#include "framework/models/dnd_monster_attributes.h"
#include "framework/models/dnd_monster_races.h"
#include "framework/models/vl_table_size.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_books.h"
#include "framework/rules/dnd_combat_actions.h"
#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_deity.h"
#include "framework/rules/dnd_duration.h"
#include "framework/rules/dnd_gender.h"
#include "framework/rules/dnd_monster_attack_shape.h"
#include "framework/rules/dnd_monster_attack_type.h"
#include "framework/rules/dnd_player_turn.h"
#include "framework/rules/dnd_poison_types.h"
#include "framework/rules/dnd_rules.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_source_type.h"
#include "framework/rules/dnd_speeds.h"
#include "framework/rules/dnd_spell_components.h"
#include "framework/rules/dnd_spell_schools.h"
#include "framework/rules/dnd_stats.h"
#include "framework/rules/dnd_tags.h"
#include "framework/rules/dnd_terrain.h"
#include "framework/rules/dnd_weapon_complexity.h"
#include "framework/rules/dnd_weapon_range.h"
#include "framework/ui/quorin_mf_box_type.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <type_traits>

namespace quorin {
namespace {

/// An enumeration and how many cases it has; the count is part of what stores rely on.
template <typename Type, std::size_t Count>
struct Counted {
  using Enumeration = Type;
  static constexpr std::size_t count = Count;
};

using Enumerations = ::testing::Types<
    // Rules
    Counted<DnDAlignment, 11>, Counted<DnDBooks, 60>, Counted<DnDCombatActions, 14>,
    Counted<DnDConditions, 21>, Counted<DnDDamageTypes, 20>, Counted<DnDDeity, 101>, Counted<DnDDuration, 4>,
    Counted<DnDGender, 2>, Counted<DnDMonsterAttackShape, 2>, Counted<DnDMonsterAttackType, 9>,
    Counted<DnDPlayerTurn, 4>, Counted<DnDPoisonTypes, 4>, Counted<DnDRules, 141>, Counted<DnDSizes, 6>,
    Counted<DnDSkills, 19>, Counted<DnDSourceType, 4>, Counted<DnDSpeeds, 6>, Counted<DnDSpellComponents, 6>,
    Counted<DnDSpellSchools, 8>, Counted<DnDStats, 7>, Counted<DnDTags, 51>, Counted<DnDTerrain, 8>,
    // Look
    Counted<DuDIvozar, 38>, Counted<ZiVUzeri, 163>,
    // Models and effects
    Counted<DnDDice, 9>, Counted<DnDMonsterAttributes, 16>, Counted<DnDMonsterRaces, 24>,
    Counted<DnDArmorType, 4>, Counted<DnDSpecialEffectType, 37>, Counted<DnDWeaponComplexity, 3>,
    Counted<DnDWeaponRange, 2>,
    // Table widths: the raw value is a number
    Counted<VLTableSize, 16>,
    // Built-in catalogues
    Counted<DnDBackgrounds, 1>, Counted<DnDClasses, 12>, Counted<DnDEldritchInvocations, 32>,
    Counted<DnDFavoredEnemies, 58>, Counted<DnDFeatureGroupType, 21>, Counted<DnDFeatureType, 6>,
    Counted<DnDFeatures, 358>, Counted<DnDSelectionGroup, 24>, Counted<DnDSubclasses, 12>,
    Counted<DnDEquipment, 659>, Counted<DnDFeats, 1>, Counted<DnDLanguages, 28>, Counted<DnDMonster, 337>,
    Counted<DnDRaces, 9>, Counted<DnDSubraces, 14>, Counted<DnDSpellCastingClasses, 8>,
    Counted<DnDSpells, 460>, Counted<DnDCurrency, 5>, Counted<DnDFactions, 6>, Counted<DnDMagicItemType, 10>,
    Counted<DnDRarity, 9>, Counted<DnDWeaponProperties, 21>, Counted<DnDEquipmentType, 4>,
    Counted<DnDBloodHunterRites, 6>, Counted<DnDBloodCurses, 8>,
    // Views
    Counted<QuorinMFBoxType, 15>>;

template <typename Entry>
class EnumerationTest : public ::testing::Test {};
TYPED_TEST_SUITE(EnumerationTest, Enumerations);

// The raw value with the letter case of its first character turned round.
std::string withFirstLetterCaseTurned(std::string raw) {
  const auto first = static_cast<unsigned char>(raw.front());
  raw.front() = static_cast<char>(std::islower(first) ? std::toupper(first) : std::tolower(first));
  return raw;
}

TYPED_TEST(EnumerationTest, AllCasesFollowDeclarationOrder) {
  using Enumeration = typename TypeParam::Enumeration;
  const auto& cases = Enumeration::allCases();
  ASSERT_EQ(cases.size(), TypeParam::count);
  for (std::size_t position = 0; position < cases.size(); ++position) {
    EXPECT_EQ(static_cast<std::size_t>(caseOf(cases[position])), position);
  }
}

TYPED_TEST(EnumerationTest, RawValuesAreUniqueAndReadBack) {
  using Enumeration = typename TypeParam::Enumeration;
  std::set<decltype(Enumeration::allCases().front().rawValue())> rawValues;
  for (const Enumeration& item : Enumeration::allCases()) {
    const auto raw = item.rawValue();
    SCOPED_TRACE(::testing::PrintToString(raw));
    EXPECT_TRUE(rawValues.insert(raw).second) << "duplicate raw value";
    const auto readBack = Enumeration::fromRawValue(raw);
    ASSERT_TRUE(readBack.has_value());
    EXPECT_TRUE(*readBack == item);
  }
}

TYPED_TEST(EnumerationTest, ReadingARawValueIsExact) {
  using Enumeration = typename TypeParam::Enumeration;
  for (const Enumeration& item : Enumeration::allCases()) {
    const auto raw = item.rawValue();
    SCOPED_TRACE(::testing::PrintToString(raw));
    if constexpr (std::is_same_v<decltype(raw), const std::string>) {
      ASSERT_FALSE(raw.empty());
      EXPECT_FALSE(Enumeration::fromRawValue(raw + " ").has_value());
      EXPECT_FALSE(Enumeration::fromRawValue(" " + raw).has_value());
      // Another letter case reads as nothing, or as the case whose raw value it is.
      const std::string turned = withFirstLetterCaseTurned(raw);
      const auto readBack = Enumeration::fromRawValue(turned);
      if (turned != raw && readBack) {
        EXPECT_EQ(readBack->rawValue(), turned);
      }
    } else {
      EXPECT_FALSE(Enumeration::fromRawValue(raw + 0.001).has_value());
    }
  }
  if constexpr (std::is_same_v<decltype(Enumeration::allCases().front().rawValue()), std::string>) {
    EXPECT_FALSE(Enumeration::fromRawValue("").has_value());
  }
}

} // namespace
} // namespace quorin
