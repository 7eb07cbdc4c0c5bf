#pragma once

// The content-file record of one item of a compendium-group tile: the content it names, by name,
// kind (a content kind's raw value) and whether it is home-made.

#include "app/content-codec/value.h"
#include <string>

namespace velmora {

struct DnDImportCompendiumGroupItem {
  std::string name{};
  std::string type{};
  bool isCustom = false;

  friend bool operator==(const DnDImportCompendiumGroupItem&, const DnDImportCompendiumGroupItem&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCompendiumGroupItem> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCompendiumGroupItem;
    return record::Keys{record::key("name", &R::name), record::key("type", &R::type),
                        record::key("isCustom", &R::isCustom)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCompendiumGroupItem>;
extern template bool velmora::record::equal(const velmora::DnDImportCompendiumGroupItem&,
                                            const velmora::DnDImportCompendiumGroupItem&);
