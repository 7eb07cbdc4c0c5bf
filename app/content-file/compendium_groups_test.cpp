/*
 * Runs the compendium-group functions against a scoped store. storeItem and spellObject supply the
 * two sides of the matching, stored items and candidate objects. The lookup test runs the main
 * queue by hand, so it can check both that nothing arrives early and what is delivered afterwards.
 */
#include "app/content-file/compendium_groups.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

// An absent name or type is left unset in the record, which is a different case from an empty
// text; without a group the item belongs to none. The setters' results are checked here, so a
// failed write shows up as a test failure.
CDMSCompendiumGroupItem* storeItem(ScopedStore& store, CDMSCompendiumGroup* group,
                                   const std::optional<std::string>& name,
                                   const std::optional<std::string>& type, bool isCustom = false) {
  auto* item = store.context().insert<CDMSCompendiumGroupItem>();
  if (name) {
    EXPECT_TRUE(item->setName(*name).ok());
  }
  if (type) {
    EXPECT_TRUE(item->setType(*type).ok());
  }
  EXPECT_TRUE(item->setIsCustom(isCustom).ok());
  if (group) {
    EXPECT_TRUE(item->setGroup(group).ok());
  }
  return item;
}

UVLObjectPtr spellObject(const UVLSpell& spell) {
  auto object = std::make_shared<UVLObject>(UVLType::spell);
  object->spell = spell;
  return object;
}

TEST(CompendiumGroupsTest, AGroupIsAUserTileObject) {
  ScopedStore store;
  auto* group = store.context().insert<CDMSCompendiumGroup>();
  EXPECT_TRUE(group->setName("Undead").ok());
  const UVLObjectPtr object = makeCompendiumGroupObject(group);
  EXPECT_EQ(object->type, UVLType::compendiumGroup);
  ASSERT_TRUE(object->dmScreen);
  EXPECT_TRUE(object->dmScreen->isCustom);
  EXPECT_EQ(object->dmScreen->customCompendiumGroup, group);
  EXPECT_EQ(object->dmScreen->screenOption, nullptr);
  // No name was given to the object; it comes from the group it points at.
  EXPECT_EQ(object->name(), "Undead");
}

// Six items go in and two come out: an empty name, a missing name, a missing kind and the unknown
// kind "gadget" each drop one. The stored "Spell" comes out as the raw value "spell".
TEST(CompendiumGroupsTest, ExportedItemsNeedANameAndAReadableKind) {
  ScopedStore store;
  auto* group = store.context().insert<CDMSCompendiumGroup>();
  storeItem(store, group, "Fireball", "Spell", true);
  storeItem(store, group, "Zombie", "monster");
  storeItem(store, group, "", "spell");
  storeItem(store, group, std::nullopt, "spell");
  storeItem(store, group, "Nameless kind", std::nullopt);
  storeItem(store, group, "Odd", "gadget");

  std::vector<DnDImportCompendiumGroupItem> records = exportItems(*group);
  std::ranges::sort(records, {}, &DnDImportCompendiumGroupItem::name); // the store gives no order
  EXPECT_EQ(records, (std::vector<DnDImportCompendiumGroupItem>{{"Fireball", "spell", true},
                                                                {"Zombie", "monster", false}}));
  EXPECT_TRUE(exportItems(*store.context().insert<CDMSCompendiumGroup>()).empty());
}

TEST(CompendiumGroupsTest, ItemsResolveToTheFirstObjectOfTheirKindAndName) {
  ScopedStore store;
  auto* homeMade = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(homeMade->setName("Fireball").ok());
  const UVLObjectPtr builtInFireball = spellObject(UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  const UVLObjectPtr homeMadeFireball = spellObject(UVLSpell{true, std::nullopt, homeMade});
  const UVLObjectPtr bolt = spellObject(UVLSpell{false, quorin::DnDSpells::fireBolt, nullptr});
  auto deityNamedFireball = std::make_shared<UVLObject>(UVLType::deity);
  const UVLObjectList all{deityNamedFireball, builtInFireball, homeMadeFireball, bolt};

  // In order: the bolt despite case and spaces; the home-made Fireball, because isCustom is set;
  // two that end up missing, one by its kind and one by its name; two without a name, which are
  // only logged; and the built-in Fireball, isCustom being false by default.
  const std::vector<CDMSCompendiumGroupItem*> items{
      storeItem(store, nullptr, " FIRE BOLT ", "SPELL"),
      storeItem(store, nullptr, "fireball", "spell", true),
      storeItem(store, nullptr, "Fireball", "gadget"),
      storeItem(store, nullptr, "Nobody", "spell"),
      storeItem(store, nullptr, std::nullopt, std::nullopt),
      storeItem(store, nullptr, std::nullopt, "spell"),
      storeItem(store, nullptr, "Fireball", "Spell"),
  };
  // Must be in place before runDueTasks, since the lookup logs from inside the queued task.
  platform::foundation::LogCapture log;
  std::optional<ResolvedCompendiumGroupItems> delivered;
  resolveCompendiumGroupItems(items, all,
                              [&](const ResolvedCompendiumGroupItems& resolved) { delivered = resolved; });
  // The task is only queued at this point; completion runs inside runDueTasks.
  EXPECT_FALSE(delivered);
  platform::services::MainQueue::main().runDueTasks();
  // The two Fireballs share a name and are expected in the order of the items, home-made first,
  // although the list of all objects has the built-in one first.
  ASSERT_TRUE(delivered);
  // Sorted by name; a spell both built in and home-made is found as the one the item names.
  EXPECT_EQ(delivered->found, (UVLObjectList{bolt, homeMadeFireball, builtInFireball}));
  // What names nothing is kept as stored; an item without a name cannot be kept.
  EXPECT_EQ(delivered->missing, (std::vector<StoredCompendiumGroupItem>{{"Fireball", "gadget", false},
                                                                        {"Nobody", "spell", false}}));
  // One line for each of the four unresolved items, in item order; an item whose kind does not
  // read is not compared by name at all.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"could not get type for Fireball / gadget",
                                                   "could not name match for Nobody / spell",
                                                   "could not get type for ERR / ERR",
                                                   "could not name match for ERR / spell"}));
}

} // namespace
} // namespace velmora
