/*
 * Joins a skills record with two optional number lists, one whole and one fractional, and names
 * the file key of each part for the codec.
 */
#pragma once

// The skills a special effect concerns, with the values that go with them.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_skills.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

struct DnDImportNewSkillsObject {
  DnDImportSkills skills{};
  // None and an empty list are different values, and == tells them apart.
  std::optional<std::vector<std::int64_t>> integers{};
  std::optional<std::vector<double>> doubles{};

  friend bool operator==(const DnDImportNewSkillsObject&, const DnDImportNewSkillsObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportNewSkillsObject> {
  // A field missing from this list would still count in == but would not reach the file.
  static constexpr auto keys() {
    using R = velmora::DnDImportNewSkillsObject;
    return record::Keys{record::key("skills", &R::skills), record::key("integers", &R::integers),
                        record::key("doubles", &R::doubles)};
  }
};

// The codec code for this type is instantiated in one source file, which keeps it out of every
// includer.
extern template struct velmora::record::Value<velmora::DnDImportNewSkillsObject>;
extern template bool velmora::record::equal(const velmora::DnDImportNewSkillsObject&,
                                            const velmora::DnDImportNewSkillsObject&);
