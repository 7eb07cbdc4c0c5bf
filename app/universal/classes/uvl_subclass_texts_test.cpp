/*
 * Checks the spells, spell table text, detail tables, description and summary of home-made and
 * built-in subclasses. The helpers insert stored records into a ScopedStore and wrap them in a
 * UVLSubclass; tests that need features assign cacheFeatures before they query it. Each test
 * declares its store first, so the store is destroyed last and the raw pointers taken from its
 * context stay usable to the end.
 */
#include "app/universal/classes/uvl_subclass.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/effects/vlse_table.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDFeatureType;
using quorin::DnDSpecialEffectType;
using quorin::DnDSubclasses;
using velmora::testing::ScopedStore;

// Every setter returns a status, so each is checked here; a refused value then fails at its source
// and not later in a comparison of lists. The returned pointer is used by callers only while the
// store exists.
CustomPSpell* subclassSpell(ScopedStore& store, const std::string& name, std::int64_t level) {
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(name).ok());
  EXPECT_TRUE(spell->setLevel(level).ok());
  EXPECT_TRUE(spell->setSchool(std::string("Evocation")).ok());
  return spell;
}

// A home-made subclass casting from `lists` with a wisdom table, prepared and half caster.
CustomPSubclass* castingSubclass(ScopedStore& store, const std::string& name,
                                 std::vector<quorin::DnDSpellCastingClasses> lists) {
  quorin::VLSpellTable model;
  model.castingAbility = quorin::DnDStats::wisdom;
  model.isPreparedCaster = true;
  model.isHalfCaster = true;
  // An empty list is a case of its own: the table text then reads "Caster List(s) : None" and
  // spells() is not narrowed to any class.
  model.casterLists = std::move(lists);
  auto* stored = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setStdClassName(std::string("Ranger")).ok());
  EXPECT_TRUE(stored->setSpellTable(customSpellTable(model, false)).ok());
  return stored;
}

// Marks the subclass as custom and hands over the stored record with no built-in case, the mirror
// image of builtInSubclassShown.
std::shared_ptr<UVLSubclass> homeMadeSubclassShown(CustomPSubclass* stored) {
  return std::make_shared<UVLSubclass>(UVLSubclass{true, std::nullopt, stored, {}});
}

std::shared_ptr<UVLSubclass> builtInSubclassShown(DnDSubclasses subclass) {
  return std::make_shared<UVLSubclass>(UVLSubclass{false, subclass, nullptr, {}});
}

// A home-made feature whose expanded-spell-list effect adds `spell`.
std::shared_ptr<UVLFeatureContainer> expandingFeature(ScopedStore& store, CustomPSpell* spell) {
  auto* stored = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(stored->setName(std::string("Expanded Lore")).ok());
  EXPECT_TRUE(stored->setLevel(3).ok());
  auto feature = std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, true, stored,
                                                       std::nullopt, std::nullopt);
  auto effect = std::make_shared<VLSESpells>(true);
  // This one effect feeds two counters of the summary: one spell option for the effect itself and
  // one expanded spell for the entry it holds.
  effect->type = DnDSpecialEffectType::expandedSpellList;
  effect->customSpells = {UVLSpell{true, std::nullopt, spell}};
  feature->spellEffects = {effect};
  return feature;
}

using velmora::testing::namesOf;

// Splits on the blank line between sections. A lone "\r" inside a section does not split it, so
// the caster type and the prepared spells line come back as one string.
std::vector<std::string> textParagraphs(const std::string& text) {
  return platform::foundation::split(text, "\r\n\r\n");
}

// The spells are inserted with levels 2, 0 and 1, so the expected order 0, 1, 2 shows that the
// result is sorted by level and not by insertion.
TEST(UVLSubclassSpells, ACustomSpellListHoldsTheNamedSpellsAndTheExpandedOnesByLevel) {
  ScopedStore store;
  subclassSpell(store, "Moon Lance", 2);
  subclassSpell(store, "Star Dust", 0);
  CustomPSpell* extra = subclassSpell(store, "Tide Call", 1);
  auto* stored = castingSubclass(store, "Circle of Tides", {});
  EXPECT_TRUE(stored->setHasCustomSpellList(true).ok());
  // The references carry only names. The first two still find their spells despite the leading
  // space and the different letter case, while the third finds nothing and must drop out without
  // an error. Three references thus give two spells.
  for (const std::string name : {" moon lance", "STAR DUST", "No Such Spell"}) {
    auto* reference = store.context().insert<QuorinObject>();
    EXPECT_TRUE(reference->setName(name).ok());
    ASSERT_TRUE(stored->addToSpells(reference).ok());
  }
  auto subclass = homeMadeSubclassShown(stored);
  // Tide Call is not among the references, so it can reach the list only through this feature's
  // effect.
  subclass->cacheFeatures = {expandingFeature(store, extra)};

  EXPECT_EQ(namesOf(subclass->spells()), (std::vector<std::string>{"Star Dust", "Tide Call", "Moon Lance"}));
  EXPECT_EQ(namesOf(subclass->expandedSpells()), std::vector<std::string>{"Tide Call"});
  const auto lines = textParagraphs(subclass->spellTableText().value_or(""));
  // A fatal check, because the lines below index into the vector. A missing text becomes an empty
  // string above and fails here as well.
  ASSERT_EQ(lines.size(), 5u);
  // The wisdom modifier and the factor 1/2 both follow from the table that castingSubclass sets
  // up.
  EXPECT_EQ(lines[1], "Caster Type : Prepared, Half\r# Prepared Spells : Wisdom mod + class level x 1/2");
  // The count takes in the expanded spell: two matched names plus Tide Call make 3.
  EXPECT_EQ(lines[2], "Custom Spell List : 3 spell(s)");

  const auto summary = subclass->contentSummary();
  EXPECT_EQ(summary.customSpellListCount, 3);
  EXPECT_EQ(summary.customSpellListNames, (std::vector<std::string>{"Star Dust", "Tide Call", "Moon Lance"}));
  EXPECT_TRUE(summary.hasSpellTable);
  EXPECT_EQ(summary.spellOptionsCount, 1);
  EXPECT_EQ(summary.expandedSpellsCount, 1);
  EXPECT_EQ(summary.featureCount, 1);
  // This tests for an unset optional; a stored 0 would fail it.
  EXPECT_FALSE(summary.subCount);
}

TEST(UVLSubclassSpells, WithoutCasterListsEverySpellIsOnTheList) {
  ScopedStore store;
  CustomPSpell* extra = subclassSpell(store, "Tide Call", 1);
  auto subclass = homeMadeSubclassShown(castingSubclass(store, "Circle of Tides", {}));
  subclass->cacheFeatures = {expandingFeature(store, extra)};
  // Neither a custom list nor a caster list limits the spells here, and the expanded spell adds
  // one entry on top, hence the + 1.
  EXPECT_EQ(subclass->spells().size(), allSpells(true, true).size() + 1);
  EXPECT_EQ(textParagraphs(subclass->spellTableText().value_or(""))[2], "Caster List(s) : None");

  auto wizardly = homeMadeSubclassShown(
      castingSubclass(store, "Arcane Circle", {quorin::DnDSpellCastingClasses::wizard}));
  EXPECT_EQ(textParagraphs(wizardly->spellTableText().value_or(""))[2], "Caster List(s) : Wizard");
  for (const auto& spell : wizardly->spells()) {
    const auto casters = spell.casterClasses();
    // A spell with no caster class at all is accepted too. Only a spell that belongs to other
    // classes and not to the wizard fails the check.
    const bool wizardOrNone =
        casters.empty() || std::ranges::any_of(casters, [](const auto& c) { return c->name() == "Wizard"; });
    EXPECT_TRUE(wizardOrNone) << spell.name();
  }
}

TEST(UVLSubclassSpells, BuiltInSubclassesOnlyHaveTheirExpandedSpells) {
  ScopedStore store;
  auto fiend = builtInSubclassShown(DnDSubclasses::theFiend);
  EXPECT_FALSE(fiend->spellTableText());
  EXPECT_FALSE(fiend->spellTableRows());
  EXPECT_TRUE(fiend->spellcastingClasses().empty());
  // The two lists are compared with each other rather than with fixed names, so the test holds
  // however many spells the subclass expands by.
  EXPECT_EQ(namesOf(fiend->spells()), namesOf(fiend->expandedSpells()));
  const auto summary = fiend->contentSummary();
  EXPECT_FALSE(summary.hasSpellTable);
  EXPECT_FALSE(summary.customSpellListCount);
  EXPECT_FALSE(summary.customSpellListNames);
  EXPECT_EQ(summary.name, "The Fiend");
  // Both queries return early for a subclass that is not custom, before they look at its features.
  EXPECT_FALSE(fiend->customSpellsOfFeatures());
  EXPECT_FALSE(fiend->nestedCustomFeatures());
}

TEST(UVLSubclassTexts, DetailTablesStartWithTheSpellTableThenNamedFeatureTables) {
  ScopedStore store;
  auto subclass = homeMadeSubclassShown(castingSubclass(store, "Circle of Tides", {}));
  auto* stored = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(stored->setName(std::string("Tide Table")).ok());
  auto feature = std::make_shared<UVLFeatureContainer>(DnDFeatureType::noLevelFeature, true, stored,
                                                       std::nullopt, std::nullopt);
  auto named = std::make_shared<quorin::VLSETable>("Tides", "High and low",
                                                   std::vector<quorin::VLRow>{quorin::VLRow()});
  auto unnamed = std::make_shared<quorin::VLSETable>("", "", std::vector<quorin::VLRow>{});
  // Clearing the name is what keeps this table out of the result: detailTables asks whether a name
  // is present and does not look at its content or at the rows.
  unnamed->name = std::nullopt;
  feature->tableEffects = {named, unnamed};
  subclass->cacheFeatures = {feature};
  const auto tables = subclass->detailTables();
  // The spell table and the named feature table make two; the size must be right before the
  // entries are indexed.
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].title, "Circle of Tides Spell Table");
  EXPECT_EQ(tables[0].text, subclass->spellTableText());
  EXPECT_EQ(tables[0].rows.size(), 21u);
  EXPECT_EQ(tables[1].title, "Tides");
  EXPECT_EQ(tables[1].text, "High and low");
  EXPECT_EQ(tables[1].rows.size(), 1u);
  // A built-in subclass may still have feature tables, so only the titles are checked and not that
  // the result is empty.
  for (const auto& table : builtInSubclassShown(DnDSubclasses::berserker)->detailTables())
    EXPECT_FALSE(table.title.ends_with(" Spell Table"));
}

TEST(UVLSubclassTexts, TheDescriptionEndsWithSpellsAndAdditionalInformation) {
  ScopedStore store;
  const std::string pointer =
      "<medium>Spells</medium>\r\nSubclass of caster class. See the Class Spellcasting "
      "Table for more information";
  // The feature sections come first in the text, so only its end is compared. This subclass has no
  // table of its own, but its parent class has one.
  EXPECT_TRUE(builtInSubclassShown(DnDSubclasses::evocation)->descriptionSections(false).ends_with(pointer));
  // Neither the subclass nor its parent class has a spell table, so no Spells section may appear.
  // The search covers the feature texts as well.
  EXPECT_EQ(builtInSubclassShown(DnDSubclasses::berserker)->descriptionSections(true).find("Spells"),
            std::string::npos);

  auto* blank = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(blank->setName(std::string("Quiet")).ok());
  // Text made only of white space counts as blank and must turn into "None", just as a missing
  // description does.
  EXPECT_TRUE(blank->setScDescription(std::string("  \n")).ok());
  EXPECT_EQ(homeMadeSubclassShown(blank)->descriptionSections(false),
            "<medium>Additional Information</medium>\r\nNone");
  // Plain output drops the heading's tags and keeps the line breaks.
  EXPECT_EQ(homeMadeSubclassShown(blank)->descriptionSections(true), "Additional Information\r\nNone");

  auto caster = homeMadeSubclassShown(castingSubclass(store, "Circle of Tides", {}));
  // The description is set after the subclass was wrapped and must still show, since it is read
  // from the stored record when the text is built.
  EXPECT_TRUE(caster->customSubclass->setScDescription(std::string("Moon-bound druids.")).ok());
  // The expected text takes the table part from spellTableText itself, so this pins the order and
  // the separators and not the wording of the table.
  EXPECT_EQ(caster->descriptionSections(true), "Spells\r\n" + *caster->spellTableText() +
                                                   "\r\n\r\nAdditional Information\r\nMoon-bound druids.");
}

} // namespace
