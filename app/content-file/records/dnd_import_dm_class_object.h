/*
 * Pairs a class name and its level with an optional subclass, and maps the three to their file
 * keys.
 */
#pragma once

// One class of a campaign character in a content file.

#include "app/content-codec/value.h"
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportDMClassObject {
  // Keep the declaration order: braced lists such as {"Wizard", 5, "Evocation"} fill the members
  // by position.
  std::string name;
  // Whole numbers only; a file with 2.5 is refused.
  std::int64_t level = 0;
  // Unset when no subclass is given.
  std::optional<std::string> subclass;

  friend bool operator==(const DnDImportDMClassObject&, const DnDImportDMClassObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDMClassObject> {
  static constexpr auto keys() {
    using R = velmora::DnDImportDMClassObject;
    return record::Keys{record::key("name", &R::name), record::key("level", &R::level),
                        record::key("subclass", &R::subclass)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDMClassObject>;
extern template bool velmora::record::equal(const velmora::DnDImportDMClassObject&,
                                            const velmora::DnDImportDMClassObject&);
