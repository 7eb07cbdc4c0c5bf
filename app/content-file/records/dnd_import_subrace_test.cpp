/*
 * Encodes three subrace entries, from bare to one with a race record, and checks which keys
 * appear. The records build on one another, so each case adds to the one before.
 */
#include "app/content-file/records/dnd_import_subrace.h"

#include "app/content-codec/codec.h"
#include "app/content-file/records/dnd_import_custom_race.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_race.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;

// Sorting frees the comparison from the order of the JSON object, so the expected lists must be in
// alphabetical order.
std::vector<std::string> keysOf(const nlohmann::json& json) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items())
    keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(DnDImportSubrace, OptionalEntriesAreWrittenOnlyWhenPresent) {
  struct Case {
    const char* name;
    DnDImportSubrace record;
    std::vector<std::string> keys;
  };
  DnDImportSubrace bare;
  DnDImportSubrace listed;
  listed.name = "Deepkin";
  listed.importRaceName = "Dwarf";
  // A copy, so adding the race record here leaves `listed` without one.
  DnDImportSubrace underRace = listed;
  underRace.importRace = std::make_shared<DnDImportRace>();
  underRace.importRace->name = "Dwarf";
  const Case cases[] = {
      {"no optional entries; an empty name is still written", bare, {"isCustom", "name"}},
      {"a race name without its record", listed, {"importRaceName", "isCustom", "name"}},
      {"both", underRace, {"importRace", "importRaceName", "isCustom", "name"}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const nlohmann::json json = record::encode(testCase.record);
    EXPECT_EQ(keysOf(json), testCase.keys);
    EXPECT_EQ(json.at("name"), testCase.record.name);
    // None of the cases sets a home-made subrace, so its key must be absent rather than null.
    EXPECT_FALSE(json.contains("customSubrace"));
  }
}

} // namespace
