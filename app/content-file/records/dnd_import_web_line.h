#pragma once

// A relationship line of a character web in a content file.

#include "app/content-codec/value.h"
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportWebLine {
  /// Unique within the line's web; tokens name their lines by it.
  std::int64_t index = 0;
  std::string note{};
  /// "Friend", "Neutral", "Enemy" or any typed text.
  std::string type{};
  /// Absent: the default colour of a new line.
  std::optional<std::int64_t> colorIndex{};

  friend bool operator==(const DnDImportWebLine&, const DnDImportWebLine&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportWebLine> {
  static constexpr auto keys() {
    using R = velmora::DnDImportWebLine;
    return record::Keys{record::key("index", &R::index), record::key("note", &R::note),
                        record::key("type", &R::type), record::key("colorIndex", &R::colorIndex)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportWebLine>;
extern template bool velmora::record::equal(const velmora::DnDImportWebLine&,
                                            const velmora::DnDImportWebLine&);
