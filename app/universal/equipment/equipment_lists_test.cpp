/*
 * Runs the equipment lists and look-ups against a store with three home-made pieces beside the
 * built-in ones. The calls with a completion put what they deliver into a vector, which is checked
 * before and after the main queue is drained, so a completion that runs too early, twice or not at
 * all is noticed. Lists are mostly compared by name and kind letter, in order.
 */
#include "app/universal/equipment/equipment_lists.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDEquipment;
using quorin::DnDEquipmentType;
using testing::ScopedStore;

// Just the two things that tell the pieces in these tests apart, so that expected lists can be
// written out by hand.
struct NamedKind {
  std::string name;
  std::string kind;
  friend bool operator==(const NamedKind&, const NamedKind&) = default;
};

std::vector<NamedKind> shapesOf(const std::vector<UVLEquipment>& equipment) {
  std::vector<NamedKind> shapes;
  for (const UVLEquipment& each : equipment)
    shapes.push_back({each.name(), each.type.short_()});
  return shapes;
}

// GoogleTest finds this by the namespace of its argument and uses it to print a failed comparison,
// as "W:Dagger".
void PrintTo(const NamedKind& shape, std::ostream* out) {
  *out << shape.kind << ":" << shape.name;
}

/// A store with a home-made weapon sharing a built-in magic item's name, a home-made item whose name
/// starts in lower case, and a home-made tool.
class EquipmentListsTest : public ::testing::Test {
protected:
  // These are EXPECT checks because the ASSERT ones return from the function, which a constructor
  // does not allow.
  EquipmentListsTest() {
    // Shares its name with a built-in magic item, to test how equal names are ordered and found.
    EXPECT_TRUE(store.context().insert<CustomPWeapon>()->setName("Bag Of Holding").ok());
    // The lower-case first letter sorts after all capitals, which puts this piece last and not
    // first.
    EXPECT_TRUE(store.context().insert<CustomPItem>()->setName("aardvark saddle").ok());
    auto* tool = store.context().insert<CustomPItem>();
    EXPECT_TRUE(tool->setName("Tinker Kit").ok());
    EXPECT_TRUE(tool->setIsTool(true).ok());
  }

  /// Runs the main queue until nothing is left; gives how many turns ran something.
  static int drain() {
    // A task may post the next one, so the queue is run again until a turn finds nothing due.
    int turns = 0;
    while (platform::services::MainQueue::main().runDueTasks() > 0)
      ++turns;
    return turns;
  }

  ScopedStore store;
};

TEST_F(EquipmentListsTest, NoKindsGiveNothingButTheLaterFormStillRunsEveryProvider) {
  EXPECT_TRUE(allEquipment(false, false, false, false).empty());
  std::vector<std::vector<UVLEquipment>> delivered;
  getAllEquipment(false, false, false, false,
                  [&](std::vector<UVLEquipment> equipment) { delivered.push_back(std::move(equipment)); });
  EXPECT_TRUE(delivered.empty());
  // Four turns for the providers' deliveries and one for the final task that joins the lists,
  // although no kind was chosen.
  EXPECT_EQ(drain(), 5);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_TRUE(delivered[0].empty());
}

TEST_F(EquipmentListsTest, EveryKindSortedByNameCapitalsFirstWeaponsBeforeMagicItemsOfTheSameName) {
  const auto all = allEquipment(true, true, true, true);
  // 659 built-in pieces and the three that the fixture adds.
  ASSERT_EQ(all.size(), 659u + 3u);
  EXPECT_EQ(all.back().name(), "aardvark saddle");
  // The search gives the first piece of that name, so the one after it must be the magic item.
  const auto bag = std::ranges::find(all, "Bag Of Holding", &UVLEquipment::name);
  ASSERT_NE(bag, all.end());
  EXPECT_EQ(shapesOf({*bag, *std::next(bag)}),
            (std::vector<NamedKind>{{"Bag Of Holding", "W"}, {"Bag Of Holding", "M"}}));

  // The list built through the providers has to match the immediate one piece by piece, in the
  // same order.
  std::vector<std::vector<UVLEquipment>> delivered;
  getAllEquipment(true, true, true, true,
                  [&](std::vector<UVLEquipment> equipment) { delivered.push_back(std::move(equipment)); });
  drain();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(shapesOf(delivered[0]), shapesOf(all));
}

TEST_F(EquipmentListsTest, OnlyTheChosenKindsAreListed) {
  const auto magicItems = allEquipment(false, false, false, true);
  // The fixture adds no magic item, so this is the number of built-in ones alone.
  EXPECT_EQ(magicItems.size(), 407u);
  EXPECT_TRUE(std::ranges::all_of(magicItems, [](const UVLEquipment& each) {
    return each.type == DnDEquipmentType::magicItem && each.magicItem && !each.weapon;
  }));
  const auto weaponsAndItems = allEquipment(true, false, true, false);
  // 38 built-in weapons and one home-made, then 201 built-in items and two home-made, the tool
  // being an item too.
  EXPECT_EQ(weaponsAndItems.size(), 38u + 1u + 201u + 2u);
}

TEST_F(EquipmentListsTest, NamesFindEquipmentInListOrderEachOnce) {
  EXPECT_TRUE(getEquipmentFrom(std::vector<std::string>{}).empty());
  // Longsword is asked for twice in different spellings and comes once; Abacus comes first because
  // the list order counts, not the order of the names.
  EXPECT_EQ(
      shapesOf(getEquipmentFrom(std::vector<std::string>{"  LONGSWORD\n", "abacus", "Longsword", "Nothing"})),
      (std::vector<NamedKind>{{"Abacus", "I"}, {"Longsword", "W"}}));
  EXPECT_EQ(shapesOf(getEquipmentFrom(std::vector<std::string>{"bag of holding"})),
            (std::vector<NamedKind>{{"Bag Of Holding", "W"}, {"Bag Of Holding", "M"}}));

  std::vector<std::vector<UVLEquipment>> delivered;
  // Asked for shield first, but Dagger is delivered first, as in the sorted list.
  getEquipmentFrom(std::vector<std::string>{"shield", "Dagger"},
                   [&](std::vector<UVLEquipment> found) { delivered.push_back(std::move(found)); });
  EXPECT_TRUE(delivered.empty());
  drain();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(shapesOf(delivered[0]), (std::vector<NamedKind>{{"Dagger", "W"}, {"Shield", "A"}}));
}

TEST_F(EquipmentListsTest, OneNameGivesTheFirstMatchOrNoneExactlyOnce) {
  std::vector<std::optional<UVLEquipment>> delivered;
  // Holds `delivered` by reference, so both look-ups add to the same vector even though each gets
  // its own copy of the callback.
  const auto keep = [&](std::optional<UVLEquipment> found) { delivered.push_back(std::move(found)); };
  getEquipment("Bag of holding ", keep);
  getEquipment("Nothing At All", keep);
  EXPECT_TRUE(delivered.empty());
  drain();
  ASSERT_EQ(delivered.size(), 2u);
  ASSERT_TRUE(delivered[0]);
  // Both a weapon and a magic item match, and the weapon stands first in the list.
  EXPECT_EQ(delivered[0]->type, DnDEquipmentType::weapon);
  EXPECT_EQ(delivered[1], std::nullopt);
}

TEST_F(EquipmentListsTest, PickerNamesAndKindLettersStayParallel) {
  // The last value is a default one, which is named "error" and has the letter "I"; it must keep
  // its place for the two lists to stay parallel.
  const std::vector<UVLEquipment> list = {
      *getEquipmentFrom(DnDEquipment::shield), *getEquipmentFrom(DnDEquipment::abacus),
      *getEquipmentFrom(DnDEquipment::bagOfHolding), *getEquipmentFrom(DnDEquipment::dagger), UVLEquipment{}};
  EXPECT_EQ(getNamesFrom(list, false),
            (std::vector<std::string>{"Shield", "Abacus", "Bag Of Holding", "Dagger", "error"}));
  // "error" comes last because small letters sort after capitals.
  EXPECT_EQ(getNamesFrom(list, true),
            (std::vector<std::string>{"Abacus", "Bag Of Holding", "Dagger", "Shield", "error"}));
  EXPECT_EQ(getTypeShortsFrom(list), (std::vector<std::string>{"A", "I", "M", "W", "I"}));
  EXPECT_TRUE(getTypeShortsFrom({}).empty());
}

TEST_F(EquipmentListsTest, ToolsAreTheItemsThatAreTools) {
  const auto items = allEquipment(true, false, true, false);
  // One piece for each way through the filter: a weapon without an item, a tool, and an item that
  // is no tool.
  std::vector<UVLEquipment> mixed = {*getEquipmentFrom(DnDEquipment::dagger),
                                     *getEquipmentFrom(DnDEquipment::thievesTools),
                                     *std::ranges::find(items, "aardvark saddle", &UVLEquipment::name)};
  UVLEquipment withoutEntity;
  // Marked as home-made but without an entity, so `isTool()` has to cope with a null one and the
  // piece is left out.
  withoutEntity.item = UVLItem{true, std::nullopt, nullptr};
  mixed.push_back(withoutEntity);
  std::vector<std::vector<UVLEquipment>> delivered;
  getTools(mixed, [&](std::vector<UVLEquipment> tools) { delivered.push_back(std::move(tools)); });
  // An empty list still has to call its completion, with an empty result.
  getTools({}, [&](std::vector<UVLEquipment> tools) { delivered.push_back(std::move(tools)); });
  EXPECT_TRUE(delivered.empty());
  drain();
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(shapesOf(delivered[0]), (std::vector<NamedKind>{{"Thieves' Tools", "I"}}));
  EXPECT_TRUE(delivered[1].empty());
  // The list holds weapons too, hence the test for `item`. More than one tool means that built-in
  // tools count beside the home-made kit.
  const auto allTools =
      std::ranges::count_if(items, [](const UVLEquipment& each) { return each.item && each.item->isTool(); });
  EXPECT_GT(allTools, 1);
}

} // namespace
} // namespace velmora
