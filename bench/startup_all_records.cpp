// The same process as startup_plain, but it touches every built-in record once: all spell
// records, equipment records, races, subraces, languages, factions, the background, the feat,
// every name list and every monster stat block.
// Timed against startup_plain, the difference is what the records cost at launch.

#include "framework/data/backgrounds/dnd_backgrounds.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/factions/dnd_factions.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/data/names/dnd_name_generator.h"
#include "framework/data/races/dnd_races.h"
#include "framework/data/races/dnd_subraces.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_background.h"
#include "framework/models/vl_equipment.h"
#include "framework/models/vl_feat.h"
#include "framework/models/vl_monster.h"
#include "framework/models/vl_spell.h"
#include "framework/rules/dnd_tags.h"
#include "platform/graphics/color.h"

#include <cstddef>

int main() {
  std::size_t touched = 0;
  for (quorin::DnDSpells spell : quorin::DnDSpells::allCases())
    touched += spell.object().officialDescription().size();
  for (quorin::DnDEquipment item : quorin::DnDEquipment::allCases())
    touched += item.object().proper().size();
  for (quorin::DnDRaces race : quorin::DnDRaces::allCases())
    touched += race.raceDescription().size() + race.freeLanguages().size() + race.tags().size();
  for (quorin::DnDSubraces subrace : quorin::DnDSubraces::allCases())
    touched += subrace.freeStatBonuses().size() + subrace.selectLanguages().size();
  for (quorin::DnDLanguages language : quorin::DnDLanguages::allCases())
    touched += language.proper().size();
  for (quorin::DnDFactions faction : quorin::DnDFactions::allCases())
    touched += faction.proper().size();
  for (quorin::DnDBackgrounds background : quorin::DnDBackgrounds::allCases())
    touched += background.object().personalityTraits().size();
  for (quorin::DnDFeats feat : quorin::DnDFeats::allCases())
    touched += feat.object().benefits().size();
  for (quorin::DnDMonster monster : quorin::DnDMonster::allCases())
    touched += monster.object().actions().size();
  const quorin::DnDNameGenerator names;
  touched += names.allHumanLastNames().size() + names.getRandomName().size();
  return touched > 0 ? 0 : 1;
}
