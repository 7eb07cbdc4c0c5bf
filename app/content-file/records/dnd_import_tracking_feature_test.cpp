/*
 * Checks how tracked features are read from and written to JSON: which keys are required, what
 * survives a round trip, where a bad file is refused and how long a chain of features may be. Much
 * of the JSON is grown from kBare, with selectionJson adding a choice and levelChainOf nesting
 * features through such choices. Text goes through record::decodeFile, which hands back a feature
 * or an error, while record::decode takes JSON already in memory and throws quorin::DecodingError.
 */
#include "app/content-file/records/dnd_import_tracking_feature.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

// Holds the required keys and nothing else, so whatever a case adds or changes is its only
// difference from a readable file.
constexpr const char* kBare = R"({"charges": 2, "name": "Rage", "isCustom": false, "isFeat": false})";

// Writes the six required keys of a choice. With a null child the childTracking key is left out
// altogether, not written as null.
nlohmann::json selectionJson(const nlohmann::json& child = nullptr) {
  nlohmann::json json = {{"choiceIndex", 1}, {"isCustomFeature", false}, {"level", 3},
                         {"name", "Totem"},  {"specialEffectIndex", 0},  {"type", "select"}};
  if (!child.is_null()) json["childTracking"] = child;
  return json;
}

/// `levels` features, each but the last leading to the next through one choice.
nlohmann::json levelChainOf(int levels) {
  // Built from the innermost feature outwards: for 3 levels the bare feature is wrapped twice, and
  // for 1 the loop does not run and the bare feature is returned.
  nlohmann::json feature = nlohmann::json::parse(kBare);
  for (int level = 1; level < levels; ++level) {
    nlohmann::json parent = nlohmann::json::parse(kBare);
    parent["selections"] = nlohmann::json::array({selectionJson(feature)});
    feature = std::move(parent);
  }
  return feature;
}

TEST(DnDImportTrackingFeature, OnlyTheFourRequiredKeysAreNeededAndEmptyValuesStayOut) {
  const auto bare = record::decodeFile<DnDImportTrackingFeature>(kBare);
  ASSERT_TRUE(bare.ok()) << bare.error().message;
  // These are optionals, so the test is whether a value is present: an isToggled holding false
  // would fail here too.
  EXPECT_FALSE(bare->isToggled || bare->selections || bare->textbox);
  EXPECT_EQ(record::encode(*bare), nlohmann::json::parse(kBare));

  auto nulls = nlohmann::json::parse(kBare);
  nulls["isToggled"] = nulls["selections"] = nulls["textbox"] = nullptr;
  // A null for an optional key reads as if the key were missing, so encoding gives the bare
  // feature again.
  const auto fromNulls = record::decodeFile<DnDImportTrackingFeature>(nulls.dump());
  ASSERT_TRUE(fromNulls.ok()) << fromNulls.error().message;
  EXPECT_EQ(record::encode(*fromNulls), nlohmann::json::parse(kBare)) << "null is never written";

  // An empty list is a value of its own, distinct from no list, and must not collapse into the
  // missing key.
  auto emptyList = nlohmann::json::parse(kBare);
  emptyList["selections"] = nlohmann::json::array();
  const auto withEmptyList = record::decodeFile<DnDImportTrackingFeature>(emptyList.dump());
  ASSERT_TRUE(withEmptyList.ok());
  EXPECT_EQ(record::encode(*withEmptyList), emptyList) << "an empty list is written back";
}

TEST(DnDImportTrackingFeature, EveryFieldOfEveryLevelReadsBack) {
  // The feature is three levels deep: full leads to middle and middle to leaf. The toggle of
  // middle is false, which has to come back as false and not as unset, and leaf has negative
  // charges.
  const auto leaf = std::make_shared<DnDImportTrackingFeature>(
      DnDImportTrackingFeature{.charges = -1, .name = "Spirit", .isCustom = true, .isFeat = true});
  const auto middle = std::make_shared<DnDImportTrackingFeature>(DnDImportTrackingFeature{
      .charges = 0,
      .isToggled = false,
      .name = "Totem Spirit",
      .selections = std::vector<DnDImportTrackingFeatureSelection>{{.choiceIndex = 2,
                                                                    .name = "Bear",
                                                                    .specialEffectIndex = 1,
                                                                    .type = "feature",
                                                                    .childTracking = leaf}}});
  const DnDImportTrackingFeature full{
      .charges = 3,
      .isToggled = true,
      .name = "Rage",
      .isCustom = true,
      .isFeat = false,
      .selections = std::vector<DnDImportTrackingFeatureSelection>{{.choiceIndex = 0,
                                                                    .content = "Chosen at level 3",
                                                                    .isCustomFeature = true,
                                                                    .level = 3,
                                                                    .name = "Path",
                                                                    .skillIndex = 4,
                                                                    .specialEffectIndex = 7,
                                                                    .statIndex = 5,
                                                                    .type = "select",
                                                                    .childTracking = middle}},
      .textbox = "Twice a day"};
  expectRoundTrip(full);
  // The outer choice sets all its optional members, so its JSON object has one entry for each of
  // the ten keys in the schema.
  EXPECT_EQ(record::encode(full)["selections"][0].size(), 10u) << "every key of a choice is written";

  DnDImportTrackingFeature changedDeepDown = full;
  // Copying a feature copies only the childTracking pointers, so full and changedDeepDown share
  // middle at this point. Changing middle in place would alter both sides and they would still
  // compare equal, hence the separate copy.
  auto changedMiddle = std::make_shared<DnDImportTrackingFeature>(*middle);
  (*changedMiddle->selections)[0].childTracking =
      std::make_shared<DnDImportTrackingFeature>(DnDImportTrackingFeature{.name = "Eagle"});
  (*changedDeepDown.selections)[0].childTracking = changedMiddle;
  EXPECT_FALSE(record::equal(full, changedDeepDown)) << "the third level takes part in comparing";
}

TEST(DnDImportTrackingFeature, BadFilesAreRefusedAtTheFirstFailingKey) {
  const auto with = [](const char* key, const nlohmann::json& value) {
    auto json = nlohmann::json::parse(kBare);
    json[key] = value;
    return json.dump();
  };
  // A discarded value means that the key is to be erased. Null cannot serve for that, because it
  // is also tried as a value: specialEffectIndex is refused both when missing and when null.
  auto choiceWithout = [](const char* key, const nlohmann::json& value) {
    auto json = nlohmann::json::parse(kBare);
    auto choice = selectionJson();
    if (value.is_discarded())
      choice.erase(key);
    else
      choice[key] = value;
    json["selections"] = nlohmann::json::array({choice});
    return json.dump();
  };
  const nlohmann::json gone = nlohmann::json::value_t::discarded;
  struct Case {
    std::string file;
    std::string failingKey;
  };
  // The expected path leads from the top of the file down to the key, with the list index in
  // brackets. The child holding only charges lacks name, isCustom and isFeat; name stands first
  // among these in the schema, so it is the one reported.
  const Case cases[] = {
      {with("charges", 3.5), "charges"},
      {with("charges", "3"), "charges"},
      {with("isFeat", 1), "isFeat"},
      {with("isToggled", "yes"), "isToggled"},
      {with("selections", nlohmann::json::object()), "selections"},
      {choiceWithout("specialEffectIndex", gone), "selections[0].specialEffectIndex"},
      {choiceWithout("specialEffectIndex", nullptr), "selections[0].specialEffectIndex"},
      {choiceWithout("skillIndex", "2"), "selections[0].skillIndex"},
      {choiceWithout("level", 1.5), "selections[0].level"},
      {choiceWithout("childTracking", nlohmann::json::array()), "selections[0].childTracking"},
      {choiceWithout("childTracking", {{"charges", 1}}), "selections[0].childTracking.name"},
      // A key differing only in capitals is another key: the feat flag is then missing.
      {R"({"charges": 2, "name": "Rage", "isCustom": false, "IsFeat": false})", "isFeat"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportTrackingFeature>(c.file, c.failingKey);

  // Unlike specialEffectIndex, an index held in an optional may be missing. selectionJson writes
  // no statIndex either, so both read as empty.
  const auto noIndexes = record::decodeFile<DnDImportTrackingFeature>(choiceWithout("skillIndex", gone));
  ASSERT_TRUE(noIndexes.ok()) << noIndexes.error().message;
  EXPECT_FALSE((*noIndexes->selections)[0].skillIndex || (*noIndexes->selections)[0].statIndex);
}

TEST(DnDImportTrackingFeature, ChainsOfFeaturesStopAtTheNestingLimit) {
  // Reached through JSON already in memory, where the file reader's own check did not run.
  const auto deepest = record::decode<DnDImportTrackingFeature>(levelChainOf(record::maximumNesting));
  // The count starts at 1 for the outermost feature and grows with each child followed; the
  // innermost feature has no selections, which ends the walk.
  int levels = 1;
  for (const DnDImportTrackingFeature* feature = &deepest; feature->selections; ++levels)
    feature = (*feature->selections)[0].childTracking.get();
  EXPECT_EQ(levels, record::maximumNesting);

  // The outermost feature is not counted as a nested level, so a chain of maximumNesting features
  // stays one below the refusal and one more feature reaches it. The levels already entered are
  // given back as the exception unwinds.
  try {
    (void)record::decode<DnDImportTrackingFeature>(levelChainOf(record::maximumNesting + 1));
    ADD_FAILURE() << "a chain past the limit was read";
  } catch (const quorin::DecodingError& error) {
    // Searching backwards from position 0 can match only at the very start, so the message has to
    // open with the path of the nested key.
    const std::string message = error.what();
    EXPECT_NE(message.find("nest deeper than 32 levels"), std::string::npos) << message;
    EXPECT_EQ(message.rfind("selections[0].childTracking.", 0), 0u) << message;
  }
  // The failed read leaves nothing behind: a shallow chain still reads afterwards.
  EXPECT_NO_THROW((void)record::decode<DnDImportTrackingFeature>(levelChainOf(record::maximumNesting)));

  // Through the file reader the refusal arrives as an error in the result, not as an exception.
  const auto fromFile = record::decodeFile<DnDImportTrackingFeature>(levelChainOf(100).dump());
  ASSERT_FALSE(fromFile.ok());
  EXPECT_NE(fromFile.error().message.find("deeper than 32 levels"), std::string::npos);
}

} // namespace
