#include "app/content-file/export/batch_export.h"

#include "app/content-file/compendium_groups.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

UVLObjectPtr storedSpellObject(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(stored->setName(name).ok());
  auto object = std::make_shared<UVLObject>(UVLType::spell);
  object->spell = UVLSpell{};
  object->spell->isCustom = true;
  object->spell->customSpell = stored;
  return object;
}

CDMSCompendiumGroup* storedGroup(ScopedStore& store, const std::string& name,
                                 const std::vector<std::pair<std::string, std::string>>& items) {
  auto* group = store.context().insert<CDMSCompendiumGroup>();
  EXPECT_TRUE(group->setName(name).ok());
  EXPECT_TRUE(group->setIconIndex(4).ok());
  EXPECT_TRUE(group->setColorIndex(7).ok());
  for (const auto& [itemName, type] : items) {
    auto* item = store.context().insert<CDMSCompendiumGroupItem>();
    EXPECT_TRUE(item->setName(itemName).ok());
    EXPECT_TRUE(item->setType(type).ok());
    EXPECT_TRUE(item->setIsCustom(false).ok());
    EXPECT_TRUE(item->setGroup(group).ok());
  }
  return group;
}

std::vector<std::string> spellNames(const DnDImportBatch& batch) {
  std::vector<std::string> names;
  for (const auto& spell : batch.spells)
    names.push_back(spell.name);
  return names;
}

TEST(BatchExportTest, AnEmptyListGivesTheEmptyBatch) {
  platform::foundation::LogCapture log;
  const DnDImportBatch batch = makeExportBatch({});
  EXPECT_EQ(batch.totalCount(), 0u);
  ASSERT_TRUE(batch.languages);
  EXPECT_TRUE(batch.languages->empty());
  ASSERT_TRUE(batch.invocations);
  EXPECT_TRUE(batch.invocations->empty());
  EXPECT_FALSE(batch.magicItems);
  EXPECT_FALSE(batch.compendiumGroups);
  EXPECT_FALSE(batch.standardCharacters);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Created Batch : batch count (0), original count (0)"});
}

TEST(BatchExportTest, AnObjectChosenTwiceIsWrittenAndCountedOnce) {
  ScopedStore store;
  const auto ember = storedSpellObject(store, "Ember Lance");
  const auto frost = storedSpellObject(store, "Frost Lance");
  // A second object over the same stored spell, as a picker and a row action would make.
  auto emberAgain = std::make_shared<UVLObject>(UVLType::spell);
  emberAgain->spell = ember->spell;
  const auto noPayload = std::make_shared<UVLObject>(UVLType::classObject);

  platform::foundation::LogCapture log;
  const DnDImportBatch batch = makeExportBatch({ember, frost, ember, emberAgain, noPayload});
  EXPECT_EQ(spellNames(batch), (std::vector<std::string>{"Ember Lance", "Frost Lance"}));
  EXPECT_EQ(batch.totalCount(), 2u);
  EXPECT_TRUE(log.contains("Created Batch : batch count (2), original count (5)"));
}

TEST(BatchExportTest, ACompendiumGroupIsWrittenWithItsItemsInAFixedOrder) {
  ScopedStore store;
  auto* group =
      storedGroup(store, "Lair", {{"Zombie", "monster"}, {"Fireball", "spell"}, {"Ghoul", "monster"}});
  auto* empty = storedGroup(store, "Nothing", {});
  auto* nameless = storedGroup(store, "", {{"Fireball", "spell"}});

  const DnDImportBatch batch =
      makeExportBatch({makeCompendiumGroupObject(group), makeCompendiumGroupObject(empty),
                       makeCompendiumGroupObject(nameless)});
  ASSERT_TRUE(batch.compendiumGroups);
  ASSERT_EQ(batch.compendiumGroups->size(), 1u);
  const auto& tile = batch.compendiumGroups->front();
  EXPECT_EQ(tile.name, "Lair");
  EXPECT_EQ(tile.icon, 4);
  EXPECT_EQ(tile.color, 7);
  EXPECT_EQ(tile.items,
            (std::vector<DnDImportCompendiumGroupItem>{
                {"Fireball", "spell", false}, {"Ghoul", "monster", false}, {"Zombie", "monster", false}}));
}

TEST(BatchExportTest, TheSameContentGivesTheSameFile) {
  ScopedStore store;
  const UVLObjectList objects = {
      storedSpellObject(store, "Ember Lance"),
      makeCompendiumGroupObject(storedGroup(store, "Lair", {{"Zombie", "monster"}, {"Fireball", "spell"}})),
  };
  const auto first = DnDImporter::encodeBatch(makeExportBatch(objects));
  const auto second = DnDImporter::encodeBatch(makeExportBatch(objects));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(DnDImporter::get(*first), DnDImporter::get(*second));
  const auto back = DnDImporter::parseBatch(DnDImporter::get(*first));
  ASSERT_TRUE(back.record) << *back.error;
  EXPECT_EQ(back.record->totalCount(), 2u);
}

// A group's items are found among every piece of content: gathered at once, on a large store it made
// the turn that met the first group longer than a frame. It is gathered one part per share of the
// gathering, however short the share, so that the main queue turns between the parts. The batch
// still carries the home-made content the group lists, and only that.
TEST(BatchExportTest, AGroupsItemsAreFoundInContentGatheredAPartPerShare) {
  ScopedStore store;
  storedSpellObject(store, "Ember Lance");
  storedSpellObject(store, "Frost Lance");
  auto* group = storedGroup(store, "Lair", {{"Fireball", "spell"}});
  auto* homeMade = store.context().insert<CDMSCompendiumGroupItem>();
  ASSERT_TRUE(homeMade->setName("Ember Lance").ok());
  ASSERT_TRUE(homeMade->setType("spell").ok());
  ASSERT_TRUE(homeMade->setIsCustom(true).ok());
  ASSERT_TRUE(homeMade->setGroup(group).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());

  ExportBatchGathering gathering({makeCompendiumGroupObject(group)});
  int shares = 1;
  while (!gathering.addFor(std::chrono::steady_clock::duration::zero()) && shares < 1000)
    ++shares;
  EXPECT_GT(shares, 1) << "the content was gathered in one share";
  const DnDImportBatch batch = gathering.take();
  ASSERT_TRUE(batch.compendiumGroups);
  ASSERT_EQ(batch.compendiumGroups->size(), 1u);
  EXPECT_EQ(batch.compendiumGroups->front().items,
            (std::vector<DnDImportCompendiumGroupItem>{{"Ember Lance", "spell", true},
                                                       {"Fireball", "spell", false}}));
  EXPECT_EQ(spellNames(batch), std::vector<std::string>{"Ember Lance"});
}

// An option naming a home-made tool or deity resolves only where that exists: the group's file
// carries them, and a group of tools carries no deity nor a group of deities a tool.
TEST(BatchExportTest, ASelectionGroupCarriesTheHomeMadeToolsAndDeitiesItOffers) {
  ScopedStore store;
  auto* chart = store.context().insert<CustomPItem>();
  ASSERT_TRUE(chart->setName("Tide Chart").ok());
  auto* brine = store.context().insert<CustomPDeity>();
  ASSERT_TRUE(brine->setName("Mother Brine").ok());
  struct Case {
    const char* type;
    std::function<void(CustomPSelectionItem&)> link;
    std::vector<std::string> items;
    std::vector<std::string> deities;
  };
  const std::vector<Case> cases{
      {"toolProficiency",
       [&](CustomPSelectionItem& entry) { EXPECT_TRUE(entry.setCustomTool(chart).ok()); },
       {"Tide Chart"},
       {}},
      {"deity",
       [&](CustomPSelectionItem& entry) { EXPECT_TRUE(entry.setCustomDeity(brine).ok()); },
       {},
       {"Mother Brine"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* group = store.context().insert<CustomPSelectionGroup>();
    EXPECT_TRUE(group->setName(std::string("Offers ") + c.type).ok());
    EXPECT_TRUE(group->setType(std::string(c.type)).ok());
    auto* entry = store.context().insert<CustomPSelectionItem>();
    EXPECT_TRUE(entry->setName(std::string("anything")).ok());
    EXPECT_TRUE(entry->setType(std::string(c.type)).ok());
    EXPECT_TRUE(entry->setIsCustom(true).ok());
    c.link(*entry);
    EXPECT_TRUE(entry->setGroup(group).ok());
    auto object = std::make_shared<UVLObject>(UVLType::selectionGroup);
    object->selectionGroup = std::make_shared<UVLSelectionGroup>();
    object->selectionGroup->isCustom = true;
    object->selectionGroup->customSelectionGroup = group;

    const DnDImportBatch batch = makeExportBatch({object});
    EXPECT_EQ(batch.selectionGroup.size(), 1u);
    std::vector<std::string> items;
    for (const auto& item : batch.items)
      items.push_back(item.name);
    std::vector<std::string> deities;
    for (const auto& deity : batch.deities.value_or(std::vector<DnDImportCustomDeity>{}))
      deities.push_back(deity.name);
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(deities, c.deities);
  }
}

} // namespace
} // namespace velmora
