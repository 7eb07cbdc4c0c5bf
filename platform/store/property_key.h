#pragma once

// A property named in a predicate or a sort descriptor. New code names it through the key
// enumeration that each entity class declares (`Book::Key::title`), so that a misspelt key does
// not compile and a key of another entity is caught when the fetch reads it; a format string names
// it as text, which the fetched entity's model resolves.

#include "platform/store/forward.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::store {

/// The key enumeration of an entity class: its cases are the entity's properties in declaration
/// order, and `storeKeyEntity(key)`, found beside it, names the entity (see declare_entities.inc).
template <class Key>
concept EntityKey = std::is_enum_v<Key> && requires(Key key) {
  { storeKeyEntity(key) } -> std::convertible_to<std::string_view>;
};

class PropertyKey {
public:
  /// A key as text: the property's stored name.
  PropertyKey(std::string name) : name_(std::move(name)) {}
  PropertyKey(const char* name) : name_(name) {}
  PropertyKey(std::string_view name) : name_(name) {}
  /// A key of an entity class's key enumeration.
  template <EntityKey Key>
  PropertyKey(Key key) : entity_(storeKeyEntity(key)), index_(static_cast<std::size_t>(key)) {}

  /// The property's index in `entity`; none when the key names no property of it (a text key
  /// that it does not have, or a typed key of another entity).
  std::optional<std::size_t> resolve(const ModelEntity& entity) const;
  /// The key as messages name it: the text, or "Entity.#index" for a typed key.
  std::string description() const;

private:
  std::string name_;        ///< a key as text
  std::string_view entity_; ///< a typed key: the entity of its enumeration
  std::size_t index_ = 0;   ///< a typed key: the property's index
};

} // namespace platform::store
