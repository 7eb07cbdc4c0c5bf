#pragma once

// The description of one stored entity: its name, the factory of its C++ class and its properties
// (attributes and relationships) in declaration order. A property's position is its index in the
// objects of the entity. Entity classes build their description once from their declaration (see
// entity_macros.h); the generic tests build them by hand.

#include "platform/store/attribute_type.h"
#include "platform/store/forward.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::store {

enum class RelationshipKind : std::uint8_t { toOne, toMany, orderedToMany };

/// What deleting the source does to the objects of a relationship.
enum class DeleteRule : std::uint8_t {
  nullify, ///< the related objects lose their link to the deleted one
  cascade, ///< the related objects are deleted too
  deny,    ///< the deletion is refused while the relationship is not empty
};

struct PropertyDescription {
  enum class Kind : std::uint8_t { attribute, relationship };

  Kind kind = Kind::attribute;
  std::string name;
  // Attributes.
  AttributeType attributeType = AttributeType::string;
  SqlValue defaultValue; ///< what a new object, a deleted one and a row older than the column read
  // Relationships.
  RelationshipKind relationshipKind = RelationshipKind::toOne;
  std::string destination;
  std::string inverse;
  DeleteRule deleteRule = DeleteRule::nullify;

  /// An attribute whose default is the type's own: false, 0 and 0.0 for numbers, absent otherwise.
  static PropertyDescription attribute(std::string name, AttributeType type);
  static PropertyDescription attribute(std::string name, AttributeType type, SqlValue defaultValue);
  static PropertyDescription relationship(std::string name, RelationshipKind kind, std::string destination,
                                          std::string inverse, DeleteRule rule);

  bool isAttribute() const { return kind == Kind::attribute; }
  bool isToOne() const { return kind == Kind::relationship && relationshipKind == RelationshipKind::toOne; }
  bool isToMany() const { return kind == Kind::relationship && relationshipKind != RelationshipKind::toOne; }
};

/// Makes an empty object of an entity's class in `memory`, which belongs to the object's context:
/// the context ends the object, and its memory goes when the context ends.
using ObjectFactory = ManagedObject* (*)(std::pmr::memory_resource& memory);

/// The factory of entity class `T`.
template <class T>
ManagedObject* makeObjectIn(std::pmr::memory_resource& memory) {
  return ::new (memory.allocate(sizeof(T), alignof(T))) T();
}

struct EntityDescription {
  std::string name;
  std::vector<PropertyDescription> properties;
  /// Makes an empty object of the entity's class; none gives plain `ManagedObject`s.
  ObjectFactory factory = nullptr;
};

/// One property as an entity declaration lists it (see define_entities.inc): constant data that
/// describeEntity turns into a PropertyDescription.
struct PropertyRow {
  std::string_view cppName = {};
  PropertyDescription::Kind kind = PropertyDescription::Kind::attribute;
  // Attributes.
  AttributeType attributeType = AttributeType::string;
  SqlValue (*declaredDefault)() = nullptr; ///< none: the type's unset value
  // Relationships.
  RelationshipKind relationshipKind = RelationshipKind::toOne;
  std::string_view destination = {};
  std::string_view inverseCppName = {};
  DeleteRule deleteRule = DeleteRule::nullify;
};

/// The description of the entity `name` whose properties are `rows`, in that order.
EntityDescription describeEntity(std::string_view name, std::span<const PropertyRow> rows,
                                 ObjectFactory factory);

/// The stored name of a property declared in C++ as `cppName`: a trailing "_" (added to names that
/// are C++ keywords, such as `int_`) is dropped.
std::string storedPropertyName(std::string_view cppName);

} // namespace platform::store
