/*
 * Checks that a UVLClass answers from the one source its leading flag selects: a DnDClasses case
 * from the rules or a stored CustomPClass. Each test opens its own ScopedStore, inserts entities
 * through small helpers and wraps them by aggregate initialisation in the order flag, case, entity
 * and a last member left empty. The entities come from the store's context and are passed around
 * as raw pointers, so the store is declared first and outlives what refers to them. Missing
 * sources matter as much as present ones: nearly every test also covers a null, deleted or
 * nameless one.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/look/du_di_vozar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using velmora::testing::ScopedStore;

// Leaves the new entity unsaved. The checks are EXPECT rather than ASSERT because a fatal
// assertion can only be used in a function returning void.
CustomPClass* storedColouredClass(ScopedStore& store, std::optional<std::string> name,
                                  std::int64_t colorIndex = 0) {
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(std::move(name)).ok());
  EXPECT_TRUE(stored->setColorIndex(colorIndex).ok());
  return stored;
}

// Saves before deleting, so the deletion applies to an entity the store already holds. The name
// and colour index are real values: a wrapper that still read the deleted entity would answer
// "Gone" instead of "error" and fail its case.
CustomPClass* deletedClass(ScopedStore& store) {
  auto* stored = storedColouredClass(store, "Gone", 4);
  EXPECT_TRUE(store.context().save().ok());
  EXPECT_TRUE(store.context().deleteObject(stored).ok());
  return stored;
}

// The colour expected wherever the selected source is absent: a null entity, a deleted one, or no
// case at all.
const platform::graphics::Color kLightGrey = platform::graphics::Color::fromRgb255(240, 240, 240);

TEST(UVLClass, NameAndColourComeFromTheSourceTheFlagSelects) {
  ScopedStore store;
  CustomPClass* witch = storedColouredClass(store, "Witch", 5);
  struct Case {
    const char* label;
    UVLClass uvlClass;
    std::string name;
    platform::graphics::Color color;
  };
  // Two rows fill in the source that the flag does not select, which shows that a class never
  // falls over to the other one. Name and colour fall back separately: the nameless entity answers
  // "error" yet keeps the colour of index 5.
  const std::vector<Case> cases{
      {"built-in",
       {false, DnDClasses::barbarian, nullptr, {}},
       "Barbarian",
       DnDClasses(DnDClasses::barbarian).color()},
      {"home-made", {true, std::nullopt, witch, {}}, "Witch", quorin::DuDIvozar::actions().colorFrom(5)},
      {"built-in flag ignores the entity",
       {false, DnDClasses::wizard, witch, {}},
       "Wizard",
       DnDClasses(DnDClasses::wizard).color()},
      {"home-made flag ignores the case", {true, DnDClasses::wizard, nullptr, {}}, "error", kLightGrey},
      {"home-made without a name",
       {true, std::nullopt, storedColouredClass(store, std::nullopt, 5), {}},
       "error",
       quorin::DuDIvozar::actions().colorFrom(5)},
      {"deleted entity", {true, std::nullopt, deletedClass(store), {}}, "error", kLightGrey},
      {"neither kind", {false, std::nullopt, nullptr, {}}, "error", kLightGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.uvlClass.name(), c.name);
    EXPECT_EQ(c.uvlClass.color(), c.color);
  }
}

TEST(UVLClass, NamesThatDifferInBlanksAndCaseAreEqualAndHashAlike) {
  ScopedStore store;
  // Lower-casing and trimming turn "  Wizard\n" into "wizard", the same form the built-in class
  // gives, so the source plays no part in equality.
  const UVLClass padded{true, std::nullopt, storedColouredClass(store, "  Wizard\n"), {}};
  const UVLClass builtIn{false, DnDClasses::wizard, nullptr, {}};
  const UVLClass lower{true, std::nullopt, storedColouredClass(store, "wizard"), {}};
  const UVLClass other{false, DnDClasses::warlock, nullptr, {}};
  EXPECT_EQ(padded, builtIn);
  EXPECT_EQ(lower, padded);
  // Equal values have to hash alike, or a hashed container would miss an entry that compares equal
  // to the key.
  EXPECT_EQ(std::hash<UVLClass>{}(padded), std::hash<UVLClass>{}(builtIn));
  EXPECT_EQ(std::hash<UVLClass>{}(lower), std::hash<UVLClass>{}(builtIn));
  EXPECT_FALSE(padded == other);
}

TEST(UVLClass, ListContainsAClassOfTheSameNameFromEitherSource) {
  ScopedStore store;
  const auto builtIn = [](std::optional<DnDClasses> classCase) {
    return std::make_shared<UVLClass>(UVLClass{false, classCase, nullptr, {}});
  };
  // Inserts a new entity on each call, so a match below can come only from the name and not from a
  // shared pointer.
  const auto homeMade = [&](std::optional<std::string> name) {
    return std::make_shared<UVLClass>(UVLClass{true, std::nullopt, storedColouredClass(store, name), {}});
  };
  // The null entry sits last, so a search that matches nothing has to get past it without
  // dereferencing it.
  const std::vector<std::shared_ptr<UVLClass>> classes{builtIn(DnDClasses::wizard), homeMade("  Witch\n"),
                                                       nullptr};
  EXPECT_TRUE(contains(classes, *builtIn(DnDClasses::wizard)));
  EXPECT_TRUE(contains(classes, *homeMade("WIZARD ")));
  EXPECT_TRUE(contains(classes, *homeMade("witch")));
  EXPECT_FALSE(contains(classes, *builtIn(DnDClasses::warlock)));
  // Only the outer blanks are trimmed; the one inside "Wit ch" stays, so it differs from "witch".
  EXPECT_FALSE(contains(classes, *homeMade("Wit ch")));
  EXPECT_FALSE(contains({}, *builtIn(DnDClasses::wizard)));
  // Classes without a name all answer "error", so they count as one name.
  EXPECT_TRUE(contains({builtIn(std::nullopt)}, *homeMade(std::nullopt)));
}

TEST(UVLClass, SpellTableComesFromTheStoreOrTheRules) {
  ScopedStore store;
  // A built-in class gets its table from the rules: the wizard has one, the barbarian does not,
  // and a wrapper without a case has nothing to ask.
  EXPECT_NE(UVLClass({false, DnDClasses::wizard, nullptr, {}}).spellTable(), nullptr);
  EXPECT_EQ(UVLClass({false, DnDClasses::barbarian, nullptr, {}}).spellTable(), nullptr);
  EXPECT_EQ(UVLClass({false, std::nullopt, nullptr, {}}).spellTable(), nullptr);

  // Sets two values that are checked again after the trip through the stored form, so the test
  // covers the conversion in both directions.
  quorin::VLSpellTable model;
  model.castingAbility = quorin::DnDStats::charisma;
  model.isHalfCaster = true;
  CustomPClass* caster = storedColouredClass(store, "Hexblade");
  ASSERT_TRUE(caster->setSpellTable(customSpellTable(model, false)).ok());
  const auto table = UVLClass({true, std::nullopt, caster, {}}).spellTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->castingAbility, quorin::DnDStats::charisma);
  EXPECT_TRUE(table->isHalfCaster);

  // A stored class on which no table was set answers null, even though its entity is alive.
  EXPECT_EQ(UVLClass({true, std::nullopt, storedColouredClass(store, "Fighter II"), {}}).spellTable(),
            nullptr);
  // The same entity gave a table a few lines above, so the null result here is due to the deletion
  // alone.
  ASSERT_TRUE(store.context().save().ok());
  ASSERT_TRUE(store.context().deleteObject(caster).ok());
  EXPECT_EQ(UVLClass({true, std::nullopt, caster, {}}).spellTable(), nullptr);
}

TEST(UVLClass, CasterClassesFollowTheSpellTable) {
  ScopedStore store;
  // No spell table means no caster classes, which is why the barbarian's list is empty while the
  // wizard's holds the wizard itself.
  EXPECT_TRUE(UVLClass({false, DnDClasses::barbarian, nullptr, {}}).casterClasses().empty());
  const auto wizardCasters = UVLClass({false, DnDClasses::wizard, nullptr, {}}).casterClasses();
  ASSERT_EQ(wizardCasters.size(), 1u);
  EXPECT_EQ(wizardCasters[0]->classSTD, DnDClasses::wizard);

  quorin::VLSpellTable model;
  model.castingAbility = quorin::DnDStats::wisdom;
  // The table names one built-in list and the entity is given two stored classes below, so three
  // casters are expected.
  model.casterLists = {quorin::DnDSpellCastingClasses::wizard};
  CustomPClass* witch = storedColouredClass(store, "Witch");
  ASSERT_TRUE(witch->setSpellTable(customSpellTable(model, false)).ok());
  for (const std::string name : {"Hedge Mage", "Alchemist"})
    ASSERT_TRUE(witch->addToCustomSpellcastingClasses(storedColouredClass(store, name)).ok());
  const auto casters = UVLClass({true, std::nullopt, witch, {}}).casterClasses();
  // Fatal on a mismatch, because the lines below index up to element 2.
  ASSERT_EQ(casters.size(), 3u);
  // The built-in lists come before the stored classes, so position 0 is fixed and only the other
  // two need sorting.
  EXPECT_EQ(casters[0]->name(), "Wizard");
  std::vector<std::string> storedNames{casters[1]->name(), casters[2]->name()};
  std::ranges::sort(storedNames); // a stored set has no order
  EXPECT_EQ(storedNames, (std::vector<std::string>{"Alchemist", "Hedge Mage"}));

  // Stored casters without a table of its own count for nothing.
  CustomPClass* noTable = storedColouredClass(store, "Plain");
  // The relation is filled but no table is set, so the result shows that the table is looked at
  // first.
  ASSERT_TRUE(noTable->addToCustomSpellcastingClasses(storedColouredClass(store, "Helper")).ok());
  EXPECT_TRUE(UVLClass({true, std::nullopt, noTable, {}}).casterClasses().empty());
}

// Returns a spell with no caster attached; a test that wants one adds it to the custom or the
// standard casters afterwards.
CustomPSpell* classSpell(ScopedStore& store, const std::string& name, std::int64_t level) {
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(name).ok());
  EXPECT_TRUE(spell->setLevel(level).ok());
  EXPECT_TRUE(spell->setSchool(std::string("Evocation")).ok());
  return spell;
}

// Keeps the order of the spells, so callers can compare sequence as well as membership.
std::vector<std::string> spellNamesOf(const std::vector<UVLSpell>& spells) {
  std::vector<std::string> names;
  for (const UVLSpell& spell : spells)
    names.push_back(spell.name());
  return names;
}

bool holds(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

TEST(UVLClass, AvailableSpellsAreThoseOfItsCasterListsOrItselfAndThoseOfNoCaster) {
  ScopedStore store;
  CustomPClass* witch = storedColouredClass(store, "Witch");
  classSpell(store, "Aaa Lone Bolt", 1); // names no caster class
  // Level 0 against level 1 for the lone bolt, so ordering by level and ordering by name give
  // different results.
  ASSERT_TRUE(classSpell(store, "Witch Hex", 0)->addToCustomCasters(witch).ok());
  // A stored spell refers to a built-in caster through an object carrying the class name, not
  // through a CustomPClass.
  auto* wizardReference = store.context().insert<QuorinObject>();
  EXPECT_TRUE(wizardReference->setName(std::string("Wizard")).ok());
  ASSERT_TRUE(classSpell(store, "Wizard Ward", 1)->addToStdCasters(wizardReference).ok());

  // Without caster lists the barbarian is left with spells that name no caster, plus any that name
  // the barbarian itself.
  const auto barbarian =
      spellNamesOf(UVLClass({false, DnDClasses::barbarian, nullptr, {}}).availableSpells(std::nullopt));
  EXPECT_TRUE(holds(barbarian, "Aaa Lone Bolt"));
  EXPECT_FALSE(holds(barbarian, "Witch Hex"));
  EXPECT_FALSE(holds(barbarian, "Wizard Ward"));
  EXPECT_FALSE(holds(barbarian, "Fireball"));

  // The witch has no spell table, so she counts as her own caster. By name "Aaa Lone Bolt" would
  // lead; level 0 puts "Witch Hex" first.
  const auto witchSpells =
      spellNamesOf(UVLClass({true, std::nullopt, witch, {}}).availableSpells(std::nullopt));
  EXPECT_EQ(witchSpells, (std::vector<std::string>{"Witch Hex", "Aaa Lone Bolt"})); // by level

  // The level filter admits 0 and 1 only. Fireball is a third-level wizard spell, so the filter is
  // what keeps it out below.
  const auto wizard =
      UVLClass({false, DnDClasses::wizard, nullptr, {}}).availableSpells(std::vector<std::int64_t>{0, 1});
  const auto wizardNames = spellNamesOf(wizard);
  EXPECT_TRUE(holds(wizardNames, "Wizard Ward"));
  EXPECT_TRUE(holds(wizardNames, "Aaa Lone Bolt"));
  EXPECT_TRUE(holds(wizardNames, "Fire Bolt"));
  EXPECT_FALSE(holds(wizardNames, "Witch Hex"));
  EXPECT_FALSE(holds(wizardNames, "Fireball"));
  // Cantrips first, then first-level spells, each level in name order.
  for (std::size_t index = 1; index < wizard.size(); ++index) {
    SCOPED_TRACE(wizardNames[index]);
    // Pairs compare by level first and by name only on a tie: level 0 "Fire Bolt" precedes level 1
    // "Aaa Lone Bolt" despite its later name.
    const auto previous = std::make_pair(wizard[index - 1].level(), wizardNames[index - 1]);
    EXPECT_LE(previous, std::make_pair(wizard[index].level(), wizardNames[index]));
  }
  // Both ends are checked so that the loop above is known to have crossed from one level to the
  // next.
  EXPECT_EQ(wizard.front().level(), 0);
  EXPECT_EQ(wizard.back().level(), 1);
}

TEST(UVLClass, TagsAreTheStoredOrRulesTagsThenTheKindTag) {
  ScopedStore store;
  CustomPClass* stored = storedColouredClass(store, "Ash Knight");
  // The stored text holds two names joined by "#####". The one that matches no tag is dropped,
  // leaving "Darkvision" and the kind tag.
  EXPECT_TRUE(stored->setTags("Darkvision#####unknown").ok());
  const auto names = [](const UVLClass& wrapper) {
    std::vector<std::string> result;
    for (const UVLTag& tag : wrapper.tags())
      result.push_back(tag.name());
    return result;
  };
  EXPECT_EQ(names(UVLClass{true, std::nullopt, stored, {}}),
            (std::vector<std::string>{"Darkvision", "Type: Class"}));
  const std::vector<std::string> wizard = names(UVLClass{false, DnDClasses::wizard, nullptr, {}});
  // Guards the index size() - 2, which would wrap around on a list shorter than two.
  ASSERT_GE(wizard.size(), 2u);
  EXPECT_EQ(wizard[wizard.size() - 2], "Hardcoded Content");
  EXPECT_EQ(wizard.back(), "Type: Class");
  // Without a source even the kind tag is left out, so the list is empty rather than one entry
  // long.
  EXPECT_TRUE(names(UVLClass{true, std::nullopt, deletedClass(store), {}}).empty());
  EXPECT_TRUE(names(UVLClass{false, std::nullopt, nullptr, {}}).empty());
}

} // namespace
