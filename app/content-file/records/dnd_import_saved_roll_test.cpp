/*
 * Checks that saved quick rolls and their lines pass through the codec unchanged, and that a
 * missing or mistyped key is refused under its full path.
 */
#include "app/content-file/records/dnd_import_saved_roll.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using nlohmann::json;
using record::decodeFile;
using record::encode;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

TEST(DnDImportSavedRoll, CarriesEveryLineKindUnchanged) {
  // The samples range from the bare required keys to lines with different slots filled. Each must
  // equal its own JSON after encoding, so unset slots may not appear as null or as defaults.
  const std::vector<std::string> files = {
      R"({"name": "Nothing", "dice": []})",
      R"({"name": "Bare line", "dice": [], "lines": [{"objIndex": 0}]})",
      R"({"name": "Dex at half", "order": 2, "color": 5, "dice": [{"num": 1, "type": 20, "mods": {}}],
          "lines": [{"type": "abilityStatModifier", "i1": 1, "i2": 3, "m1": 0.5, "objIndex": 0}]})",
      R"({"name": "Conditions", "dice": [], "lines": [{"type": "condition", "stArr1": ["Prone", "Stunned"],
          "b1": false, "objIndex": 1, "isOff": true}]})",
      R"({"name": "Damage", "dice": [], "lines": [{"type": "dice", "s1": "Wizard",
          "d1": {"num": 8, "type": 6, "damageType": "Fire", "mods": {"intelligence": true}}, "objIndex": 0}]})",
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    // Decoding must succeed before the roll is dereferenced below, hence the ASSERT that follows.
    const auto roll = decodeFile<DnDImportSavedRoll>(file);
    ASSERT_TRUE(roll.ok()) << roll.error().message;
    // Written back, the same keys and values come out.
    EXPECT_EQ(encode(*roll), json::parse(file));
    expectRoundTrip(*roll);
  }
}

TEST(DnDImportSavedRoll, RefusesMissingRequiredKeys) {
  expectRefused<DnDImportSavedRoll>(R"({"name": "No dice"})", "dice");
  expectRefused<DnDImportSavedRoll>(R"({"dice": []})", "name");
  // The first line is complete with objIndex alone, so the error has to point at index 1.
  expectRefused<DnDImportSavedRoll>(
      R"({"name": "x", "dice": [], "lines": [{"objIndex": 0}, {"type": "flat"}]})", "lines[1].objIndex");
  // A number given as text is refused and not converted.
  expectRefused<DnDImportSavedRoll>(R"({"name": "x", "dice": [], "lines": [{"objIndex": 0, "m1": "2"}]})",
                                    "lines[0].m1");
  // The d1 slot may be absent, but once present its dice record must be complete.
  expectRefused<DnDImportSavedRoll>(
      R"({"name": "x", "dice": [], "lines": [{"objIndex": 0, "d1": {"num": 1}}]})", "lines[0].d1.type");
  // An empty mods object is accepted, as in the samples above, but a missing one is not.
  expectRefused<DnDImportSavedRoll>(R"({"name": "x", "dice": [{"num": 1, "type": 4}]})", "dice[0].mods");
}

} // namespace
} // namespace velmora
