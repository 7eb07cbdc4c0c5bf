/*
 * Turns entity descriptions into a resolved model, or into an error for the first fault found. A
 * first pass copies entities and properties and refuses duplicate names; a second, once every
 * entity is in place, resolves each relationship's names to indexes and chooses its storage.
 * Lookups by name are linear searches over the finished lists.
 */
#include "platform/store/managed_object_model.h"

#include <algorithm>
#include <set>

namespace platform::store {

namespace {

foundation::Error modelError(const std::string& entity, const std::string& property,
                             const std::string& fault) {
  return foundation::Error{"Model error in " + entity + "." + property + ": " + fault};
}

PropertyStorage storageOf(const PropertyDescription& property, const PropertyDescription& inverse) {
  if (property.isAttribute() || property.isToOne()) return PropertyStorage::column;
  // This kind is the unordered one. An ordered to-many gets a link table even when its inverse is
  // to-one, since the inverse's column has no place for a position.
  bool unorderedToMany = property.relationshipKind == RelationshipKind::toMany;
  return unorderedToMany && inverse.isToOne() ? PropertyStorage::inverseColumn : PropertyStorage::linkTable;
}

bool hasDuplicateNames(const std::vector<EntityDescription>& descriptions) {
  std::set<std::string> names;
  for (const auto& description : descriptions) {
    if (!names.insert(description.name).second) return true;
  }
  return false;
}

} // namespace

// The index is the one ManagedObject's untyped accessors take. Names are compared exactly, case
// included.
std::optional<std::size_t> ModelEntity::propertyIndex(std::string_view propertyName) const {
  auto found = std::find_if(properties.begin(), properties.end(),
                            [&](const ModelProperty& property) { return property.name() == propertyName; });
  if (found == properties.end()) return std::nullopt;
  return static_cast<std::size_t>(found - properties.begin());
}

foundation::Expected<ManagedObjectModel>
ManagedObjectModel::make(std::vector<EntityDescription> descriptions) {
  if (hasDuplicateNames(descriptions)) return foundation::Error{"Model error: two entities share a name"};
  ManagedObjectModel model;
  for (std::size_t index = 0; index < descriptions.size(); ++index) {
    auto& description = descriptions[index];
    // The index equals the entity's place in `entities_`, which destinationEntity relies on.
    ModelEntity entity{description.name, index, description.factory, {}};
    std::set<std::string> names;
    for (auto& property : description.properties) {
      // Must come before the push below, which moves the property and its name away.
      if (!names.insert(property.name).second)
        return modelError(entity.name, property.name, "duplicate name");
      // Column storage and the zero indexes are placeholders; they stay for attributes and are
      // replaced for relationships in the second pass.
      entity.properties.push_back(ModelProperty{std::move(property), PropertyStorage::column, 0, 0, {}});
    }
    model.entities_.push_back(std::move(entity));
  }
  for (auto& entity : model.entities_) {
    for (auto& property : entity.properties) {
      if (property.description.isAttribute()) continue;
      // An entity may name itself or one described after it, hence the separate pass. The pointer
      // stays good because `entities_` no longer grows.
      const ModelEntity* destination = model.entityNamed(property.description.destination);
      if (!destination) return modelError(entity.name, property.name(), "unknown destination");
      auto inverse = destination->propertyIndex(property.description.inverse);
      if (!inverse) return modelError(entity.name, property.name(), "unknown inverse");
      const ModelProperty& inverseProperty = destination->properties[*inverse];
      // If Note.tags names Tag and its inverse "notes", then Tag.notes must name Note and "tags".
      // Names are compared, so it does not matter which side is resolved first.
      if (inverseProperty.description.isAttribute() ||
          inverseProperty.description.destination != entity.name ||
          inverseProperty.description.inverse != property.name()) {
        return modelError(entity.name, property.name(), "inverse does not name it back");
      }
      property.destinationEntity = destination->index;
      property.inverse = *inverse;
      property.storage = storageOf(property.description, inverseProperty.description);
      // Note.tags gets "Z_Note_tags". In a many-to-many each side has its own table, named after
      // its own entity and property.
      if (property.storage == PropertyStorage::linkTable)
        property.linkTable = "Z_" + entity.name + "_" + property.name();
    }
  }
  return model;
}

const ModelEntity* ManagedObjectModel::entityNamed(std::string_view name) const {
  auto found =
      std::find_if(entities_.begin(), entities_.end(), [&](const ModelEntity& e) { return e.name == name; });
  return found == entities_.end() ? nullptr : &*found;
}

} // namespace platform::store
