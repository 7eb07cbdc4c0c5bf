/*
 * Turns the constant rows of an entity declaration into a description that owns its strings.
 * describeEntity passes each row to describeProperty, which derives the stored name and picks the
 * attribute or relationship builder by the row's kind. The builders fill only the fields of their
 * kind; the others keep their member defaults.
 */
#include "platform/store/entity_description.h"

namespace platform::store {

PropertyDescription PropertyDescription::attribute(std::string name, AttributeType type) {
  return attribute(std::move(name), type, unsetValue(type));
}

PropertyDescription PropertyDescription::attribute(std::string name, AttributeType type,
                                                   SqlValue defaultValue) {
  PropertyDescription property;
  property.kind = Kind::attribute;
  property.name = std::move(name);
  property.attributeType = type;
  property.defaultValue = std::move(defaultValue);
  return property;
}

PropertyDescription PropertyDescription::relationship(std::string name, RelationshipKind kind,
                                                      std::string destination, std::string inverse,
                                                      DeleteRule rule) {
  PropertyDescription property;
  property.kind = Kind::relationship;
  property.name = std::move(name);
  property.relationshipKind = kind;
  property.destination = std::move(destination);
  property.inverse = std::move(inverse);
  property.deleteRule = rule;
  return property;
}

namespace {

PropertyDescription describeProperty(const PropertyRow& row) {
  std::string name = storedPropertyName(row.cppName);
  if (row.kind == PropertyDescription::Kind::relationship) {
    // The inverse is declared by its C++ name too, so it needs the same trimming to equal the
    // stored name of the property it refers to.
    return PropertyDescription::relationship(std::move(name), row.relationshipKind,
                                             std::string(row.destination),
                                             storedPropertyName(row.inverseCppName), row.deleteRule);
  }
  // A null function pointer means no declared default, so it must be tested before the call.
  if (row.declaredDefault)
    return PropertyDescription::attribute(std::move(name), row.attributeType, row.declaredDefault());
  return PropertyDescription::attribute(std::move(name), row.attributeType);
}

} // namespace

EntityDescription describeEntity(std::string_view name, std::span<const PropertyRow> rows,
                                 ObjectFactory factory) {
  EntityDescription entity{std::string(name), {}, factory};
  entity.properties.reserve(rows.size());
  // Row order must be kept, since a property's position is its index in the objects.
  for (const PropertyRow& row : rows)
    entity.properties.push_back(describeProperty(row));
  return entity;
}

std::string storedPropertyName(std::string_view cppName) {
  // Drops one underscore at most: "order_" gives "order", "a__" gives "a_", and a lone "_" stays,
  // so a non-empty name never becomes empty.
  if (cppName.size() > 1 && cppName.back() == '_') cppName.remove_suffix(1);
  return std::string(cppName);
}

} // namespace platform::store
