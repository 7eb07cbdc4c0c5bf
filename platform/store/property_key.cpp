/*
 * Resolves and describes keys, an empty `entity_` marking a text key.
 */
#include "platform/store/property_key.h"

#include "platform/store/managed_object_model.h"

namespace platform::store {

std::optional<std::size_t> PropertyKey::resolve(const ModelEntity& entity) const {
  if (entity_.empty()) return entity.propertyIndex(name_);
  // Index 3 of three properties is already out of range.
  if (entity_ != entity.name || index_ >= entity.properties.size()) return std::nullopt;
  return index_;
}

std::string PropertyKey::description() const {
  if (entity_.empty()) return name_;
  // No model is at hand to name the property: "Book.#2".
  return std::string(entity_) + ".#" + std::to_string(index_);
}

} // namespace platform::store
