/*
 * Keeps a character's languages as one optional list, which the key table below ties to the file
 * key of the same name.
 */
#pragma once

// The languages a character knows. Carried unchanged; `{}` is a valid record.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_proficiency_object.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportDigitalLanguageProficiencies {
  // Unset and empty differ here: a record from `{}` holds no list, one from an empty list holds a
  // list of size zero, and the two compare unequal.
  std::optional<std::vector<DnDImportProficiencyObject>> proficiencies;

  friend bool operator==(const DnDImportDigitalLanguageProficiencies&,
                         const DnDImportDigitalLanguageProficiencies&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDigitalLanguageProficiencies> {
  static constexpr auto keys() {
    using R = velmora::DnDImportDigitalLanguageProficiencies;
    return record::Keys{record::key("proficiencies", &R::proficiencies)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDigitalLanguageProficiencies>;
extern template bool velmora::record::equal(const velmora::DnDImportDigitalLanguageProficiencies&,
                                            const velmora::DnDImportDigitalLanguageProficiencies&);
