/*
 * Holds one optional flag per spell level and the schema that ties each flag to its file key;
 * toLevels() takes its numbers from the order of that schema.
 */
#pragma once

// Chosen spell levels: "b0" (cantrips) to "b9"; only true counts.

#include "app/content-codec/value.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

struct DnDImportSpellLevels {
  // Absent and false both leave a level out of toLevels(), yet operator== tells them apart, since
  // it compares the optionals themselves.
  std::optional<bool> b0{};
  std::optional<bool> b1{};
  std::optional<bool> b2{};
  std::optional<bool> b3{};
  std::optional<bool> b4{};
  std::optional<bool> b5{};
  std::optional<bool> b6{};
  std::optional<bool> b7{};
  std::optional<bool> b8{};
  std::optional<bool> b9{};

  /// The chosen levels, ascending; 0 stands for cantrips.
  std::vector<std::int64_t> toLevels() const;

  friend bool operator==(const DnDImportSpellLevels&, const DnDImportSpellLevels&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellLevels> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSpellLevels;
    // toLevels() numbers these keys by position, not by name: b4 yields 4 because it stands fifth.
    // Moving or inserting a key would shift the levels after it.
    return record::Keys{record::key("b0", &R::b0), record::key("b1", &R::b1), record::key("b2", &R::b2),
                        record::key("b3", &R::b3), record::key("b4", &R::b4), record::key("b5", &R::b5),
                        record::key("b6", &R::b6), record::key("b7", &R::b7), record::key("b8", &R::b8),
                        record::key("b9", &R::b9)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpellLevels>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellLevels&,
                                            const velmora::DnDImportSpellLevels&);
