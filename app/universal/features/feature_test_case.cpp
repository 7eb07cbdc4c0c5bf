/*
 * Holds the table of expected self-test results and answers look-ups in it. A case's numeric value
 * is its position in the table, so the raw name, source type and effect count are direct reads,
 * while `matching` goes through the cases and compares normalized display names.
 */
#include "app/universal/features/feature_test_case.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <array>
#include <string_view>

namespace velmora {

using quorin::DnDSourceType;

namespace {

struct TestCaseRow {
  std::string_view rawValue;
  DnDSourceType::Case sourceType;
  std::int64_t numberOfEffects;
};

// The enum is generated from the same list, so rows and case values stay in step; a row added
// there reaches both in one edit.
constexpr std::array kTestCaseRows{
#define FEATURE_TEST_CASE(name, sourceType, count) TestCaseRow{#name, DnDSourceType::sourceType, count},
#include "app/universal/features/feature_test_case.def"
};

/// Display names that are not the words of the case name.
constexpr std::array<std::pair<FeatureTestCase::Case, std::string_view>, 2> kFixedNames{{
    {FeatureTestCase::spellStoringItem, "Spell-Storing Item"},
    {FeatureTestCase::huntersBane, "Hunter's Bane"},
}};

/// Without punctuation (apostrophes, parentheses, colons, slashes), hyphens as blanks, lower-cased
/// and trimmed.
std::string normalForm(std::string_view text) {
  namespace foundation = platform::foundation;
  std::string plain(text);
  for (std::string_view mark : {"'", "\u2019", "(", ")", ":", "/"})
    plain = foundation::replacingOccurrences(plain, mark, "");
  plain = foundation::replacingOccurrences(plain, "-", " ");
  return foundation::nfc(foundation::trimmingWhitespaceAndNewlines(foundation::lowercased(plain)));
}

} // namespace

std::string FeatureTestCase::rawValue() const {
  return std::string(kTestCaseRows[value_].rawValue);
}

std::string FeatureTestCase::displayName() const {
  // The fixed spellings come first, because the words of a case name cannot bring back a hyphen or
  // an apostrophe.
  for (const auto& [fixed, name] : kFixedNames)
    if (fixed == value_) return std::string(name);
  return platform::foundation::trimmingWhitespaceAndNewlines(
      quorin::readableFromKey(kTestCaseRows[value_].rawValue));
}

std::pair<DnDSourceType, std::int64_t> FeatureTestCase::expectedTestData() const {
  return {DnDSourceType(kTestCaseRows[value_].sourceType), kTestCaseRows[value_].numberOfEffects};
}

std::vector<FeatureTestCase> FeatureTestCase::allCases() {
  std::vector<FeatureTestCase> cases;
  cases.reserve(kTestCaseRows.size());
  for (std::size_t position = 0; position < kTestCaseRows.size(); ++position)
    cases.emplace_back(static_cast<Case>(position));
  return cases;
}

std::optional<FeatureTestCase> FeatureTestCase::matching(const std::optional<std::string>& featureName) {
  if (!featureName) return std::nullopt;
  // Normalized once, before the loop; each display name gets the same treatment, so punctuation on
  // either side makes no difference.
  const std::string wanted = normalForm(*featureName);
  for (const FeatureTestCase testCase : allCases())
    if (normalForm(testCase.displayName()) == wanted) return testCase;
  return std::nullopt;
}

} // namespace velmora
