#pragma once

// The kinds that special effects store in their `type` fields: the kind of a bonus, of a spell
// grant, of a speed, of a resistance. One vocabulary for every effect class; each class uses the
// subset it understands.

#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSpecialEffectType : public CaseTable<DnDSpecialEffectType> {
public:
  // The raw values are the stored and exported keys of the kinds: never reorder or rename.
  enum Case : std::uint8_t {
#define DND_SPECIAL_EFFECT_TYPE_CASE(name, ...) name,
#include "framework/effects/dnd_special_effect_type.def"
  };

  constexpr DnDSpecialEffectType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDSpecialEffectType, DnDSpecialEffectType) = default;

  /// Display name: "To-Hit" for `toHit`, otherwise the raw value split into capitalised words.
  std::string proper() const;
  /// "SPD", "SWIM", "FLY", "BUR", "CLI", "HOV" for the movement kinds; empty for the others.
  std::string short_() const;

  struct actions {
    /// The first kind, in declaration order, whose raw value or display name equals the text once
    /// both are lower-cased; no trimming. None for no text or no match.
    std::optional<DnDSpecialEffectType>
    getSpecialEffectTypeFrom(const std::optional<std::string>& string) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin

template <>
struct std::hash<quorin::DnDSpecialEffectType> {
  std::size_t operator()(quorin::DnDSpecialEffectType kind) const noexcept {
    return std::hash<int>()(static_cast<int>(kind.value()));
  }
};
