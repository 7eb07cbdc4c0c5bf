#include "app/universal/object/content_lists.h"

#include "app/store/name_order.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

bool isSortedByName(const UVLObjectList& objects) {
  const std::vector<std::string> names = UVLObject::names(objects, false);
  return std::ranges::is_sorted(names, platform::foundation::NfcLess());
}

std::map<std::string, std::size_t> countsByKind(const UVLObjectList& objects) {
  std::map<std::string, std::size_t> counts;
  for (const UVLObjectPtr& object : objects)
    ++counts[object->type.rawValue()];
  return counts;
}

UVLObjectList deliveredAllObjects() {
  std::vector<UVLObjectList> deliveries;
  getAllObjects([&](const UVLObjectList& objects) { deliveries.push_back(objects); });
  EXPECT_TRUE(deliveries.empty()); // never within the call
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_EQ(deliveries.size(), 1u);
  return deliveries.empty() ? UVLObjectList{} : deliveries.front();
}

TEST(ContentListsTest, AnEmptyStoreStillGivesEveryBuiltInKindSortedWithoutTiles) {
  ScopedStore store;
  for (const UVLObjectList& objects : {allObjects(), deliveredAllObjects()}) {
    EXPECT_TRUE(isSortedByName(objects));
    const auto counts = countsByKind(objects);
    for (const UVLType kind : UVLType::allCases()) {
      if (kind.isContentKind())
        EXPECT_GT(counts.count(kind.rawValue()), 0u) << kind.rawValue();
      else
        EXPECT_EQ(counts.count(kind.rawValue()), 0u) << kind.rawValue();
    }
    for (const UVLObjectPtr& object : objects)
      EXPECT_FALSE(object->isCustom()) << object->name();
  }
}

// The first gathering after the read ahead takes every read it asked for and gives the list it gives
// without: a fetch of the gathering asked otherwise than its read ahead asks it would read for
// itself again.
TEST(ContentListsTest, TheFirstGatheringTakesEveryReadOfItsReadAhead) {
  ScopedStore store;
  testing::insertTwoOfEveryGatheredKind(store.context());
  ASSERT_TRUE(store.context().save().ok());
  store.reopen();
  const UVLObjectList direct = allObjects();
  const std::vector<std::string> directNames = UVLObject::names(direct, false);
  const auto directCounts = countsByKind(direct);
  store.reopen(); // which ends the objects of `direct`
  readAheadAllObjects();
  store.context().awaitReadAhead();
  const UVLObjectList ahead = allObjects();
  EXPECT_GT(store.context().readAheadReadCount(), 0u);
  EXPECT_EQ(store.context().readAheadFetchCount(), store.context().readAheadReadCount());
  EXPECT_EQ(UVLObject::names(ahead, false), directNames);
  EXPECT_EQ(countsByKind(ahead), directCounts);
}

TEST(ContentListsTest, HomeMadeContentJoinsUnderItsOwnNameEvenWhenItRepeatsABuiltInOne) {
  ScopedStore store;
  const std::size_t builtInCount = allObjects().size();
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName("Fireball").ok());
  EXPECT_TRUE(store.context().insert<CustomPDeity>()->setName("Zeus").ok());
  auto* table = store.context().insert<CDMSSimpleText>();
  EXPECT_TRUE(table->setName("Notes").ok());

  const UVLObjectList objects = allObjects();
  EXPECT_EQ(objects.size(), builtInCount + 3);
  std::vector<UVLObjectPtr> fireballs;
  std::ranges::copy_if(objects, std::back_inserter(fireballs), [](const UVLObjectPtr& object) {
    return object->type == UVLType::spell && object->name() == "Fireball";
  });
  ASSERT_EQ(fireballs.size(), 2u);
  EXPECT_FALSE(fireballs[0]->isCustom()); // the spell list gathers built-in spells first
  EXPECT_TRUE(fireballs[1]->isCustom());
  EXPECT_EQ(countsByKind(objects).at("simpleText"), 1u);
}

// Built-in and home-made items of several kinds under one name, its case and accent variants (the
// accented one given composed and decomposed, and stored composed): one fixed order, kind by kind
// as the list gathers them, built-in before home-made within a kind, equal names as stored.
TEST(ContentListsTest, EqualNamesAcrossKindsAndOriginsKeepTheGatheredOrder) {
  ScopedStore store;
  const std::string composed = "Fir\u00e9ball";
  const std::string decomposed = "Fire\u0301ball";
  for (const std::string& name : {std::string("fireball"), composed, std::string("Fireball"), decomposed}) {
    EXPECT_TRUE(store.context().insert<CustomPSpell>()->setName(name).ok());
    EXPECT_TRUE(store.context().insert<CustomPDeity>()->setName(name).ok());
  }
  for (const std::string name : {"Longsword", "longsword"})
    EXPECT_TRUE(store.context().insert<CustomPWeapon>()->setName(name).ok());
  EXPECT_TRUE(store.context().insert<CustomPMonster>()->setName("Fireball").ok());
  EXPECT_TRUE(store.context().insert<CDMSSimpleText>()->setName("Fireball").ok());

  const std::set<std::string> asked{"fireball", "fir\u00e9ball", "longsword"};
  for (const UVLObjectList& objects : {allObjects(), deliveredAllObjects()}) {
    std::vector<std::string> seen;
    for (const UVLObjectPtr& object : objects) {
      const std::string name = object->name();
      if (!asked.contains(platform::foundation::lowercased(platform::foundation::nfc(name)))) continue;
      seen.push_back(name + " " + object->type.rawValue() + (object->isCustom() ? " home-made" : ""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Fireball simpleText home-made",
                        "Fireball deity home-made",
                        "Fireball spell",
                        "Fireball spell home-made",
                        "Fireball monster home-made",
                        composed + " deity home-made",
                        composed + " deity home-made",
                        composed + " spell home-made",
                        composed + " spell home-made",
                        "Longsword weapon",
                        "Longsword weapon home-made",
                        "fireball deity home-made",
                        "fireball spell home-made",
                        "longsword weapon home-made",
                    }));
  }
}

// The names a gathering hands over with its list, for the list's search not to read them again:
// one per object in the list's order, each the object's name composed (kinds that come with their
// names and kinds named at the end, decomposed names among them), at the stamp it began at.
TEST(ContentListsTest, TheGatheredNamesAreTheListsNamesComposedInItsOrder) {
  ScopedStore store;
  for (const std::string name : {"Zephyr", "e\u0301clair", "Alder"}) {
    EXPECT_TRUE(store.context().insert<CustomPSpell>()->setName(name).ok());
    EXPECT_TRUE(store.context().insert<CustomPDeity>()->setName(name).ok());
    EXPECT_TRUE(store.context().insert<CustomPMonster>()->setName(name).ok());
    EXPECT_TRUE(store.context().insert<CustomPWeapon>()->setName(name).ok());
  }
  const std::uint64_t stamp = store.context().changeStamp();
  AllObjectsGathering gathering;
  while (!gathering.step())
    continue;
  const UVLObjectList objects = gathering.take();
  const ComposedNames names = gathering.takeNames();
  EXPECT_EQ(names.stamp, stamp);
  std::vector<std::string> expected = UVLObject::names(objects, false);
  for (std::string& name : expected)
    platform::foundation::makeNfc(name);
  EXPECT_EQ(names.names, expected);
}

// The names of the list a gathering in parts at `pace` hands over, once the main queue has run it.
std::vector<std::string> gathered(const GatheringPace& pace) {
  std::optional<UVLObjectList> delivered;
  getAllObjectsInTurns([&](const UVLObjectList& objects, ComposedNames) { delivered = objects; }, pace);
  EXPECT_FALSE(delivered); // never within the call
  platform::services::MainQueue::main().runUntilIdle();
  return delivered ? UVLObject::names(*delivered, false) : std::vector<std::string>{};
}

// A gathering in parts takes further steps in a part while its pace leaves room, and goes on
// through its pace, the list handed over last: whatever the pace, the list is the one gathered
// whole, and every part after the first goes through the pace.
TEST(ContentListsTest, AGatheringInPartsTakesStepsWhileItsPaceLeavesRoomAndGoesOnThroughIt) {
  ScopedStore store;
  testing::insertTwoOfEveryGatheredKind(store.context());
  ASSERT_TRUE(store.context().save().ok());
  const std::vector<std::string> whole = gathered({});
  ASSERT_FALSE(whole.empty());
  struct Pace {
    std::string what;
    std::function<bool(double, double)> roomLeft;
    bool onePart; // a part of every step, or of one
  };
  const std::vector<Pace> paces{
      {"no room", {}, false},
      {"room for a step more, never", [](double, double) { return false; }, false},
      {"room always", [](double, double) { return true; }, true},
  };
  std::size_t stepsAlone = 0;
  for (const Pace& pace : paces) {
    SCOPED_TRACE(pace.what);
    std::size_t parts = 0;
    EXPECT_EQ(gathered({.nextPart =
                            [&parts](std::function<void()> part) {
                              ++parts;
                              platform::services::MainQueue::main().async(std::move(part));
                            },
                        .roomLeft = pace.roomLeft}),
              whole);
    if (pace.onePart) {
      EXPECT_EQ(parts, 1u); // the list handed over after the part that made it
    } else {
      EXPECT_GT(parts, 10u);
      if (stepsAlone == 0) stepsAlone = parts;
      EXPECT_EQ(parts, stepsAlone);
    }
  }
}

// A part begins only where its pace lets it, asked for the longest step the gathering took so far
// (none before the first): a part it refuses takes no step and the next part asks again; the list
// is the one gathered whole.
TEST(ContentListsTest, AGatheringInPartsBeginsAPartOnlyWhereItsPaceLetsItForItsLongestStep) {
  ScopedStore store;
  testing::insertTwoOfEveryGatheredKind(store.context());
  ASSERT_TRUE(store.context().save().ok());
  std::size_t steps = 0;
  const std::vector<std::string> whole = gathered({.nextPart = [&steps](std::function<void()> part) {
    ++steps;
    platform::services::MainQueue::main().async(std::move(part));
  }});
  std::vector<double> asked;
  const GatheringPace refusingEveryOther{
      .nextPart =
          [](std::function<void()> part) { platform::services::MainQueue::main().async(std::move(part)); },
      .mayBegin =
          [&asked](double stepSeconds) {
            asked.push_back(stepSeconds);
            return asked.size() % 2 == 0;
          }};
  EXPECT_EQ(gathered(refusingEveryOther), whole);
  ASSERT_EQ(asked.size(), 2 * steps); // each step a part, refused once first
  EXPECT_EQ(asked[0], 0);
  EXPECT_EQ(asked[1], 0);
  EXPECT_TRUE(std::ranges::is_sorted(asked));
  EXPECT_GT(asked.back(), 0);
}

TEST(ContentListsTest, SortingIsPlainTextOrderAndStable) {
  ScopedStore store;
  UVLObjectList objects;
  for (const std::string name : {"apple", "Zebra", "Apple", "1st", "apple"}) {
    auto* deity = store.context().insert<CustomPDeity>();
    EXPECT_TRUE(deity->setName(name).ok());
    objects.push_back(UVLDeity{true, std::nullopt, deity}.asObject());
  }
  const UVLObjectPtr firstApple = objects[0];
  sortObjectsByName(objects);
  EXPECT_EQ(UVLObject::names(objects, false),
            (std::vector<std::string>{"1st", "Apple", "Zebra", "apple", "apple"}));
  EXPECT_EQ(objects[3], firstApple);
}

// A decomposed name sorts as its composed form, equal to it, so the two keep their gathered order.
TEST(ContentListsTest, DecomposedNamesSortAsTheirComposedForm) {
  ScopedStore store;
  UVLObjectList objects;
  for (const std::string name : {"\u00e9clair", "f", "e\u0301clair", "eclair", "\u00e9clair"}) {
    auto* deity = store.context().insert<CustomPDeity>();
    EXPECT_TRUE(deity->setName(name).ok());
    objects.push_back(UVLDeity{true, std::nullopt, deity}.asObject());
  }
  const UVLObjectList gathered = objects;
  sortObjectsByName(objects);
  EXPECT_EQ(objects, (UVLObjectList{gathered[3], gathered[1], gathered[0], gathered[2], gathered[4]}));
}

// Lists gathered from sorted lists, one after another (runs of every length, equal names within and
// across runs, decomposed names), and lists in no order: the order of a plain stable sort.
TEST(ContentListsTest, GatheredRunsSortAsAStableSortWould) {
  const std::vector<std::string> pool{"apple", "Apple", "b", "e\u0301clair", "\u00e9clair", "eclair",
                                      "zeta",  "1st",   ""};
  std::uint32_t seed = 7;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  const auto randomNames = [&](std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t index = 0; index < count; ++index)
      names.push_back(pool[next() % pool.size()]);
    return names;
  };
  const auto sortedRuns = [&](std::size_t runs) {
    std::vector<std::string> names;
    for (std::size_t run = 0; run < runs; ++run) {
      std::vector<std::string> part = randomNames(next() % 9);
      std::ranges::stable_sort(part, {},
                               [](const std::string& name) { return platform::foundation::nfc(name); });
      names.insert(names.end(), part.begin(), part.end());
    }
    return names;
  };
  std::vector<std::string> descending = randomNames(40);
  std::ranges::sort(descending, std::greater<>());
  const std::vector<std::vector<std::string>> cases{
      {},
      {"one"},
      randomNames(2),
      sortedRuns(1),
      sortedRuns(2),
      sortedRuns(3),
      sortedRuns(17),
      randomNames(200),
      descending,
  };
  for (const std::vector<std::string>& names : cases) {
    std::vector<std::pair<std::string, std::size_t>> items;
    for (std::size_t index = 0; index < names.size(); ++index)
      items.emplace_back(names[index], index);
    auto expected = items;
    std::ranges::stable_sort(expected, {},
                             [](const auto& item) { return platform::foundation::nfc(item.first); });
    const auto kept = sortedByNameKeepingNames(items, [](const auto& item) { return item.first; });
    stableSortByName(items, [](const auto& item) { return item.first; });
    EXPECT_EQ(items, expected) << names.size() << " names";
    EXPECT_EQ(kept.items, expected) << names.size() << " names";
    std::vector<std::string> expectedNames;
    for (const auto& item : expected)
      expectedNames.push_back(platform::foundation::nfc(item.first));
    EXPECT_EQ(kept.names, expectedNames) << names.size() << " names";
  }
}

// Names that differ only past the eighth byte, or end there, or carry bytes above 0x7F or a zero.
TEST(ContentListsTest, LongAndByteEdgeNamesSortAsPlainText) {
  const std::vector<std::string> names{
      "abcdefghZ", "abcdefgh", "abcdefghA", "abcdefg",  std::string("abc\0", 4),
      "abc",       "\xc3\xa9", "z",         "abcdefgh", "\x7f"};
  std::vector<std::pair<std::string, std::size_t>> items;
  for (std::size_t index = 0; index < names.size(); ++index)
    items.emplace_back(names[index], index);
  auto expected = items;
  std::ranges::stable_sort(expected, {}, [](const auto& item) { return item.first; });
  stableSortByName(items, [](const auto& item) { return item.first; });
  EXPECT_EQ(items, expected);
}

// Home-made items without a name, or a magic item with a bonus, sort under the name they show.
TEST(ContentListsTest, NamelessAndBonusItemsSortUnderTheNameTheyShow) {
  ScopedStore store;
  store.context().insert<CustomPSpell>();
  store.context().insert<CustomPMonster>();
  store.context().insert<CustomPWeapon>();
  store.context().insert<CustomPDeity>();
  auto* magicItem = store.context().insert<CustomPMagicItem>();
  EXPECT_TRUE(magicItem->setName("Zzz Blade").ok());
  EXPECT_TRUE(magicItem->setMagicBonus(2).ok());
  for (const UVLObjectList& objects : {allObjects(), deliveredAllObjects()}) {
    EXPECT_TRUE(isSortedByName(objects));
    std::vector<std::string> homeMade;
    for (const UVLObjectPtr& object : objects)
      if (object->isCustom()) homeMade.push_back(object->name() + " " + object->type.rawValue());
    EXPECT_EQ(homeMade.size(), 5u);
    EXPECT_NE(std::ranges::find(homeMade, "Zzz Blade +2 magicItem"), homeMade.end());
  }
}

TEST(ContentListsTest, TileListsTakeOnlyTheChosenKindsGroupedByKind) {
  ScopedStore store;
  for (const std::string name : {"b map", "a map"}) {
    auto* location = store.context().insert<CDMSPDFLocation>();
    EXPECT_TRUE(location->setName(name).ok());
  }
  EXPECT_TRUE(store.context().insert<CDMSRollTable>()->setName("Weather").ok());
  EXPECT_TRUE(store.context().insert<CDMSInformationTable>()->setName("Prices").ok());
  auto* effectTable = store.context().insert<CDMSInformationTable>();
  EXPECT_TRUE(effectTable->setName("Of an effect").ok());
  EXPECT_TRUE(effectTable->setEffect(store.context().insert<CustomPEffects>()).ok());
  EXPECT_TRUE(store.context().insert<CDMSCompendiumGroup>()->setName("Undead").ok());

  EXPECT_TRUE(allDMScreenTileObjects({}).empty());
  DMScreenTileKinds pdfOnly;
  pdfOnly.pdfLocations = true;
  const UVLObjectList locations = allDMScreenTileObjects(pdfOnly);
  EXPECT_EQ(UVLObject::names(locations, false), (std::vector<std::string>{"a map", "b map"}));
  for (const UVLObjectPtr& object : locations) {
    EXPECT_EQ(object->type, UVLType::pdfLocation);
    ASSERT_TRUE(object->dmScreen);
    EXPECT_TRUE(object->dmScreen->isCustom);
    EXPECT_EQ(object->dmScreen->screenOption, nullptr);
    EXPECT_NE(object->dmScreen->customPDFLocation, nullptr);
  }
  EXPECT_EQ(UVLObject::names(allDMScreenTileObjects(DMScreenTileKinds::all()), false),
            (std::vector<std::string>{"Prices", "Weather", "a map", "b map", "Undead"}));
}

TEST(ContentListsTest, TheTileLoaderDeliversLaterAndReadsCompendiumGroupsThen) {
  ScopedStore store;
  EXPECT_TRUE(store.context().insert<CDMSSimpleText>()->setName("Notes").ok());
  std::optional<UVLObjectList> delivered;
  getDMScreenTileObjects(DMScreenTileKinds::all(),
                         [&](const UVLObjectList& objects) { delivered = objects; });
  EXPECT_TRUE(store.context().insert<CDMSSimpleText>()->setName("Too late").ok());
  EXPECT_TRUE(store.context().insert<CDMSCompendiumGroup>()->setName("Undead").ok()); // fetched when the list
                                                                                      // is built
  EXPECT_FALSE(delivered);
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_TRUE(delivered);
  EXPECT_EQ(UVLObject::names(*delivered, false), (std::vector<std::string>{"Notes", "Undead"}));
}

} // namespace
} // namespace velmora
