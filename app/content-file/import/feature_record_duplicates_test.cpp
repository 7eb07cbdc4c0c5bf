/*
 * Runs both functions on one list and compares "name/type" labels, which show the order as well as
 * which occurrence was kept.
 */
#include "app/content-file/import/feature_record_duplicates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;

TEST(FeatureRecordDuplicates, NamesMatchLowerCasedButUntrimmed) {
  const auto record = [](const std::string& name, const std::string& type) {
    DnDImportCustomFeature feature;
    feature.name = name;
    feature.type = type;
    return feature;
  };
  // Lower-cased, these are three names: "storm soul" at indexes 0, 2 and 5, "storm soul " with its
  // trailing space at 1, and "ëlan" at 3 and 4. That makes three first occurrences and three
  // repeats; the last pair needs lower-casing beyond ASCII.
  const std::vector<DnDImportCustomFeature> records{
      record("Storm Soul", "feat"),     record("Storm Soul ", "feat"),    record("STORM SOUL", "pactBoon"),
      record("Ëlan", "leveledFeature"), record("ëLAN", "leveledFeature"), record("storm soul", "feat")};
  const auto labelsOf = [](const std::vector<DnDImportCustomFeature>& kept) {
    std::vector<std::string> names;
    for (const auto& feature : kept)
      names.push_back(feature.name + "/" + feature.type);
    return names;
  };
  EXPECT_EQ(labelsOf(removeDuplicates(records)),
            (std::vector<std::string>{"Storm Soul/feat", "Storm Soul /feat", "Ëlan/leveledFeature"}));
  EXPECT_EQ(labelsOf(duplicateFeatureRecords(records)),
            (std::vector<std::string>{"STORM SOUL/pactBoon", "ëLAN/leveledFeature", "storm soul/feat"}));
  EXPECT_TRUE(removeDuplicates(std::vector<DnDImportCustomFeature>{}).empty());
  // These two differ by the trailing space alone, so neither repeats the other.
  EXPECT_TRUE(duplicateFeatureRecords(std::vector<DnDImportCustomFeature>{records[0], records[1]}).empty());
}

} // namespace
