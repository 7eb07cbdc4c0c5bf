/*
 * Answers questions about a feature kind from one constant table of names, labels and colours, and
 * turns text back into a kind. Parsing tries the older names first and then searches the current
 * names of the six kinds.
 */
#include "framework/data/classes/dnd_feature_type.h"

#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace quorin {

namespace {

struct FeatureTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view shortLabel;
  int red;
  int green;
  int blue;
};

// The first macro argument is dropped here and becomes the enumerator in the header, so rows and
// cases share one order. The remaining arguments must follow the field order of FeatureTypeRow.
constexpr auto kFeatureTypeRows = std::to_array<FeatureTypeRow>({
#define DND_FEATURE_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/classes/dnd_feature_type.def"
});

// Names that stored features used for the first two kinds before the kinds had their own names.
struct OlderName {
  std::string_view text;
  DnDFeatureType::Case type;
};
constexpr std::array<OlderName, 2> kOlderNames{
    {{"classfeature", DnDFeatureType::leveledFeature}, {"racefeature", DnDFeatureType::noLevelFeature}}};

} // namespace

const DnDFeatureType::Index& DnDFeatureType::caseIndex() {
  static const Index index(kFeatureTypeRows);
  return index;
}

std::string DnDFeatureType::proper() const {
  return displayName();
}

std::string DnDFeatureType::short_() const {
  return std::string(caseRow(kFeatureTypeRows, *this).shortLabel);
}

platform::graphics::Color DnDFeatureType::color() const {
  const FeatureTypeRow& row = caseRow(kFeatureTypeRows, *this);
  return platform::graphics::Color::fromRgb255(row.red, row.green, row.blue);
}

std::optional<DnDFeatureType>
DnDFeatureType::actions::getFeatureTypeFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  const std::string prepared = preparedForMatch(*string, MatchRule::trimmed);
  // The comparison is exact against prepared text, so kOlderNames must stay lower-case and
  // trimmed: " racefeature " matches, "race feature" does not.
  for (const OlderName& older : kOlderNames) {
    if (prepared == older.text) return DnDFeatureType(older.type);
  }
  return firstMatch(allCases(), string, MatchRule::trimmed, std::mem_fn(&DnDFeatureType::proper),
                    std::mem_fn(&DnDFeatureType::rawValue));
}

const std::vector<DnDFeatureType>& DnDFeatureType::constants::all() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<DnDFeatureType> list = allCases();
  return list;
}

} // namespace quorin
