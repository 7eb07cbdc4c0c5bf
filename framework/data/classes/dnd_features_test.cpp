/*
 * Guards the feature catalogue and the parsers that search it. Sample rows fix positions, raw
 * values, levels and display names; walks over the whole catalogue check the level range and that
 * names stay distinct. The remaining tests cover parsing from text, over the full catalogue and
 * over the three option lists, and the content of those lists. Raw values are what stores keep, so
 * a failure on one points to a record that could no longer be read.
 */
#include "framework/data/classes/dnd_features.h"

#include "framework/data/testing/catalogue_checks.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <map>

namespace quorin {
namespace {

using testing::rawValuesOf;

TEST(DnDFeaturesTest, CatalogueRows) {
  struct Placed {
    DnDFeatures feature;
    // Zero-based place in the catalogue, and so below 358. A case inserted in the middle shifts
    // the positions after it.
    std::size_t position;
    const char* raw;
    std::optional<std::int64_t> level;
    const char* proper;
  };
  // The samples mix display names built from the raw value with fixed ones: thiefsReflexes reads
  // "Thiefs Reflexes" without an apostrophe, while thievesCant has the fixed text "Thieves' Cant".
  // Misspelled raw values such as fiendishReilience are expected as they stand, since they serve
  // as keys.
  const Placed cases[] = {
      {DnDFeatures::evocationSavant, 0, "evocationSavant", 2, "Evocation Savant"},
      {DnDFeatures::huntersPrey, 18, "huntersPrey", 3, "Hunter's Prey"},
      {DnDFeatures::multiattack, 20, "multiattack", 11, "Multi-attack"},
      {DnDFeatures::secondStoryWork, 32, "secondStoryWork", 3, "Second-Story Work"},
      {DnDFeatures::thiefsReflexes, 35, "thiefsReflexes", 17, "Thiefs Reflexes"},
      {DnDFeatures::theFiendExpandedSpellList, 36, "theFiendExpandedSpellList", 1,
       "The Fiend Expanded Spell List"},
      {DnDFeatures::fiendishReilience, 39, "fiendishReilience", 10, "Fiendish Reilience"},
      {DnDFeatures::channelDivinityPreserveLife, 55, "channelDivinityPreserveLife", 2,
       "Channel Divinity Preserve Life"},
      {DnDFeatures::radiantDivineStrike, 58, "radiantDivineStrike", 8, "Radiant Divine Strike"},
      {DnDFeatures::elfWeaponTraining, 60, "elfWeaponTraining", std::nullopt, "Elf Weapon Training"},
      {DnDFeatures::fireBreathWeaponCone, 67, "fireBreathWeaponCone", 1, "Fire Breath Weapon (Cone)"},
      {DnDFeatures::infernalLegacyDarkness, 103, "infernalLegacyDarkness", 5, "Infernal Legacy (Darkness)"},
      {DnDFeatures::level5ExtraAttack, 108, "level5ExtraAttack", 5, "Level 5 Extra Attack"},
      {DnDFeatures::mysticArcanum9th, 148, "mysticArcanum9th", 17, "Mystic Arcanum (9th)"},
      {DnDFeatures::favoredEnemy1, 161, "favoredEnemy1", std::nullopt, "Favored Enemy 1"},
      {DnDFeatures::newMasterFavoredEnemy, 165, "newMasterFavoredEnemy", 1, "New Master Favored Enemy"},
      {DnDFeatures::steelWill, 181, "steelWill", 3, "Steel Will"},
      {DnDFeatures::hunterUncannyDodge, 186, "hunterUncannyDodge", 15, "Hunter Uncanny Dodge"},
      {DnDFeatures::thievesCant, 200, "thievesCant", 1, "Thieves' Cant"},
      {DnDFeatures::kiEmpoweredStrikes, 212, "kiEmpoweredStrikes", 6, "Ki-Empowered Strikes"},
      {DnDFeatures::tongueOfTheSunAndMoon, 216, "tongueOfTheSunAndMoon", 13, "Tongue Of The Sun And Moon"},
      {DnDFeatures::emptyBody, 220, "emptyBody", 18, "Empty Body"},
      {DnDFeatures::shelterOfTheFaithful, 225, "shelterOfTheFaithful", std::nullopt,
       "Shelter of the Faithful"},
      {DnDFeatures::darkvision, 226, "darkvision", std::nullopt, "Darkvision"},
      {DnDFeatures::potionOfHillGiantStrengthProperties, 289, "potionOfHillGiantStrengthProperties", 1,
       "Potion Of Hill Giant Strength Properties"},
      {DnDFeatures::amuletOfHeathProperties, 300, "amuletOfHeathProperties", std::nullopt,
       "Amulet Of Heath Properties"},
      {DnDFeatures::robeOfStarsProperties, 319, "robeOfStarsProperties", 1, "Robe Of Stars Properties"},
      {DnDFeatures::carpetOfFlyingProperties, 325, "carpetOfFlyingProperties", 1,
       "Carpet Of Flying Properties"},
      {DnDFeatures::chooseDeity, 326, "chooseDeity", 1, "Choose Deity"},
      {DnDFeatures::humanLanguages, 340, "humanLanguages", std::nullopt, "Human Languages"},
      {DnDFeatures::greatWeaponFighting, 344, "greatWeaponFighting", std::nullopt, "Great Weapon Fighting"},
      {DnDFeatures::twoWeaponFighting, 346, "twoWeaponFighting", std::nullopt, "Two-Weapon Fighting"},
      {DnDFeatures::pactOfTheChain, 347, "pactOfTheChain", 1, "Pact of The Chain"},
      {DnDFeatures::twinned, 357, "twinned", 1, "Twinned"},
  };
  const auto& all = DnDFeatures::allCases();
  for (const Placed& placed : cases) {
    SCOPED_TRACE(placed.raw);
    // Rows are looked up by case number, and the table's own compile-time check compares only the
    // number of rows. Two swapped rows would pass that check, so position, raw value, level and
    // name are compared together here.
    EXPECT_TRUE(all[placed.position] == placed.feature);
    EXPECT_EQ(placed.feature.rawValue(), placed.raw);
    EXPECT_EQ(placed.feature.level(), placed.level);
    EXPECT_EQ(placed.feature.proper(), placed.proper);
  }
}

TEST(DnDFeaturesTest, LevelCounts) {
  std::size_t withLevel = 0;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    if (feature.level()) {
      ++withLevel;
      // The table marks a missing level with a negative number, so a row holding 0 would be
      // reported as level 0 and is caught by this lower bound.
      EXPECT_GE(*feature.level(), 1);
      EXPECT_LE(*feature.level(), 20);
    }
  }
  // This is more than the 204 features of the leveled kind, because the 3 pact boons and 8
  // metamagic options also have a level: 204 + 3 + 8 = 215.
  EXPECT_EQ(withLevel, 215u);
}

// No display name or raw value of one case may be mistaken for another's by the lenient parser.
TEST(DnDFeaturesTest, NamesDoNotCollideIgnoringCase) {
  // Maps a lower-cased name to the raw value of the first feature that claimed it. The parser
  // returns the first match, so a name shared by two features would make the later one unreachable
  // by that name.
  std::map<std::string, std::string> owners;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    for (const std::string& key : {platform::foundation::lowercased(feature.proper()),
                                   platform::foundation::lowercased(feature.rawValue())}) {
      // emplace leaves an existing entry alone and returns it. For darkvision the display name and
      // raw value both become "darkvision", so the second insertion fails, but the entry found
      // belongs to the same feature and the check passes.
      const auto [found, inserted] = owners.emplace(key, feature.rawValue());
      EXPECT_TRUE(inserted || found->second == feature.rawValue()) << key;
    }
  }
}

TEST(DnDFeaturesTest, GetFeatureFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDFeatures> expected;
  };
  // Nothing is trimmed here, unlike in the parser for feature kinds, so " Rage" finds nothing.
  // "Thieves Cant" fails too: the display name has an apostrophe and the raw value has no space.
  // The "Perserve" spellings match no current name and are recognised by a separate check ahead of
  // the catalogue search, which also ignores case.
  const Parsed cases[] = {
      {"RAGE", DnDFeatures::rage},
      {" Rage", std::nullopt},
      {"multiattack", DnDFeatures::multiattack},
      {"multi-attack", DnDFeatures::multiattack},
      {"channelDivinityPerserveLife", DnDFeatures::channelDivinityPreserveLife},
      {"CHANNELDIVINITYPERSERVELIFE", DnDFeatures::channelDivinityPreserveLife},
      {"CHANNEL DIVINITY PERSERVE LIFE", DnDFeatures::channelDivinityPreserveLife},
      {"Channel Divinity Preserve Life", DnDFeatures::channelDivinityPreserveLife},
      {"thieves' cant", DnDFeatures::thievesCant},
      {"Thieves Cant", std::nullopt},
      {"Level 5 Extra Attack", DnDFeatures::level5ExtraAttack},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    // A missing text has no characters to print, so the trace shows a placeholder instead.
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDFeatures::actions().getFeatureFrom(parsed.text), parsed.expected);
  }
}

TEST(DnDFeaturesTest, OptionParsersSearchTheirOwnList) {
  const DnDFeatures::actions actions;
  EXPECT_EQ(actions.getFightingStyleFrom("two-weapon fighting"), DnDFeatures::twoWeaponFighting);
  // The display name has a hyphen and a space, so this text can match only through the raw value.
  EXPECT_EQ(actions.getFightingStyleFrom("TWOWEAPONFIGHTING"), DnDFeatures::twoWeaponFighting);
  // A valid catalogue feature, but not a fighting style, so the narrower search must not find it.
  EXPECT_EQ(actions.getFightingStyleFrom("rage"), std::nullopt);
  EXPECT_EQ(actions.getFightingStyleFrom(std::nullopt), std::nullopt);
  EXPECT_EQ(actions.getPactBoonFrom("pact of the blade"), DnDFeatures::pactOfTheBlade);
  EXPECT_EQ(actions.getPactBoonFrom("archery"), std::nullopt);
  EXPECT_EQ(actions.getMetamagicAugmentFrom("Twinned"), DnDFeatures::twinned);
  // The metamagic parser compares display names only; lower-casing both sides makes this equal to
  // "Twinned".
  EXPECT_EQ(actions.getMetamagicAugmentFrom("twinned"), DnDFeatures::twinned);
  EXPECT_EQ(actions.getMetamagicAugmentFrom("pactOfTheTome"), std::nullopt);
}

TEST(DnDFeaturesTest, OptionLists) {
  // The option parsers search exactly these lists, so an option left out of its list cannot be
  // parsed there. Order is compared as well: the pact boons run chain, blade, tome rather than
  // alphabetically. A new option has to be added to its list and to the expected values here.
  EXPECT_EQ(rawValuesOf(DnDFeatures::constants::fightingStyles()),
            (std::vector<std::string>{"archery", "defense", "dueling", "greatWeaponFighting", "protection",
                                      "twoWeaponFighting"}));
  EXPECT_EQ(rawValuesOf(DnDFeatures::constants::metamagicAugments()),
            (std::vector<std::string>{"careful", "distant", "empowered", "extended", "heightened",
                                      "quickened", "subtle", "twinned"}));
  EXPECT_EQ(rawValuesOf(DnDFeatures::constants::pactBoons()),
            (std::vector<std::string>{"pactOfTheChain", "pactOfTheBlade", "pactOfTheTome"}));
}

} // namespace
} // namespace quorin
