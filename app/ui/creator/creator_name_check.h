#pragma once

// Whether the name of a creation is free among the items of its kind: names are compared
// lower-cased, trimmed of white space and line breaks, and in NFC, so "Elvish", " elvish " and a
// decomposed "Élvish" against a composed one are the same name, while "Élvish" and "Elvish" are
// not. The item being edited is left out by identity, and any other item with the name takes it.

#include "platform/store/forward.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct NameCandidate {
  std::string name;
  /// The stored object behind a home-made item; null for a built-in one.
  const platform::store::ManagedObject* identity = nullptr;
};

/// What names are compared by.
std::string creatorNameKey(std::string_view name);

/// True when an item other than `edited` has the name `wanted`.
bool isNameTaken(std::string_view wanted, const std::vector<NameCandidate>& items,
                 const platform::store::ManagedObject* edited);

} // namespace velmora
