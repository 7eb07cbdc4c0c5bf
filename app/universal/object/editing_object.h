#pragma once

// The stored creation a creator was editing when its state was kept for the next launch. A creator
// marks the object it edits with `isEditing` when it writes its restorable state; the restored
// creator asks for the marked object of its kind and takes it back. Marks that no restored creator
// took back are cleared once the launch has restored its screens, so that an abandoned edit is never
// adopted later.

#include "app/universal/content_kind/uvl_type.h"
#include "platform/store/managed_object.h"

#include <functional>

namespace velmora {

/// Calls `completion` once, before returning, with the first object of `type`'s stored entity whose
/// `isEditing` is set; null when there is none, for the DM-screen tile kinds (no fetch), and after a
/// failed fetch (logged as "error getting editing " and the kind's display name).
void getEditingObject(UVLType type, const std::function<void(platform::store::ManagedObject*)>& completion);

/// Sets or clears the mark of `object`, an entity of a home-made content kind, without saving.
/// False when the store refuses the change or `object` is of no such kind.
bool setEditingMark(platform::store::ManagedObject& object, bool isEditing);

/// Clears the mark of every marked object of every kind and saves once; false when a fetch, a
/// change or the save fails.
bool clearEditingMarks();

/// `object` as `Entity` when it is one (by entity name); null otherwise.
template <class Entity>
Entity* asEntity(platform::store::ManagedObject* object) {
  if (object == nullptr || object->entity().name != Entity::entityName()) return nullptr;
  return static_cast<Entity*>(object);
}

} // namespace velmora
