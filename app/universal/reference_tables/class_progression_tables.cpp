// The twelve class progressions are the built-in classes' own level tables, read from the class
// records, so the DM screen shows exactly what the classes say.

#include "app/universal/reference_tables/reference_table_builders.h"
#include "framework/data/classes/dnd_classes.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

namespace velmora::reference_tables {

namespace {

using Tile = DnDDMScreenTableTiles;
using quorin::DnDClasses;

constexpr std::pair<Tile::Case, DnDClasses::Case> kClasses[] = {
    {Tile::barbarianClass, DnDClasses::barbarian}, {Tile::bardClass, DnDClasses::bard},
    {Tile::clericClass, DnDClasses::cleric},       {Tile::druidClass, DnDClasses::druid},
    {Tile::fighterClass, DnDClasses::fighter},     {Tile::monkClass, DnDClasses::monk},
    {Tile::paladinClass, DnDClasses::paladin},     {Tile::rangerClass, DnDClasses::ranger},
    {Tile::rogueClass, DnDClasses::rogue},         {Tile::sorcererClass, DnDClasses::sorcerer},
    {Tile::warlockClass, DnDClasses::warlock},     {Tile::wizardClass, DnDClasses::wizard},
};

} // namespace

std::vector<quorin::VLRow> classRows(DnDDMScreenTableTiles table) {
  const auto found = std::find_if(std::begin(kClasses), std::end(kClasses),
                                  [&](const auto& pair) { return pair.first == table.value(); });
  assert(found != std::end(kClasses) && "a class for every class table");
  return DnDClasses(found->second).classTableRows();
}

} // namespace velmora::reference_tables
