#include "app/content-codec/codec.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace velmora::record {
namespace {

/// A record that can nest itself to any depth.
struct Chain {
  std::int64_t level = 0;
  std::shared_ptr<Chain> next{};
};

} // namespace

template <>
struct Schema<Chain> {
  static constexpr auto keys() { return Keys{key("level", &Chain::level), key("next", &Chain::next)}; }
};

namespace {
/// A record whose reader has a bug: it throws what is no decoding failure.
struct FaultyReader {};
} // namespace

template <>
struct Value<FaultyReader> {
  static FaultyReader read(const nlohmann::json&, Path&) { throw std::out_of_range("index past the end"); }
};

namespace {

std::string chainOf(int records) {
  std::string json{};
  for (int i = 0; i < records; ++i)
    json += R"({"level": )" + std::to_string(i) + (i + 1 < records ? R"(, "next": )" : "");
  return json + std::string(records, '}');
}

std::string nestedLists(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

bool mentions(const platform::foundation::Error& error, std::string_view text) {
  return error.message.find(text) != std::string::npos;
}

TEST(ContentFile, AcceptsRecordsNestedUpToTheLimitAndRefusesDeeper) {
  struct Case {
    std::string json;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {chainOf(maximumNesting), true},
      {chainOf(maximumNesting + 1), false},
      {R"({"level": 0, "ignored": )" + nestedLists(maximumListNesting) + "}", true},
      {R"({"level": 0, "ignored": )" + nestedLists(maximumListNesting + 1) + "}", false},
      // Deep nesting that is not even closed: refused before any value is built.
      {std::string(1'000'000, '['), false},
      {[] {
         std::string json;
         for (int i = 0; i < 100'000; ++i)
           json += R"({"level": 0, "next": )";
         return json;
       }(),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json.substr(0, 80));
    const auto result = decodeFile<Chain>(c.json);
    EXPECT_EQ(result.ok(), c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(mentions(result.error(), "deeper than 32")) << result.error().message;
    }
  }
}

TEST(ContentFile, BadInputIsRefusedNamingItsKey) {
  const auto result = decodeFile<Chain>(R"({"level": 0, "next": {"level": "high"}})");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().message, "next.level: expected a whole number");
}

// A reader that throws anything but a decoding failure has a bug: the file reader stops a debug
// build there instead of passing it off as a bad file; a release build refuses the file.
TEST(ContentFile, ABugInAReaderStopsADebugBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#ifdef NDEBUG
  const auto result = decodeFile<FaultyReader>("{}");
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(mentions(result.error(), "index past the end")) << result.error().message;
#else
  EXPECT_DEATH((void)decodeFile<FaultyReader>("{}"),
               "Programmer error: a decoder threw .*index past the end");
#endif
}

TEST(ContentFile, RefusesFilesAboveTheSizeLimitBeforeReadingThem) {
  // A valid record one byte over the limit: refused for its size, not read.
  const std::string record = R"({"level": 7})";
  const auto refused = decodeFile<Chain>(record + std::string(maximumFileSize + 1 - record.size(), ' '));
  ASSERT_FALSE(refused.ok());
  EXPECT_TRUE(mentions(refused.error(), "64 MiB")) << refused.error().message;
}

// What a file costs once read is bound by its values, not its bytes: empty records cost most for
// their size, spaces nothing, a text its length. Shown with a bound of 1 MiB.
TEST(ContentFile, RefusesAFileWhoseValuesWouldTakeMoreThanTheReadingBound) {
  constexpr std::size_t kBound = std::size_t{1024} * 1024;
  const auto records = [](int count) {
    std::string list = "[{}";
    for (int record = 1; record < count; ++record)
      list += ",{}";
    return list + "]";
  };
  const struct {
    const char* what;
    std::string bytes;
    bool read;
  } cases[] = {
      {"5,000 empty records", records(5000), true},
      {"20,000 empty records", records(20000), false},
      {"one record and 4 MB of spaces", R"({"level": 7})" + std::string(4'000'000, ' '), true},
      {"a text of 2 MB", "[\"" + std::string(2'000'000, 'a') + "\"]", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto parsed = parseFile(c.bytes, kBound);
    EXPECT_EQ(parsed.ok(), c.read);
    if (!parsed.ok())
      EXPECT_EQ(parsed.error().message, "The file holds too many records and values to read at once: reading "
                                        "them would take more than 1 MiB.");
  }
  EXPECT_TRUE(parseFile(records(20000)).ok()) << "within the program's own bound";
}

TEST(ContentFile, RefusesTextThatIsNotJson) {
  const std::vector<std::string> files = {
      "",
      R"({"level": 1)",
      R"({"level": 1} {})",
      R"({"level": 01})",
      R"({'level': 1})",
      "{\"level\": 1, \"name\": \"\xFF\"}",
      R"({"level": NaN})",
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    const auto result = decodeFile<Chain>(file);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(mentions(result.error(), "not valid JSON")) << result.error().message;
  }
}

TEST(ContentFile, RefusesAnythingAfterTheRecord) {
  using namespace std::string_literals;
  const std::string record = R"({"level": 7})";
  struct Case {
    std::string file;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {record, true},
      {" \r\n\t" + record + " \n\t\r", true},
      {record + "\0"s, false},
      {record + "\0garbage"s, false},
      {record + "\0{\"level\": 8}"s, false},
      {record + " \0"s, false},
      {R"({"level": 7, "name": "a)" + "\0"s + R"(b"})", false},
      {record + "x", false},
      {record + "{}", false},
      {record + ",", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.file));
    const auto result = decodeFile<Chain>(c.file);
    EXPECT_EQ(result.ok(), c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(mentions(result.error(), "not valid JSON")) << result.error().message;
    }
  }
}

TEST(ContentFile, RefusesAKeyGivenTwiceInOneRecordWhateverItsValues) {
  struct Case {
    std::string file;
    std::optional<std::string> repeated; // none: accepted
  };
  const std::vector<Case> cases = {
      {R"({"level": 1, "level": 2})", "level"},
      {R"({"level": 1, "level": 1})", "level"},
      {R"({"level": 1, "name": "a", "name": "b"})", "name"},
      {R"({"level": 1, "name": "a", "name": 3})", "name"},
      {R"({"level": 1, "next": null, "next": {"level": 2}})", "next"},
      {R"({"level": 1, "\u006cevel": 2})", "level"},
      {R"({"level": 1, "next": {"level": 2, "level": 3}})", "level"},
      {R"({"level": 1, "ignored": [{"a": 1, "a": 2}]})", "a"},
      {R"({"level": 1, "": 1, "": 2})", ""},
      // The same key in different records, and in a record and the one inside it, is no repeat.
      {R"({"level": 1, "next": {"level": 2, "next": {"level": 3}}})", std::nullopt},
      {R"({"level": 1, "ignored": [{"a": 1}, {"a": 2}]})", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto result = decodeFile<Chain>(c.file);
    if (!c.repeated) {
      EXPECT_TRUE(result.ok()) << result.error().message;
    } else {
      ASSERT_FALSE(result.ok());
      EXPECT_EQ(result.error().message,
                "The file gives the key \"" + *c.repeated + "\" twice in one record.");
    }
  }
}

TEST(ContentFile, WritesCompactTextThatReadsBack) {
  const Chain chain{.level = 1, .next = std::make_shared<Chain>(Chain{.level = 2})};
  const auto text = encodeFile(chain);
  EXPECT_EQ(text, R"({"level":1,"next":{"level":2}})");
  const auto back = decodeFile<Chain>(text);
  ASSERT_TRUE(back.ok());
  EXPECT_TRUE(equal(*back, chain));
}

} // namespace
} // namespace velmora::record
