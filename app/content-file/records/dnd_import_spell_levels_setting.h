/*
 * Declares ten plain flags, compared member by member, and the schema that binds each one to its
 * file key.
 */
#pragma once

// A spell-level filter of a character sheet, cantrips to ninth level, carried unchanged.

#include "app/content-codec/value.h"

namespace velmora {

struct DnDImportSpellLevelsSetting {
  // A plain bool makes its key required on reading, unlike the optional b0 to b9 of
  // DnDImportSpellLevels; the false default serves records built in code.
  bool cantrip = false;
  bool one = false;
  bool two = false;
  bool three = false;
  bool four = false;
  bool five = false;
  bool six = false;
  bool seven = false;
  bool eight = false;
  bool nine = false;

  friend bool operator==(const DnDImportSpellLevelsSetting&, const DnDImportSpellLevelsSetting&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellLevelsSetting> {
  static constexpr auto keys() {
    using R = DnDImportSpellLevelsSetting;
    // A flag added to the struct without a key here would still count in operator== but would not
    // reach the file.
    return record::Keys{key("cantrip", &R::cantrip), key("one", &R::one),     key("two", &R::two),
                        key("three", &R::three),     key("four", &R::four),   key("five", &R::five),
                        key("six", &R::six),         key("seven", &R::seven), key("eight", &R::eight),
                        key("nine", &R::nine)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpellLevelsSetting>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellLevelsSetting&,
                                            const velmora::DnDImportSpellLevelsSetting&);
