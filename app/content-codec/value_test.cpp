/*
 * Checks how record values pass between JSON text and C++ types: what is accepted, which key a
 * refusal names, and that writing and reading back loses nothing. Single kinds go through a
 * one-key record, so `readValue` and `expectReads` can drive them from tables of text and expected
 * value. A self-nesting record with every kind covers round trips, key presence, order of checking
 * and error paths. A deliberately oversized record exercises the limit on room reserved for lists.
 * The tests share helpers and constants but no changing state, so they can run in any order.
 */
#include "app/content-codec/value.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace velmora::record {
namespace {

using platform::foundation::Data;
using platform::foundation::Date;
using testing::expectRefused;
using testing::expectRoundTrip;

/// One required value of a kind, to read each kind on its own.
template <class T>
struct Holder {
  T value{};
};

/// Every kind and presence together, nesting itself.
struct Sample {
  std::int64_t count = 0;
  double size = 0;
  bool flag = false;
  std::string name{};
  Data picture{};
  Date date{};
  std::vector<std::int64_t> numbers{};
  std::optional<std::string> note{};
  std::optional<std::vector<std::string>> tags{};
  std::vector<Sample> children{};
  // A pointer, because std::optional<Sample> would need Sample to be complete here, inside its own
  // definition.
  std::shared_ptr<Sample> inner{};
};

} // namespace

// The unnamed namespace is closed around this because a specialisation must stand in a namespace
// that encloses the primary template. It must also come before the first use that would
// instantiate Schema for the type.
template <class T>
struct Schema<Holder<T>> {
  static constexpr auto keys() { return Keys{key("value", &Holder<T>::value)}; }
};

template <>
struct Schema<Sample> {
  static constexpr auto keys() {
    using R = Sample;
    // The order is part of what is tested: keys are read in this order, so it decides which of
    // several bad keys a refusal names. A new member needs an entry here too, or it is neither
    // written, read nor compared.
    return Keys{key("count", &R::count),       key("size", &R::size),       key("flag", &R::flag),
                key("name", &R::name),         key("picture", &R::picture), key("date", &R::date),
                key("numbers", &R::numbers),   key("note", &R::note),       key("tags", &R::tags),
                key("children", &R::children), key("inner", &R::inner)};
  }
};

namespace {

// Stated separately from the constant in value.cpp, so that a change to that one makes the date
// tests fail instead of moving both sides together.
constexpr auto referenceDate = Date(std::chrono::seconds(978307200));

// Puts `json` in as the text of the one key, so `3.0` is decoded from {"value": 3.0}. The text
// goes in unquoted, so a JSON string must bring its own quotes. Errors carry a path that starts at
// "value".
template <class T>
platform::foundation::Expected<T> readValue(const std::string& json) {
  auto holder = decodeFile<Holder<T>>(R"({"value": )" + json + "}");
  if (!holder) return std::move(holder).error();
  return holder->value;
}

template <class T>
struct ReadCase {
  std::string json{};
  // When T is itself optional there are two levels: an empty outer one means refused, while an
  // outer one holding an empty inner one means read as empty.
  std::optional<T> value; // nothing: refused at "value"
};

// A failed ASSERT returns from this function, so the cases after it are not run; a failed EXPECT
// lets them go on.
template <class T>
void expectReads(const std::vector<ReadCase<T>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto result = readValue<T>(c.json);
    if (c.value) {
      ASSERT_TRUE(result.ok()) << result.error().message;
      // `equal` and not ==, so that a shared_ptr case compares what is pointed at; the expected
      // and the decoded object have different addresses.
      EXPECT_TRUE(equal(*result, *c.value));
    } else {
      ASSERT_FALSE(result.ok());
      // The colon right after "value" pins the refusal to the value itself. A refusal inside a
      // list reads "value[1]: …" and would not match.
      EXPECT_EQ(result.error().message.rfind("value: ", 0), 0u) << result.error().message;
    }
  }
}

Sample filledSample() {
  Sample sample;
  sample.count = -42;
  // The sum is not the double nearest to 0.3, so it survives only if numbers are written with
  // enough digits.
  sample.size = 0.1 + 0.2;
  sample.flag = true;
  sample.name = "Ærin's \"blade\"\n";
  // Holds a zero byte and 0xFF, which a path treating the data as text could cut short or reject.
  sample.picture = {0x89, 'P', 'N', 'G', 0x00, 0xFF};
  sample.date = referenceDate + std::chrono::microseconds(123'456'789'012'345);
  sample.numbers = {1, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
  // Present but empty: it must be written as "" and come back set, unlike an absent note.
  sample.note = "";
  sample.tags = std::vector<std::string>{"a", "b"};
  sample.children = {Sample{.name = "first"}, Sample{.name = "second", .note = "x"}};
  sample.inner =
      std::make_shared<Sample>(Sample{.count = 1, .inner = std::make_shared<Sample>(Sample{.count = 2})});
  return sample;
}

TEST(RecordValue, RoundTripsEveryKindAndPresence) {
  // The default sample's date is the 1970 epoch, before the reference date, so negative seconds
  // are covered as well. The last sample has a list that is present but empty, which must not come
  // back as absent.
  const std::vector<Sample> samples = {
      Sample{},
      filledSample(),
      Sample{.date = referenceDate - std::chrono::hours(24 * 365 * 300)},
      Sample{.date = Date(std::chrono::microseconds(1))},
      Sample{.tags = std::vector<std::string>{}},
  };
  for (const auto& sample : samples)
    expectRoundTrip(sample);
}

TEST(RecordValue, LeavesEmptyOptionalsOutAndWritesEveryRequiredKey) {
  const auto json = encode(Sample{});
  // Required keys are written even at their defaults, since a reader would refuse the file as
  // "missing" one; an empty list is still a value.
  for (const auto* required : {"count", "size", "flag", "name", "picture", "date", "numbers", "children"})
    EXPECT_TRUE(json.contains(required)) << required;
  for (const auto* optional : {"note", "tags", "inner"})
    EXPECT_FALSE(json.contains(optional)) << optional;
}

TEST(RecordValue, WritesDatesAsSecondsSince2001AndDataAsBase64) {
  const auto json =
      encode(Sample{.picture = {'f', 'o'}, .date = referenceDate + std::chrono::milliseconds(61500)});
  EXPECT_EQ(json["date"], nlohmann::json(61.5));
  EXPECT_EQ(json["picture"], nlohmann::json("Zm8="));
}

TEST(RecordValue, ReadsWholeNumbersStrictly) {
  // The limits are tried from both sides: 2^63 - 1 is read and 2^63 refused. 18446744073709551615
  // is 2^64 - 1, which fits an unsigned 64-bit integer but not the signed one. The null is refused
  // by `readKey` before the number reader is asked.
  expectReads<std::int64_t>({
      {"3", 3},
      {"-3", -3},
      {"0", 0},
      {"-0", 0},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      // Decided by the text: a fraction or an exponent is no whole number, whatever its value.
      {"3.0", std::nullopt},
      {"1e3", std::nullopt},
      {"1E2", std::nullopt},
      {"-0.0", std::nullopt},
      {"1.00000000000000001", std::nullopt},
      {"-9223372036854775808.0", std::nullopt},
      {"3.5", std::nullopt},
      {"1e20", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"9223372036854775808.0", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"-9.3e18", std::nullopt},
      {"\"3\"", std::nullopt},
      {"true", std::nullopt},
      {"[3]", std::nullopt},
      {"null", std::nullopt},
  });
}

TEST(RecordValue, ReadsNumbersTruthAndTextOnlyOfTheirKind) {
  expectReads<double>({{"2.5", 2.5},
                       {"2", 2.0},
                       {"-1e300", -1e300},
                       {"\"2.5\"", std::nullopt},
                       {"false", std::nullopt},
                       {"{}", std::nullopt}});
  expectReads<bool>({{"true", true},
                     {"false", false},
                     {"1", std::nullopt},
                     {"0", std::nullopt},
                     {"\"true\"", std::nullopt}});
  expectReads<std::string>({{"\"\"", std::string()},
                            {"\"a\\u00e9\"", std::string("a\xC3\xA9")},
                            {"3", std::nullopt},
                            {"[\"a\"]", std::nullopt},
                            {"false", std::nullopt}});
}

TEST(RecordValue, ReadsPaddedStandardBase64AndDates) {
  // The refused texts lack padding, use the URL alphabet's - and _, or end in a newline.
  expectReads<Data>({{"\"\"", Data{}},
                     {"\"Zm8=\"", Data{'f', 'o'}},
                     {"\"Zm8\"", std::nullopt},
                     {"\"Zm-_\"", std::nullopt},
                     {"\"Zm8=\\n\"", std::nullopt},
                     {"[102, 111]", std::nullopt}});
  // -978307200 seconds from 2001 is exactly the 1970 epoch, hence Date{}. 1e300 is past the 9.0e12
  // second bound and must be refused before it is turned into a microsecond count.
  expectReads<Date>({
      {"0", referenceDate},
      {"-978307200", Date{}},
      {"61.5", referenceDate + std::chrono::milliseconds(61500)},
      {"1e300", std::nullopt},
      {"\"2001-01-01T00:00:00Z\"", std::nullopt},
  });
}

TEST(RecordValue, ReadsListsAndNullableValues) {
  expectReads<std::vector<std::int64_t>>({{"[]", std::vector<std::int64_t>{}},
                                          {"[1, 2]", std::vector<std::int64_t>{1, 2}},
                                          {"{}", std::nullopt},
                                          {"1", std::nullopt}});
  // Kept out of the table because the refusal is at value[1], which `expectReads` would not accept
  // as "value: ".
  EXPECT_FALSE(readValue<std::vector<std::int64_t>>("[1, 2.0]").ok());
  // The expected empty value is spelled as an inner optional; std::nullopt here would mean that
  // null is refused.
  expectReads<std::optional<std::int64_t>>({{"null", std::optional<std::int64_t>()}, {"7", 7}});
  expectReads<std::shared_ptr<Holder<bool>>>(
      {{"null", std::shared_ptr<Holder<bool>>()},
       {R"({"value": true})", std::make_shared<Holder<bool>>(Holder<bool>{true})}});
}

TEST(RecordValue, IgnoresUnknownKeysAndReadsAbsentOrNullOptionalsAsEmpty) {
  // `note` and `inner` are null while `tags` is absent, so both ways to an empty optional are
  // taken. "Count" differs from "count" only in case and must not replace it.
  const auto sample = decodeFile<Sample>(R"({"count": 1, "size": 2, "flag": false, "name": "n",
      "picture": "", "date": 0, "numbers": [], "children": [], "note": null, "inner": null,
      "unknown": {"deep": [1, 2]}, "Count": "ignored too"})");
  ASSERT_TRUE(sample.ok()) << sample.error().message;
  EXPECT_EQ(sample->count, 1);
  EXPECT_FALSE(sample->note.has_value());
  EXPECT_FALSE(sample->tags.has_value());
  EXPECT_EQ(sample->inner, nullptr);
}

TEST(RecordValue, NamesTheFirstFailingKeyWithItsPath) {
  // Leaves out `count` and `children`, the keys the cases vary, so that each case can omit or
  // spoil them without writing a key twice.
  const std::string valid =
      R"("size": 0, "flag": false, "name": "n", "picture": "", "date": 0, "numbers": [])";
  const auto record = [&](std::string rest) { return "{" + valid + ", " + rest + "}"; };
  struct Case {
    std::string json;
    std::string failingKey;
  };
  // Several cases hold more than one fault, to show which is reported. {"size": 0} lacks many keys
  // but names count, the first in the table. In the last case children[0] is valid, children[1]
  // lacks its count and children[2] lacks its size, so children[1].count is named.
  const std::vector<Case> cases = {
      {R"({"size": 0})", "count"},
      {record(R"("count": null, "children": [])"), "count"},
      {record(R"("count": 1)"), "children"},
      {record(R"("count": 1, "children": [], "note": 3)"), "note"},
      {record(R"("count": 1, "children": [], "tags": ["a", 2])"), "tags[1]"},
      {record(R"("count": 1, "children": [{}])"), "children[0].count"},
      {record(R"("count": 1, "children": [], "inner": {"count": "1"})"), "inner.count"},
      {record(R"("count": 1, "children": [], "inner": )" + record(R"("count": 1, "children": [5])")),
       "inner.children[0]"},
      // Keys are checked in the record's order, list items in list order.
      {record(R"("count": 1.5, "children": [{}], "note": 3)"), "count"},
      {record(R"("count": 1, "children": [)" + record(R"("count": 1, "children": [])") +
              R"(, {}, {"count": 0}])"),
       "children[1].count"},
  };
  for (const auto& c : cases)
    expectRefused<Sample>(c.json, c.failingKey);
}

TEST(RecordValue, RefusesAFileThatIsNotARecord) {
  for (const auto* json : {"[]", "3", "\"text\"", "null"}) {
    const auto result = decodeFile<Sample>(json);
    ASSERT_FALSE(result.ok()) << json;
    // The whole message, without a key in front, because the fault is at the root where no path
    // step has been entered.
    EXPECT_EQ(result.error().message, "expected a record");
  }
}

TEST(RecordValue, SaysWhyAWholeNumberIsRefused) {
  struct Case {
    std::string json;
    std::string message;
  };
  // -9223372036854775809 does not fit 64 bits and arrives as a double, rounded to exactly -2^63.
  // The reader's lower bound therefore includes -2^63; with a strict comparison the message would
  // be "expected a whole number". 1.0 and 1e2 are whole in value but well inside the bounds, so
  // they get that message.
  const std::vector<Case> cases = {
      {"1.0", "value: expected a whole number"},
      {"1e2", "value: expected a whole number"},
      {"9223372036854775808", "value: whole number out of range"},
      {"-9223372036854775809", "value: whole number out of range"},
      {"123456789012345678901234567890", "value: whole number out of range"},
  };
  for (const auto& c : cases) {
    const auto result = readValue<std::int64_t>(c.json);
    ASSERT_FALSE(result.ok()) << c.json;
    EXPECT_EQ(result.error().message, c.message) << c.json;
  }
}

TEST(RecordValue, ADateReadAndWrittenAgainIsTheSameNumber) {
  // Far from 2001 a double is coarser than a microsecond; near it, finer.
  const std::vector<double> numbers = {
      0.0,
      61.5,
      -0.000001,
      724'000'000.123456,
      4503599626.820584,
      -4503599626.820584,
      8'589'934'592.000001,
      1.0e10 + 0.5,
      -3.0e11 - 0.25,
      8.9e12,
      -8.9e12,
      123'456'789.012345,
  };
  for (const double number : numbers) {
    const auto date = readValue<Date>(nlohmann::json(number).dump());
    ASSERT_TRUE(date.ok()) << number;
    const nlohmann::json written = Value<Date>::write(*date);
    // Exact equality is intended; a tolerance would hide the one-step drift this test looks for.
    EXPECT_EQ(written.get<double>(), number)
        << nlohmann::json(number).dump() << " written as " << written.dump();
  }
}

TEST(RecordValue, ADateWrittenByTheProgramReadsBackToTheMicrosecond) {
  // The largest count is 2^52 - 1, about 4.5e9 seconds. Up to there doubles are at most 2^-20 s
  // apart, just under a microsecond, so neighbouring counts are written as different numbers and
  // can come back exactly.
  for (const std::int64_t microseconds :
       {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{123'456'789'012'345},
        std::int64_t{-4'000'000'000'000'001}, std::int64_t{4'503'599'627'370'495}}) {
    const Date date = referenceDate + std::chrono::microseconds(microseconds);
    const auto back = readValue<Date>(Value<Date>::write(date).dump());
    ASSERT_TRUE(back.ok()) << microseconds;
    EXPECT_EQ(*back, date) << microseconds;
  }
}

/// A record of 256 KiB, many times larger than the text that stands for it.
struct Bulky {
  std::int64_t value = 0;
  std::array<char, (std::size_t{256} << 10) - sizeof(std::int64_t)> padding{};
};
// The expected reservations below rest on this size: 2^20 bytes of budget / 2^18 bytes per record
// = 4 records.
static_assert(sizeof(Bulky) == std::size_t{256} << 10);

} // namespace

template <>
struct Schema<Bulky> {
  // `padding` is not listed, so it takes memory but never appears in a file.
  static constexpr auto keys() { return Keys{key("value", &Bulky::value)}; }
};

namespace {

TEST(RecordValue, ReservesForAListNoMoreThanItsBudget) {
  struct Case {
    std::size_t count;
    std::size_t reserved;
  };
  // 4 fills the budget exactly and 5 is the first count cut down.
  const std::vector<Case> cases = {
      {0, 0}, {3, 3}, {4, 4}, {5, 4}, {1'000'000, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(listReservation<Bulky>(c.count), c.reserved) << c.count;
  EXPECT_EQ(listReservation<std::int64_t>(1'000'000), listReservationBytes / sizeof(std::int64_t));
  EXPECT_EQ(listReservation<std::int64_t>(7), 7u);
}

TEST(RecordValue, AHugeListOfEmptyRecordsIsRefusedWithoutSettingRoomAsideForEach) {
  // A million "{}" would ask for 256 GiB if the file's count were believed.
  std::string list = "[";
  for (int i = 0; i < 1'000'000; ++i)
    list += i == 0 ? "{}" : ",{}";
  const auto result = readValue<std::vector<Bulky>>(list + "]");
  ASSERT_FALSE(result.ok());
  // The first "value" is the holder's key and the second the record's own. Reading stops at the
  // first element, so the rest of the list is never turned into records.
  EXPECT_EQ(result.error().message, "value[0].value: missing");
}

TEST(RecordValue, ComparesNestedRecordsByContents) {
  // Two calls build separate `inner` objects, so a comparison by address would already fail here.
  const auto a = filledSample();
  auto b = filledSample();
  EXPECT_TRUE(equal(a, b));
  // Changes a count two pointers down, which only a comparison that follows both can notice.
  b.inner->inner->count = 3;
  EXPECT_FALSE(equal(a, b));
  b.inner = nullptr;
  EXPECT_FALSE(equal(a, b));
  // Asked both ways round, so that the empty pointer stands once on each side and is never
  // followed.
  EXPECT_FALSE(equal(b, a));
}

} // namespace
} // namespace velmora::record
