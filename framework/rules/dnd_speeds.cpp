/*
 * Gives each kind of movement its texts from one table and finds a kind by text in two ways.
 * `getSpeedFrom` matches the raw value alone, while `movement` also tries the readable words and
 * the abbreviation. Both prepare text with the same trimming rule.
 */
#include "framework/rules/dnd_speeds.h"

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <array>

namespace quorin {

namespace {

struct SpeedRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view short_;
};

// Expanded from the same definition file as the enum, so rows and cases share one order.
constexpr auto kSpeedRows = std::to_array<SpeedRow>({
#define DND_SPEEDS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_speeds.def"
});

} // namespace

const DnDSpeeds::Index& DnDSpeeds::caseIndex() {
  static const Index index(kSpeedRows);
  return index;
}

std::string DnDSpeeds::proper() const {
  return displayName();
}

std::string DnDSpeeds::short_() const {
  return std::string(caseRow(kSpeedRows, *this).short_);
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
    // For `swim` the keys are "Swim", "swim" and "SWM"; each is prepared like the input, so "swm"
    // finds it too.
    for (const std::string& key : {readableFromKey(raw), raw, candidate.short_()}) {
      if (preparedForMatch(key, MatchRule::trimmed) == prepared) return candidate;
    }
  }
  return std::nullopt;
}

} // namespace quorin
