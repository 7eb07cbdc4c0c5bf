#pragma once

// A set of alignments in a content file: one flag per standard alignment (none for unaligned or
// any), only true counting.

#include "app/content-codec/value.h"
#include "framework/rules/dnd_alignment.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportAlignment {
  std::optional<bool> lawfulGood{};
  std::optional<bool> neutralGood{};
  std::optional<bool> chaoticGood{};
  std::optional<bool> lawfulNeutral{};
  std::optional<bool> neutralNeutral{};
  std::optional<bool> chaoticNeutral{};
  std::optional<bool> lawfulEvil{};
  std::optional<bool> neutralEvil{};
  std::optional<bool> chaoticEvil{};

  /// The set alignments, lawful good first; never unaligned or any.
  std::vector<quorin::DnDAlignment> alignments() const;
  /// Any sets all nine; otherwise each listed standard alignment is set, however often it is
  /// listed, and unaligned is dropped.
  static DnDImportAlignment fromAlignments(const std::vector<quorin::DnDAlignment>& alignments);

  friend bool operator==(const DnDImportAlignment&, const DnDImportAlignment&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportAlignment> {
  static constexpr auto keys() {
    using R = DnDImportAlignment;
    return record::Keys{key("lawfulGood", &R::lawfulGood),         key("neutralGood", &R::neutralGood),
                        key("chaoticGood", &R::chaoticGood),       key("lawfulNeutral", &R::lawfulNeutral),
                        key("neutralNeutral", &R::neutralNeutral), key("chaoticNeutral", &R::chaoticNeutral),
                        key("lawfulEvil", &R::lawfulEvil),         key("neutralEvil", &R::neutralEvil),
                        key("chaoticEvil", &R::chaoticEvil)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportAlignment>;
extern template bool velmora::record::equal(const velmora::DnDImportAlignment&,
                                            const velmora::DnDImportAlignment&);
