/*
 * Checks the tile filter and the list order on screens, options and folders inserted into a scoped
 * store. The fixture's helpers create the stored objects and wrap them as list entries, and the
 * tests pass these straight to the free functions. Flags come first, then the filter, then the
 * order, up to an exhaustive check that the comparison is a valid sort order and that the keyed
 * sort agrees with it.
 */
#include "app/services/dm_screens/screen_tile_kind_filter.h"

#include "app/services/dm_screens/uvl_dm_screen_object.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;
using TileKind = DnDDMScreenTileType;

// Entries live as long as the store that holds their option or folder.
class ScreenTileKindFilter : public ::testing::Test {
protected:
  // An empty `kind` leaves the type unset, which gives a tile whose kind cannot be told. The
  // EXPECT lines report a failed setter but do not stop the helper.
  UVLDMScreenObject tile(const std::string& name, const std::optional<std::string>& kind) {
    auto* stored = store_.context().insert<ScreenOption>();
    EXPECT_TRUE(stored->setName(name));
    if (kind) {
      EXPECT_TRUE(stored->setType(*kind));
    }
    return {false, UVLDMScreenOption::fromOption(stored), nullptr};
  }
  // The entry carries no option, so no kind can be read from it.
  UVLDMScreenObject folder(const std::string& name) {
    auto* stored = store_.context().insert<ScreenFolder>();
    EXPECT_TRUE(stored->setName(name));
    return {true, std::nullopt, stored};
  }
  // Every call inserts a new screen, so flags from an earlier call cannot carry over. The flags go
  // in through setTileKindFlags(), so each use also checks that it reports success.
  Screen& screenWithFlags(const std::vector<bool>& flags) {
    auto* screen = store_.context().insert<Screen>();
    EXPECT_TRUE(setTileKindFlags(*screen, flags));
    return *screen;
  }

  // googletest builds a new fixture for each TEST_F, so every test gets its own ScopedStore.
  ScopedStore store_;
};

// Lets an expected list of kinds be written as string literals.
std::vector<std::string> rawValues(const std::vector<TileKind>& kinds) {
  std::vector<std::string> raws;
  for (TileKind kind : kinds)
    raws.push_back(kind.rawValue());
  return raws;
}

TEST_F(ScreenTileKindFilter, FlagsThatAllAgreeShowEveryKind) {
  const std::vector<bool> allOff(9, false);
  EXPECT_EQ(visibleTileKinds(screenWithFlags(allOff)), filterableTileKinds());
  EXPECT_EQ(visibleTileKinds(screenWithFlags(std::vector<bool>(9, true))), filterableTileKinds());
  // All off shows every kind but is still stored as all off: the widening happens on reading.
  EXPECT_EQ(tileKindFlags(screenWithFlags(allOff)), allOff);
}

TEST_F(ScreenTileKindFilter, FlagsArePositionalAndTooManyChangeNothing) {
  // Positions 1, 3 and 8, counted from 0, are on: simpleText, rollTable and compendiumGroup.
  Screen& screen = screenWithFlags({false, true, false, true, false, false, false, false, true});
  EXPECT_EQ(rawValues(visibleTileKinds(screen)),
            (std::vector<std::string>{"simpleText", "rollTable", "compendiumGroup"}));
  EXPECT_TRUE(screen.simpleText() && screen.rollTable() && screen.compendiumGroup() && !screen.appLocation());

  // Ten flags are one too many. The call reports success, yet appLocation, which even a partial
  // write would have turned on, stays off.
  EXPECT_TRUE(setTileKindFlags(screen, std::vector<bool>(10, true)));
  EXPECT_FALSE(screen.appLocation());

  // Fewer flags than kinds: the rest keep their values.
  EXPECT_TRUE(setTileKindFlags(screen, {true}));
  EXPECT_EQ(tileKindFlags(screen),
            (std::vector<bool>{true, true, false, true, false, false, false, false, true}));
  // An empty list is accepted and writes no flag.
  EXPECT_TRUE(setTileKindFlags(screen, {}));
  EXPECT_EQ(tileKindFlags(screen).size(), 9u);
}

TEST_F(ScreenTileKindFilter, ClassTablesPassAsInformationTables) {
  const UVLDMScreenObject classTable = tile("Bard", "bardClass");
  const UVLDMScreenObject rolls = tile("Weather", "rollTable");
  struct Case {
    std::vector<TileKind> selected;
    bool classTablePasses;
    bool rollTablePasses;
  };
  // The first two rows are mirror images, showing that the class table follows the information
  // table's selection and not the roll table's. With nothing selected both tiles fail, while the
  // folder in the loop still passes.
  const Case cases[] = {
      {{TileKind::rollTable}, false, true},
      {{TileKind::informationTable}, true, false},
      {{}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(passesTileKindFilter(classTable, c.selected), c.classTablePasses);
    EXPECT_EQ(passesTileKindFilter(rolls, c.selected), c.rollTablePasses);
    EXPECT_TRUE(passesTileKindFilter(folder("Maps"), c.selected));
  }
}

TEST_F(ScreenTileKindFilter, TileOfUnknownKindFailsAndSaysWhy) {
  // Has to exist before the calls below, whose console lines it collects.
  platform::foundation::LogCapture console;
  EXPECT_FALSE(passesTileKindFilter(tile("Odd", std::nullopt), filterableTileKinds()));
  // A default entry is no folder and has no option. Its name reads "error - option", which the
  // last check looks for.
  EXPECT_FALSE(passesTileKindFilter(UVLDMScreenObject{}, filterableTileKinds()));
  EXPECT_TRUE(console.contains("filtered out Odd because of no type!"));
  EXPECT_TRUE(console.contains("filtered out error - option because of no type!"));
}

TEST_F(ScreenTileKindFilter, OrderPutsFoldersFirstThenKindThenName) {
  const UVLDMScreenObject zText = tile("Zed", "simpleText");
  const UVLDMScreenObject aRolls = tile("Apple", "rollTable");
  const UVLDMScreenObject bRolls = tile("Bean", "rollTable");
  const UVLDMScreenObject bard = tile("Aa", "bardClass");
  const UVLDMScreenObject maps = folder("Maps");
  // simpleText is at position 1 and rollTable at 3, so Zed goes before Apple by kind, and
  // reversing the name order does not change that.
  EXPECT_TRUE(dmScreenObjectPrecedes(zText, aRolls, true));
  EXPECT_TRUE(dmScreenObjectPrecedes(zText, aRolls, false));
  EXPECT_TRUE(dmScreenObjectPrecedes(aRolls, bRolls, true));
  EXPECT_TRUE(dmScreenObjectPrecedes(bRolls, aRolls, false));
  EXPECT_FALSE(dmScreenObjectPrecedes(aRolls, aRolls, true));
  EXPECT_TRUE(dmScreenObjectPrecedes(bard, aRolls, true)); // information table's place
  EXPECT_TRUE(dmScreenObjectPrecedes(maps, zText, true));
  EXPECT_FALSE(dmScreenObjectPrecedes(zText, maps, false));
  // In code-point order B is 66 and a is 97, so Bee goes before apple.
  EXPECT_TRUE(
      dmScreenObjectPrecedes(tile("Bee", "rollTable"), tile("apple", "rollTable"), true)); // case counts
}

// Sorting needs a strict weak order: kinds outside the filter and tiles of no kind must still
// compare with each other and with listed kinds consistently.
TEST_F(ScreenTileKindFilter, OrderIsStrictWeakOverMixedEntries) {
  // Four tiles tie on position 100: both of the equipmentTable kind, the monsterGroup and the one
  // with no kind. The two named Alpha are equivalent in the order, which gives the stability check
  // below something to test. Zulu is at 1, the wizard table at 2 and Able at 3.
  const std::vector<UVLDMScreenObject> entries{tile("Mid", "equipmentTable"),
                                               tile("Alpha", "monsterGroup"),
                                               tile("Zulu", "simpleText"),
                                               tile("Able", "rollTable"),
                                               tile("Kilo", std::nullopt),
                                               tile("Alpha", "equipmentTable"),
                                               folder("Yarn"),
                                               folder("Bag"),
                                               tile("Mid", "wizardClass")};
  for (bool alphaForward : {true, false}) {
    const auto less = [alphaForward](const UVLDMScreenObject& a, const UVLDMScreenObject& b) {
      return dmScreenObjectPrecedes(a, b, alphaForward);
    };
    // Tries all 9 x 9 x 9 = 729 triples in each direction: nothing precedes itself, no two entries
    // precede each other, and the order carries over from a to c.
    for (const auto& a : entries) {
      EXPECT_FALSE(less(a, a));
      for (const auto& b : entries) {
        EXPECT_FALSE(less(a, b) && less(b, a)) << a.name() << " / " << b.name();
        const bool equivalent = !less(a, b) && !less(b, a);
        for (const auto& c : entries) {
          if (less(a, b) && less(b, c)) {
            EXPECT_TRUE(less(a, c)) << a.name() << " < " << b.name() << " < " << c.name();
          }
          // Being equivalent must carry over too. A comparison can pass the checks above and fail
          // this one, and sorting with it would then have no defined result.
          if (equivalent && !less(b, c) && !less(c, b)) {
            EXPECT_TRUE(!less(a, c) && !less(c, a));
          }
        }
      }
    }
  }
  // Two tiles of different unlisted kinds are told apart by name.
  EXPECT_TRUE(dmScreenObjectPrecedes(entries[1], entries[0], true));

  // The keyed sort puts them in the same order, keeping equal entries as they came.
  for (bool alphaForward : {true, false}) {
    // Forward this becomes Bag, Yarn, Zulu, Mid (wizard), Able, Alpha, Alpha, Kilo, Mid. Reversed,
    // the two folders and the last four tiles swap by name, while the three listed kinds stay in
    // place; the monsterGroup Alpha comes before the other both times.
    std::vector<UVLDMScreenObject> expected = entries;
    std::ranges::stable_sort(expected,
                             [alphaForward](const UVLDMScreenObject& a, const UVLDMScreenObject& b) {
                               return dmScreenObjectPrecedes(a, b, alphaForward);
                             });
    std::vector<UVLDMScreenObject> sorted = entries;
    sortDMScreenObjects(sorted, alphaForward);
    // Stops the test on a mismatch, since the loop reads both lists with one index.
    ASSERT_EQ(sorted.size(), expected.size());
    for (std::size_t index = 0; index < sorted.size(); ++index) {
      EXPECT_EQ(sorted[index].name(), expected[index].name()) << index;
      // Names cannot tell the two Alpha tiles apart, so the address of the stored option does.
      // Folders have no option and compare as null.
      EXPECT_EQ(sorted[index].option ? sorted[index].option->screenOption : nullptr,
                expected[index].option ? expected[index].option->screenOption : nullptr)
          << index;
    }
  }
}

TEST(ScreenTileKindPositions, ListedKindsInFilterOrderClassTablesAsInformationOthersLast) {
  EXPECT_EQ(filterListPosition(TileKind::appLocationTile), 0);
  EXPECT_EQ(filterListPosition(TileKind::compendiumGroup), 8);
  EXPECT_EQ(filterListPosition(TileKind::rogueClass), filterListPosition(TileKind::informationTable));
  // monsterGroup is not in the filter, so it lands past 8, the last listed position.
  EXPECT_EQ(filterListPosition(TileKind::monsterGroup), 100);
  EXPECT_EQ(filterableTileKinds().size(), 9u);
}

} // namespace
} // namespace velmora
