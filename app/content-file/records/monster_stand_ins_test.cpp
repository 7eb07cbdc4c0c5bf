// The closing sentence of an import whose tracker rows stood in for monsters the compendium lacks.

#include "app/content-file/records/monster_stand_ins.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using Row = MonsterStandIns::Row;

TEST(MonsterStandIns, EachMissingMonsterIsToldOnceWithItsRowsCounted) {
  struct Case {
    std::vector<std::pair<std::string, Row>> kept;
    std::string message;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"Bog Hag", Row::tracker}},
       "Bog Hag is not in your compendium: its 1 tracker row was kept as a custom entry until you import "
       "it."},
      {{{"Bog Hag", Row::encounter}, {"Bog Hag", Row::encounter}},
       "Bog Hag is not in your compendium: its 2 encounter rows were kept as custom entries until you import "
       "it."},
      {{{"Bog Hag", Row::encounter}, {"BOG HAG", Row::tracker}, {"bog hag", Row::tracker}},
       "Bog Hag is not in your compendium: its 2 tracker rows and 1 encounter row were kept as custom "
       "entries until you import it."},
      {{{"Bog Hag", Row::tracker}, {"Marsh Troll", Row::encounter}},
       "Bog Hag is not in your compendium: its 1 tracker row was kept as a custom entry until you import "
       "it. Marsh Troll is not in your compendium: its 1 encounter row was kept as a custom entry until "
       "you import it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    MonsterStandIns standIns;
    for (const auto& [monster, row] : c.kept)
      standIns.keep(monster, row);
    EXPECT_EQ(standIns.empty(), c.kept.empty());
    EXPECT_EQ(standIns.message(), c.message);
  }
}

TEST(MonsterStandIns, RowsFlaggedBothACharacterAndACustomEntryAreNamedAfterTheMonsters) {
  MonsterStandIns standIns;
  standIns.keepAsCustomEntry("Mira", Row::encounter);
  EXPECT_FALSE(standIns.empty());
  standIns.keepAsCustomEntry("Tor", Row::tracker);
  standIns.keep("Bog Hag", Row::tracker);
  standIns.keepAsCustomEntry("Mira", Row::tracker);
  EXPECT_EQ(
      standIns.message(),
      "Bog Hag is not in your compendium: its 1 tracker row was kept as a custom entry until you import "
      "it. The tracker rows "
      "\"Tor\", \"Mira\" were marked both a player character and a custom entry: they were kept as custom "
      "entries. The encounter row \"Mira\" was marked both a player character and a custom entry: it was "
      "kept as a custom entry.");
}

} // namespace
} // namespace velmora
