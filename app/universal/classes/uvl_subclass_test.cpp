/*
 * Checks UVLSubclass against a temporary store: identity and parent lookup, tags, equality, the
 * mixed lists and spellcasting. Entities are inserted into a ScopedStore, wrapped by
 * homeMadeSubclass or builtInSubclass, and compared mostly by name. The list tests also drive the
 * main queue by hand: a call must deliver nothing until runDueTasks runs, so each deferred result
 * is looked at once before and once after that. The failure test holds a write lock on the store
 * to make a fetch fail.
 */
#include "app/universal/classes/uvl_subclass.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/look/du_di_vozar.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDSubclasses;
using quorin::DnDTags;
using velmora::testing::ScopedStore;

// Repeats the fallback colour of the implementation, so the two values have to change together.
const platform::graphics::Color kOrange = platform::graphics::Color::fromRgb255(241, 90, 37);

// Leaves the entity unsaved and the custom-class flag untouched; a test that wants a home-made
// parent sets the flag and the relation itself.
CustomPSubclass* namedSubclass(ScopedStore& store, std::optional<std::string> name,
                               std::optional<std::string> stdClassName = std::nullopt) {
  auto* stored = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(stored->setName(std::move(name)).ok());
  EXPECT_TRUE(stored->setStdClassName(std::move(stdClassName)).ok());
  return stored;
}

// The wrapper does not own the entity, so the result must not be used after the store is gone.
std::shared_ptr<UVLSubclass> homeMadeSubclass(CustomPSubclass* stored) {
  return std::make_shared<UVLSubclass>(UVLSubclass{true, std::nullopt, stored, {}});
}

std::shared_ptr<UVLSubclass> builtInSubclass(DnDSubclasses subclass) {
  return std::make_shared<UVLSubclass>(UVLSubclass{false, subclass, nullptr, {}});
}

using velmora::testing::namesOf;

TEST(UVLSubclass, ParentNameAndColourFollowTheParent) {
  ScopedStore store;
  auto* parentClass = store.context().insert<CustomPClass>();
  EXPECT_TRUE(parentClass->setName(std::string("Witch")).ok());
  EXPECT_TRUE(parentClass->setColorIndex(7).ok());
  auto* underHomeMade = namedSubclass(store, "Coven", "Wizard"); // the flag wins over the class name
  EXPECT_TRUE(underHomeMade->setIsCustomClass(true).ok());
  EXPECT_TRUE(underHomeMade->setCustomClass(parentClass).ok());
  // Has the flag but no related class, which must give no parent rather than an error.
  auto* orphaned = namedSubclass(store, "Lost Coven");
  EXPECT_TRUE(orphaned->setIsCustomClass(true).ok());
  auto* deleted = namedSubclass(store, "Gone", "wizard");
  // Saved first so that the deletion acts on a stored entity. It had the class name "wizard", so
  // finding no parent later proves the entity is no longer read.
  ASSERT_TRUE(store.context().save().ok());
  ASSERT_TRUE(store.context().deleteObject(deleted).ok());

  struct Case {
    const char* label;
    std::shared_ptr<UVLSubclass> subclass;
    std::string name;
    std::optional<std::string> parentName;
    platform::graphics::Color color;
  };
  // The nameless row shows that a missing name does not affect the parent: it answers "error" but
  // still has the wizard's colour. The orange rows are those whose parent cannot be found.
  const std::vector<Case> cases{
      {"built-in", builtInSubclass(DnDSubclasses::openHand), "Way of the Open Hand", "Monk",
       DnDClasses(DnDClasses::monk).color()},
      {"home-made parent", homeMadeSubclass(underHomeMade), "Coven", "Witch",
       quorin::DuDIvozar::actions().colorFrom(7)},
      {"empty parent relation", homeMadeSubclass(orphaned), "Lost Coven", std::nullopt, kOrange},
      {"built-in parent by raw value", homeMadeSubclass(namedSubclass(store, "Bladesinging", "wIzArD")),
       "Bladesinging", "Wizard", DnDClasses(DnDClasses::wizard).color()},
      {"built-in parent by display name", homeMadeSubclass(namedSubclass(store, "Swarmkeeper", "RANGER")),
       "Swarmkeeper", "Ranger", DnDClasses(DnDClasses::ranger).color()},
      {"unknown class name", homeMadeSubclass(namedSubclass(store, "Odd", "Artificer")), "Odd", std::nullopt,
       kOrange},
      {"no name", homeMadeSubclass(namedSubclass(store, std::nullopt, "Wizard")), "error", "Wizard",
       DnDClasses(DnDClasses::wizard).color()},
      {"deleted", homeMadeSubclass(deleted), "error", std::nullopt, kOrange},
      {"neither kind", std::make_shared<UVLSubclass>(), "error", std::nullopt, kOrange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.subclass->name(), c.name);
    const auto parent = c.subclass->parentClass();
    // Turns a null parent into nullopt, so one comparison covers both whether a parent exists and
    // what it is called.
    EXPECT_EQ(parent ? std::optional(parent->name()) : std::nullopt, c.parentName);
    EXPECT_EQ(c.subclass->color(), c.color);
  }
}

TEST(UVLSubclass, TagsEndWithTheSubclassKind) {
  ScopedStore store;
  const auto fiendTags = namesOf(builtInSubclass(DnDSubclasses::theFiend)->tags());
  // Fatal, because the next line subtracts 2 from an unsigned size.
  ASSERT_GE(fiendTags.size(), 2u);
  EXPECT_EQ(fiendTags[fiendTags.size() - 2], DnDTags(DnDTags::hardcodedContent).proper());
  EXPECT_EQ(fiendTags.back(), DnDTags(DnDTags::typeSubclass).proper());

  EXPECT_EQ(namesOf(homeMadeSubclass(namedSubclass(store, "Plain"))->tags()),
            std::vector<std::string>{DnDTags(DnDTags::typeSubclass).proper()});
  auto* tagged = namedSubclass(store, "Tagged");
  // Two names joined by "#####"; the second matches no tag and is dropped without disturbing the
  // first.
  EXPECT_TRUE(tagged->setTags(std::string("Darkvision#####no such tag")).ok());
  EXPECT_EQ(namesOf(homeMadeSubclass(tagged)->tags()),
            (std::vector<std::string>{DnDTags(DnDTags::darkvision).proper(),
                                      DnDTags(DnDTags::typeSubclass).proper()}));

  // Covers both ways of having no source: the flag unset without a case, and the flag set with a
  // null entity. Neither gets the kind tag.
  EXPECT_TRUE(std::make_shared<UVLSubclass>()->tags().empty());
  EXPECT_TRUE(UVLSubclass({true, std::nullopt, nullptr, {}}).tags().empty());
}

TEST(UVLSubclass, EqualityComparesNamesLowerCasedAndTrimmed) {
  ScopedStore store;
  // Leading blank, trailing newline and letter case all vanish in the normalised form "the fiend".
  const auto padded = homeMadeSubclass(namedSubclass(store, " the fiend\n"));
  EXPECT_EQ(*padded, *builtInSubclass(DnDSubclasses::theFiend));
  EXPECT_EQ(std::hash<UVLSubclass>{}(*padded),
            std::hash<UVLSubclass>{}(*builtInSubclass(DnDSubclasses::theFiend)));
  EXPECT_FALSE(*padded == *builtInSubclass(DnDSubclasses::thief));
}

TEST(UVLSubclass, AsObjectCarriesTheSubclass) {
  const auto object = builtInSubclass(DnDSubclasses::lore)->asObject();
  EXPECT_EQ(object->type, UVLType::subclass);
  // Fatal, since the next line reads through the pointer.
  ASSERT_NE(object->subclass, nullptr);
  EXPECT_EQ(object->subclass->subclass, DnDSubclasses::lore);
}

TEST(UVLSubclassLists, AllSubclassesMixBothKindsInOneCaseSensitiveNameOrder) {
  ScopedStore store;
  // The names are chosen for the ends of the list, and the lower-case initial of "arcane archer"
  // is there to expose the kind of ordering used.
  namedSubclass(store, "Alchemist", "Wizard");
  namedSubclass(store, "arcane archer", "Fighter");
  namedSubclass(store, "Zealot", "Barbarian");
  const auto names = namesOf(UVLSubclass::allSubclasses());
  // Every built-in subclass plus the three inserted above, so nothing is merged or left out.
  ASSERT_EQ(names.size(), DnDSubclasses::allCases().size() + 3);
  EXPECT_EQ(names.front(), "Alchemist");
  // Comparison goes by character code: 'a' is 97 and 'Z' is 90, so "arcane archer" comes after
  // "Zealot". An order that ignored case would put it near the front.
  EXPECT_EQ(names.back(), "arcane archer");
  EXPECT_TRUE(std::ranges::is_sorted(names));
  EXPECT_EQ(names[names.size() - 2], "Zealot");
}

TEST(UVLSubclassLists, TheCompletionListArrivesOnALaterTurn) {
  ScopedStore store;
  namedSubclass(store, "Alchemist", "Wizard");
  std::optional<std::vector<std::string>> delivered;
  // The lambda captures `delivered` by reference, so the variable has to live until the queue has
  // run.
  UVLSubclass::getCustomSubclasses([&](const UVLSubclass::List& list) { delivered = namesOf(list); });
  // Still empty after the call, which shows that the completion is not run inside it.
  EXPECT_FALSE(delivered);
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_TRUE(delivered);
  EXPECT_EQ(*delivered, namesOf(UVLSubclass::allSubclasses()));
}

TEST(UVLSubclassLists, AFailedFetchStillDeliversTheBuiltInSubclasses) {
  platform::store::PersistentContainer::Options failingFast;
  // With no waiting time a locked store fails at once instead of holding up the test.
  failingFast.busyTimeout = std::chrono::milliseconds(0);
  ScopedStore store(failingFast);
  namedSubclass(store, "Alchemist", "Wizard");
  // Puts "Alchemist" safely on disk before the lock is taken, so its absence from the result can
  // only mean that the read failed.
  ASSERT_TRUE(CoreDataStack::saveContext());
  namedSubclass(store, "Pending", "Wizard"); // must be written before the read, which the lock prevents
  velmora::testing::WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());
  // Starts capturing before the call, because the fetch, and so its error message, happens inside
  // it.
  platform::foundation::LogCapture log;
  std::optional<std::size_t> delivered;
  UVLSubclass::getCustomSubclasses([&](const UVLSubclass::List& list) { delivered = list.size(); });
  // Released before the queue runs on purpose. A fetch made in the later turn would now succeed
  // and return the stored subclasses too, so the count below also pins the fetch to the moment of
  // the call.
  lock.release();
  platform::services::MainQueue::main().runDueTasks();
  // Only the built-in subclasses are counted: a failed fetch shortens the list but the completion
  // still runs.
  EXPECT_EQ(delivered, DnDSubclasses::allCases().size());
  EXPECT_TRUE(log.contains("error in getCustomSubclasses()"));
}

TEST(UVLSubclassLists, NamesDesignateSubclassesInTheirOwnOrder) {
  ScopedStore store;
  const auto all = UVLSubclass::allSubclasses();
  struct Case {
    const char* label;
    std::vector<std::string> names;
    std::vector<std::string> found;
  };
  // Results follow the order of the names asked for, not that of the list. "Nobody" leaves no gap,
  // and asking for the thief twice yields it twice.
  const std::vector<Case> cases{
      {"short and full names",
       {"  the fiend ", "PATH OF THE BERSERKER", "Nobody"},
       {"The Fiend", "Path of the Berserker"}},
      {"short name of a built-in", {"open hand", "lore"}, {"Way of the Open Hand", "College of Lore"}},
      {"a name twice", {"Thief", "thief"}, {"Thief", "Thief"}},
      {"nothing", {"Nobody"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::optional<std::vector<std::string>> delivered;
    UVLSubclass::getSubclassesFrom(c.names, all,
                                   [&](const UVLSubclass::List& list) { delivered = namesOf(list); });
    // Checked in every case, including the one that finds nothing, where the completion must still
    // arrive later with an empty list.
    EXPECT_FALSE(delivered);
    platform::services::MainQueue::main().runDueTasks();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(*delivered, c.found);
  }
}

TEST(UVLSubclassSpellcasting, OnlyHomeMadeSubclassesWithATableCast) {
  ScopedStore store;
  // A built-in subclass has no spell table whatever its parent class casts, so all three queries
  // come back empty.
  const auto evocation = builtInSubclass(DnDSubclasses::evocation);
  EXPECT_EQ(evocation->spellTable(), nullptr);
  EXPECT_TRUE(evocation->spellcastingClasses().empty());
  EXPECT_FALSE(evocation->spellTableRows());

  quorin::VLSpellTable model;
  model.castingAbility = quorin::DnDStats::intelligence;
  model.isThirdCaster = true;
  // One built-in list here and two stored classes below make the three spellcasting classes
  // expected.
  model.casterLists = {quorin::DnDSpellCastingClasses::wizard};
  auto* caster = namedSubclass(store, "Arcane Trickster II", "Rogue");
  ASSERT_TRUE(caster->setSpellTable(customSpellTable(model, false)).ok());
  // Inserted out of alphabetical order; the names are sorted before comparing, so neither order is
  // relied on.
  for (const std::string name : {"Witch", "Alchemist"}) {
    auto* stored = store.context().insert<CustomPClass>();
    EXPECT_TRUE(stored->setName(name).ok());
    ASSERT_TRUE(caster->addToCustomSpellcastingClasses(stored).ok());
  }
  const auto homeMadeCaster = homeMadeSubclass(caster);
  const auto classes = homeMadeCaster->spellcastingClasses();
  // Fatal on a mismatch, as elements 0 to 2 are read next.
  ASSERT_EQ(classes.size(), 3u);
  // The class from the table's list comes first and is a built-in wrapper, not a stored class that
  // happens to share the name.
  EXPECT_EQ(classes[0]->name(), "Wizard");
  EXPECT_FALSE(classes[0]->isCustom);
  std::vector<std::string> storedNames{classes[1]->name(), classes[2]->name()};
  std::ranges::sort(storedNames); // a stored set has no order
  EXPECT_EQ(storedNames, (std::vector<std::string>{"Alchemist", "Witch"}));
  const auto rows = homeMadeCaster->spellTableRows();
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), 21u);

  // A table that does not convert counts as none.
  auto* broken = namedSubclass(store, "Broken", "Rogue");
  // A freshly inserted table with nothing set: the entity has a table, yet the conversion yields
  // none.
  ASSERT_TRUE(broken->setSpellTable(store.context().insert<CustomPSpellTable>()).ok());
  EXPECT_TRUE(homeMadeSubclass(broken)->spellcastingClasses().empty());
  EXPECT_FALSE(homeMadeSubclass(broken)->spellTableRows());

  ASSERT_TRUE(store.context().save().ok());
  ASSERT_TRUE(store.context().deleteObject(caster).ok());
  // The wrapper was made before the deletion and gave three classes then. It answers empty now
  // because it looks at the entity on each call and keeps no table of its own.
  EXPECT_TRUE(homeMadeCaster->spellcastingClasses().empty());
}

} // namespace
