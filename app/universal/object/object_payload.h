#pragma once

// Making an object of one kind around one payload, for the code that turns lists of wrappers,
// entities and tiles into objects.

#include "app/universal/object/uvl_object.h"

#include <memory>
#include <utility>

namespace velmora {

/// A new object of `kind` with `payload` in the field `Field` and nothing else.
template <auto Field, class Payload>
UVLObjectPtr objectWith(UVLType kind, Payload payload) {
  auto object = std::make_shared<UVLObject>(kind);
  (*object).*Field = std::move(payload);
  return object;
}

/// One new object of `kind` per payload of `payloads`, appended in order.
template <auto Field, class List>
void appendObjects(UVLObjectList& objects, UVLType kind, const List& payloads) {
  for (const auto& payload : payloads)
    objects.push_back(objectWith<Field>(kind, payload));
}

} // namespace velmora
