// What the developer self-tests count of a background, and its check against its test record.

#include "app/universal/backgrounds/uvl_background.h"

#include "app/universal/backgrounds/background_test_case.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/building_block_features.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/support/text_helpers.h"

#include <utility>

namespace velmora {

// The feature list is asked for twice, once for the summary and once by way of the expanded
// spells, and is built anew each time unless cacheFeatures is filled.
ContentSummary UVLBackground::contentSummary() const {
  return featureSummary(name(), features(), expandedSpells().size());
}

std::vector<UVLSpell> UVLBackground::expandedSpells() const {
  return expandedSpellsOf(features());
}

// The record is looked up by name alone, so a home-made background called like a built-in one is
// held to that record. Without a record the result is a failure. Otherwise mismatches from the
// summary, the features, the equipment and the coins are all gathered before the report is
// written.
std::pair<bool, std::string> UVLBackground::runTest() const {
  const std::string name = this->name();
  const std::optional<BackgroundTestCase> testCase = BackgroundTestCase::named(name);
  if (!testCase) return {false, "❌ No test for " + name + " (background)"};

  std::vector<std::string> lines;
  if (auto [passed, message] = testCase->compare(contentSummary()); !passed) lines.push_back(message);
  for (const auto& feature : features())
    if (auto [passed, message] = feature->runTest(false); !passed)
      lines.push_back(feature->name() + " errors:\r" + message);
  for (std::string& line : testCase->equipmentMismatches(startingEquipment()))
    lines.push_back(std::move(line));
  // A wrapper without currency counts as five zeros, one for each kind of coin, so the comparison
  // still has a list to work on.
  for (std::string& line :
       testCase->coinMismatches(startingCurrency().value_or(std::vector<std::int64_t>(5, 0))))
    lines.push_back(std::move(line));

  if (lines.empty()) return {true, "✅ " + name + " Pass"};
  return {false, "❌ " + name + " Fail\r\n" + quorin::joinedText(lines, "\r\n")};
}

} // namespace velmora
