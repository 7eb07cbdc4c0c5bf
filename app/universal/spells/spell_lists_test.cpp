/*
 * Checks the spell lists, the look-ups by name and the choice of casting classes against a scoped
 * store. Helpers insert stored spells, classes and subclasses, and describedSpells turns results
 * into texts that tell a home-made spell from a built-in one of the same name. The queued look-ups
 * are checked in two steps: nothing may be delivered before runSpellQueue, and the answer must be
 * there after it.
 */
#include "app/universal/spells/spell_lists.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/stored/stored_spell_table.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDSpells;
using velmora::testing::ScopedStore;

// Inserts a stored spell with exactly this name, blanks and capitals included, which the matching
// tests depend on. The returned pointer lets a test rename or delete the spell later.
CustomPSpell* listedSpell(ScopedStore& store, const std::string& name) {
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(name).ok());
  return spell;
}

// Each spell as its name, marked when home-made.
std::vector<std::string> describedSpells(const std::vector<UVLSpell>& spells) {
  std::vector<std::string> names;
  for (const UVLSpell& spell : spells)
    names.push_back(spell.name() + (spell.isCustom ? " (home-made)" : ""));
  return names;
}

// Runs the tasks waiting on the main queue, standing in for the later turn on which getSpellsFrom
// and getSpell deliver.
void runSpellQueue() {
  platform::services::MainQueue::main().runDueTasks();
}

TEST(AllSpells, FlagsChooseTheSourcesAndTheResultIsSortedByName) {
  ScopedStore store;
  // The names mix capitals and small letters because the order is plain text order: "Zephyr" comes
  // before "zephyr", as capital letters have lower codes. "Fireball" is also the name of a
  // built-in spell, for the tie checked at the end.
  for (const std::string name : {"Acid Rain", "zephyr", "Zephyr", "Fireball"})
    listedSpell(store, name);

  EXPECT_TRUE(allSpells(false, false).empty());
  // The stored spells arrive Z to A from the store; the list is A to Z, capitals first.
  EXPECT_EQ(describedSpells(allSpells(false, true)),
            (std::vector<std::string>{"Acid Rain (home-made)", "Fireball (home-made)", "Zephyr (home-made)",
                                      "zephyr (home-made)"}));

  const std::vector<UVLSpell> builtIn = allSpells(true, false);
  EXPECT_EQ(builtIn.size(), DnDSpells::constants::ogl().size());
  EXPECT_TRUE(std::is_sorted(builtIn.begin(), builtIn.end(), [](const UVLSpell& lhs, const UVLSpell& rhs) {
    return lhs.name() < rhs.name();
  }));
  EXPECT_TRUE(
      std::none_of(builtIn.begin(), builtIn.end(), [](const UVLSpell& spell) { return spell.isCustom; }));

  const std::vector<std::string> both = describedSpells(allSpells(true, true));
  // Four stored spells were added, and the home-made Fireball joins the built-in one instead of
  // replacing it.
  EXPECT_EQ(both.size(), builtIn.size() + 4);
  const auto fireball = std::find(both.begin(), both.end(), "Fireball");
  ASSERT_NE(fireball, both.end());
  // Both names are equal, so this neighbour shows that the sort is stable and that the built-in
  // spells went in first.
  EXPECT_EQ(*std::next(fireball), "Fireball (home-made)");
}

TEST(SpellsNamed, TakesEachMatchingSpellOnceInListOrder) {
  ScopedStore store;
  listedSpell(store, "Fireball");
  listedSpell(store, "Mind Spike ");
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> spells;
  };
  // In the first row two spellings of Fireball come down to one key, which still brings both the
  // built-in and the home-made spell, each once. Bless is asked for last but comes first, since
  // the result follows the list and not the request.
  const std::vector<Case> cases{
      {{"FIREBALL", "  fireball\n", "Bless"}, {"Bless", "Fireball", "Fireball (home-made)"}},
      {{"no such spell"}, {}},
      {{}, {}},
      // The spell's own name is not trimmed: a stored name with a trailing blank is never found.
      {{"mind spike"}, {}},
  };
  for (const Case& example : cases)
    EXPECT_EQ(describedSpells(spells(example.names)), example.spells)
        << ::testing::PrintToString(example.names);
}

// The look-up keeps its list between calls: a spell stored, renamed or deleted since, or another
// store, is seen by the next call.
TEST(SpellsNamed, SeesTheStoredSpellsAsTheyAreAtEachCall) {
  // The same two names are asked for after every change, so an index kept too long would show up
  // as a wrong answer.
  const std::vector<std::string> asked{"Glow", "Dusk"};
  {
    ScopedStore store;
    // This first call builds the index while the store has no such spell, so the next one passes
    // only if inserting a spell makes the index out of date.
    EXPECT_TRUE(spells(asked).empty());
    CustomPSpell* glow = listedSpell(store, "Glow");
    EXPECT_EQ(describedSpells(spells(asked)), std::vector<std::string>{"Glow (home-made)"});
    // A rename leaves the number of stored spells the same, so noticing it takes more than
    // comparing counts.
    EXPECT_TRUE(glow->setName("Dusk").ok());
    EXPECT_EQ(describedSpells(spells(asked)), std::vector<std::string>{"Dusk (home-made)"});
    EXPECT_TRUE(store.context().deleteObject(glow).ok());
    EXPECT_TRUE(spells(asked).empty());
    listedSpell(store, "Glow");
    EXPECT_EQ(describedSpells(spells(asked)), std::vector<std::string>{"Glow (home-made)"});
  }
  // The first store ended with a spell named Glow in it. Finding nothing here shows that the index
  // does not carry over from one store to the next.
  ScopedStore another;
  EXPECT_TRUE(spells(asked).empty());
}

TEST(GetSpellsFrom, DeliversOnALaterTurnTheMatchingSpellsOfTheList) {
  ScopedStore store;
  // The stored name has blanks on both sides, to show how matching in a given list differs from
  // matching in the index.
  const std::vector<UVLSpell> list{UVLSpell{false, DnDSpells::fireball, nullptr},
                                   UVLSpell{true, std::nullopt, listedSpell(store, " Bless ")},
                                   UVLSpell{false, DnDSpells::bless, nullptr},
                                   UVLSpell{false, DnDSpells::fireBolt, nullptr}};
  struct Case {
    std::vector<std::string> names;
    std::vector<UVLSpell> spells;
    std::vector<std::string> found;
  };
  // "bless" and "BLESS" become one key, which matches two entries of the list. The stored " Bless
  // " is found although its name has blanks, because identityKey is compared here; spells(names)
  // would miss it. The two blanks in the expected text are the name's own and the one before the
  // mark.
  const std::vector<Case> cases{
      {{"bless", "BLESS", "Fire Bolt\n"}, list, {" Bless  (home-made)", "Bless", "Fire Bolt"}},
      {{}, list, {}},
      {{"Bless"}, {}, {}},
  };
  for (const Case& example : cases) {
    // Stays empty until the completion runs, which keeps "not delivered yet" apart from "delivered
    // an empty list", the expected outcome of the last two rows.
    std::optional<std::vector<std::string>> delivered;
    getSpellsFrom(example.names, example.spells,
                  [&](std::vector<UVLSpell> found) { delivered = describedSpells(found); });
    // The completion must not run inside the call itself, even when there is nothing to look for.
    EXPECT_FALSE(delivered);
    runSpellQueue();
    EXPECT_EQ(delivered, example.found) << ::testing::PrintToString(example.names);
  }
}

TEST(GetSpell, DeliversOnALaterTurnTheFirstSpellOfThatName) {
  ScopedStore store;
  // Two entries are named Bless, with the home-made one first, so the result shows which of them
  // is chosen.
  const std::vector<UVLSpell> list{UVLSpell{false, DnDSpells::fireball, nullptr},
                                   UVLSpell{true, std::nullopt, listedSpell(store, "Bless")},
                                   UVLSpell{false, DnDSpells::bless, nullptr}};
  struct Case {
    std::string name;
    std::vector<UVLSpell> spells;
    std::optional<std::string> found;
  };
  // "Fire" is only the beginning of Fireball and must find nothing, as whole names are compared.
  // The last row asks for a known name in an empty list.
  const std::vector<Case> cases{
      {"  bLESS\n", list, "Bless (home-made)"},
      {"Fireball", list, "Fireball"},
      {"Fire", list, std::nullopt},
      {"Fireball", {}, std::nullopt},
  };
  for (const Case& example : cases) {
    // An absent spell leaves `delivered` empty, just like a completion that never ran, so the
    // calls are counted to tell the two apart.
    int calls = 0;
    std::optional<std::string> delivered;
    getSpell(example.name, example.spells, [&](std::optional<UVLSpell> spell) {
      ++calls;
      if (spell) delivered = describedSpells({*spell}).front();
    });
    EXPECT_EQ(calls, 0);
    runSpellQueue();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(delivered, example.found) << example.name;
  }
}

// A complete stored table (the wizard's), or an empty one that does not convert.
CustomPSpellTable* storedSpellTable(ScopedStore& store, bool complete) {
  if (complete) return customSpellTable(*quorin::DnDClasses(quorin::DnDClasses::wizard).spellTable(), false);
  return store.context().insert<CustomPSpellTable>();
}

// `completeTable` has three states: true sets a table that converts, false sets one that does not,
// and none leaves the class without a table.
CustomPClass* listedClass(ScopedStore& store, const std::string& name, std::optional<bool> completeTable) {
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(name).ok());
  if (completeTable) {
    EXPECT_TRUE(stored->setSpellTable(storedSpellTable(store, *completeTable)).ok());
  }
  return stored;
}

// Always sets a table, complete or not. The subclass belongs to no class yet; the caller attaches
// it, by object to a home-made class or by name to a built-in one.
CustomPSubclass* listedSubclass(ScopedStore& store, const std::string& name, bool completeTable) {
  auto* stored = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setSpellTable(storedSpellTable(store, completeTable)).ok());
  return stored;
}

TEST(AllSpellcastingClasses, ClassesWithATableOfTheirOwnOrOfAHomeMadeSubclass) {
  ScopedStore store;
  listedClass(store, "Mage", true);
  listedClass(store, "Dabbler", false); // a table that does not convert
  listedClass(store, "Brute", std::nullopt);
  // Hexer has no table of its own, so it can be listed only through this subclass.
  EXPECT_TRUE(listedSubclass(store, "Spell Fist", true)
                  ->setCustomClass(listedClass(store, "Hexer", std::nullopt))
                  .ok());
  // The counterpart to Hexer: Ruffian's subclass has a table that does not convert, so Ruffian
  // must be left out.
  EXPECT_TRUE(listedSubclass(store, "Half Done", false)
                  ->setCustomClass(listedClass(store, "Ruffian", std::nullopt))
                  .ok());
  // The barbarian casts nothing by itself; a home-made subclass with a table makes it a caster.
  ASSERT_FALSE(quorin::DnDClasses(quorin::DnDClasses::barbarian).spellTable());
  // This tests the comparison of counts for built-in classes: one stored subclass with a table
  // under the barbarian must lift the count above the class's own number of subclasses.
  CustomPSubclass* underBarbarian = listedSubclass(store, "Path of Runes", true);
  EXPECT_TRUE(underBarbarian->setStdClassName("Barbarian").ok());
  ASSERT_TRUE(CoreDataStack::saveContext());

  std::vector<std::string> names;
  for (const auto& uvlClass : allSpellcastingClasses())
    names.push_back(uvlClass->name());
  const auto has = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // The classes are only filtered after they are fetched, so the name order has to survive with
  // the built-in and home-made ones mixed.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const std::string caster : {"Mage", "Hexer", "Wizard", "Cleric", "Warlock", "Barbarian"})
    EXPECT_TRUE(has(caster)) << caster;
  // Fighters and rogues cast only through built-in subclasses, which never count.
  for (const std::string other : {"Dabbler", "Brute", "Ruffian", "Fighter", "Rogue", "Monk"})
    EXPECT_FALSE(has(other)) << other;
}

} // namespace
