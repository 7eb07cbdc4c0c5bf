#pragma once

// A reference to a piece of content by name, kind and home-made flag.

#include "app/content-file/codec/value.h"
#include <string>

namespace velmora {

struct DnDImportEffectsConnector {
  std::string name;
  std::string type;
  bool isCustom = false;

  friend bool operator==(const DnDImportEffectsConnector&, const DnDImportEffectsConnector&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportEffectsConnector> {
  static constexpr auto keys() {
    using R = velmora::DnDImportEffectsConnector;
    return std::tuple{record::key("name", &R::name), record::key("type", &R::type),
                      record::key("isCustom", &R::isCustom)};
  }
};
