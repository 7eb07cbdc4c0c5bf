#include "platform/foundation/decimal_text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

TEST(DecimalText, WritesTheShortestRoundTripForm) {
  struct Case {
    double value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {2.0, "2.0"},
      {0.5, "0.5"},
      {-3.25, "-3.25"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123456.0, "123456.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1e-4, "0.0001"},
      {0.00012, "0.00012"},
      {1e-5, "1e-05"},
      {-1e-5, "-1e-05"},
      {1.5e-7, "1.5e-07"},
      {1e16, "1e+16"},
      {1.8014398509481984e16, "1.8014398509481984e+16"},
      {9007199254740991.0, "9007199254740991.0"}, // 2^53 - 1, the last plain one
      {9007199254740992.0, "9.007199254740992e+15"},
      {1e300, "1e+300"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(decimalText(c.value), c.text);
    const auto back = parseDecimal(c.text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, c.value);
    EXPECT_EQ(std::signbit(*back), std::signbit(c.value));
  }
}

TEST(DecimalText, WritesNonFiniteValues) {
  EXPECT_EQ(decimalText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(decimalText(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(decimalText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(ParseDecimal, ReadsOnlyWholeFiniteNumbers) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  const std::vector<Case> cases = {
      {"2.5", 2.5},
      {"-0.5", -0.5},
      {"+3", 3.0},
      {"1e-05", 1e-5},
      {"1E3", 1000.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"0", 0.0},
      {"", std::nullopt},
      {" ", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.5x", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"nan", std::nullopt},
      {"infinity", std::nullopt},
      {"1e400", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"++1", std::nullopt},
      {"0x10", std::nullopt},
      {"1,5", std::nullopt},
      {"1\u00a0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(parseDecimal(c.text), c.value);
  }
}

TEST(ParseInteger, ReadsOnlyWholeSixtyFourBitIntegers) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> value;
  };
  const std::vector<Case> cases = {
      {"42", 42},
      {"-42", -42},
      {"+7", 7},
      {"007", 7},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"0x1", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(parseInteger(c.text), c.value);
  }
}

} // namespace
} // namespace platform::foundation
