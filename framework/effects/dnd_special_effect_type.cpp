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
constexpr auto kSpecialEffectTypeRows = std::to_array<SpecialEffectTypeRow>({
#define DND_SPECIAL_EFFECT_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/effects/dnd_special_effect_type.def"
});

} // namespace

const DnDSpecialEffectType::Index& DnDSpecialEffectType::caseIndex() {
  static const Index index(kSpecialEffectTypeRows);
  return index;
}

std::string DnDSpecialEffectType::proper() const {
  return displayName();
}

std::string DnDSpecialEffectType::short_() const {
  return std::string(caseRow(kSpecialEffectTypeRows, *this).shortLabel);
}

std::optional<DnDSpecialEffectType>
DnDSpecialEffectType::actions::getSpecialEffectTypeFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  // The raw value is tried before the display name of the same kind, kind by kind.
  for (DnDSpecialEffectType kind : allCases()) {
    if (matchesKey(caseRow(kSpecialEffectTypeRows, kind).rawValue, *string, MatchRule::caseInsensitive) ||
        matchesKey(caseRow(kSpecialEffectTypeRows, kind).displayName, *string, MatchRule::caseInsensitive)) {
      return kind;
    }
  }
  return std::nullopt;
}

} // namespace quorin
