/*
 * Checks the monster lists, the name lookups and the pictures against a scoped store. Stored
 * monsters share names with built-in ones on purpose, since the order of such ties decides which
 * monster a lookup returns. For the queued functions the tests call first, then run the main queue
 * and read what the completion left behind. Lookups that must report a miss are checked through a
 * captured log.
 */
#include "app/universal/monsters/monster_lists.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/universal/monsters/testing/stored_monsters.h"
#include "platform/foundation/log.h"
#include "platform/graphics/color.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::foundation::LogCapture;
using quorin::DnDMonster;
using velmora::testing::insertMonster;
using velmora::testing::ScopedStore;

using velmora::testing::viewContext;
void runMonsterQueue() {
  platform::services::MainQueue::main().runUntilIdle();
}

// Marks stored monsters with a suffix, as the names alone couldn't tell the two Wolf entries
// apart.
std::vector<std::string> monsterNames(const UVLMonsterList& monsters) {
  std::vector<std::string> names;
  for (const auto& monster : monsters)
    names.push_back(monster->name() + (monster->isCustom ? " (home-made)" : ""));
  return names;
}

// Returns the list's size when nothing matches, so use the result as an index only for a monster
// known to be in the list.
std::size_t positionOf(const UVLMonsterList& monsters, const std::string& name, bool custom) {
  const auto found = std::ranges::find_if(
      monsters, [&](const auto& monster) { return monster->name() == name && monster->isCustom == custom; });
  return static_cast<std::size_t>(found - monsters.begin());
}

TEST(MonsterLists, AllMonstersAreSortedByNameWithBuiltInFirstOnTies) {
  ScopedStore store;
  const UVLMonsterList builtInOnly = allMonsters();
  ASSERT_EQ(builtInOnly.size(), DnDMonster::allCases().size());
  EXPECT_TRUE(std::ranges::is_sorted(builtInOnly, {}, [](const auto& monster) { return monster->name(); }));

  insertMonster("Wolf");
  insertMonster("AAA Doom");
  const UVLMonsterList all = allMonsters();
  ASSERT_EQ(all.size(), DnDMonster::allCases().size() + 2);
  // Directly one behind the other: the stable sort keeps the stored Wolf right after its built-in
  // namesake.
  EXPECT_EQ(positionOf(all, "Wolf", true), positionOf(all, "Wolf", false) + 1);
  // Stored monsters are sorted in among the built-in ones and not appended, so a stored name can
  // take the first place.
  EXPECT_EQ(all.front()->name(), "AAA Doom");

  UVLMonsterList delivered;
  // The store also holds Wolf and AAA Doom by now, yet the size checked below grows by one only:
  // this overload uses the entities it is given and doesn't fetch.
  allMonsters({viewContext().insert<CustomPMonster>()},
              [&](const UVLMonsterList& monsters) { delivered = monsters; });
  EXPECT_TRUE(delivered.empty()); // never within the call
  runMonsterQueue();
  ASSERT_EQ(delivered.size(), DnDMonster::allCases().size() + 1);
  EXPECT_EQ(delivered.back()->name(), "error"); // an unnamed stored monster sorts by its fallback name
}

// A monster from before size and alignment records were kept has them once its list is made, so
// that what a search or a card reads from the list writes nothing.
TEST(MonsterLists, AllMonstersGivesOldMonstersTheirRecordsFirst) {
  ScopedStore store;
  auto* old = insertMonster("Old Wolf");
  ASSERT_TRUE(old->setSize("Large"));
  ASSERT_TRUE(old->setAlignment("Chaotic Evil"));
  ASSERT_TRUE(old->setRace("Beast"));
  // Saving now leaves the context without changes, so the later hasChanges check speaks only of
  // what the repair did.
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Makes sure the monster really starts without its record; otherwise the checks after the list
  // is made would prove nothing.
  ASSERT_EQ(old->sizes(), nullptr);
  const UVLMonsterList all = allMonsters();
  EXPECT_NE(old->sizes(), nullptr);
  EXPECT_NE(old->alignments(), nullptr);
  EXPECT_FALSE(viewContext().hasChanges()); // saved
  LogCapture reads;
  // The line is put together as alignment, size, race, all in small letters, from the texts set
  // above.
  EXPECT_EQ(all[positionOf(all, "Old Wolf", true)]->sizeTypeAlignment(), "chaotic evil, large beast");
  EXPECT_TRUE(reads.lines().empty());
}

TEST(MonsterLists, FindAndGetMatchNamesLowerCasedAndTrimmed) {
  ScopedStore store;
  insertMonster("Wolf");
  const UVLMonsterList all = allMonsters();

  struct Case {
    std::string name;
    std::string found;
  };
  // An empty expected name stands for no match. "Wolfish" shows that the whole name has to match,
  // not just its beginning.
  for (const Case& c : std::vector<Case>{{"  wOLF\n", "Wolf"}, {"Dire Wolf", "Dire Wolf"}, {"Wolfish", ""}}) {
    bool called = false;
    std::shared_ptr<UVLMonster> found;
    findMonster(c.name, all, [&](std::shared_ptr<UVLMonster> monster) {
      called = true;
      found = std::move(monster);
    });
    EXPECT_FALSE(called);
    // The queue runs within the same pass of the loop because the completion writes to locals of
    // that pass.
    runMonsterQueue();
    ASSERT_TRUE(called);
    EXPECT_EQ(found ? found->name() : "", c.found) << c.name;
    if (found) {
      // Both a built-in and a stored Wolf match, and the built-in one stands first in the list.
      EXPECT_FALSE(found->isCustom); // the first in list order
    }
  }

  UVLMonsterList got;
  getMonsters({"dire wolf", " WOLF ", "wolf", "nobody"}, all,
              [&](const UVLMonsterList& monsters) { got = monsters; });
  runMonsterQueue();
  // Four names give three monsters. " WOLF " and "wolf" are the same key and match both Wolf
  // entries, once each, "nobody" adds nothing, and Dire Wolf leads because of the list's order.
  EXPECT_EQ(monsterNames(got), (std::vector<std::string>{"Dire Wolf", "Wolf", "Wolf (home-made)"}));

  // Starts as false, so true at the end proves both that the completion ran and that its list was
  // empty.
  bool calledForEmpty = false;
  getMonsters({"wolf"}, {}, [&](const UVLMonsterList& monsters) { calledForEmpty = monsters.empty(); });
  runMonsterQueue();
  EXPECT_TRUE(calledForEmpty);
}

TEST(MonsterLists, MonstersWithNamesKeepTheNamesOrderAndRepeats) {
  ScopedStore store;
  // No names give no list at all, while the next case, a name that isn't found, gives a list that
  // is empty.
  EXPECT_FALSE(getMonstersWithNames({}));

  LogCapture log;
  const auto none = getMonstersWithNames({"Nobody"});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"getMonstersWithNames mismatch : 1 vs 0"});

  log.clear();
  const auto found = getMonstersWithNames({"WOLF", "aboleth", " wolf", "wolf"});
  ASSERT_TRUE(found);
  // The order is that of the request, and Wolf appears twice because it was asked for twice. "
  // wolf" is lost to its blank, and the stored namesake question doesn't arise as no monster was
  // inserted.
  EXPECT_EQ(monsterNames(*found), (std::vector<std::string>{"Wolf", "Aboleth", "Wolf"}));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"getMonstersWithNames mismatch : 4 vs 3"});

  log.clear();
  EXPECT_EQ(getMonstersWithNames({"Wolf"})->size(), 1u);
  EXPECT_TRUE(log.lines().empty());
}

TEST(MonsterLists, PicturesOfHomeMadeAndBuiltInMonsters) {
  ScopedStore store;
  const auto png = platform::graphics::Image::filled(platform::graphics::Color(0.1, 0.2, 0.3)).pngData();
  ASSERT_TRUE(png);

  auto* stored = insertMonster("Painted");
  // This picture gets no name, so it can only be found through the monster it is attached to. The
  // one for the built-in wolf is the reverse: attached to nothing and found by its name.
  auto* own = viewContext().insert<Picture>();
  ASSERT_TRUE(own->setPictureData(*png));
  ASSERT_TRUE(stored->setPicture(own));
  auto* wolfPicture = viewContext().insert<Picture>();
  ASSERT_TRUE(wolfPicture->setName("Wolf"));
  ASSERT_TRUE(wolfPicture->setPictureData(*png));
  auto* broken = insertMonster("Broken");
  auto* junk = viewContext().insert<Picture>();
  // Three bytes that don't form an image, for the case where data exists but can't be decoded.
  ASSERT_TRUE(junk->setPictureData(platform::foundation::Data{1, 2, 3}));
  ASSERT_TRUE(broken->setPicture(junk));

  struct Case {
    std::shared_ptr<UVLMonster> monster;
    bool hasImage;
  };
  // The cases without an image differ in where the search ends: no stored picture of that name, no
  // picture on the entity, data that can't be decoded, and no entity at all.
  const std::vector<Case> cases{
      {std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, stored}), true},
      {std::make_shared<UVLMonster>(UVLMonster{false, DnDMonster::wolf, nullptr}), true},
      {std::make_shared<UVLMonster>(UVLMonster{false, DnDMonster::aboleth, nullptr}), false},
      {std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, insertMonster("Plain")}), false},
      {std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, broken}), false},
      {std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, nullptr}), false},
  };
  for (const Case& c : cases) {
    bool called = false;
    loadPicture(c.monster, [&](const std::optional<platform::graphics::Image>& image,
                               const std::shared_ptr<UVLMonster>& monster) {
      called = true;
      EXPECT_EQ(image.has_value(), c.hasImage) << c.monster->name();
      // The completion must get the very same object back, since shared pointers compare by
      // address.
      EXPECT_EQ(monster, c.monster);
    });
    // Checked without running the main queue, because loadPicture calls its completion before it
    // returns.
    EXPECT_TRUE(called);
  }
}

} // namespace
