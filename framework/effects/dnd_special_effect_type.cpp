#include "framework/effects/dnd_special_effect_type.h"

#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SpecialEffectTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view shortLabel;
};

// Indexed by DnDSpecialEffectType::Case.
constexpr auto kRows = std::to_array<SpecialEffectTypeRow>({
#define DND_SPECIAL_EFFECT_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/effects/dnd_special_effect_type.def"
});

const SpecialEffectTypeRow& rowOf(DnDSpecialEffectType kind) {
  return kRows[static_cast<std::size_t>(kind.value())];
}

} // namespace

const DnDSpecialEffectType::Index& DnDSpecialEffectType::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDSpecialEffectType::proper() const {
  return displayName();
}

std::string DnDSpecialEffectType::short_() const {
  return std::string(rowOf(*this).shortLabel);
}

std::optional<DnDSpecialEffectType>
DnDSpecialEffectType::actions::getSpecialEffectTypeFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  // The raw value is tried before the display name of the same kind, kind by kind.
  for (DnDSpecialEffectType kind : allCases()) {
    if (matchesKey(rowOf(kind).rawValue, *string, MatchRule::caseInsensitive) ||
        matchesKey(rowOf(kind).displayName, *string, MatchRule::caseInsensitive)) {
      return kind;
    }
  }
  return std::nullopt;
}

} // namespace quorin
