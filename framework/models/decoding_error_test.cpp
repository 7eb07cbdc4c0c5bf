/*
 * Pins down how JSON input becomes whole numbers and how failures come out: first the bare
 * conversion, then the lookup by key, then the boundary that turns a thrown error into a returned
 * one. Message texts are compared in full, so rewording one in the decoder means changing it here
 * too. The last test splits on `NDEBUG`, because the same decoder bug ends a debug build but comes
 * back as an error in a release build.
 */
#include "framework/models/decoding_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace quorin {
namespace {

using Json = nlohmann::json;

TEST(DecodingErrorTest, WholeNumbersOnly) {
  struct Case {
    Json value;
    std::optional<std::int64_t> expected;
  };
  // The two unsigned rows sit on either side of the signed limit: 9223372036854775807 still fits,
  // and one more gives none instead of wrapping to a negative number. 2.0 gives none although it
  // has no fraction, since the kind of the JSON value decides and not its size.
  const std::vector<Case> cases{
      {Json(0), 0},
      {Json(-7), -7},
      {Json(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min()},
      {Json(std::uint64_t{9223372036854775807ull}), std::numeric_limits<std::int64_t>::max()},
      {Json(std::uint64_t{9223372036854775808ull}), std::nullopt},
      {Json(2.0), std::nullopt},
      {Json(true), std::nullopt},
      {Json("3"), std::nullopt},
      {Json(nullptr), std::nullopt},
      {Json::array({1}), std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wholeNumber(c.value), c.expected) << c.value.dump();
}

TEST(DecodingErrorTest, RequiredAndOptionalKeys) {
  const Json record = {{"num", 2}, {"empty", nullptr}, {"text", "x"}};
  EXPECT_EQ(decodeWholeNumber(record, "num"), 2);
  EXPECT_EQ(decodeWholeNumberIfPresent(record, "num"), 2);
  EXPECT_EQ(decodeWholeNumberIfPresent(record, "missing"), std::nullopt);
  EXPECT_EQ(decodeWholeNumberIfPresent(record, "empty"), std::nullopt);

  struct Failure {
    Json record;
    std::string key;
    bool required;
    DecodingError::Kind kind;
    std::string message;
  };
  // With `required` false the optional reader runs. It forgives only a missing key or a null, so a
  // text under the key or a record that is an array still throws.
  const std::vector<Failure> failures{
      {record, "missing", true, DecodingError::Kind::keyNotFound, "missing key \"missing\""},
      {record, "empty", true, DecodingError::Kind::typeMismatch, "wrong kind of value for \"empty\""},
      {record, "text", false, DecodingError::Kind::typeMismatch, "wrong kind of value for \"text\""},
      {Json::array(), "num", false, DecodingError::Kind::typeMismatch, "not a keyed record"},
  };
  for (const Failure& f : failures) {
    try {
      if (f.required) {
        decodeWholeNumber(f.record, f.key);
      } else {
        decodeWholeNumberIfPresent(f.record, f.key);
      }
      // Reached only when the read returned. The other checks sit in the catch block, so without
      // this line a decoder that stopped throwing would pass.
      ADD_FAILURE() << "read " << f.key;
    } catch (const DecodingError& error) {
      EXPECT_EQ(error.kind(), f.kind) << f.key;
      EXPECT_STREQ(error.what(), f.message.c_str());
    }
  }
}

TEST(DecodingErrorTest, TheImportBoundaryTurnsDecodingFailuresIntoErrors) {
  const Json record = {{"num", 2}};
  const auto read = decodedOrError([&] { return decodeWholeNumber(record, "num"); });
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(*read, 2);

  const auto missing = decodedOrError([&] { return decodeWholeNumber(record, "type"); });
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "missing key \"type\"");

  // The `-> int` is needed: a lambda that only throws would otherwise have the result type void.
  const auto invalid = decodedOrError([]() -> int { throw DecodingError("features[2].level", "too high"); });
  ASSERT_FALSE(invalid.ok());
  EXPECT_EQ(invalid.error().message, "features[2].level: too high");
}

// Anything else a decoder throws is a bug, not bad input: a debug build stops there; a release
// build refuses the input rather than lose what the user has.
TEST(DecodingErrorTest, ABugInADecoderStopsADebugBuildAndIsRefusedInRelease) {
  // This style runs the death test in a freshly started copy of the test program, not in a bare
  // fork of the running one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto decodeWithBug = [] {
    return decodedOrError([]() -> int { throw std::logic_error("index past the end"); });
  };
#ifdef NDEBUG
  const auto refused = decodeWithBug();
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "The file could not be read: index past the end");
#else
  EXPECT_DEATH((void)decodeWithBug(), "Programmer error: a decoder threw .*index past the end");
#endif
}

} // namespace
} // namespace quorin
