#pragma once

// The two forms in which every kind of equipment lists itself: built-in first at once, or
// home-made first on a later turn of the main queue. Both are sorted by name, stable, so the
// gathering order decides between equal names. `Wrapper` is one of the four kind wrappers, made
// as {isCustom, case, entity}.

#include "app/store/name_order.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "platform/services/main_queue.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

template <class Wrapper>
void appendBuiltIn(std::vector<Wrapper>& list, quorin::DnDEquipmentType type) {
  for (const quorin::DnDEquipment equipment : quorin::DnDEquipment::actions().getAllEquipmentWith(type))
    list.push_back(Wrapper{false, equipment, nullptr});
}

template <class Wrapper, class Entity>
void appendStored(std::vector<Wrapper>& list, const std::vector<Entity*>& entities) {
  for (Entity* entity : entities)
    list.push_back(Wrapper{true, std::nullopt, entity});
}

template <class Wrapper>
std::string kindListsNameOf(const Wrapper& wrapper) {
  return wrapper.name();
}

template <class Wrapper>
std::vector<Wrapper> sortedByName(std::vector<Wrapper> list) {
  stableSortByName(list, kindListsNameOf<Wrapper>);
  return list;
}

template <class Wrapper, class Entity>
std::vector<Wrapper> builtInThenStored(quorin::DnDEquipmentType type, const std::vector<Entity*>& entities) {
  std::vector<Wrapper> list;
  appendBuiltIn(list, type);
  appendStored(list, entities);
  return list;
}

/// Every built-in case of the kind, then the stored entities, by name.
template <class Wrapper, class Entity>
std::vector<Wrapper> builtInFirst(quorin::DnDEquipmentType type, const std::vector<Entity*>& entities) {
  return sortedByName(builtInThenStored<Wrapper>(type, entities));
}

/// `builtInFirst` with the names it was sorted by.
template <class Wrapper, class Entity>
NameSortedList<Wrapper> builtInFirstKeepingNames(quorin::DnDEquipmentType type,
                                                 const std::vector<Entity*>& entities) {
  return sortedByNameKeepingNames(builtInThenStored<Wrapper>(type, entities), kindListsNameOf<Wrapper>);
}

/// The entities fetched already, then every built-in case of the kind, by name, handed to
/// `completion` on a later turn of the main queue.
template <class Wrapper, class Entity>
void deliverStoredFirst(quorin::DnDEquipmentType type, std::vector<Entity*> entities,
                        std::function<void(std::vector<Wrapper>)> completion) {
  platform::services::MainQueue::main().async(
      [type, entities = std::move(entities), completion = std::move(completion)] {
        std::vector<Wrapper> list;
        appendStored(list, entities);
        appendBuiltIn(list, type);
        completion(sortedByName(std::move(list)));
      });
}

} // namespace velmora
