/*
 * Checks which fields each spell grant factory fills, and the exact text for valid and incomplete
 * grants. The text cases sit in one table that feeds a single loop. States that no factory
 * produces, such as a cleared count or a foreign type, are made by changing a finished effect
 * through a small helper.
 */
#include "framework/effects/vlse_spells_std.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;
using SpellsEffect = std::shared_ptr<VLSESpellsSTD>;

// The object is changed in place and the same pointer is handed back, so a whole case fits into
// one table entry.
SpellsEffect changedSpells(SpellsEffect effect, const std::function<void(VLSESpellsSTD&)>& change) {
  change(*effect);
  return effect;
}

TEST(VLSESpellsSTDTest, InitialisersFillTheirFields) {
  // Three arguments select the overload for named spells; the overload for classes, schools and
  // levels takes five.
  const auto named = VLSESpellsSTD::pick(1, {DnDSpells::bless}, 3);
  EXPECT_EQ(named->type, Kind::select);
  EXPECT_TRUE(named->isCustom);
  EXPECT_EQ(named->i1, 1);
  EXPECT_EQ(named->customSpells, std::vector<DnDSpells>{DnDSpells::bless});
  EXPECT_EQ(named->level, 3);
  EXPECT_FALSE(named->isAlwaysPrepared);
  EXPECT_EQ(named->i2, std::nullopt);

  const auto byParameters =
      VLSESpellsSTD::pick(2, {DnDClasses::cleric}, {DnDSpellSchools::evocation}, {0, 1}, std::nullopt);
  EXPECT_EQ(byParameters->type, Kind::select);
  EXPECT_FALSE(byParameters->isCustom);
  EXPECT_EQ(byParameters->casters, std::vector<DnDClasses>{DnDClasses::cleric});
  EXPECT_EQ(byParameters->schools, std::vector<DnDSpellSchools>{DnDSpellSchools::evocation});
  EXPECT_EQ(byParameters->levels, (std::vector<std::int64_t>{0, 1}));
  EXPECT_TRUE(byParameters->customSpells.empty());

  const auto expansion = VLSESpellsSTD::expandUsingSpells({DnDSpells::bless}, 5);
  EXPECT_EQ(expansion->type, Kind::expandedSpellList);
  // An expansion counts as custom, which later sends it to the named choice if its type is changed
  // to `select`.
  EXPECT_TRUE(expansion->isCustom);
  // No count is stored, so an expansion turned into a choice has to be given one.
  EXPECT_EQ(expansion->i1, std::nullopt);
}

TEST(VLSESpellsSTDTest, Readable) {
  const std::vector<DnDSpells> pair{DnDSpells::bless, DnDSpells::blindnessDeafness};
  // The expected names come from `proper()`, so the choice cases test the joining and the order
  // and do not depend on how a spell is spelled.
  const std::string names =
      DnDSpells(DnDSpells::bless).proper() + ", " + DnDSpells(DnDSpells::blindnessDeafness).proper();
  // Spells whose record names differ from their display names ("Melfs Acid Arrow", "Hunter's Mark").
  const std::vector<DnDSpells> renamed{DnDSpells::melfsAcidArrow, DnDSpells::huntersMark};
  const std::vector<DnDClasses> clericWizard{DnDClasses::cleric, DnDClasses::wizard};
  struct TextCase {
    std::string what;
    // Held by pointer because the effect cannot be copied, while filling a vector from an
    // initialiser list copies each entry.
    SpellsEffect effect;
    std::string text;
  };
  // Several cases fix the order of the checks. A choice of 1 from an empty list reports missing
  // spells, not a count above the pool, though 1 is greater than 0. A choice of 0 from two spells
  // passes the pool check and then reports 0. A changed type is reported although the spells and
  // the count are in order. The cases with levels also show that messages carry no level suffix,
  // while sentences end with one.
  const std::vector<TextCase> cases{
      {"classes and levels at a level", VLSESpellsSTD::pick(2, clericWizard, {}, {0, 1}, 3),
       "Choose 2 spell(s) with the following parameters:\r\nCleric/Wizard spell list(s)\r\nLevels: Cantrip/1 "
       "@ "
       "level 3"},
      {"no parameters", VLSESpellsSTD::pick(2, {}, {}, {}, 3), "Choose 2 spell(s) @ level 3"},
      {"cantrip last", VLSESpellsSTD::pick(1, {}, {}, {1, 0}, std::nullopt),
       "Choose 1 spell(s) with the following parameters:\r\nLevels: 1/Cantrip"},
      {"only the first 0 is a cantrip", VLSESpellsSTD::pick(1, {}, {}, {0, 0}, std::nullopt),
       "Choose 1 spell(s) with the following parameters:\r\nLevels: Cantrip/0"},
      {"schools alone",
       VLSESpellsSTD::pick(1, {}, {DnDSpellSchools::evocation, DnDSpellSchools::illusion}, {}, std::nullopt),
       "Choose 1 spell(s) with the following parameters:\r\nSchools: Evocation/Illusion"},
      {"every parameter",
       VLSESpellsSTD::pick(1, {DnDClasses::warlock}, {DnDSpellSchools::necromancy}, {3}, 5),
       "Choose 1 spell(s) with the following parameters:\r\nWarlock spell list(s)\r\nLevels: 3\r\nSchools: "
       "Necromancy @ level 5"},
      {"parameters with no choice", VLSESpellsSTD::pick(0, clericWizard, {}, {}, 3),
       "❌ Number of spell choices is 0"},
      {"parameters with a negative choice", VLSESpellsSTD::pick(-2, clericWizard, {}, {}, 3),
       "❌ Number of spell choices is 0"},
      {"choose one of two", VLSESpellsSTD::pick(1, pair, std::nullopt), "Choose 1 from " + names},
      {"choose both", VLSESpellsSTD::pick(2, pair, 4), names + " @ level 4"},
      {"choose more than listed", VLSESpellsSTD::pick(3, pair, 4),
       "❌ Number of spell choices is greater than the number of selected spells"},
      {"choose none of them", VLSESpellsSTD::pick(0, pair, 4), "❌ Number of spell choices is 0"},
      {"choose from nothing", VLSESpellsSTD::pick(1, {}, 4), "❌ No spells selected"},
      {"choice count cleared", changedSpells(VLSESpellsSTD::pick(1, pair, 4), [](auto& e) { e.i1.reset(); }),
       "❌ Number of spell choices is nil"},
      {"expansion names the records", VLSESpellsSTD::expandUsingSpells(renamed, 3),
       "This feature expands your spell list with the following spell(s) : Acid Arrow, Hunter’s Mark @ level "
       "3"},
      {"empty expansion at a level", VLSESpellsSTD::expandUsingSpells({}, 3), "❌ No spells selected"},
      {"another kind",
       changedSpells(VLSESpellsSTD::pick(1, pair, 4), [](auto& e) { e.type = Kind::proficiency; }),
       "❌ No special effect type selected"},
      {"no kind", changedSpells(VLSESpellsSTD::expandUsingSpells(pair, 4), [](auto& e) { e.type.reset(); }),
       "❌ No special effect type selected"},
      {"an expansion read as a choice",
       changedSpells(VLSESpellsSTD::expandUsingSpells(pair, std::nullopt),
                     [](auto& e) {
                       // The type alone is not enough: with `i1` still empty the text would be the
                       // nil count message. Once it is 1, the pool of two gives "Choose 1 from"
                       // and both names.
                       e.type = Kind::select;
                       e.i1 = 1;
                     }),
       "Choose 1 from " + names},
  };
  for (const TextCase& example : cases) {
    // Names the case in a failure message, since all cases share the assertion below.
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readable(), example.text);
  }
}

} // namespace
} // namespace quorin
