/*
 * Runs the equipment filter against a scoped store and against the built-in equipment list. The
 * stored-filter tests attach a filter through `loaded`, write flag lists with
 * `saveEquipmentFilter` and compare what the readers return, which ties each flag position to its
 * option name. The last test skips the stored record and hands hand-made selections straight to
 * `filterEquipment`. A `ScopedStore` has to exist before `loaded` runs, because the attached
 * filter is a record in that store.
 */
#include "app/services/filters/vl_filter_equipment.h"

#include "app/services/filters/testing/chosen_flags.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDEquipmentType;
using quorin::DnDRarity;
using testing::ScopedStore;

using velmora::testing::only;
// Each list has exactly the length its block needs, so saving this value writes every block and
// clears its flags. A test then replaces one list and knows that whatever reads back came from
// that list alone.
EquipmentFilterChoices noneChosen() {
  return {true, std::vector<bool>(36), std::vector<bool>(4), std::vector<bool>(4), std::vector<bool>(8)};
}

// The load delivers its result on a later turn of the main queue, so the queue is drained before
// returning and no callback is left pending. The returned filter holds a raw pointer to the stored
// record and is usable only while the caller's store is open.
VLFilterEquipment loaded() {
  VLFilterEquipment filter;
  filter.loadEquipment([](const UVLObjectList&) {});
  platform::services::MainQueue::main().runUntilIdle();
  return filter;
}

TEST(VLFilterEquipmentTest, ANewFilterChoosesEveryTypeAndRestrictsNothing) {
  ScopedStore store;
  VLFilterEquipment filter = loaded();
  ASSERT_NE(filter.saved, nullptr);
  EXPECT_EQ(filter.selectedTypes()->names,
            (std::vector<std::string>{"Weapon", "Armor", "Item", "Magic Item"}));
  // All four types are chosen here, and a block with every option chosen counts as no restriction.
  EXPECT_FALSE(filter.isActive());
  // A filter that was never loaded has no stored record: it reads as inactive, and its texts are
  // absent rather than empty.
  VLFilterEquipment unbound;
  EXPECT_FALSE(unbound.isActive());
  EXPECT_FALSE(unbound.simplifiedFilters().has_value());
}

TEST(VLFilterEquipmentTest, EveryTypeAndRarityFlagReadsBackAsItsOption) {
  ScopedStore store;
  VLFilterEquipment filter = loaded();
  const std::vector<std::string> types{"Weapon", "Armor", "Item", "Magic Item"};
  for (std::size_t position = 0; position < types.size(); ++position) {
    EquipmentFilterChoices choices = noneChosen();
    choices.types = only(4, position);
    filter.saveEquipmentFilter(choices);
    EXPECT_EQ(filter.simplifiedFilters()->types, std::vector<std::string>{types[position]});
    // One type out of four is a partial choice, which is what makes the filter active.
    EXPECT_TRUE(filter.isActive());
  }
  const std::vector<std::string> rarities{"Common",    "Uncommon", "Rare",     "Very Rare",
                                          "Legendary", "Sentient", "Artifact", "Varies"};
  for (std::size_t position = 0; position < rarities.size(); ++position) {
    EquipmentFilterChoices choices = noneChosen();
    // Nine states for eight stored flags: the extra last one belongs to the unknown rarity, and
    // the loop stops at position 7, so it stays false.
    choices.rarities = only(9, position);
    filter.saveEquipmentFilter(choices);
    EXPECT_EQ(filter.simplifiedFilters()->rarities, std::vector<std::string>{rarities[position]});
  }
}

TEST(VLFilterEquipmentTest, ShortListsLeaveTheirBlocksAndTheSortAlone) {
  ScopedStore store;
  VLFilterEquipment filter = loaded();
  EquipmentFilterChoices choices = noneChosen();
  // Three flags are one short of the four types, so the block is skipped and the default four
  // types survive, although every flag passed is false.
  choices.types = std::vector<bool>(3, false);
  choices.letters = std::vector<bool>(35, true);
  // The sort direction is written together with the letters. With 35 letters instead of 36 that
  // block is skipped, so this false never reaches the store.
  choices.forward = false;
  filter.saveEquipmentFilter(choices);
  EXPECT_EQ(filter.simplifiedFilters()->types.size(), 4U);
  EXPECT_TRUE(filter.simplifiedFilters()->letters.empty());
  EXPECT_TRUE(filter.simplifiedFilters()->forward);
}

TEST(VLFilterEquipmentTest, ALostRarityRecordIsReplacedWithoutWritingTheOtherBlocks) {
  ScopedStore store;
  VLFilterEquipment filter = loaded();
  ASSERT_TRUE(store.context().deleteObject(filter.saved->rarity()).ok());
  // Saving the deletion first gives a context without pending changes, so the later `hasChanges`
  // checks see only what reading and `saveEquipmentFilter` do.
  ASSERT_TRUE(CoreDataStack::saveContext());
  EXPECT_FALSE(filter.selectedRarities().has_value());
  EXPECT_FALSE(store.context().hasChanges());

  EquipmentFilterChoices choices = noneChosen();
  choices.letters = only(36, 0);
  choices.types = only(4, 0);
  choices.rarities = only(8, 2);
  platform::foundation::LogCapture log;
  filter.saveEquipmentFilter(choices);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no rarity filter exists"});
  EXPECT_NE(filter.saved->rarity(), nullptr);
  // The empty replacement record has already been saved. The rarity chosen at position 2 is not
  // carried into it, and the letters and types keep their earlier values.
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_TRUE(filter.simplifiedFilters()->letters.empty());
  EXPECT_EQ(filter.simplifiedFilters()->types.size(), 4U);
  EXPECT_TRUE(filter.simplifiedFilters()->rarities.empty());
}

using velmora::testing::namesOf;

TEST(VLFilterEquipmentTest, BlocksNarrowTheBuiltInEquipment) {
  ScopedStore store;
  const std::vector<UVLEquipment> equipment = allEquipment(true, true, true, true);
  ASSERT_FALSE(equipment.empty());
  EquipmentFilterSelection everything;
  everything.types = {DnDEquipmentType::weapon, DnDEquipmentType::armor, DnDEquipmentType::item,
                      DnDEquipmentType::magicItem};
  const auto all = VLFilterEquipment::filterEquipment(everything, equipment);
  EXPECT_EQ(all.size(), equipment.size());
  EXPECT_TRUE(std::ranges::is_sorted(namesOf(all)));

  EquipmentFilterSelection descending;
  descending.forward = false;
  std::vector<std::string> reversed = namesOf(VLFilterEquipment::filterEquipment(descending, equipment));
  EXPECT_TRUE(std::ranges::is_sorted(reversed, std::greater<>{}));

  EquipmentFilterSelection magic;
  magic.types = {DnDEquipmentType::magicItem};
  const auto magicItems = VLFilterEquipment::filterEquipment(magic, equipment);
  EXPECT_FALSE(magicItems.empty());
  EXPECT_TRUE(
      std::ranges::all_of(magicItems, [](const UVLObjectPtr& o) { return o->magicItem.has_value(); }));

  EquipmentFilterSelection rare;
  rare.rarities = {DnDRarity::rare};
  // An entry without a rarity passes a rarity restriction, so it is counted along with the rare
  // ones.
  const auto rareOrNone = std::ranges::count_if(equipment, [](const UVLEquipment& entry) {
    const auto rarity = entry.rarity();
    return !rarity || *rarity == DnDRarity::rare;
  });
  // The count must lie strictly between zero and the full list; otherwise a filter that dropped or
  // kept everything could also match the size below.
  EXPECT_GT(rareOrNone, 0);
  EXPECT_LT(static_cast<std::size_t>(rareOrNone), equipment.size());
  EXPECT_EQ(VLFilterEquipment::filterEquipment(rare, equipment).size(), static_cast<std::size_t>(rareOrNone));

  EquipmentFilterSelection homebrew;
  homebrew.sources = {quorin::DnDSourceType::homebrew};
  EXPECT_TRUE(VLFilterEquipment::filterEquipment(homebrew, equipment).empty());

  EquipmentFilterSelection letterA;
  letterA.letters = {"A"};
  for (const std::string& name : namesOf(VLFilterEquipment::filterEquipment(letterA, equipment)))
    EXPECT_TRUE(name.front() == 'A' || name.front() == 'a') << name;
}

} // namespace
} // namespace velmora
