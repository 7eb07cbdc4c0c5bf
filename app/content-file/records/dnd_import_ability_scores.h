/*
 * Holds six scores and six optional modifiers as one flat record, with a schema that gives the
 * codec their keys. Nothing here calculates a modifier from its score or checks that the two
 * agree.
 */
#pragma once

// The six ability scores of a home-made monster or a campaign character, with modifiers that
// readers ignore.

#include "app/content-codec/value.h"

#include <cstdint>
#include <optional>

namespace velmora {

struct DnDImportAbilityScores {
  std::int64_t str = 0;
  std::int64_t dex = 0;
  std::int64_t con = 0;
  /// Key "int".
  std::int64_t int_ = 0;
  std::int64_t wis = 0;
  std::int64_t chr = 0;
  // Empty means that no modifier was given, which differs from a modifier of 0: two records that
  // differ only in this way compare unequal.
  std::optional<std::int64_t> strMod{};
  std::optional<std::int64_t> dexMod{};
  std::optional<std::int64_t> conMod{};
  std::optional<std::int64_t> intMod{};
  std::optional<std::int64_t> wisMod{};
  std::optional<std::int64_t> chrMod{};

  friend bool operator==(const DnDImportAbilityScores&, const DnDImportAbilityScores&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportAbilityScores> {
  static constexpr auto keys() {
    using R = DnDImportAbilityScores;
    // The score keys and the modifier keys share one level. "int" is a reserved word in C++, so
    // the member's name differs from its key.
    return record::Keys{key("str", &R::str),       key("dex", &R::dex),       key("con", &R::con),
                        key("int", &R::int_),      key("wis", &R::wis),       key("chr", &R::chr),
                        key("strMod", &R::strMod), key("dexMod", &R::dexMod), key("conMod", &R::conMod),
                        key("intMod", &R::intMod), key("wisMod", &R::wisMod), key("chrMod", &R::chrMod)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportAbilityScores>;
extern template bool velmora::record::equal(const velmora::DnDImportAbilityScores&,
                                            const velmora::DnDImportAbilityScores&);
