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
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace quorin {
namespace {

/// A raw value of any enumeration: a text, or a number for the few whose raw value is one.
using Raw = std::variant<std::string, double>;

/// One enumeration with its type taken out, so that the checks below are compiled once rather
/// than once for each of the enumerations.
struct EnumerationCases {
  std::string name;
  /// How many cases it has; the count is part of what stores rely on.
  std::size_t count = 0;
  /// Whether raw values are texts rather than numbers.
  bool textual = false;
  /// `caseOf` of every case, in `allCases()` order.
  std::vector<std::size_t> positions;
  /// The raw value of every case, in `allCases()` order.
  std::vector<Raw> rawValues;
  /// The raw value of what `fromRawValue` reads from `raw`; none when it reads nothing.
  std::optional<Raw> (*readBack)(const Raw& raw) = nullptr;
  /// Whether the case at `position` reads back from its raw value as itself; none when nothing
  /// reads.
  std::optional<bool> (*readsBackAsItself)(std::size_t position) = nullptr;
};

void PrintTo(const EnumerationCases& cases, std::ostream* out) {
  *out << cases.name;
}

template <typename Enumeration, std::size_t Count>
EnumerationCases describe() {
  using Value = decltype(Enumeration::allCases().front().rawValue());
  EnumerationCases cases;
  cases.name = typeid(Enumeration).name();
  cases.count = Count;
  cases.textual = std::is_same_v<Value, std::string>;
  for (const Enumeration& item : Enumeration::allCases()) {
    cases.positions.push_back(static_cast<std::size_t>(caseOf(item)));
    cases.rawValues.emplace_back(item.rawValue());
  }
  cases.readBack = [](const Raw& raw) -> std::optional<Raw> {
    const Value* value = std::get_if<Value>(&raw);
    if (value == nullptr) return std::nullopt;
    const auto found = Enumeration::fromRawValue(*value);
    if (!found) return std::nullopt;
    return Raw(found->rawValue());
  };
  cases.readsBackAsItself = [](std::size_t position) -> std::optional<bool> {
    const Enumeration& item = Enumeration::allCases()[position];
    const auto found = Enumeration::fromRawValue(item.rawValue());
    if (!found) return std::nullopt;
    return *found == item;
  };
  return cases;
}

std::vector<EnumerationCases> everyEnumeration() {
  return {// Rules
          describe<DnDAlignment, 11>(), describe<DnDBooks, 60>(), describe<DnDCombatActions, 14>(),
          describe<DnDConditions, 21>(), describe<DnDDamageTypes, 20>(), describe<DnDDeity, 101>(),
          describe<DnDDuration, 4>(), describe<DnDGender, 2>(), describe<DnDMonsterAttackShape, 2>(),
          describe<DnDMonsterAttackType, 9>(), describe<DnDPlayerTurn, 4>(), describe<DnDPoisonTypes, 4>(),
          describe<DnDRules, 141>(), describe<DnDSizes, 6>(), describe<DnDSkills, 19>(),
          describe<DnDSourceType, 4>(), describe<DnDSpeeds, 6>(), describe<DnDSpellComponents, 6>(),
          describe<DnDSpellSchools, 8>(), describe<DnDStats, 7>(), describe<DnDTags, 51>(),
          describe<DnDTerrain, 8>(),
          // Look
          describe<DuDIvozar, 38>(), describe<ZiVUzeri, 163>(),
          // Models and effects
          describe<DnDDice, 9>(), describe<DnDMonsterAttributes, 16>(), describe<DnDMonsterRaces, 24>(),
          describe<DnDArmorType, 4>(), describe<DnDSpecialEffectType, 37>(),
          describe<DnDWeaponComplexity, 3>(), describe<DnDWeaponRange, 2>(),
          // Table widths: the raw value is a number
          describe<VLTableSize, 16>(),
          // Built-in catalogues
          describe<DnDBackgrounds, 1>(), describe<DnDClasses, 12>(), describe<DnDEldritchInvocations, 32>(),
          describe<DnDFavoredEnemies, 58>(), describe<DnDFeatureGroupType, 21>(),
          describe<DnDFeatureType, 6>(), describe<DnDFeatures, 358>(), describe<DnDSelectionGroup, 24>(),
          describe<DnDSubclasses, 12>(), describe<DnDEquipment, 659>(), describe<DnDFeats, 1>(),
          describe<DnDLanguages, 28>(), describe<DnDMonster, 337>(), describe<DnDRaces, 9>(),
          describe<DnDSubraces, 14>(), describe<DnDSpellCastingClasses, 8>(), describe<DnDSpells, 460>(),
          describe<DnDCurrency, 5>(), describe<DnDFactions, 6>(), describe<DnDMagicItemType, 10>(),
          describe<DnDRarity, 9>(), describe<DnDWeaponProperties, 21>(), describe<DnDEquipmentType, 4>(),
          describe<DnDBloodHunterRites, 6>(), describe<DnDBloodCurses, 8>(),
          // Views
          describe<QuorinMFBoxType, 15>()};
}

std::string shown(const Raw& raw) {
  return std::visit([](const auto& value) { return ::testing::PrintToString(value); }, raw);
}

class EnumerationTest : public ::testing::TestWithParam<EnumerationCases> {};
INSTANTIATE_TEST_SUITE_P(Every, EnumerationTest, ::testing::ValuesIn(everyEnumeration()));

// The raw value with the letter case of its first character turned round.
std::string withFirstLetterCaseTurned(std::string raw) {
  const auto first = static_cast<unsigned char>(raw.front());
  raw.front() = static_cast<char>(std::islower(first) ? std::toupper(first) : std::tolower(first));
  return raw;
}

TEST_P(EnumerationTest, AllCasesFollowDeclarationOrder) {
  const std::vector<std::size_t>& positions = GetParam().positions;
  ASSERT_EQ(positions.size(), GetParam().count);
  for (std::size_t position = 0; position < positions.size(); ++position) {
    EXPECT_EQ(positions[position], position);
  }
}

TEST_P(EnumerationTest, RawValuesAreUniqueAndReadBack) {
  const EnumerationCases& cases = GetParam();
  std::set<Raw> rawValues;
  for (std::size_t position = 0; position < cases.rawValues.size(); ++position) {
    const Raw& raw = cases.rawValues[position];
    SCOPED_TRACE(shown(raw));
    EXPECT_TRUE(rawValues.insert(raw).second) << "duplicate raw value";
    const std::optional<bool> readsBackAsItself = cases.readsBackAsItself(position);
    ASSERT_TRUE(readsBackAsItself.has_value());
    EXPECT_TRUE(*readsBackAsItself);
  }
}

TEST_P(EnumerationTest, ReadingARawValueIsExact) {
  const EnumerationCases& cases = GetParam();
  for (const Raw& raw : cases.rawValues) {
    SCOPED_TRACE(shown(raw));
    if (const std::string* text = std::get_if<std::string>(&raw)) {
      ASSERT_FALSE(text->empty());
      EXPECT_FALSE(cases.readBack(*text + " ").has_value());
      EXPECT_FALSE(cases.readBack(" " + *text).has_value());
      // Another letter case reads as nothing, or as the case whose raw value it is.
      const std::string turned = withFirstLetterCaseTurned(*text);
      const std::optional<Raw> readBack = cases.readBack(turned);
      if (turned != *text && readBack) {
        EXPECT_EQ(*readBack, Raw(turned));
      }
    } else {
      EXPECT_FALSE(cases.readBack(std::get<double>(raw) + 0.001).has_value());
    }
  }
  if (cases.textual) {
    EXPECT_FALSE(cases.readBack(std::string()).has_value());
  }
}

} // namespace
} // namespace quorin
