#pragma once

// A checked set of entity descriptions: every relationship names an existing destination and an
// inverse that names it back, and every name is unique. The model also fixes how each property is
// kept in SQL:
//  - attributes and to-one relationships are columns of the entity's table (a to-one holds the
//    destination's primary key);
//  - an unordered to-many whose inverse is to-one is read through that inverse's column;
//  - every other to-many (ordered, or many-to-many) has its own link table (owner, member,
//    position), kept from its side only.

#include "platform/foundation/expected.h"
#include "platform/store/entity_description.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::store {

enum class PropertyStorage : std::uint8_t { column, inverseColumn, linkTable };

struct ModelProperty {
  PropertyDescription description;
  PropertyStorage storage = PropertyStorage::column;
  std::size_t destinationEntity = 0; ///< relationships: index of the destination entity
  std::size_t inverse = 0;           ///< relationships: index of the inverse in the destination
  std::string linkTable;             ///< link-table relationships: the table's name

  const std::string& name() const { return description.name; }
};

struct ModelEntity {
  std::string name;
  std::size_t index = 0;
  ObjectFactory factory = nullptr;
  std::vector<ModelProperty> properties;

  std::optional<std::size_t> propertyIndex(std::string_view propertyName) const;
};

class ManagedObjectModel {
public:
  /// Checks and resolves the descriptions; an inconsistent model gives an error naming the fault.
  static foundation::Expected<ManagedObjectModel> make(std::vector<EntityDescription> descriptions);

  const std::vector<ModelEntity>& entities() const { return entities_; }
  const ModelEntity& entity(std::size_t index) const { return entities_.at(index); }
  const ModelEntity* entityNamed(std::string_view name) const;

private:
  std::vector<ModelEntity> entities_;
};

} // namespace platform::store
