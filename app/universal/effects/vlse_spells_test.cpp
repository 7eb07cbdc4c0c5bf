/*
 * Checks the texts, the validity verdicts and the grouping of spell effects built directly in
 * memory; only the test with a home-made spell opens a store. Expected texts take spell and class
 * names from the objects themselves, so they pin down the wording around the names and not the
 * names.
 */
#include "app/universal/effects/vlse_spells.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using quorin::DnDSpecialEffectType;
using quorin::DnDSpells;
using velmora::UVLSpell;
using velmora::VLSESpells;

// A built-in spell: the flag is false, the case is set and there is no stored entity. The
// home-made spell further down fills the same three fields the other way round.
UVLSpell spell(DnDSpells::Case item) {
  return UVLSpell{false, DnDSpells(item), nullptr};
}

// `pick` is passed on unchecked, so a test can ask for 0 spells or for more than the list holds.
std::shared_ptr<VLSESpells> namedSpellChoice(std::vector<UVLSpell> spells, std::int64_t pick,
                                             std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESpells>(true);
  effect->type = DnDSpecialEffectType::select;
  effect->customSpells = std::move(spells);
  effect->i1 = pick;
  effect->level = level;
  return effect;
}

TEST(VLSESpells, AChoiceOfEveryListedSpellNamesThemAlone) {
  const std::string two = spell(DnDSpells::fireball).name() + ", " + spell(DnDSpells::shield).name();
  EXPECT_EQ(
      namedSpellChoice({spell(DnDSpells::fireball), spell(DnDSpells::shield)}, 2, std::nullopt)->readable(),
      two);
  // Three spells with a count of 2 leave a real choice, which brings in the "Choose 2 from"
  // wording; the level adds its suffix at the end.
  EXPECT_EQ(
      namedSpellChoice({spell(DnDSpells::fireball), spell(DnDSpells::shield), spell(DnDSpells::light)}, 2, 5)
          ->readable(),
      "Choose 2 from " + two + ", " + spell(DnDSpells::light).name() + " @ level 5");
}

TEST(VLSESpells, ChoiceMessagesComeInTheirOrder) {
  // Both the empty list and the count of 0 are wrong here, and the empty list is reported.
  EXPECT_EQ(namedSpellChoice({}, 0, std::nullopt)->readable(), "❌ No spells selected");
  EXPECT_EQ(namedSpellChoice({spell(DnDSpells::light)}, 2, std::nullopt)->readable(),
            "❌ Number of spell choices is greater than the number of selected spells");
  EXPECT_EQ(namedSpellChoice({spell(DnDSpells::light)}, 0, std::nullopt)->readable(),
            "❌ Number of spell choices is 0");
  // A choice by parameters has no list to compare with, so only a count of 0 and a missing count
  // can fail.
  VLSESpells byParameters(std::nullopt, {}, {}, {}, 0);
  EXPECT_EQ(byParameters.readable(), "❌ Number of spell choices is 0");
  byParameters.i1 = std::nullopt;
  EXPECT_EQ(byParameters.readable(), "❌ Number of spell choices is nil");
  // The count is missing as well, but the missing type is tested first.
  EXPECT_EQ(VLSESpells(true).readable(), "❌ No special effect type selected.");
}

TEST(VLSESpells, AChoiceByParametersListsOneLinePerParameter) {
  auto wizard =
      std::make_shared<velmora::UVLClass>(velmora::UVLClass{false, quorin::DnDClasses::wizard, nullptr, {}});
  // No schools and no level are given, so the text has neither a "Schools" line nor a level line.
  VLSESpells effect(std::nullopt, {wizard}, {}, {0, 1}, 1);
  EXPECT_EQ(effect.readable(), "Choose 1 spell(s) with the following parameters:\r\n" + wizard->name() +
                                   " spell list(s)\r\nLevels: Cantrip/1");
  // The same effect is changed in place: the text is built from the current fields on each call.
  effect.schools = {quorin::DnDSpellSchools::evocation};
  effect.level = 3;
  EXPECT_EQ(effect.readable(), "Choose 1 spell(s) with the following parameters:\r\n" + wizard->name() +
                                   " spell list(s)\r\nLevels: Cantrip/1\r\nSchools: Evocation\r\n@ level 3");
  // Without parameters the level follows on the same line and not after a line break.
  EXPECT_EQ(VLSESpells(4, {}, {}, {}, 2).readable(), "Choose 2 spell(s) @ level 4");
}

// `i1` is never set in this test, which shows that an expansion needs no count.
TEST(VLSESpells, AnExpansionListsItsSpells) {
  auto effect = std::make_shared<VLSESpells>(true);
  effect->type = DnDSpecialEffectType::expandedSpellList;
  EXPECT_EQ(effect->readable(), "❌ No spells selected");
  effect->customSpells = {spell(DnDSpells::shield)};
  effect->level = 1;
  EXPECT_EQ(effect->readable(), "This feature expands your spell list with the following spell(s) : " +
                                    spell(DnDSpells::shield).name() + " @ level 1");
}

TEST(VLSESpells, OneExpansionPerLevel) {
  auto expansion = std::make_shared<VLSESpells>(true);
  expansion->type = DnDSpecialEffectType::expandedSpellList;
  auto other = std::make_shared<VLSESpells>(true);
  other->type = DnDSpecialEffectType::expandedSpellList;
  // Neither effect has a level, and two missing levels count as the same one.
  EXPECT_EQ(expansion->isValidWith({other}),
            quorin::VLSEValidity(false,
                                 "You already have a spell list expansion special effect. Please adjust the "
                                 "special effect that you already have."));
  // Level 3 against no level is no clash.
  expansion->level = 3;
  EXPECT_TRUE(expansion->isValidWith({other}).first);
  // The other effect is a choice, yet it clashes, as an expansion is compared with the others by
  // level alone.
  const auto choiceAtThree = namedSpellChoice({}, 1, 3);
  EXPECT_EQ(expansion->isValidWith({choiceAtThree}),
            quorin::VLSEValidity(false,
                                 "You already have a spell list expansion special effect at this level. "
                                 "Please adjust the special effect that you already have."));
}

TEST(VLSESpells, ASpellNamedInAnotherListedEffectClashesWhateverItsCase) {
  velmora::testing::ScopedStore store;
  auto* stored = store.context().insert<velmora::CustomPSpell>();
  // The blanks and capitals are kept in the name, while the comparison has to see through them.
  ASSERT_TRUE(stored->setName(std::string("  FIREBALL ")));
  // The light spell comes first and has no match, so the check must go on to the second spell to
  // find the clash.
  const auto mine =
      namedSpellChoice({spell(DnDSpells::light), UVLSpell{true, std::nullopt, stored}}, 1, std::nullopt);
  const auto listed = namedSpellChoice({spell(DnDSpells::fireball)}, 1, std::nullopt);
  // The message holds the name as stored: two blanks before FIREBALL and one after it, next to the
  // message's own blanks.
  EXPECT_EQ(mine->isValidWith({listed}),
            quorin::VLSEValidity(false, "You already have the   FIREBALL  spell in another special effect"));
  listed->isCustom = false; // spells of a choice by parameters never clash
  EXPECT_TRUE(mine->isValidWith({listed}).first);
  EXPECT_EQ(VLSESpells(true).isValidWith({}), quorin::VLSEValidity(false, "No special effect type set."));
}

// The effect without a level is second in the input but forms the first group, as it counts as 0.
// The two effects of level 2 stay in input order although it stood between them.
TEST(VLSESpells, GroupsByLevelInInputOrder) {
  const auto first = namedSpellChoice({}, 1, 2);
  const auto unleveled = namedSpellChoice({}, 1, std::nullopt);
  const auto second = namedSpellChoice({}, 1, 2);
  const auto groups = VLSESpells::groupedByLevel({first, unleveled, second});
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].first, 0);
  EXPECT_EQ(groups[1].first, 2);
  EXPECT_EQ(groups[1].second, (std::vector<std::shared_ptr<VLSESpells>>{first, second}));
}

} // namespace
