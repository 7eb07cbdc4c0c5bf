#pragma once

// The saving throws of a custom character: carried inside batches, never built or read here.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_stats.h"

#include <string>

namespace velmora {

struct DnDImportCustomSavingThrows {
  DnDImportStats stats{};
  std::string strMod{};
  std::string dexMod{};
  std::string conMod{};
  std::string intMod{};
  std::string wisMod{};
  std::string chrMod{};

  friend bool operator==(const DnDImportCustomSavingThrows&, const DnDImportCustomSavingThrows&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomSavingThrows> {
  static constexpr auto keys() {
    using R = DnDImportCustomSavingThrows;
    return record::Keys{key("stats", &R::stats),   key("strMod", &R::strMod), key("dexMod", &R::dexMod),
                        key("conMod", &R::conMod), key("intMod", &R::intMod), key("wisMod", &R::wisMod),
                        key("chrMod", &R::chrMod)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomSavingThrows>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomSavingThrows&,
                                            const velmora::DnDImportCustomSavingThrows&);
