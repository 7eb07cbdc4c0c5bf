/*
 * Checks the texts and the queries built on the spell enum: names, keywords, damage lines and
 * summaries first, then the filter actions and the constant lists. Expected values are literals or
 * counts over the whole case list, so a change in the spell data shows up here as a changed
 * number. Filters are passed as optionals in the order classes, schools, levels, damage types, and
 * for the first three an absent filter keeps everything while an empty one rejects everything. The
 * damage filter test also reads the log, because the open-content query writes a line there for a
 * spell it drops.
 */
#include "framework/data/spells/dnd_spells.h"

#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/models/vl_spell.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_spell_schools.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quorin {
namespace {

using Casters = std::optional<std::vector<DnDSpellCastingClasses>>;
using MaybeSchools = std::optional<std::vector<DnDSpellSchools>>;
using Levels = std::optional<std::vector<std::int64_t>>;
using DamageList = std::optional<std::vector<DnDDamageTypes>>;

// Linear search by equality. It says whether the spell is present, not where or how often.
bool holds(const std::vector<DnDSpells>& spells, DnDSpells spell) {
  return std::find(spells.begin(), spells.end(), spell) != spells.end();
}

// The display name is not derived from the case name alone: nystulsMagicAura shows without its
// owner, and blindnessDeafness gets a slash. Level 0 reads as "C" instead of a digit, while other
// levels print their number.
TEST(DnDSpellTextsTest, DisplayNamesAndLevels) {
  EXPECT_EQ(DnDSpells(DnDSpells::nystulsMagicAura).proper(), "Magic Aura");
  EXPECT_EQ(DnDSpells(DnDSpells::heroesFeast).proper(), "Heroes' Feast");
  EXPECT_EQ(DnDSpells(DnDSpells::blindnessDeafness).proper(), "Blindness/Deafness");
  EXPECT_EQ(DnDSpells(DnDSpells::armorOfAgathys).proper(), "Armor Of Agathys");
  EXPECT_EQ(DnDSpells(DnDSpells::acidSplash).levelString(), "C");
  EXPECT_EQ(DnDSpells(DnDSpells::wish).levelString(), "9");
  EXPECT_EQ(DnDSpells(DnDSpells::fireball).levelString(), "3");
  for (DnDSpells spell : DnDSpells::allCases())
    EXPECT_TRUE(spell.tags().empty());
}

// The order is school, then classes, then the name. Fire Bolt is split into two lower-case words,
// whereas the one-word name Aid stays whole and keeps its capital.
TEST(DnDSpellTextsTest, KeywordsFollowSchoolClassesAndName) {
  EXPECT_EQ(DnDSpells(DnDSpells::fireBolt).keywords(),
            (std::vector<std::string>{"evocation", "sorcerer", "wizard", "fire", "bolt"}));
  EXPECT_EQ(DnDSpells(DnDSpells::aid).keywords(),
            (std::vector<std::string>{"abjuration", "cleric", "paladin", "Aid"}));
}

// The line shows the base roll and counts the remaining ones after the arrow. Fire Bolt has 4
// rolls, so 1 is shown and 3 counted; Acid Arrow has 16 in pairs, so 2 are shown and 14 counted.
// Chaos Bolt has exactly 2 and both are shown, which leaves no arrow.
TEST(DnDSpellTextsTest, DamageLineCountsTheHigherRolls) {
  // Takes the expected text from the record's own roll, so the test fixes how rolls are joined and
  // counted but not how one roll is worded. The damage list is dereferenced unchecked, so the
  // spell passed in must have rolls.
  const auto rollText = [](DnDSpells::Case spell, std::size_t index) {
    return (*DnDSpells(spell).object().damage())[index]->readable();
  };
  EXPECT_EQ(DnDSpells(DnDSpells::magicMissile).damageString(), rollText(DnDSpells::magicMissile, 0));
  EXPECT_EQ(DnDSpells(DnDSpells::wrathfulSmite).damageString(), rollText(DnDSpells::wrathfulSmite, 0));
  EXPECT_EQ(DnDSpells(DnDSpells::fireBolt).damageString(), rollText(DnDSpells::fireBolt, 0) + " (3 ⏫)");
  EXPECT_EQ(DnDSpells(DnDSpells::cureWounds).damageString(), rollText(DnDSpells::cureWounds, 0) + " (8 ⏫)");
  EXPECT_EQ(DnDSpells(DnDSpells::melfsAcidArrow).damageString(),
            rollText(DnDSpells::melfsAcidArrow, 0) + " + " + rollText(DnDSpells::melfsAcidArrow, 1) +
                " (14 ⏫)");
  EXPECT_EQ(DnDSpells(DnDSpells::chaosBolt).damageString(),
            rollText(DnDSpells::chaosBolt, 0) + " + " + rollText(DnDSpells::chaosBolt, 1));
  EXPECT_FALSE(DnDSpells(DnDSpells::aid).damageString().has_value());
}

// A spell without a summary yields an empty string, not an absent value, so callers have to test
// for emptiness.
TEST(DnDSpellTextsTest, SummariesExistForTheirSpellsOnly) {
  EXPECT_EQ(DnDSpells(DnDSpells::acidSplash).oneSentence(),
            "Hurl a deadly acid bubble that does area effect damage.");
  EXPECT_EQ(DnDSpells(DnDSpells::aid).oneSentence(), "Boosters your allies with toughness and resolve");
  EXPECT_EQ(DnDSpells(DnDSpells::tensersFloatingDisk).oneSentence(),
            "Create a circular, horizontal plane of force");
  EXPECT_EQ(DnDSpells(DnDSpells::abiDalzimsHorridWilting).oneSentence(), "");
  int withSummary = 0;
  for (DnDSpells spell : DnDSpells::allCases()) {
    const std::string text = spell.oneSentence();
    if (text.empty()) continue;
    ++withSummary;
    // Both bounds are inclusive, and size() counts bytes, so a character outside ASCII counts more
    // than once.
    EXPECT_TRUE(text.size() >= 31 && text.size() <= 143) << text;
  }
  EXPECT_EQ(withSummary, 118);
}

// Vector equality compares positions too, so this also proves that the queries keep the order of
// the lists they start from.
TEST(DnDSpellQueriesTest, AbsentFiltersKeepEverySpellInOrder) {
  const DnDSpells::actions actions;
  EXPECT_EQ(actions.getSpellsWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
            DnDSpells::allCases());
  EXPECT_EQ(actions.getOGLSpellsWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
            DnDSpells::constants::ogl());
}

TEST(DnDSpellQueriesTest, EmptyFiltersRejectEverySpell) {
  const DnDSpells::actions actions;
  // The empty vector is spelled out because Casters{} would be an absent optional, which means no
  // filter at all.
  EXPECT_TRUE(actions
                  .getSpellsWith(Casters(std::vector<DnDSpellCastingClasses>{}), std::nullopt, std::nullopt,
                                 std::nullopt)
                  .empty());
  EXPECT_TRUE(
      actions.getSpellsWith(std::nullopt, std::nullopt, Levels(std::vector<std::int64_t>{}), std::nullopt)
          .empty());
  EXPECT_TRUE(actions
                  .getSpellsWith(std::nullopt, MaybeSchools(std::vector<DnDSpellSchools>{}), std::nullopt,
                                 std::nullopt)
                  .empty());
  EXPECT_TRUE(actions
                  .getOGLSpellsWith(std::nullopt, MaybeSchools(std::vector<DnDSpellSchools>{}), std::nullopt,
                                    std::nullopt)
                  .empty());
}

TEST(DnDSpellQueriesTest, LevelsCasterAndSchoolFilters) {
  const DnDSpells::actions actions;
  const auto cantrips = actions.getSpellsWith(std::nullopt, std::nullopt, Levels{{0}}, std::nullopt);
  EXPECT_EQ(cantrips.size(), 43u);
  // Results follow the declaration order of the enum, since the filter drops spells without
  // rearranging them.
  EXPECT_TRUE(std::is_sorted(cantrips.begin(), cantrips.end(),
                             [](DnDSpells a, DnDSpells b) { return a.value() < b.value(); }));
  // Naming a level twice must not return its spells twice: the list is a set of accepted levels,
  // not a series of lookups.
  EXPECT_EQ(actions.getSpellsWith(std::nullopt, std::nullopt, Levels{{0, 0}}, std::nullopt), cantrips);
  // Filters combine, so a spell has to pass both: 29 of the 43 cantrips are on the wizard list.
  EXPECT_EQ(
      actions
          .getSpellsWith(Casters{{DnDSpellCastingClasses::wizard}}, std::nullopt, Levels{{0}}, std::nullopt)
          .size(),
      29u);
  const auto evocations = actions.getSpellsWith(std::nullopt, MaybeSchools{{DnDSpellSchools::evocation}},
                                                std::nullopt, std::nullopt);
  EXPECT_TRUE(holds(evocations, DnDSpells::fireball));
  EXPECT_FALSE(holds(evocations, DnDSpells::aid));
}

// The two queries treat a spell without damage differently. Aid has no damage types, so the
// general query drops it when fire is wanted, while the open-content query lets it through.
TEST(DnDSpellQueriesTest, DamageFilterDiffersForOpenContent) {
  const DnDSpells::actions actions;
  const auto fire =
      actions.getSpellsWith(std::nullopt, std::nullopt, std::nullopt, DamageList{{DnDDamageTypes::fire}});
  EXPECT_TRUE(holds(fire, DnDSpells::fireBolt));
  EXPECT_TRUE(holds(fire, DnDSpells::fireball));
  EXPECT_FALSE(holds(fire, DnDSpells::aid));

  // The capture has to exist before the query runs, or the message checked below would be missed.
  platform::foundation::LogCapture capture;
  const auto openFire =
      actions.getOGLSpellsWith(std::nullopt, std::nullopt, std::nullopt, DamageList{{DnDDamageTypes::fire}});
  EXPECT_TRUE(holds(openFire, DnDSpells::fireball));
  EXPECT_TRUE(holds(openFire, DnDSpells::aid));
  EXPECT_FALSE(holds(openFire, DnDSpells::coneOfCold));
  EXPECT_TRUE(capture.contains("didnt match dmg types : Cone of Cold"));

  // Without clearing, the lines of the fire query would be added to the count checked below.
  capture.clear();
  const auto noneWanted = actions.getOGLSpellsWith(std::nullopt, std::nullopt, std::nullopt,
                                                   DamageList(std::vector<DnDDamageTypes>{}));
  // Control water now carries its open-data roll, so it no longer passes a filter wanting no damage.
  EXPECT_EQ(noneWanted.size(), 235u);
  // One line for each rejected spell: 319 open spells less the 235 kept leaves 84.
  EXPECT_EQ(capture.lines().size(), 84u);
}

TEST(DnDSpellQueriesTest, NamesParsingAndDamageTypes) {
  const DnDSpells::actions actions;
  const auto names = actions.allNames();
  // Stops the test on a wrong size, so the index below stays within the list.
  ASSERT_EQ(names.size(), 460u);
  EXPECT_EQ(names[301], "Magic Aura");
  EXPECT_FALSE(actions.getSpellFrom(std::nullopt).has_value());
  // Comparing the optional itself makes a failed lookup an ordinary test failure, where
  // dereferencing it would be undefined.
  EXPECT_TRUE(actions.getSpellFrom(std::string("Fireball")) == DnDSpells::fireball);
  EXPECT_TRUE(actions.getDamageTypesFor(DnDSpells::aid).empty());
  // Fire Bolt has four fire rolls but yields one entry, so repeated types are merged.
  EXPECT_EQ(actions.getDamageTypesFor(DnDSpells::fireBolt),
            std::vector<DnDDamageTypes>{DnDDamageTypes::fire});
}

TEST(DnDSpellQueriesTest, ConstantLists) {
  EXPECT_EQ(DnDSpells::constants::all().size(), 460u);
  EXPECT_EQ(DnDSpells::constants::ogl().size(), 319u);
  // Pins a position as well as membership, so reordering the open list fails here.
  EXPECT_EQ(DnDSpells::constants::ogl()[17], DnDSpells::nystulsMagicAura);
  const auto& reduced = DnDSpells::constants::reducedOGL();
  EXPECT_EQ(reduced.size(), 280u);
  EXPECT_FALSE(holds(reduced, DnDSpells::aid));
  EXPECT_TRUE(holds(reduced, DnDSpells::acidSplash));
  const auto& named = DnDSpells::constants::namedOGLSpells();
  EXPECT_EQ(named.size(), 16u);
  EXPECT_FALSE(holds(named, DnDSpells::mordenkainensMagnificentMansion));
  EXPECT_EQ(DnDSpells::constants::spellLevels(), (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  const auto& table = DnDSpells::constants::multiclassSlots();
  // Twenty rows of nine columns, one column for each slot level from 1 to 9; cantrips use no slots
  // and have no column. The first row therefore reads as two level 1 slots and nothing else.
  // Asserting the size also keeps front() and back() valid.
  ASSERT_EQ(table.size(), 20u);
  for (const auto& row : table)
    EXPECT_EQ(row.size(), 9u);
  EXPECT_EQ(table.front(), (std::vector<std::int64_t>{2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(table.back(), (std::vector<std::int64_t>{4, 3, 3, 3, 3, 2, 2, 1, 1}));
}

TEST(DnDSpellQueriesTest, PlaceholderRecords) {
  const VLSpell& noMatch = DnDSpells::constants::noSpellMatch();
  EXPECT_EQ(noMatch.name(), "No Match");
  EXPECT_EQ(noMatch.officialDescription(), "There is no matches for this spell filter.");
  EXPECT_TRUE(noMatch.classes().empty());
  EXPECT_FALSE(noMatch.damage().has_value());
  // The placeholder has a source object whose book and page are absent, so code that reads a
  // source can follow the pointer but must still check the fields.
  ASSERT_TRUE(noMatch.source());
  EXPECT_FALSE(noMatch.source()->book || noMatch.source()->page);
  EXPECT_EQ(DnDSpells::constants::noFavoriteSpells().name(), "No Favorite Spells");
  EXPECT_TRUE(DnDSpells::constants::noFavoriteSpells().school() == DnDSpellSchools::evocation);
}

} // namespace
} // namespace quorin
