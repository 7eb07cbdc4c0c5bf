#pragma once

// The expected results of the features' developer self-test: for each tested feature or feat, the
// kind of source it comes from and how many stored special effects it has. A case is found from a
// feature's display name, compared without punctuation, case or surrounding blanks.

#include "framework/rules/dnd_source_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class FeatureTestCase {
public:
  enum Case : std::uint8_t {
#define FEATURE_TEST_CASE(name, ...) name,
#include "app/universal/features/feature_test_case.def"
  };

  constexpr FeatureTestCase(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }
  friend constexpr bool operator==(FeatureTestCase, FeatureTestCase) = default;

  /// The case name.
  std::string rawValue() const;
  /// The words of the case name ("Boon Of The Night Spirit"), or its fixed spelling.
  std::string displayName() const;
  /// The expected source type and number of stored special effects.
  std::pair<quorin::DnDSourceType, std::int64_t> expectedTestData() const;

  /// Every case, in the table's order.
  static std::vector<FeatureTestCase> allCases();
  /// The first case whose display name matches `featureName`; none for no name or no match.
  static std::optional<FeatureTestCase> matching(const std::optional<std::string>& featureName);

private:
  Case value_;
};

} // namespace velmora
