/*
 * Checks that tile items resolve to the right candidates, in item order, and that the answer
 * arrives through the main queue. The fixture offers a home-made and a built-in spell of the same
 * name, so only the origin flag tells them apart. Its helper drains the queue by hand after each
 * request; the last test does this itself, because its tile must be gone before the queue runs.
 */
#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

UVLObjectPtr tileSpellObject(const UVLSpell& spell) {
  auto object = std::make_shared<UVLObject>(UVLType::spell);
  object->spell = spell;
  return object;
}

class ResolveItemsTest : public ::testing::Test {
protected:
  ResolveItemsTest() {
    auto* stored = store_.context().insert<CustomPSpell>();
    EXPECT_TRUE(stored->setName("Fireball").ok());
    homeMadeFireball = tileSpellObject(UVLSpell{true, std::nullopt, stored});
    candidates = {std::make_shared<UVLObject>(UVLType::deity), builtInFireball, homeMadeFireball, bolt};
  }

  /// The resolved list, checking that it arrives on a later turn of the main queue, exactly once.
  UVLObjectList resolved(std::vector<DnDImportCompendiumGroupItem> items) {
    const DnDImportCompendiumGroupDMTile group{.name = "Group", .items = std::move(items)};
    int calls = 0;
    UVLObjectList result;
    // The callback writes to locals by reference, so the queue has to be drained before this
    // helper returns.
    group.resolveItems(candidates, [&](const UVLObjectList& objects) {
      ++calls;
      result = objects;
    });
    EXPECT_EQ(calls, 0);
    platform::services::MainQueue::main().runUntilIdle();
    EXPECT_EQ(calls, 1);
    return result;
  }

  // Declared first and so destroyed last: homeMadeFireball is built around a raw pointer to a
  // spell inserted into this store's context.
  ScopedStore store_;
  const UVLObjectPtr builtInFireball = tileSpellObject(UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  const UVLObjectPtr bolt = tileSpellObject(UVLSpell{false, quorin::DnDSpells::fireBolt, nullptr});
  UVLObjectPtr homeMadeFireball;
  UVLObjectList candidates;
};

TEST_F(ResolveItemsTest, ItemsMatchByKindOriginAndNameIgnoringCaseAndBlanks) {
  struct Case {
    DnDImportCompendiumGroupItem item;
    UVLObjectPtr expected; // null: skipped
  };
  // Fire Bolt marked home-made fails on origin alone, as the only candidate of that name is built
  // in.
  const std::vector<Case> cases{
      {{" FIRE BOLT\n", "SPELL", false}, bolt},        {{"fireball", "spell", false}, builtInFireball},
      {{"Fireball", "spell", true}, homeMadeFireball}, {{"Fire Bolt", "spell", true}, nullptr},
      {{"Fireball", "gadget", false}, nullptr},        {{"Nobody", "spell", false}, nullptr},
      {{"Fireball", "monster", false}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.name + " / " + c.item.type);
    const UVLObjectList result = resolved({c.item});
    EXPECT_EQ(result, c.expected ? UVLObjectList{c.expected} : UVLObjectList{});
  }
}

TEST_F(ResolveItemsTest, ResultKeepsItemOrderAndRepeats) {
  EXPECT_EQ(resolved({{"Fireball", "spell", true},
                      {"Nobody", "spell", false},
                      {"fire bolt", "spell", false},
                      {"FIREBALL", "spell", true}}),
            (UVLObjectList{homeMadeFireball, bolt, homeMadeFireball}));
  EXPECT_TRUE(resolved({}).empty());
}

TEST_F(ResolveItemsTest, WorksOnACopyOfTheGroup) {
  // The optional tells a callback that never ran from one that delivered an empty list.
  std::optional<UVLObjectList> result;
  {
    // The tile dies with this block, before the queue runs, so a task holding just a reference to
    // it would read a destroyed object.
    const DnDImportCompendiumGroupDMTile group{.name = "Gone", .items = {{"Fire Bolt", "spell", false}}};
    group.resolveItems(candidates, [&](const UVLObjectList& objects) { result = objects; });
  }
  platform::services::MainQueue::main().runUntilIdle();
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, UVLObjectList{bolt});
}

} // namespace
} // namespace velmora
