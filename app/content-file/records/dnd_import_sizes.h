#pragma once

// A set of creature sizes in a content file: one flag per size, only true counting.

#include "app/content-codec/value.h"
#include "framework/rules/dnd_sizes.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportSizes {
  std::optional<bool> tiny{};
  std::optional<bool> small{};
  std::optional<bool> medium{};
  std::optional<bool> large{};
  std::optional<bool> huge{};
  std::optional<bool> gargantuan{};

  /// The set sizes, tiny first.
  std::vector<quorin::DnDSizes> sizes() const;
  static DnDImportSizes fromSizes(const std::vector<quorin::DnDSizes>& sizes);

  friend bool operator==(const DnDImportSizes&, const DnDImportSizes&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSizes> {
  static constexpr auto keys() {
    using R = DnDImportSizes;
    return record::Keys{key("tiny", &R::tiny),   key("small", &R::small), key("medium", &R::medium),
                        key("large", &R::large), key("huge", &R::huge),   key("gargantuan", &R::gargantuan)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSizes>;
extern template bool velmora::record::equal(const velmora::DnDImportSizes&, const velmora::DnDImportSizes&);
