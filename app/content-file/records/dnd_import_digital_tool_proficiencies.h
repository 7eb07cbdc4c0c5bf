/*
 * Keeps a character's tools as one optional list of proficiency objects, tied to its file key by
 * the table below.
 */
#pragma once

// A character's tool proficiencies. Carried unchanged; `{}` is a valid record.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_proficiency_object.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportDigitalToolProficiencies {
  // Test that the list is present before reading it: the key may be missing, and a missing list
  // does not compare equal to an empty one.
  std::optional<std::vector<DnDImportProficiencyObject>> proficiencies;

  friend bool operator==(const DnDImportDigitalToolProficiencies&,
                         const DnDImportDigitalToolProficiencies&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDigitalToolProficiencies> {
  static constexpr auto keys() {
    using R = velmora::DnDImportDigitalToolProficiencies;
    return record::Keys{record::key("proficiencies", &R::proficiencies)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDigitalToolProficiencies>;
extern template bool velmora::record::equal(const velmora::DnDImportDigitalToolProficiencies&,
                                            const velmora::DnDImportDigitalToolProficiencies&);
