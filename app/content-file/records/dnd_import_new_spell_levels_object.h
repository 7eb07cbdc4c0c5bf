/*
 * Joins a spell level record with an optional list of whole numbers and gives the codec the file
 * keys of both.
 */
#pragma once

// The spell levels a special effect concerns, with the values that go with them.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_spell_levels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

struct DnDImportNewSpellLevelsObject {
  DnDImportSpellLevels levels{};
  // Unset differs from set but empty, also under ==.
  std::optional<std::vector<std::int64_t>> integers{};

  friend bool operator==(const DnDImportNewSpellLevelsObject&,
                         const DnDImportNewSpellLevelsObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportNewSpellLevelsObject> {
  // Renaming a member leaves files readable as long as the quoted key stays the same.
  static constexpr auto keys() {
    using R = velmora::DnDImportNewSpellLevelsObject;
    return record::Keys{record::key("levels", &R::levels), record::key("integers", &R::integers)};
  }
};

// Declares that the instantiation lives in a source file; without one there, users of this record
// would not link.
extern template struct velmora::record::Value<velmora::DnDImportNewSpellLevelsObject>;
extern template bool velmora::record::equal(const velmora::DnDImportNewSpellLevelsObject&,
                                            const velmora::DnDImportNewSpellLevelsObject&);
