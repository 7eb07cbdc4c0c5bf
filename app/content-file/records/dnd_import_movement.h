/*
 * Keeps six whole-number speeds, 0 unless set, and ties them to their file keys through a Schema
 * specialization that the codec reads.
 */
#pragma once

// The six speeds of a creature in feet; users copy the numbers by name.

#include "app/content-codec/value.h"

#include <cstdint>

namespace velmora {

struct DnDImportMovement {
  std::int64_t speed = 0;
  std::int64_t climb = 0;
  std::int64_t fly = 0;
  std::int64_t hover = 0;
  std::int64_t burrow = 0;
  std::int64_t swim = 0;

  friend bool operator==(const DnDImportMovement&, const DnDImportMovement&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportMovement> {
  // Pairs keys with member pointers; a new speed must be added here as well as to the struct, or
  // files would not carry it.
  static constexpr auto keys() {
    using R = DnDImportMovement;
    return record::Keys{key("speed", &R::speed), key("climb", &R::climb),   key("fly", &R::fly),
                        key("hover", &R::hover), key("burrow", &R::burrow), key("swim", &R::swim)};
  }
};

// Including files don't instantiate this themselves; one source file must, or linking fails.
extern template struct velmora::record::Value<velmora::DnDImportMovement>;
extern template bool velmora::record::equal(const velmora::DnDImportMovement&,
                                            const velmora::DnDImportMovement&);
