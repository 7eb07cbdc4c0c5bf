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

} // namespace velmora
