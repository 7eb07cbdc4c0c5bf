#pragma once

// The shape shared by the fetches of home-made content: one entity, an optional predicate, sorted
// by `name`, run on the view context, with the relationships its callers read of every object
// prefetched. A failed fetch is never the caller's problem: it writes its console line and gives no
// objects.

#include "app/store/core_data_stack.h"
#include "app/store/fetches/fetch_failure.h"
#include "platform/foundation/log.h"
#include "platform/store/fetch_request.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

enum class NameOrder { ascending, descending };

/// What `fetchSortedByName` asks the store for.
template <class Entity>
platform::store::FetchRequest nameSortedRequest(std::optional<platform::store::Predicate> predicate,
                                                NameOrder order,
                                                std::vector<platform::store::PropertyKey> prefetched = {}) {
  platform::store::FetchRequest request{std::string(Entity::entityName())};
  request.predicate = std::move(predicate);
  request.sortDescriptors = {{Entity::Key::name, order == NameOrder::ascending}};
  request.prefetchedRelationships = std::move(prefetched);
  return request;
}

/// The same fetch for a caller that answers a failure itself: the store's error, nothing logged.
template <class Entity>
platform::foundation::Expected<std::vector<Entity*>>
tryFetchSortedByName(std::optional<platform::store::Predicate> predicate, NameOrder order,
                     std::vector<platform::store::PropertyKey> prefetched = {}) {
  return CoreDataStack::persistentContainer().viewContext().template fetch<Entity>(
      nameSortedRequest<Entity>(std::move(predicate), order, std::move(prefetched)));
}

template <class Entity>
std::vector<Entity*> fetchSortedByName(std::optional<platform::store::Predicate> predicate, NameOrder order,
                                       std::string_view failureLine,
                                       std::vector<platform::store::PropertyKey> prefetched = {}) {
  auto objects = tryFetchSortedByName<Entity>(std::move(predicate), order, std::move(prefetched));
  if (!objects) {
    logFetchFailure(failureLine, objects.error());
    return {};
  }
  return std::move(*objects);
}

} // namespace velmora
