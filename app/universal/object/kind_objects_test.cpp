/*
 * Tests how wrappers of content become a UVLObject, which carries a type and the payload that
 * belongs to it. Built-in content is made in place and its object checked directly, while
 * home-made groups and deities are first inserted through a ScopedStore and then reached through
 * the conversion or the lookup. The helpers between the tests build those entities and drive the
 * main queue, which the deity test has to run by hand because the result arrives through a
 * callback in a later turn.
 */
#include "app/universal/object/uvl_object.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/spells/uvl_spell.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDDeity;
using testing::ScopedStore;

// How many payloads the object holds; each kind's object holds its own alone.
int payloadsHeld(const UVLObject& object) {
  // The explicit bool conversions reduce payload fields of different types to presence flags. A
  // payload field missing from this list is not counted, so an object that wrongly carried it
  // beside its own would still give 1.
  const bool held[] = {bool(object.uvlClass),   bool(object.race),     bool(object.background),
                       bool(object.subrace),    bool(object.subclass), bool(object.feature),
                       bool(object.weapon),     bool(object.armor),    bool(object.item),
                       bool(object.magicItem),  bool(object.spell),    bool(object.monster),
                       bool(object.invocation), bool(object.language), bool(object.selectionGroup),
                       bool(object.deity),      bool(object.dmScreen)};
  int count = 0;
  for (const bool payload : held)
    count += payload ? 1 : 0;
  return count;
}

TEST(KindObjects, EachKindsObjectHoldsItsOwnPayloadAloneUnderItsKind) {
  // Each row pairs an object with the type expected of it and a predicate that looks into the one
  // field its payload belongs in. The predicates test that field before reading through it, so a
  // payload put elsewhere fails the expectation instead of dereferencing null.
  const struct {
    std::string kind;
    UVLObjectPtr object;
    UVLType type;
    std::function<bool(const UVLObject&)> holdsIt;
  } cases[] = {
      {"background", UVLBackground{false, quorin::DnDBackgrounds::acolyte, nullptr, {}}.asObject(),
       UVLType::background,
       [](const UVLObject& o) { return o.background && o.background->name() == "Acolyte"; }},
      {"class", UVLClass{false, quorin::DnDClasses::bard, nullptr, {}}.asObject(), UVLType::classObject,
       [](const UVLObject& o) { return o.uvlClass && o.uvlClass->classSTD == quorin::DnDClasses::bard; }},
      {"subclass",
       std::make_shared<UVLSubclass>(UVLSubclass{false, quorin::DnDSubclasses::lore, nullptr, {}})
           ->asObject(),
       UVLType::subclass,
       [](const UVLObject& o) { return o.subclass && o.subclass->subclass == quorin::DnDSubclasses::lore; }},
      {"deity", UVLDeity{false, DnDDeity::zeus, nullptr}.asObject(), UVLType::deity,
       [](const UVLObject& o) { return o.deity && o.deity->deity == DnDDeity::zeus; }},
      {"invocation",
       UVLEldritchInvocation{false, quorin::DnDEldritchInvocations::witchSight, nullptr}.asObject(),
       UVLType::eldritchInvocation,
       [](const UVLObject& o) {
         return o.invocation && o.invocation->invocation == quorin::DnDEldritchInvocations::witchSight;
       }},
      {"language", UVLLanguage{false, quorin::DnDLanguages(quorin::DnDLanguages::orc), nullptr}.asObject(),
       UVLType::language, [](const UVLObject& o) { return o.language && o.language->name() == "Orc"; }},
      {"monster", UVLMonster{false, quorin::DnDMonster::wolf, nullptr}.asObject(), UVLType::monster,
       [](const UVLObject& o) { return o.monster && o.monster->monster == quorin::DnDMonster::wolf; }},
      {"race", UVLRace{false, quorin::DnDRaces::gnome, nullptr, {}}.asObject(), UVLType::race,
       [](const UVLObject& o) { return o.race && o.race->name() == "Gnome"; }},
      {"subrace", UVLSubrace{false, quorin::DnDSubraces::rockGnome, nullptr, {}}.asObject(), UVLType::subrace,
       [](const UVLObject& o) { return o.subrace && o.subrace->name() == "Rock Gnome"; }},
      {"spell", UVLSpell{false, quorin::DnDSpells::bless, nullptr}.asObject(), UVLType::spell,
       [](const UVLObject& o) { return o.spell && o.spell->spell == quorin::DnDSpells::bless; }},
  };
  for (const auto& [kind, object, type, holdsIt] : cases) {
    // The rows share the same expectations, so the trace is what tells in a failure message which
    // kind went wrong.
    SCOPED_TRACE(kind);
    // The checks below dereference the object. A failed ASSERT leaves the whole test, so the
    // remaining rows are then not run.
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->type, type);
    EXPECT_TRUE(holdsIt(*object));
    // The predicate alone would accept an object with a second payload. For the wolf, the monster
    // flag is set and the sixteen others must be false, which gives 1.
    EXPECT_EQ(payloadsHeld(*object), 1);
    EXPECT_FALSE(object->cacheSubtitle);
  }
}

TEST(KindObjects, AFeatureContainerIsWrappedItselfInANewObjectEachTime) {
  ScopedStore store;
  const auto container = convert(quorin::DnDFeatures::rage);
  const UVLObjectPtr first = container->asObject();
  const UVLObjectPtr second = container->asObject();
  EXPECT_EQ(first->type, UVLType::feature);
  // This compares pointers: the object shares the very container it was asked of, not a copy. The
  // two objects around it are nevertheless distinct.
  EXPECT_EQ(first->feature, container);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->uvlClass, nullptr);
  EXPECT_EQ(first->cacheSubtitle, std::nullopt);
}

TEST(KindObjects, TheBlankFeatIsTheBuiltInGrappler) {
  ScopedStore store;
  const UVLObjectPtr blank = UVLFeat::blankFeatObject();
  EXPECT_EQ(blank->type, UVLType::feature);
  ASSERT_TRUE(blank->feature);
  EXPECT_EQ(blank->feature->type, quorin::DnDFeatureType::feat);
  EXPECT_EQ(blank->feature->feat, quorin::DnDFeats::grappler);
  EXPECT_FALSE(blank->feature->isCustom);
}

TEST(KindObjects, ABuiltInSelectionGroupsOptionsAreObjectsOfTheirKindWhenTheyAreContent) {
  UVLSelectionGroup shapes;
  shapes.selectionGroup = quorin::DnDSelectionGroup::druidWildShapes;
  const auto objects = shapes.itemObjects();
  // Equal sizes show that no option was dropped between items and objects, which the enemies below
  // contrast with: they have items but give no objects.
  ASSERT_EQ(objects.size(), shapes.items().size());
  for (const UVLObjectPtr& object : objects) {
    EXPECT_EQ(object->type, UVLType::monster);
    ASSERT_TRUE(object->monster);
    EXPECT_FALSE(object->monster->isCustom);
    EXPECT_FALSE(object->cacheSubtitle);
  }
  // Favoured enemies are items but no content objects.
  UVLSelectionGroup enemies;
  enemies.selectionGroup = quorin::DnDSelectionGroup::favoredEnemies;
  EXPECT_FALSE(enemies.items().empty());
  EXPECT_TRUE(enemies.itemObjects().empty());
}

// Uses EXPECT because ASSERT returns without a value and so does not compile in a function that
// returns one; the group is handed back even if a setter failed. The type string decides what the
// entries become: "custom" leads to features and "monster" to monsters.
CustomPSelectionGroup* storedGroup(ScopedStore& store, const std::string& name, const std::string& type) {
  auto* group = store.context().insert<CustomPSelectionGroup>();
  EXPECT_TRUE(group->setName(name).ok());
  EXPECT_TRUE(group->setType(type).ok());
  return group;
}

// Without a name the setter is not called at all, so the entry stays unnamed rather than getting
// an empty name. The entry is returned already joined to its group, which lets callers chain the
// setter that links it to stored content.
CustomPSelectionItem* addEntry(ScopedStore& store, CustomPSelectionGroup& group,
                               std::optional<std::string> name) {
  auto* entry = store.context().insert<CustomPSelectionItem>();
  if (name) {
    EXPECT_TRUE(entry->setName(*name).ok());
  }
  EXPECT_TRUE(group.addToItems(entry));
  return entry;
}

// The flag and the stored pointer are set together to make the wrapper home-made; built-in groups
// set selectionGroup instead.
UVLObjectList itemObjectsOf(CustomPSelectionGroup* group) {
  UVLSelectionGroup wrapper;
  wrapper.isCustom = true;
  wrapper.customSelectionGroup = group;
  return wrapper.itemObjects();
}

// A home-made group's entries become objects of the group's kind: over the stored content they
// link, or the built-in content they name; entries that name nothing of the kind are left out.
TEST(KindObjects, AHomeMadeSelectionGroupsEntriesAreObjectsOfTheirKind) {
  ScopedStore store;
  auto* features = storedGroup(store, "Tricks", "custom");
  auto* feature = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(feature->setName("Trick").ok());
  ASSERT_TRUE(feature->setType("leveledFeature").ok());
  // The link decides what the entry stands for, so the entry's own name has no effect on the
  // result.
  ASSERT_TRUE(addEntry(store, *features, "ignored")->setCustomFeature(feature).ok());
  // This feature never gets a type, so its entry gives no object although it is linked: two
  // entries go in and one object comes out.
  auto* kindless = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(addEntry(store, *features, "ignored too")->setCustomFeature(kindless).ok());
  {
    platform::foundation::LogCapture log; // the kindless feature's conversion reports itself
    const UVLObjectList objects = itemObjectsOf(features);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->type, UVLType::feature);
    ASSERT_TRUE(objects[0]->feature);
    EXPECT_EQ(objects[0]->feature->customFeature, feature);
  }

  auto* monsters = storedGroup(store, "Beasts", "monster");
  auto* storedMonster = store.context().insert<CustomPMonster>();
  ASSERT_TRUE(storedMonster->setName("Marsh Cat").ok());
  ASSERT_TRUE(addEntry(store, *monsters, "ignored")->setCustomMonster(storedMonster).ok());
  // Together with the linked entry above, these make four: linked content, a built-in name, an
  // unknown name and no name. Only the first two give objects.
  addEntry(store, *monsters, "Wolf");
  addEntry(store, *monsters, "Not a monster");
  addEntry(store, *monsters, std::nullopt);
  std::vector<std::string> names;
  for (const UVLObjectPtr& object : itemObjectsOf(monsters)) {
    EXPECT_EQ(object->type, UVLType::monster);
    ASSERT_TRUE(object->monster);
    names.push_back(object->monster->name());
  }
  // Sorting keeps the check independent of the order in which the group hands out its entries.
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Marsh Cat", "Wolf"}));

  auto* invocations = storedGroup(store, "Pacts", "eldritchInvocation");
  auto* storedInvocation = store.context().insert<CustomPEldritchInvocation>();
  ASSERT_TRUE(storedInvocation->setName("Whisper").ok());
  ASSERT_TRUE(addEntry(store, *invocations, "ignored")->setCustomInvocation(storedInvocation).ok());
  // The built-in invocation is found by this camel-case spelling, while the monster entry above
  // uses "Wolf". Of the three entries, the unknown name gives nothing, so two objects remain.
  addEntry(store, *invocations, "agonizingBlast");
  addEntry(store, *invocations, "Not an invocation");
  const UVLObjectList pacts = itemObjectsOf(invocations);
  ASSERT_EQ(pacts.size(), 2u);
  for (const UVLObjectPtr& object : pacts) {
    EXPECT_EQ(object->type, UVLType::eldritchInvocation);
    EXPECT_TRUE(object->invocation);
  }
}

CustomPDeity* storeDeity(ScopedStore& store, const std::string& name) {
  auto* deity = store.context().insert<CustomPDeity>();
  EXPECT_TRUE(deity->setName(name).ok());
  return deity;
}

// Runs the main queue one turn at a time until `done`; gives the number of turns.
int turnsUntil(const bool& done) {
  int turns = 0;
  // The flag is taken by reference because the callback changes it while the loop runs. The limit
  // of ten ends the loop if the callback never comes, and the caller then sees 10 instead of the
  // expected count.
  while (!done && turns < 10) {
    platform::services::MainQueue::main().runDueTasks();
    ++turns;
  }
  return turns;
}

TEST(KindObjects, ADeityLookedUpByNameIgnoresCaseAndBlanksAndTakesThreeTurns) {
  ScopedStore store;
  storeDeity(store, "River Mother");
  // The turn count is part of the expectation: a name that matches nothing takes as long as one
  // that is found, and only the empty name is answered in the first turn.
  const struct {
    std::string name;
    std::optional<std::string> found;
    int turns;
  } cases[] = {
      {"  river mother\n", "River Mother", 3},
      {"zeus", "Zeus", 3},
      {"nobody", std::nullopt, 3},
      {"   ", std::nullopt, 3}, // blanks are a name, not an empty one
      {"", std::nullopt, 1},
  };
  for (const auto& [name, found, turns] : cases) {
    bool done = false;
    UVLObjectPtr object;
    // The callback writes to locals of this iteration, so the queue has to be run before they go
    // out of scope.
    getDeity(name, [&](const UVLObjectPtr& delivered) {
      object = delivered;
      done = true;
    });
    // Even the empty name must not be answered inside the call itself, only once the queue runs.
    EXPECT_FALSE(done);
    EXPECT_EQ(turnsUntil(done), turns) << name;
    if (found) {
      ASSERT_NE(object, nullptr) << name;
      EXPECT_EQ(object->type, UVLType::deity);
      ASSERT_TRUE(object->deity);
      // The delivered name has the stored spelling, not the typed one: "  river mother\n" gives
      // "River Mother".
      EXPECT_EQ(object->deity->name(), *found);
    } else {
      EXPECT_EQ(object, nullptr) << name;
    }
  }
}

} // namespace
} // namespace velmora
