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
#include "platform/foundation/text.h"
#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// The gathered objects with the names they sort by, composed, one per object. Lists that come
// with the names they were sorted by hand them over; the others' names are read at the end.
struct AllObjectsNamed {
  UVLObjectList objects;
  std::vector<std::string> names;
  std::vector<std::size_t> unnamed;

  void appendUnnamed(UVLObjectList more) {
    for (UVLObjectPtr& object : more) {
      unnamed.push_back(objects.size());
      objects.push_back(std::move(object));
      names.emplace_back();
    }
  }

  void readUnnamed() {
    for (const std::size_t at : unnamed) {
      names[at] = objects[at]->name();
      platform::foundation::makeNfc(names[at]);
    }
    unnamed.clear();
  }
};

namespace {

template <auto Field, class Payload>
void contentListsAppend(UVLObjectList& objects, UVLType kind, Payload payload) {
  objects.push_back(objectWith<Field>(kind, std::move(payload)));
}

template <auto Field, class List>
void appendUnnamed(AllObjectsNamed& gathered, UVLType kind, const List& payloads) {
  UVLObjectList objects;
  objects.reserve(payloads.size());
  appendObjects<Field>(objects, kind, payloads);
  gathered.appendUnnamed(std::move(objects));
}

// An object's name is its payload's for these kinds, so the list's names serve.
template <auto Field, class Payload>
void appendNamed(AllObjectsNamed& gathered, UVLType kind, NameSortedList<Payload> list) {
  for (Payload& payload : list.items)
    gathered.objects.push_back(objectWith<Field>(kind, std::move(payload)));
  std::ranges::move(list.names, std::back_inserter(gathered.names));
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

// The fetches read ahead, as `allObjectsReadAheadRequests` lists them.
enum class AheadRead : std::uint8_t {
  weapons,
  armor,
  items,
  magicItems,
  spells,
  classes,
  subclasses,
  races,
  subraces,
  backgrounds,
  invocations,
  languages,
  monsters,
  selectionGroups,
  deities,
  simpleTexts,
  glossaries,
  scrollableImages,
  pdfLocations,
  compendiumGroups,
};

// A set of the fetches read ahead, one bit each.
template <class... Reads>
constexpr std::uint32_t aheadReads(Reads... reads) {
  return ((std::uint32_t{1} << static_cast<unsigned>(reads)) | ... | 0u);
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

// The full list, from the kind lists asked in their fixed order (some clean up or cache as they
// are asked) and appended in another fixed order; the features are asked between the backgrounds
// and the invocations. One step per kind list asked, then some to append, one to name and one to sort.
struct AllObjectsGathering::Steps {
  std::function<UVLFeatureContainerList()> features;
  // Each kind sorted on its own: appended one after another, in the order `allEquipment` joins them,
  // they sort among the rest as that list would.
  EquipmentKindLists equipment;
  /// What the last `takeRowsAhead` fetched; none when its fetch failed.
  std::optional<std::vector<platform::store::ManagedObject*>> takenAhead;
  NameSortedList<UVLSpell> spells;
  UVLClass::List classes;
  UVLSubclass::List subclasses;
  std::vector<std::shared_ptr<UVLRace>> races;
  std::vector<std::shared_ptr<UVLSubrace>> subraces;
  std::vector<std::shared_ptr<UVLBackground>> backgrounds;
  UVLFeatureContainerList featureContainers;
  decltype(allEldritchInvocations()) invocations;
  decltype(UVLLanguage::allLanguages()) languages;
  NameSortedList<std::shared_ptr<UVLMonster>> monsters;
  decltype(UVLSelectionGroup::allSelectionGroups(true, true)) selectionGroups;
  decltype(allDeities()) deities;
  AllObjectsNamed gathered;

  // Appended in parts, each a step, the long lists alone: a big store's lists take a turn each.
  void appendFirst() {
    appendUnnamed<&UVLObject::selectionGroup>(gathered, UVLType::selectionGroup, selectionGroups);
    appendUnnamed<&UVLObject::deity>(gathered, UVLType::deity, deities);
    appendUnnamed<&UVLObject::invocation>(gathered, UVLType::eldritchInvocation, invocations);
  }
  void appendCharacterOptions() {
    appendUnnamed<&UVLObject::subclass>(gathered, UVLType::subclass, subclasses);
    appendUnnamed<&UVLObject::subrace>(gathered, UVLType::subrace, subraces);
    appendUnnamed<&UVLObject::race>(gathered, UVLType::race, races);
    appendUnnamed<&UVLObject::background>(gathered, UVLType::background, backgrounds);
    appendUnnamed<&UVLObject::feature>(gathered, UVLType::feature, featureContainers);
  }
  void appendLast() {
    appendUnnamed<&UVLObject::language>(gathered, UVLType::language, languages);
    // Rows read ahead that the gathering did not take go now, and so do the pages it read.
    platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
    context.endReadAhead();
    context.releaseCachedPages();
  }

  void sortByName() {
    const std::vector<std::uint32_t> positions = nameSortedPositions(gathered.names);
    takeInOrder(gathered.objects, positions);
    takeInOrder(gathered.names, positions);
  }

  // The change stamp when the first step ran: names read after it hold while it stands.
  std::uint64_t namesStamp = 0;
};

AllObjectsGathering::AllObjectsGathering()
    : AllObjectsGathering([] { return DnDCache::shared().quickFeatureContainers(true); }) {}

AllObjectsGathering::AllObjectsGathering(std::function<UVLFeatureContainerList()> features)
    : steps_(std::make_unique<Steps>()) {
  steps_->features = std::move(features);
}

AllObjectsGathering::~AllObjectsGathering() = default;
AllObjectsGathering::AllObjectsGathering(AllObjectsGathering&&) noexcept = default;
AllObjectsGathering& AllObjectsGathering::operator=(AllObjectsGathering&&) noexcept = default;

namespace {

// One of the gathering's fetches made a step at a time: its rows, then each of its prefetches, on
// a step of its own, then the kind's list made of the objects fetched, as one fetch gives them.
template <AheadRead Read>
void takeRowsAhead(AllObjectsGathering::Steps& steps) {
  platform::store::FetchRequest request = allObjectsReadAheadRequests()[static_cast<std::size_t>(Read)];
  request.prefetchedRelationships.clear();
  auto fetched = CoreDataStack::persistentContainer().viewContext().fetch(request);
  steps.takenAhead.reset();
  if (fetched) steps.takenAhead = std::move(*fetched);
}

template <AheadRead Read, std::size_t Prefetch>
void takePrefetchAhead(AllObjectsGathering::Steps& steps) {
  const platform::store::FetchRequest request = allObjectsReadAheadRequests()[static_cast<std::size_t>(Read)];
  platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
  const platform::store::ModelEntity* entity = context.model().entityNamed(request.entityName);
  const auto property = entity ? request.prefetchedRelationships[Prefetch].resolve(*entity) : std::nullopt;
  if (!property || !steps.takenAhead) return;
  // A read that failed changed nothing: the kind's own fetch then runs as it would have alone.
  if (!context.prefetch(*steps.takenAhead, *property)) steps.takenAhead.reset();
}

// The kind's list of the objects `takeRowsAhead` fetched, or else of its own fetch, which tells
// of a failure as it does.
template <class Entity, class List>
List listOfTaken(AllObjectsGathering::Steps& steps, List (*ofStored)(const std::vector<Entity*>&),
                 List (*fetching)()) {
  if (!steps.takenAhead) return fetching();
  const std::vector<platform::store::ManagedObject*> taken = std::move(*steps.takenAhead);
  steps.takenAhead.reset();
  std::vector<Entity*> stored;
  stored.reserve(taken.size());
  for (platform::store::ManagedObject* object : taken)
    stored.push_back(static_cast<Entity*>(object));
  return ofStored(stored);
}

// A step of the gathering, with the fetches read ahead whose rows it takes.
struct GatheringStep {
  void (*run)(AllObjectsGathering::Steps&);
  std::uint32_t reads = 0;
};

using A = AheadRead;
using S = AllObjectsGathering::Steps;
constexpr auto kGatheringSteps = std::to_array<GatheringStep>({
    {[](S& s) { listEquipmentKind(s.equipment, quorin::DnDEquipmentType::weapon); }, aheadReads(A::weapons)},
    {[](S& s) { listEquipmentKind(s.equipment, quorin::DnDEquipmentType::armor); }, aheadReads(A::armor)},
    {[](S& s) { listEquipmentKind(s.equipment, quorin::DnDEquipmentType::item); }, aheadReads(A::items)},
    {[](S& s) { listEquipmentKind(s.equipment, quorin::DnDEquipmentType::magicItem); },
     aheadReads(A::magicItems)},
    {takeRowsAhead<A::spells>, aheadReads(A::spells)},
    {takePrefetchAhead<A::spells, 0>},
    {takePrefetchAhead<A::spells, 1>},
    {[](S& s) {
      s.spells = listOfTaken<CustomPSpell, NameSortedList<UVLSpell>>(
          s, allSpellsKeepingNames, [] { return allSpellsKeepingNames(true, true); });
    }},
    {takeRowsAhead<A::classes>, aheadReads(A::classes)},
    {takePrefetchAhead<A::classes, 0>},
    {takePrefetchAhead<A::classes, 1>},
    {[](S& s) {
      s.classes = listOfTaken<CustomPClass, UVLClass::List>(
          s, UVLClass::allClasses, [] { return UVLClass::allClasses(true, true, false); });
    }},
    {[](S& s) { s.subclasses = UVLSubclass::allSubclasses(); }, aheadReads(A::subclasses)},
    {[](S& s) { s.races = UVLRace::allRaces(true, true, false); }, aheadReads(A::races)},
    {[](S& s) { s.subraces = UVLSubrace::allSubraces(); }, aheadReads(A::subraces)},
    {[](S& s) { s.backgrounds = UVLBackground::allBackgrounds(true, true, false); },
     aheadReads(A::backgrounds)},
    {[](S& s) { s.featureContainers = s.features(); }},
    {[](S& s) { s.invocations = allEldritchInvocations(); }, aheadReads(A::invocations)},
    {[](S& s) { s.languages = UVLLanguage::allLanguages(); }, aheadReads(A::languages)},
    {[](S&) { repairOldStoredMonsters(); }},
    {takeRowsAhead<A::monsters>, aheadReads(A::monsters)},
    {takePrefetchAhead<A::monsters, 0>},
    {takePrefetchAhead<A::monsters, 1>},
    {[](S& s) {
      s.monsters = listOfTaken<CustomPMonster, NameSortedList<std::shared_ptr<UVLMonster>>>(
          s, allMonstersKeepingNames, [] { return allMonstersKeepingNames(); });
    }},
    {[](S& s) { s.selectionGroups = UVLSelectionGroup::allSelectionGroups(true, true); },
     aheadReads(A::selectionGroups)},
    {[](S& s) { s.deities = allDeities(); }, aheadReads(A::deities)},
    {[](S& s) { s.gathered.appendUnnamed(allDMScreenTileObjects(DMScreenTileKinds::all())); },
     aheadReads(A::simpleTexts, A::glossaries, A::scrollableImages, A::pdfLocations, A::compendiumGroups)},
    {[](S& s) { s.appendFirst(); }},
    {[](S& s) { appendUnnamed<&UVLObject::uvlClass>(s.gathered, UVLType::classObject, s.classes); }},
    {[](S& s) { s.appendCharacterOptions(); }},
    {[](S& s) {
      appendNamed<&UVLObject::weapon>(s.gathered, UVLType::weapon, std::move(s.equipment.weapons));
    }},
    {[](S& s) { appendNamed<&UVLObject::armor>(s.gathered, UVLType::armor, std::move(s.equipment.armor)); }},
    {[](S& s) { appendNamed<&UVLObject::item>(s.gathered, UVLType::item, std::move(s.equipment.items)); }},
    {[](S& s) {
      appendNamed<&UVLObject::magicItem>(s.gathered, UVLType::magicItem, std::move(s.equipment.magicItems));
    }},
    {[](S& s) { appendNamed<&UVLObject::spell>(s.gathered, UVLType::spell, std::move(s.spells)); }},
    {[](S& s) { appendNamed<&UVLObject::monster>(s.gathered, UVLType::monster, std::move(s.monsters)); }},
    {[](S& s) { s.appendLast(); }},
    {[](S& s) { s.gathered.readUnnamed(); }},
    {[](S& s) { s.sortByName(); }},
});

} // namespace

bool AllObjectsGathering::step() {
  if (next_ == 0) steps_->namesStamp = CoreDataStack::persistentContainer().viewContext().changeStamp();
  if (next_ < kGatheringSteps.size()) kGatheringSteps[next_++].run(*steps_);
  return next_ == kGatheringSteps.size();
}

bool AllObjectsGathering::awaitNextStep(std::chrono::microseconds most) {
  if (next_ == kGatheringSteps.size()) return true;
  const std::uint32_t reads = kGatheringSteps[next_].reads;
  if (reads == 0) return true;
  const auto until = std::chrono::steady_clock::now() + most;
  const std::vector<platform::store::FetchRequest> requests = allObjectsReadAheadRequests();
  platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
  for (std::size_t read = 0; read < requests.size(); ++read) {
    if ((reads & (std::uint32_t{1} << read)) == 0) continue;
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(until - std::chrono::steady_clock::now());
    if (!context.awaitRowsReadAhead(requests[read], std::max(left, std::chrono::microseconds{0})))
      return false;
  }
  return true;
}

UVLObjectList AllObjectsGathering::take() {
  return std::move(steps_->gathered.objects);
}

ComposedNames AllObjectsGathering::takeNames() {
  return {std::move(steps_->gathered.names), steps_->namesStamp};
}

UVLObjectList AllObjectsGathering::whole() {
  while (!step())
    continue;
  return take();
}

UVLObjectList allObjects() {
  return AllObjectsGathering().whole();
}

void getAllObjects(UVLObjectListCompletion completion) {
  platform::services::MainQueue::main().async(
      [objects = AllObjectsGathering(UVLFeatureContainer::allFeatContainers).whole(),
       completion = std::move(completion)] { completion(objects); });
}

namespace {

constexpr std::chrono::microseconds kReadAheadWait{2000};

// A gathering made in parts, and the longest one of its steps took: what a part may need to begin.
struct GatheringInParts {
  AllObjectsGathering gathering;
  double longestStepSeconds = 0;
};

// Steps while the pace leaves room; a part that waited for rows still read ahead ends there.
bool gatherSteps(GatheringInParts& parts, const GatheringPace& pace) {
  const platform::services::BesideTurn turn;
  if (pace.mayBegin && !pace.mayBegin(parts.longestStepSeconds)) return false;
  for (auto wait = kReadAheadWait;; wait = {}) {
    // Rows the store still reads ahead on its own thread are waited for a little at a time, with
    // the turn given back between waits, so that frames are drawn meanwhile; only at a part's
    // start, where the pace left it the most room.
    if (!parts.gathering.awaitNextStep(wait)) return false;
    const double stepStart = turn.secondsUsed();
    if (parts.gathering.step()) return true;
    const double used = turn.secondsUsed();
    parts.longestStepSeconds = std::max(parts.longestStepSeconds, used - stepStart);
    if (!pace.roomLeft || !pace.roomLeft(used, used - stepStart)) return false;
  }
}

void gatherAPart(const std::shared_ptr<GatheringInParts>& parts, NamedObjectsCompletion completion,
                 GatheringPace pace) {
  const bool made = gatherSteps(*parts, pace);
  auto next = [parts, made, completion = std::move(completion), pace]() mutable {
    if (made) return completion(parts->gathering.take(), parts->gathering.takeNames());
    gatherAPart(parts, std::move(completion), std::move(pace));
  };
  if (pace.nextPart) {
    pace.nextPart(std::move(next));
  } else {
    platform::services::MainQueue::main().async(std::move(next));
  }
}

} // namespace

void getAllObjectsInTurns(NamedObjectsCompletion completion, GatheringPace pace) {
  gatherAPart(std::make_shared<GatheringInParts>(
                  GatheringInParts{AllObjectsGathering(UVLFeatureContainer::allFeatContainers)}),
              std::move(completion), std::move(pace));
}

void readAheadAllObjects() {
  CoreDataStack::persistentContainer().readAhead(allObjectsReadAheadRequests());
}

UVLObjectList allDMScreenTileObjects(const DMScreenTileKinds& kinds) {
  return buildDMScreenTileObjects(kinds, fetchTiles(kinds));
}

void getDMScreenTileObjects(const DMScreenTileKinds& kinds, UVLObjectListCompletion completion) {
  platform::services::MainQueue::main().async(
      [kinds, tiles = fetchTiles(kinds), completion = std::move(completion)] {
        completion(buildDMScreenTileObjects(kinds, tiles));
      });
}

} // namespace velmora
