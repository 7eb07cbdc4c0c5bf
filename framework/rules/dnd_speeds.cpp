#include "framework/rules/dnd_speeds.h"

#include "framework/rules/case_table.h"

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <array>

namespace quorin {

namespace {

struct SpeedRow {
  std::string_view raw;
  std::string_view proper;
  std::string_view short_;
};

constexpr std::array<SpeedRow, 6> kRows{{
    {"speed", "Speed", "SPD"},
    {"climb", "Climb", "CLB"},
    {"fly", "Fly", "FLY"},
    {"hover", "Hover", "HOV"},
    {"burrow", "Burrow", "BUR"},
    {"swim", "Swim", "SWM"},
}};

static_assert(kRows.size() == DnDSpeeds::swim + 1, "one row per kind of movement");

const SpeedRow& rowOf(DnDSpeeds speed) {
  return kRows[speed.value()];
}

} // namespace

std::string DnDSpeeds::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDSpeeds> DnDSpeeds::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDSpeeds>(raw);
}

const std::vector<DnDSpeeds>& DnDSpeeds::allCases() {
  static const std::vector<DnDSpeeds> cases = casesInDeclarationOrder<DnDSpeeds>(kRows.size());
  return cases;
}

std::string DnDSpeeds::proper() const {
  return std::string(rowOf(*this).proper);
}

std::string DnDSpeeds::short_() const {
  return std::string(rowOf(*this).short_);
}

// The raw value is the key, so "Walking" and the abbreviations name nothing; a blank text can never
// equal a raw value once trimmed.
std::optional<DnDSpeeds> DnDSpeeds::actions::getSpeedFrom(const std::optional<std::string>& text) const {
  return firstMatch(allCases(), text, MatchRule::trimmed, [](DnDSpeeds speed) { return speed.rawValue(); });
}

std::optional<DnDSpeeds> movement(std::string_view text) {
  const std::string prepared = preparedForMatch(text, MatchRule::trimmed);
  for (DnDSpeeds candidate : DnDSpeeds::allCases()) {
    const std::string raw = candidate.rawValue();
    for (const std::string& key : {readableFromKey(raw), raw, candidate.short_()}) {
      if (preparedForMatch(key, MatchRule::trimmed) == prepared) return candidate;
    }
  }
  return std::nullopt;
}

} // namespace quorin
