#pragma once

// Deleting the stored entity behind a home-made object, with what became of it, for the screens
// that must not say "deleted" when the store did not keep the deletion.

#include "app/universal/object/uvl_object.h"

namespace velmora {

/// Nothing to delete (built-in content or a missing entity), deleted and stored, or not stored
/// (the store refused the deletion or the save failed; the failed save keeps the change pending).
enum class Deletion { nothing, deleted, notSaved };

/// True for home-made content whose stored entity is still stored.
bool hasStoredEntity(const UVLObject& object);
/// `UVLObject::delete_`, telling what happened.
Deletion deleteStoredEntity(UVLObject& object);

} // namespace velmora
