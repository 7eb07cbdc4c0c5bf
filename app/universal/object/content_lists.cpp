#include "app/universal/object/content_lists.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/dm_screen_tile_fetches.h"
#include "app/store/fetches/sorted_fetch.h"
#include "app/store/name_order.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/spells/spell_lists.h"
#include "platform/ui/main_queue.h"

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace {

template <auto Field, class Payload>
void contentListsAppend(UVLObjectList& objects, UVLType kind, Payload payload) {
  objects.push_back(objectWith<Field>(kind, std::move(payload)));
}

// Each equipment entry under its own type; an entry without the payload of its type is left out.
void appendEquipment(UVLObjectList& objects, const std::vector<UVLEquipment>& equipment) {
  for (const UVLEquipment& entry : equipment) {
    switch (entry.type.value()) {
    case quorin::DnDEquipmentType::weapon:
      if (entry.weapon) contentListsAppend<&UVLObject::weapon>(objects, UVLType::weapon, *entry.weapon);
      break;
    case quorin::DnDEquipmentType::armor:
      if (entry.armor) contentListsAppend<&UVLObject::armor>(objects, UVLType::armor, *entry.armor);
      break;
    case quorin::DnDEquipmentType::item:
      if (entry.item) contentListsAppend<&UVLObject::item>(objects, UVLType::item, *entry.item);
      break;
    case quorin::DnDEquipmentType::magicItem:
      if (entry.magicItem)
        contentListsAppend<&UVLObject::magicItem>(objects, UVLType::magicItem, *entry.magicItem);
      break;
    }
  }
}

template <auto Field, class Entity>
void appendTiles(UVLObjectList& objects, UVLType kind, const std::vector<Entity*>& tiles) {
  for (Entity* tile : tiles) {
    UVLDMScreenOption option{.isCustom = true};
    option.*Field = tile;
    contentListsAppend<&UVLObject::dmScreen>(objects, kind, option);
  }
}

// The stored tiles of every kind but compendium groups, fetched in the order of the kinds.
struct FetchedTiles {
  std::vector<CDMSInformationTable*> informationTables;
  std::vector<CDMSRollTable*> rollTables;
  std::vector<CDMSSimpleText*> simpleTexts;
  std::vector<CDMSGlossaryDropdown*> glossaries;
  std::vector<CDMSScrollableImage*> scrollableImages;
  std::vector<CDMSPDFLocation*> pdfLocations;
};

FetchedTiles fetchTiles(const DMScreenTileKinds& kinds) {
  FetchedTiles tiles;
  if (kinds.informationTables) tiles.informationTables = fetchInformationTables();
  if (kinds.rollTables) tiles.rollTables = fetchRollTables();
  if (kinds.simpleTexts) tiles.simpleTexts = fetchSimpleTexts();
  if (kinds.glossaries) tiles.glossaries = fetchGlossaryDropdowns();
  if (kinds.scrollableImages) tiles.scrollableImages = getCustomScrollableImages();
  if (kinds.pdfLocations) tiles.pdfLocations = fetchPDFLocations();
  return tiles;
}

UVLObjectList buildDMScreenTileObjects(const DMScreenTileKinds& kinds, const FetchedTiles& tiles) {
  UVLObjectList objects;
  appendTiles<&UVLDMScreenOption::customInformationTable>(objects, UVLType::informationTable,
                                                          tiles.informationTables);
  appendTiles<&UVLDMScreenOption::customRollTable>(objects, UVLType::rollTable, tiles.rollTables);
  appendTiles<&UVLDMScreenOption::customSimpleText>(objects, UVLType::simpleText, tiles.simpleTexts);
  appendTiles<&UVLDMScreenOption::customGlossaryDropdown>(objects, UVLType::dropdownGlossary,
                                                          tiles.glossaries);
  appendTiles<&UVLDMScreenOption::customScrollableImage>(objects, UVLType::scrollableImage,
                                                         tiles.scrollableImages);
  appendTiles<&UVLDMScreenOption::customPDFLocation>(objects, UVLType::pdfLocation, tiles.pdfLocations);
  if (kinds.compendiumGroups)
    appendTiles<&UVLDMScreenOption::customCompendiumGroup>(objects, UVLType::compendiumGroup,
                                                           getCustomCompendiumGroups());
  return objects;
}

// The full list, from the kind lists asked in their fixed order (some clean up or cache as they
// are asked) and appended in another fixed order; `features` is asked between the backgrounds and
// the invocations.
UVLObjectList gatherAllObjects(const std::function<UVLFeatureContainerList()>& features) {
  const auto equipment = allEquipment(true, true, true, true);
  const auto spells = allSpells(true, true);
  const auto classes = UVLClass::allClasses(true, true, false);
  const auto subclasses = UVLSubclass::allSubclasses();
  const auto races = UVLRace::allRaces(true, true, false);
  const auto subraces = UVLSubrace::allSubraces();
  const auto backgrounds = UVLBackground::allBackgrounds(true, true, false);
  const UVLFeatureContainerList featureContainers = features();
  const auto invocations = allEldritchInvocations();
  const auto languages = UVLLanguage::allLanguages();
  const auto monsters = allMonsters();
  const auto selectionGroups = UVLSelectionGroup::allSelectionGroups(true, true);
  const auto deities = allDeities();
  UVLObjectList objects = allDMScreenTileObjects(DMScreenTileKinds::all());

  appendObjects<&UVLObject::selectionGroup>(objects, UVLType::selectionGroup, selectionGroups);
  appendObjects<&UVLObject::deity>(objects, UVLType::deity, deities);
  appendObjects<&UVLObject::invocation>(objects, UVLType::eldritchInvocation, invocations);
  appendObjects<&UVLObject::uvlClass>(objects, UVLType::classObject, classes);
  appendObjects<&UVLObject::subclass>(objects, UVLType::subclass, subclasses);
  appendObjects<&UVLObject::subrace>(objects, UVLType::subrace, subraces);
  appendObjects<&UVLObject::race>(objects, UVLType::race, races);
  appendObjects<&UVLObject::background>(objects, UVLType::background, backgrounds);
  appendObjects<&UVLObject::feature>(objects, UVLType::feature, featureContainers);
  appendEquipment(objects, equipment);
  appendObjects<&UVLObject::spell>(objects, UVLType::spell, spells);
  appendObjects<&UVLObject::monster>(objects, UVLType::monster, monsters);
  appendObjects<&UVLObject::language>(objects, UVLType::language, languages);
  // Rows read ahead that the gathering did not take go now.
  CoreDataStack::persistentContainer().viewContext().endReadAhead();
  sortObjectsByName(objects);
  return objects;
}

// The fetches of every row of a kind that the gathering makes, in its order, with the relationships
// it prefetches (a class's subclasses, a race's subraces, a spell's casters, a monster's size and
// alignment records), which are read ahead with them. A fetch left out here, or asked otherwise
// than the gathering asks it, is read as it would be without.
std::vector<platform::store::FetchRequest> allObjectsReadAheadRequests() {
  constexpr NameOrder zToA = NameOrder::descending;
  constexpr NameOrder aToZ = NameOrder::ascending;
  return {
      nameSortedRequest<CustomPWeapon>(std::nullopt, zToA),
      nameSortedRequest<CustomPArmor>(std::nullopt, zToA),
      nameSortedRequest<CustomPItem>(std::nullopt, zToA),
      nameSortedRequest<CustomPMagicItem>(std::nullopt, zToA),
      nameSortedRequest<CustomPSpell>(std::nullopt, zToA,
                                      {CustomPSpell::Key::stdCasters, CustomPSpell::Key::customCasters}),
      nameSortedRequest<CustomPClass>(
          std::nullopt, zToA, {CustomPClass::Key::customSubclasses, CustomPClass::Key::stdSubclasses}),
      nameSortedRequest<CustomPSubclass>(std::nullopt, zToA),
      nameSortedRequest<CustomPRace>(std::nullopt, zToA, {CustomPRace::Key::customSubraces}),
      nameSortedRequest<CustomPSubrace>(std::nullopt, zToA),
      nameSortedRequest<CustomPBackground>(std::nullopt, zToA),
      nameSortedRequest<CustomPEldritchInvocation>(std::nullopt, aToZ),
      nameSortedRequest<CustomPLanguage>(std::nullopt, aToZ),
      nameSortedRequest<CustomPMonster>(std::nullopt, aToZ,
                                        {CustomPMonster::Key::sizes, CustomPMonster::Key::alignments}),
      nameSortedRequest<CustomPSelectionGroup>(std::nullopt, aToZ),
      nameSortedRequest<CustomPDeity>(std::nullopt, aToZ),
      nameSortedRequest<CDMSSimpleText>(std::nullopt, aToZ),
      nameSortedRequest<CDMSGlossaryDropdown>(std::nullopt, aToZ),
      nameSortedRequest<CDMSScrollableImage>(std::nullopt, aToZ),
      nameSortedRequest<CDMSPDFLocation>(std::nullopt, aToZ),
      nameSortedRequest<CDMSCompendiumGroup>(std::nullopt, aToZ),
  };
}

} // namespace

void sortObjectsByName(UVLObjectList& objects) {
  stableSortByName(objects, [](const UVLObjectPtr& object) { return object->name(); });
}

UVLObjectList allObjects() {
  return gatherAllObjects([] { return DnDCache::shared().quickFeatureContainers(true); });
}

void getAllObjects(UVLObjectListCompletion completion) {
  platform::ui::MainQueue::main().async([objects = gatherAllObjects(UVLFeatureContainer::allFeatContainers),
                                         completion = std::move(completion)] { completion(objects); });
}

void readAheadAllObjects() {
  CoreDataStack::persistentContainer().readAhead(allObjectsReadAheadRequests());
}

UVLObjectList allDMScreenTileObjects(const DMScreenTileKinds& kinds) {
  return buildDMScreenTileObjects(kinds, fetchTiles(kinds));
}

void getDMScreenTileObjects(const DMScreenTileKinds& kinds, UVLObjectListCompletion completion) {
  platform::ui::MainQueue::main().async(
      [kinds, tiles = fetchTiles(kinds), completion = std::move(completion)] {
        completion(buildDMScreenTileObjects(kinds, tiles));
      });
}

} // namespace velmora
