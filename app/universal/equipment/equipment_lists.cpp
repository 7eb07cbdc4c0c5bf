/*
 * Builds joined equipment lists and looks pieces up by name. Pieces are gathered kind by kind,
 * wrapped with their kind, and sorted together with a parallel list of their names, so that
 * sorting need not compose names again. The immediate calls list only the chosen kinds, while the
 * calls with a completion chain four providers and finish on the main queue. Look-ups by several
 * names go through an index from normalized name to positions in the sorted list, and only the
 * immediate one keeps that index between calls.
 */
#include "app/universal/equipment/equipment_lists.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/kept_while_kinds_unchanged.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/equipment/kind_lists.h"
#include "framework/support/match_rule.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace velmora {

using quorin::DnDEquipmentType;

namespace {

using EquipmentList = std::vector<UVLEquipment>;

using KindLists = EquipmentKindLists;

// A delivered list, sorted already, with its names read now.
template <class Payload>
NameSortedList<Payload> withNames(std::vector<Payload> payloads) {
  // The names are composed before the payloads are moved away; afterwards there would be nothing
  // left to read them from.
  std::vector<std::string> names = composedNames(payloads, kindListsNameOf<Payload>);
  return {std::move(payloads), std::move(names)};
}

// Filled by position from the four flags, so the order of the fields must stay the order of the
// parameters: weapons, armor, items, magic items.
struct KindFlags {
  bool weapons;
  bool armor;
  bool items;
  bool magicItems;
};

// A piece's name is its payload's, so the kind lists' names serve the joined list.
template <class Payload>
void appendKind(NameSortedList<UVLEquipment>& list, NameSortedList<Payload> payloads, DnDEquipmentType type,
                std::optional<Payload> UVLEquipment::*field) {
  // `field` picks the optional that is filled and has to belong to `type`, as nothing here checks
  // that the two agree.
  for (Payload& payload : payloads.items) {
    UVLEquipment equipment;
    equipment.type = type;
    equipment.*field = std::move(payload);
    list.items.push_back(std::move(equipment));
  }
  // The names follow in the order of the pieces, so that one index fits both lists. This has to
  // happen before the next kind is appended.
  std::ranges::move(payloads.names, std::back_inserter(list.names));
}

// The sort is stable, so the order of these four steps decides between equal names: a weapon "Bag
// Of Holding" comes before the magic item of that name. A list whose flag is off is dropped here
// even when it was filled, which `getAllEquipment` relies on.
NameSortedList<UVLEquipment> joinedAndSorted(KindLists lists, KindFlags flags) {
  NameSortedList<UVLEquipment> list;
  if (flags.weapons)
    appendKind(list, std::move(lists.weapons), DnDEquipmentType::weapon, &UVLEquipment::weapon);
  if (flags.armor) appendKind(list, std::move(lists.armor), DnDEquipmentType::armor, &UVLEquipment::armor);
  if (flags.items) appendKind(list, std::move(lists.items), DnDEquipmentType::item, &UVLEquipment::item);
  if (flags.magicItems)
    appendKind(list, std::move(lists.magicItems), DnDEquipmentType::magicItem, &UVLEquipment::magicItem);
  stableSortByNames(list);
  return list;
}

// Used on the names asked for. The pieces' side comes from `normalizedName()`, and a look-up only
// hits while both give the same form.
std::string normalized(const std::string& name) {
  return quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

/// Every piece of equipment with where each name it matches by stands in the list.
struct EquipmentByName {
  EquipmentList list;
  std::unordered_map<std::string, std::vector<std::size_t>> positions;
};

// Pieces that share a normalized name share one entry with several positions. The positions hold
// only while the list keeps its order, so it must not be sorted or cut afterwards.
EquipmentByName indexedByName(EquipmentList list) {
  EquipmentByName indexed{std::move(list), {}};
  for (std::size_t position = 0; position < indexed.list.size(); ++position)
    indexed.positions[indexed.list[position].normalizedName()].push_back(position);
  return indexed;
}

// The names of home-made pieces are their own entities' values alone.
const EquipmentByName& everyPieceByName() {
  // The four entities are the stored kinds that the lambda's list is made of. A kind added to that
  // list has to be named here too, or its changes would not renew the kept index.
  static KeptWhileKindsUnchanged<EquipmentByName> kept(
      {CustomPWeapon::entityName(), CustomPArmor::entityName(), CustomPItem::entityName(),
       CustomPMagicItem::entityName()},
      [] { return indexedByName(allEquipment(true, true, true, true)); });
  return kept.current();
}

// Gathers positions first and copies pieces last, so each piece comes once and in list order
// whatever the order of the names. A name without a match adds nothing.
EquipmentList matching(const EquipmentByName& indexed, const std::vector<std::string>& names) {
  std::vector<std::size_t> positions;
  for (const std::string& name : names)
    if (const auto found = indexed.positions.find(normalized(name)); found != indexed.positions.end())
      positions.insert(positions.end(), found->second.begin(), found->second.end());
  // Sorting has to come first, as `unique` drops only neighbouring repeats. With Abacus at 0 and
  // Longsword at 5, the names Longsword, Abacus, Longsword give 5, 0, 5, then 0, 5, 5 and at last
  // 0, 5.
  std::ranges::sort(positions);
  const auto repeated = std::ranges::unique(positions);
  positions.erase(repeated.begin(), repeated.end());
  EquipmentList found;
  found.reserve(positions.size());
  for (const std::size_t position : positions)
    found.push_back(indexed.list[position]);
  return found;
}

// The task runs on a later turn and not inside this call, so it must own what it uses and not
// refer to the caller's locals.
void postToMainQueue(std::function<void()> task) {
  platform::services::MainQueue::main().async(std::move(task));
}

} // namespace

EquipmentList allEquipment(bool weapons, bool armor, bool items, bool magicItems) {
  return allEquipmentKeepingNames(weapons, armor, items, magicItems).items;
}

NameSortedList<UVLEquipment> allEquipmentKeepingNames(bool weapons, bool armor, bool items, bool magicItems) {
  KindLists lists;
  const auto chosen =
      std::to_array<std::pair<bool, DnDEquipmentType>>({{weapons, DnDEquipmentType::weapon},
                                                        {armor, DnDEquipmentType::armor},
                                                        {items, DnDEquipmentType::item},
                                                        {magicItems, DnDEquipmentType::magicItem}});
  // A kind that is not wanted keeps its empty list.
  for (const auto& [wanted, type] : chosen)
    if (wanted) listEquipmentKind(lists, type);
  return joinedAndSorted(std::move(lists), {weapons, armor, items, magicItems});
}

namespace {

// `stored` is called here and not by the caller. The result replaces the list, so listing a kind
// twice does not double it.
template <class Wrapper, class Entity>
void listKind(NameSortedList<Wrapper>& list, DnDEquipmentType type, std::vector<Entity*> (*stored)()) {
  list = builtInFirstKeepingNames<Wrapper>(type, stored());
}

} // namespace

// Fills the one list that belongs to `type` and leaves the other three alone, so a caller can
// build the struct up in separate steps.
void listEquipmentKind(EquipmentKindLists& lists, DnDEquipmentType type) {
  // Each kind as its own `all…` lists it, with the names kept.
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    return listKind(lists.weapons, type, getCustomWeapons);
  case DnDEquipmentType::armor:
    return listKind(lists.armor, type, getCustomArmor);
  case DnDEquipmentType::item:
    return listKind(lists.items, type, getCustomItems);
  case DnDEquipmentType::magicItem:
    return listKind(lists.magicItems, type, getCustomMagicItems);
  }
}

void getAllEquipment(bool weapons, bool armor, bool items, bool magicItems,
                     std::function<void(std::vector<UVLEquipment> equipment)> completion) {
  // Shared by all the nested callbacks, which run after this function has returned and each add
  // one kind.
  auto lists = std::make_shared<KindLists>();
  const KindFlags flags{weapons, armor, items, magicItems};
  // Each provider is asked only once the one before has delivered, so the lists are never filled
  // side by side. The flags take effect at the very end, when the lists are joined.
  UVLWeapon::getAllWeapons(
      [lists, flags, completion = std::move(completion)](std::vector<UVLWeapon> delivered) {
        lists->weapons.items = std::move(delivered);
        UVLArmor::getCustomArmor([lists, flags, completion](std::vector<UVLArmor> delivered) {
          lists->armor.items = std::move(delivered);
          UVLItem::getCustomItem([lists, flags, completion](std::vector<UVLItem> delivered) {
            lists->items.items = std::move(delivered);
            UVLMagicItem::getAllMagicItems([lists, flags, completion](std::vector<UVLMagicItem> delivered) {
              lists->magicItems.items = std::move(delivered);
              // This task moves the pieces out of the shared lists, so it can run only once for
              // each call.
              postToMainQueue([lists, flags, completion] {
                // The names are read here, when the joined list is sorted, as the pieces are now.
                KindLists named{
                    withNames(std::move(lists->weapons.items)), withNames(std::move(lists->armor.items)),
                    withNames(std::move(lists->items.items)), withNames(std::move(lists->magicItems.items))};
                completion(joinedAndSorted(std::move(named), flags).items);
              });
            });
          });
        });
      });
}

EquipmentList getEquipmentFrom(const std::vector<std::string>& names) {
  // Listing every piece of equipment, home-made ones included, is the cost: no names, no list.
  if (names.empty()) return {};
  // The matches are copied out of the kept index, so the caller's list stays as it is when the
  // index is renewed.
  return matching(everyPieceByName(), names);
}

// Builds a fresh index for each call from the delivered pieces. Without names the whole chain
// still runs, and the completion gets an empty list.
void getEquipmentFrom(const std::vector<std::string>& names,
                      std::function<void(std::vector<UVLEquipment> equipment)> completion) {
  getAllEquipment(true, true, true, true,
                  [names, completion = std::move(completion)](std::vector<UVLEquipment> all) mutable {
                    // `mutable` lets the captured list be moved into the index; in a constant
                    // lambda the move would quietly become a copy.
                    postToMainQueue([names, completion, all = std::move(all)]() mutable {
                      completion(matching(indexedByName(std::move(all)), names));
                    });
                  });
}

void getEquipment(const std::string& name,
                  std::function<void(std::optional<UVLEquipment> equipment)> completion) {
  getAllEquipment(true, true, true, true,
                  [name, completion = std::move(completion)](std::vector<UVLEquipment> all) mutable {
                    // The wanted name is normalized once for the whole search.
                    postToMainQueue([wanted = normalized(name), completion, all = std::move(all)] {
                      for (const UVLEquipment& equipment : all)
                        if (equipment.normalizedName() == wanted) return completion(equipment);
                      completion(std::nullopt);
                    });
                  });
}

// Only the unsorted form lines up with `getTypeShortsFrom`; sorting moves the names but not the
// letters.
std::vector<std::string> getNamesFrom(const std::vector<UVLEquipment>& equipment, bool sorted) {
  std::vector<std::string> names;
  names.reserve(equipment.size());
  for (const UVLEquipment& each : equipment)
    names.push_back(each.name());
  if (sorted) stableSortByName(names, [](const std::string& name) { return name; });
  return names;
}

// No piece is skipped, as entry n has to belong to piece n of the list.
std::vector<std::string> getTypeShortsFrom(const std::vector<UVLEquipment>& equipment) {
  std::vector<std::string> shorts;
  shorts.reserve(equipment.size());
  for (const UVLEquipment& each : equipment)
    shorts.push_back(each.type.short_());
  return shorts;
}

void getTools(const std::vector<UVLEquipment>& from,
              std::function<void(std::vector<UVLEquipment> tools)> completion) {
  // The list is copied into the task, as the caller's own may be gone by the time it runs.
  postToMainQueue([from, completion = std::move(completion)] {
    std::vector<UVLEquipment> tools;
    for (const UVLEquipment& equipment : from)
      if (equipment.item && equipment.item->isTool()) tools.push_back(equipment);
    completion(std::move(tools));
  });
}

} // namespace velmora
