#pragma once

// Forward declarations of the store layer, for headers that only pass its types along.

namespace platform::store {

class ManagedObject;
class ManagedObjectModel;
class ObjectContext;
class PersistentContainer;
class Predicate;
struct EntityDescription;
struct FetchRequest;
struct ModelEntity;
struct PropertyDescription;
struct SortDescriptor;

} // namespace platform::store
