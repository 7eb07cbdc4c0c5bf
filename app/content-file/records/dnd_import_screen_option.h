#pragma once

// One tile option of a DM screen or folder in a content file; a user's own tile travels by name
// and kind only.

#include "app/content-codec/value.h"
#include <cstdint>
#include <string>

namespace velmora {

struct DnDImportScreenOption {
  bool isCustom = false;
  bool isHidden = false;
  bool isUserCreated = false;
  std::string name;
  std::int64_t order = 0;
  std::string recoveryName;
  /// The tile kind's raw value for a built-in tile.
  std::string type;

  friend bool operator==(const DnDImportScreenOption&, const DnDImportScreenOption&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportScreenOption> {
  static constexpr auto keys() {
    using R = velmora::DnDImportScreenOption;
    return record::Keys{record::key("isCustom", &R::isCustom),
                        record::key("isHidden", &R::isHidden),
                        record::key("isUserCreated", &R::isUserCreated),
                        record::key("name", &R::name),
                        record::key("order", &R::order),
                        record::key("recoveryName", &R::recoveryName),
                        record::key("type", &R::type)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportScreenOption>;
extern template bool velmora::record::equal(const velmora::DnDImportScreenOption&,
                                            const velmora::DnDImportScreenOption&);
