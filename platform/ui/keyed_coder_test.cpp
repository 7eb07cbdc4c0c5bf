/*
 * Checks the coder from both sides: what each reader answers for missing, matching and differing
 * kinds, and what survives a trip through JSON. The round trip goes through dumped text, not just
 * a JSON value in memory, so the number and text formatting is covered as well. The last test
 * lists documents that fromJson must refuse.
 */
#include "platform/ui/keyed_coder.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace platform::ui {
namespace {

TEST(KeyedCoderTest, MissingKeysDecodeAsEmptyAnswers) {
  const KeyedCoder coder;
  EXPECT_FALSE(coder.decodeObject("absent"));
  EXPECT_FALSE(coder.decodeString("absent"));
  EXPECT_FALSE(coder.decodeData("absent"));
  EXPECT_FALSE(coder.decodeBool("absent"));
  EXPECT_EQ(coder.decodeInteger("absent"), 0);
  EXPECT_EQ(coder.decodeDouble("absent"), 0.0);
  EXPECT_FALSE(coder.containsValue("absent"));
}

TEST(KeyedCoderTest, ReadersAnswerEachStoredKind) {
  KeyedCoder coder;
  coder.encodeString("text", "True Neutral");
  coder.encodeData("data", {0x7b, 0x00, 0xff});
  coder.encodeBool("flag", true);
  coder.encodeInteger("integer", -42);
  coder.encodeDouble("double", 2.75);

  // What every reader should answer for one key, so each stored kind is also read as all the
  // others.
  struct Case {
    const char* key;
    std::optional<std::string> text;
    bool hasData;
    bool flag;
    std::int64_t integer;
    double number;
  };
  // Text and data give 0 and false to the number and flag readers, while the three numeric kinds
  // convert: 2.75 reads as 2 and as true, and a true flag reads as 1.
  const std::vector<Case> cases{
      {"text", "True Neutral", false, false, 0, 0},   {"data", std::nullopt, true, false, 0, 0},
      {"flag", std::nullopt, false, true, 1, 1},      {"integer", std::nullopt, false, true, -42, -42},
      {"double", std::nullopt, false, true, 2, 2.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(coder.containsValue(c.key));
    EXPECT_EQ(coder.decodeString(c.key), c.text);
    EXPECT_EQ(coder.decodeData(c.key).has_value(), c.hasData);
    EXPECT_EQ(coder.decodeBool(c.key), c.flag);
    EXPECT_EQ(coder.decodeInteger(c.key), c.integer);
    EXPECT_DOUBLE_EQ(coder.decodeDouble(c.key), c.number);
  }
  EXPECT_EQ(coder.decodeData("data"), (foundation::Data{0x7b, 0x00, 0xff}));
}

TEST(KeyedCoderTest, LaterWritesReplaceEarlierOnes) {
  KeyedCoder coder;
  coder.encodeString("create_deity_name", "Old");
  coder.encodeInteger("create_deity_name", 3);
  // The second write changed the kind under the key, so the text reader finds an integer and
  // answers none.
  EXPECT_FALSE(coder.decodeString("create_deity_name"));
  EXPECT_EQ(coder.decodeInteger("create_deity_name"), 3);
}

TEST(KeyedCoderTest, DoublesThatDoNotFitReadAsZeroIntegers) {
  KeyedCoder coder;
  // Far above 2^63, so it takes the range check, while NaN below takes the finiteness check.
  coder.encodeDouble("huge", 1e300);
  coder.encodeDouble("nan", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(coder.decodeInteger("huge"), 0);
  EXPECT_EQ(coder.decodeInteger("nan"), 0);
  EXPECT_FALSE(coder.decodeBool("nan"));
}

TEST(KeyedCoderTest, JsonKeepsEveryKindIncludingBinaryAndSpecialDoubles) {
  KeyedCoder coder;
  coder.encodeString("text", "Ünïcode ✓");
  coder.encodeData("data", {0, 1, 2, 253, 254, 255});
  coder.encodeData("empty", {});
  coder.encodeBool("flag", false);
  // The lowest value the integer kind can hold.
  coder.encodeInteger("big", std::numeric_limits<std::int64_t>::min());
  coder.encodeDouble("inf", -std::numeric_limits<double>::infinity());
  coder.encodeDouble("plain", 0.1);

  const auto text = coder.toJson().dump();
  const auto read = KeyedCoder::fromJson(nlohmann::json::parse(text));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, coder);

  // Added only after the equality check above: NaN is unequal to itself, so a coder holding it
  // would never compare equal to its copy.
  coder.encodeDouble("nan", std::numeric_limits<double>::quiet_NaN());
  const auto withNan = KeyedCoder::fromJson(nlohmann::json::parse(coder.toJson().dump()));
  ASSERT_TRUE(withNan);
  EXPECT_TRUE(std::isnan(withNan->decodeDouble("nan")));
}

TEST(KeyedCoderTest, FromJsonRefusesWhatItDidNotWrite) {
  // Each document fails at a different point: no object at the top, an entry that is no object, a
  // missing value, a value of the wrong JSON type, a fraction for an integer, bad base64, a text
  // that names no special double (only "inf" does), and an unknown kind.
  const std::vector<const char*> documents{
      R"([1, 2])",
      R"({"key": 3})",
      R"({"key": {"type": "string"}})",
      R"({"key": {"type": "string", "value": 3}})",
      R"({"key": {"type": "int", "value": 1.5}})",
      R"({"key": {"type": "data", "value": "not base64 !"}})",
      R"({"key": {"type": "double", "value": "infinity"}})",
      R"({"key": {"type": "colour", "value": "red"}})",
  };
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    EXPECT_FALSE(KeyedCoder::fromJson(nlohmann::json::parse(document)));
  }
}

} // namespace
} // namespace platform::ui
