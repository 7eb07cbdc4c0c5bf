#pragma once

// A reference to a piece of content by name, kind and home-made flag.

#include "app/content-codec/value.h"
#include "app/universal/forward.h"

#include <string>
#include <vector>

namespace velmora {

struct DnDImportEffectsConnector {
  std::string name;
  std::string type;
  bool isCustom = false;

  /// One reference per entry, in order: its display name, "equipment", and whether the wrapper of
  /// its kind holds home-made equipment (false without that wrapper).
  static std::vector<DnDImportEffectsConnector> list(const std::vector<UVLEquipment>& equipment);

  friend bool operator==(const DnDImportEffectsConnector&, const DnDImportEffectsConnector&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportEffectsConnector> {
  static constexpr auto keys() {
    using R = velmora::DnDImportEffectsConnector;
    return record::Keys{record::key("name", &R::name), record::key("type", &R::type),
                        record::key("isCustom", &R::isCustom)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportEffectsConnector>;
extern template bool velmora::record::equal(const velmora::DnDImportEffectsConnector&,
                                            const velmora::DnDImportEffectsConnector&);
