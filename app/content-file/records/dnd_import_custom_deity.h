#pragma once

// A home-made deity in full in a content file: a deity file or an entry of a batch.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_source.h"
#include "platform/foundation/data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomDeity {
  /// An alignment's display name, or "".
  std::string alignment{};
  /// A colour index.
  std::int64_t color = 0;
  std::vector<std::string> domains{};
  std::vector<std::string> godOf{};
  bool isGoddess = false;
  bool isRuler = false;
  std::string symbol{};
  /// Never written by the exporter and never stored; only carried through the record.
  std::optional<platform::foundation::Data> symbolIcon{};
  std::string name{};
  std::string pantheon{};
  std::string additionalInfo{};
  std::optional<DnDImportSource> source{};
  /// Tag names joined with "#####".
  std::optional<std::string> tags{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomDeity> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomDeity;
    return record::Keys{record::key("alignment", &R::alignment),
                        record::key("color", &R::color),
                        record::key("domains", &R::domains),
                        record::key("godOf", &R::godOf),
                        record::key("isGoddess", &R::isGoddess),
                        record::key("isRuler", &R::isRuler),
                        record::key("symbol", &R::symbol),
                        record::key("symbolIcon", &R::symbolIcon),
                        record::key("name", &R::name),
                        record::key("pantheon", &R::pantheon),
                        record::key("additionalInfo", &R::additionalInfo),
                        record::key("source", &R::source),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomDeity>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomDeity&,
                                            const velmora::DnDImportCustomDeity&);
