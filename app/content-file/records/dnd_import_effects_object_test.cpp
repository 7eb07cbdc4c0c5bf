/*
 * Checks how one effect record passes through the JSON codec, and how its stats and spell-level
 * records work out lists from their flags. A builder fills the slots, reference lists and carried
 * records, and the shared expectation helpers send that value through the file format.
 * Hand-written JSON then covers lenient reading and refusals, where a refusal must name the path
 * of the failing key. The last two tests call the list calculations directly, without JSON.
 */
#include "app/content-file/records/dnd_import_effects_object.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;
using Doubles = std::vector<double>;

// A flag that is not asked for keeps its default instead of being assigned false, so
// `statsWith(true, false)` touches dexterity alone.
DnDImportStats statsWith(bool dexterity, bool wisdom) {
  DnDImportStats stats;
  if (dexterity) stats.dexterity = true;
  if (wisdom) stats.wisdom = true;
  return stats;
}

// A slot left unset here would drop out of the round trip unnoticed, so a key added to the schema
// needs a value here too.
DnDImportEffectsObject everySlot() {
  DnDImportEffectsObject effect;
  effect.type = "flatBonus";
  effect.level = 3;
  effect.i1 = 1, effect.i2 = -2, effect.i3 = 3, effect.i4 = 4, effect.i5 = 5, effect.i6 = 6, effect.i7 = 7;
  effect.d1 = 0.5, effect.d2 = 2, effect.d3 = -3.25, effect.d4 = 4, effect.d5 = 5, effect.d6 = 6,
  effect.d7 = 7;
  // False is a present value, unlike an unset slot, so it has to survive the file. The empty `s2`
  // below covers the same difference for text.
  effect.b1 = true, effect.b2 = false, effect.b3 = true, effect.b4 = false, effect.b5 = true,
  effect.b6 = false, effect.b7 = true;
  effect.s1 = "one", effect.s2 = "", effect.s3 = "three", effect.s4 = "4", effect.s5 = "five",
  effect.s6 = "six", effect.s7 = "seven";
  const std::vector<DnDImportEffectsConnector> references = {{"Fireball", "spell", false},
                                                             {"Wand", "equipment", true}};
  // The chain assigns from right to left and gives each list its own copy of the two references,
  // one built-in and one home-made.
  effect.spells = effect.casters = effect.races = effect.subraces = effect.equipment = effect.languages =
      references;
  effect.dice = std::vector<DnDImportDice>{DnDImportDice{}};
  effect.skills = DnDImportNewSkillsObject{DnDImportSkills{}, std::vector<std::int64_t>{1, 2}, Doubles{0.5}};
  effect.stats = DnDImportNewStatsObject{statsWith(true, false), std::vector<std::int64_t>{2}, Doubles{1.5}};
  effect.secondaryStats = DnDImportNewStatsObject{statsWith(false, true), std::nullopt, std::nullopt};
  effect.spellLevels =
      DnDImportNewSpellLevelsObject{DnDImportSpellLevels{.b0 = true}, std::vector<std::int64_t>{4}};
  // This feature carries effects of its own, so the value recurses from effect to group to option
  // to feature to effects.
  auto carried = std::make_shared<DnDImportCustomFeature>();
  carried->type = "feat";
  carried->name = "Archery";
  carried->newEffects = DnDImportEffects{.toggeable = true};
  effect.selectionGroup = std::make_shared<DnDImportSelectionGroup>(DnDImportSelectionGroup{
      .name = "Fighting Style",
      .items = {{.name = "Archery", .type = "fightingStyle", .isCustom = true, .customFeatures = *carried},
                {.name = "Dueling"}}});
  effect.freeCustomFeature = std::make_shared<DnDImportCustomFeature>();
  effect.freeCustomFeature->type = "feat";
  effect.freeCustomFeature->name = "Alert";
  effect.freeCustomFeature->featureDescription = "Always ready.";
  return effect;
}

TEST(EffectsObjectRecord, EverySlotReadsBackAndAnEmptyEffectIsAnEmptyObject) {
  expectRoundTrip(everySlot());
  EXPECT_EQ(record::encodeFile(DnDImportEffectsObject{}), "{}");
  const auto nulls =
      record::decodeFile<DnDImportEffectsObject>(R"({"type": null, "i1": null, "stats": null})");
  ASSERT_TRUE(nulls.ok()) << nulls.error().message;
  EXPECT_EQ(record::encodeFile(*nulls), "{}") << "a null reads as a missing key and is never written";
  // A whole number is accepted for a double slot, and a key that the schema lacks is ignored
  // rather than refusing the file.
  const auto whole = record::decodeFile<DnDImportEffectsObject>(R"({"d1": 2, "toggleable": true})");
  ASSERT_TRUE(whole.ok()) << whole.error().message;
  EXPECT_EQ(whole->d1, 2.0);
}

TEST(EffectsObjectRecord, BadFilesAreRefusedAtTheFirstFailingKey) {
  struct Case {
    const char* file;
    const char* failingKey;
  };
  // Paths join nested keys with dots and give list positions from 0. Values are not converted: 1
  // is no boolean and 3 is no text. A missing required key is reported under its own path, so a
  // `stats` object holding just integers fails at `stats.stats`.
  const Case cases[] = {
      {R"({"level": 2.5})", "level"},
      {R"({"i1": 2.5})", "i1"},
      {R"({"b1": 1})", "b1"},
      {R"({"s3": 3})", "s3"},
      {R"({"spells": [{"name": "Light", "type": "spell", "isCustom": null}]})", "spells[0].isCustom"},
      {R"({"stats": {"integers": [1]}})", "stats.stats"},
      {R"({"skills": {"doubles": [1]}})", "skills.skills"},
      {R"({"spellLevels": {"integers": [1]}})", "spellLevels.levels"},
      {R"({"spellLevels": {"levels": {"b3": "yes"}}})", "spellLevels.levels.b3"},
      {R"({"selectionGroup": [1]})", "selectionGroup"},
      {R"({"selectionGroup": {"name": "Styles"}})", "selectionGroup.items"},
      {R"({"selectionGroup": {"name": "S", "items": [{"name": "A", "customFeatures": {"name": "A"}}]}})",
       "selectionGroup.items[0].customFeatures.type"},
      {R"({"freeCustomFeature": {"type": "feat", "name": "Alert", "level": 0}})",
       "freeCustomFeature.featureDescription"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportEffectsObject>(c.file, c.failingKey);
}

TEST(EffectsObjectRecord, MultipliersGoWithTheirAbilities) {
  struct Case {
    const char* name;
    DnDImportStats stats;
    std::optional<Doubles> doubles;
    std::optional<Doubles> byAbility;
    std::optional<Doubles> forListed;
  };
  // Six doubles are read as one per ability, with dexterity at index 1 and wisdom at index 4, so
  // flagging those two picks 2 and 5. Two doubles with two flags are read as one per flagged
  // ability: 7 and 8 land at indexes 1 and 4 and the rest become 0. Three or four doubles fit
  // neither reading, so both results are unset. No doubles and no flags do match, giving six zeros
  // and an empty list.
  const Doubles six = {1, 2, 3, 4, 5, 6};
  const Case cases[] = {
      {"no doubles", statsWith(true, true), std::nullopt, std::nullopt, std::nullopt},
      {"six with two flagged", statsWith(true, true), six, six, Doubles{2, 5}},
      {"two with two flagged", statsWith(true, true), Doubles{7, 8}, Doubles{0, 7, 0, 0, 8, 0},
       Doubles{7, 8}},
      {"empty without flags", statsWith(false, false), Doubles{}, Doubles(6, 0), Doubles{}},
      {"three with two flagged", statsWith(true, true), Doubles{1, 2, 3}, std::nullopt, std::nullopt},
      {"four with two flagged", statsWith(true, true), Doubles{1, 2, 3, 4}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const DnDImportNewStatsObject object{c.stats, std::nullopt, c.doubles};
    EXPECT_EQ(object.multipliersByAbility(), c.byAbility) << c.name;
    EXPECT_EQ(object.multipliersForListedAbilities(), c.forListed) << c.name;
  }
  // With all six flagged both readings coincide, so the list comes back whole.
  DnDImportStats all;
  all.strength = all.dexterity = all.constitution = all.intelligence = all.wisdom = all.charisma = true;
  EXPECT_EQ((DnDImportNewStatsObject{all, std::nullopt, six}.multipliersForListedAbilities()), six);
}

// Unset and false levels are both left out: `b0` and `b3` give 0 and 3, while the false `b9` adds
// nothing.
TEST(EffectsObjectRecord, SpellLevelsListTheChosenOnesAscending) {
  EXPECT_EQ((DnDImportSpellLevels{.b0 = true, .b3 = true, .b5 = std::nullopt, .b9 = false}.toLevels()),
            (std::vector<std::int64_t>{0, 3}));
  EXPECT_TRUE(DnDImportSpellLevels{}.toLevels().empty());
  EXPECT_EQ((DnDImportSpellLevels{.b1 = true, .b9 = true}.toLevels()), (std::vector<std::int64_t>{1, 9}));
}

} // namespace
