/*
 * Holds the quick reading to the general one. Well-formed files must give the same tree, the
 * listed bad ones none, files one byte off either none or the same tree, and both readings must
 * meet the cost bound at the same byte. Trees are checked against the library's own parse through
 * sameTree, while the cost checks reach the general reader through parseFile. The deep samples are
 * made from the limits in codec.h, so they move along when a limit changes.
 */
#include "app/content-codec/quick_json.h"

#include "app/content-codec/codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::record {
namespace {

using Json = nlohmann::json;
using namespace std::string_literals;

/// Whether two trees hold the same values with the same kinds of number: the tree's own == takes
/// 1, 1u and 1.0 for one another.
bool sameTree(const Json& a, const Json& b) {
  // Comparing types first is what tells 1 from 1u and 1.0. Equal sizes let the loops below walk
  // both trees by the length of `a`.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    // Both objects keep their keys sorted, so walking them side by side pairs the same keys
    // whatever their order in the file.
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right)
      if (left.key() != right.key() || !sameTree(*left, *right)) return false;
    return true;
  }
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!sameTree(a[i], b[i])) return false;
    return true;
  }
  // Compared bit by bit, because == takes -0.0 and 0.0 for equal and would hide a lost sign.
  if (a.is_number_float())
    return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>());
  return a == b;
}

// nested(2, '[', ']', "1") gives [[1]].
std::string nested(int depth, char open, char close, const std::string& inside = "") {
  return std::string(depth, open) + inside + std::string(depth, close);
}

// chainOfRecords(2) gives {"next":{"next":null}}: as many objects open at once as `depth` says.
std::string chainOfRecords(int depth) {
  std::string json;
  for (int i = 0; i < depth; ++i)
    json += R"({"next":)";
  return json + "null" + std::string(depth, '}');
}

/// A byte-order mark leaves a file to the general reader, which skips it: its answer for `bytes`.
platform::foundation::Expected<Json> generalReading(const std::string& bytes, std::size_t mostTreeBytes) {
  // The quick reading gives up on the mark at once, as its first byte, EF, starts no JSON value.
  return parseFile("\xEF\xBB\xBF" + bytes, mostTreeBytes);
}

// The whole numbers sit on both sides of the 64-bit edges: 18446744073709551615 is the last
// unsigned one and -9223372036854775808 the lowest signed one, and one step further either becomes
// floating point. The last three files nest exactly to the limits, the final one with lists and
// objects both at full depth, which shows that the two are counted apart.
const std::vector<std::string>& wellFormedFiles() {
  static const std::vector<std::string> files = {
      R"({"a":1,"b":-1,"c":0,"d":-0,"e":1.5,"f":-0.0,"g":1e2,"h":1E-2,"i":2.5e+3,"j":0.1})",
      "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
      "[9223372036854775807, 9223372036854775808, 1.7976931348623157e308, 5e-324, "
      "123456789012345678901234567890]",
      R"(["", "plain", "\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u20ac\ud83d\ude00\uDBFF\uDFFF", "a\u0000b"])",
      "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xED\x9F\xBF\xEE\x80\x80\x7F\"]",
      R"({"a key longer than fifteen bytes": "and a text longer than fifteen bytes", "\u00e9t\u00e9": "\u00e9"})",
      " \t\r\n{ \"a\" : [ 1 , 2 , { } , [ ] ] ,\n\"b\"\t:\rnull } \n",
      R"("text")",
      "42",
      "-7",
      "true",
      "false",
      "null",
      "{}",
      "[]",
      R"({"level": 1, "next": {"level": 2, "next": {"level": 3}}, "ignored": [{"a": 1}, {"a": 2}]})",
      chainOfRecords(maximumNesting),
      nested(maximumListNesting, '[', ']'),
      nested(maximumListNesting, '[', ']', chainOfRecords(maximumNesting)),
  };
  return files;
}

TEST(QuickJsonReading, BuildsTheTreeTheGeneralReaderBuilds) {
  for (const std::string& file : wellFormedFiles()) {
    SCOPED_TRACE(file.substr(0, 120));
    // The program's own bound is far above what these files cost, so a refusal here is about their
    // form.
    const auto quick = quickJsonTree(file, maximumReadingBytes);
    ASSERT_TRUE(quick.has_value());
    EXPECT_TRUE(sameTree(*quick, Json::parse(file))) << quick->dump();
  }
}

// It does not matter which run refuses: a missing bracket stops the counting run, while 1e400 and
// a repeated key pass it and stop the building run. The chains and lists one past the limit pair
// with the accepted ones in wellFormedFiles.
TEST(QuickJsonReading, LeavesToTheGeneralReaderWhatItDoesNotTakeAsItWould) {
  const std::vector<std::string> files = {
      // Not JSON.
      "", " ", "{", R"({"a":1)", R"({"a" 1})", R"({"a":1,})", "[1,]", "[1 2]", "[,1]", "{a:1}", "{'a':1}",
      "01", "-01", "-", "1.", ".5", "+1", "1e", "1e+", "--1", "1.e5", "0x10", "tru", "nul", "True", "[1]x",
      "[1][2]", "[1]]", R"({"a":1}})", "\"\x01\"", "\"\t\"", R"("\x")", R"("\u12")", R"("\u12G4")",
      R"("\u+123")", R"("\ud800")", R"("\ud800\u0041")", R"("\ud800x")", R"("\udc00")", "\"\xC0\x80\"",
      "\"\xC1\xBF\"", "\"\xE0\x80\x80\"", "\"\xED\xA0\x80\"", "\"\xF0\x80\x80\x80\"", "\"\xF4\x90\x80\x80\"",
      "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"\xC3\"", "\"\xE2\x82\"", "\"open", R"(["a)", "[1e400]",
      "[-1e400]", "[NaN]", "[Infinity]", "/* note */ {}",
      // JSON that is refused, or read by the general reader alone.
      R"({"a":1,"a":2})", R"({"a":1,"\u0061":2})", R"({"x":{"b":[],"b":[]}})",
      chainOfRecords(maximumNesting + 1), nested(maximumListNesting + 1, '[', ']'), "\xEF\xBB\xBF{}"};
  for (const std::string& file : files) {
    // Printed escaped, since some of these files hold control characters or broken UTF-8.
    SCOPED_TRACE(::testing::PrintToString(file));
    EXPECT_FALSE(quickJsonTree(file, maximumReadingBytes).has_value());
  }
}

// Every file one byte away from a well-formed one (a byte changed, dropped or doubled): whatever the
// quick reading takes, the general reader takes too, as the same tree.
TEST(QuickJsonReading, TakesNothingTheGeneralReaderRefusesOrReadsOtherwise) {
  // Holds one of each thing the reader tells apart: escapes, raw multi-byte text, a sign, a
  // fraction with an exponent, the three words, empty text, an empty object and the largest
  // unsigned number, so that a changed byte hits each branch somewhere.
  const std::string base =
      R"({"name": "Fire \u00e9\"x\\", "level": -12, "range": 1.5e-3, "tags": ["a", "", 0, true, null, false],)"
      " \"nested\": {\"deep\": [[{}], {\"k\": 18446744073709551615}]}, \"t\xC3\xA9\": \"\xE2\x82\xAC\"}";
  // JSON's own punctuation and number characters, a continuation byte without a start (80), a
  // start without its continuation (C3), and plain characters.
  const std::string bytes = "\"\\/,:{}[]0-+.eEu \x80\xC3x1";
  std::vector<std::string> files;
  for (std::size_t at = 0; at < base.size(); ++at) {
    // Each position gives 23 files: one with the byte dropped, one with it doubled and 21 with it
    // replaced. A replacement may equal the byte it replaces, which leaves the base file itself.
    files.push_back(std::string(base).erase(at, 1));
    files.push_back(std::string(base).insert(at, 1, base[at]));
    for (const char byte : bytes)
      files.push_back(std::string(base).replace(at, 1, 1, byte));
  }
  // Numbers at the edges of what a floating-point number holds, which the quick reading may leave.
  for (const std::string number : {"1e-400", "4.9e-324", "2.2250738585072011e-308", "1e308"})
    files.push_back("[" + number + "]");
  int taken = 0;
  for (const std::string& file : files) {
    const auto quick = quickJsonTree(file, maximumReadingBytes);
    // Giving up is allowed here; only a tree that differs, or one from a file the general reader
    // refuses, is a failure.
    if (!quick) continue;
    ++taken;
    SCOPED_TRACE(::testing::PrintToString(file));
    // With exceptions off a refusal comes back as a discarded value, so it fails the check below
    // with its file in the trace.
    const Json general = Json::parse(file, nullptr, false);
    ASSERT_FALSE(general.is_discarded());
    EXPECT_TRUE(sameTree(*quick, general));
  }
  // Without this the test would also pass for a reader that gives up on everything.
  EXPECT_GT(taken, 1000) << "the quick reading took almost none of them";
}

// A file costs the same whichever reading meets it: the quick one takes it at the least bound the
// general reader takes, and a byte less is refused with the bound's own sentence.
TEST(QuickJsonReading, MeetsTheReadingBoundWhereTheGeneralReaderDoes) {
  const auto emptyRecords = [](int count) {
    std::string list = "[{}";
    for (int record = 1; record < count; ++record)
      list += ",{}";
    return list + "]";
  };
  const std::vector<std::string> files = {
      emptyRecords(3000),
      R"({"short": "text", "a key of more than fifteen bytes": "a text of more than fifteen bytes"})",
      R"(["\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "\ud83d\ude00\ud83d\ude00\ud83d\ude00\ud83d\ude00"])",
      R"(["\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n", "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"])",
      "[1, -2, 3.5, true, false, null, [], [[]], {}]",
      chainOfRecords(maximumNesting),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file.substr(0, 120));
    std::size_t refused = 0;
    std::size_t taken = std::size_t{1} << 20;
    ASSERT_TRUE(generalReading(file, taken).ok());
    // Halves the gap while `taken` is a bound that passes and `refused` one that does not, until
    // they are one byte apart; from 0 and 1,048,576 that takes 20 rounds. The check above makes
    // sure that the upper end passes before the search relies on it.
    while (taken - refused > 1) {
      const std::size_t middle = (refused + taken) / 2;
      (generalReading(file, middle).ok() ? taken : refused) = middle;
    }
    EXPECT_TRUE(quickJsonTree(file, taken).has_value()) << "at " << taken << " bytes";
    EXPECT_FALSE(quickJsonTree(file, refused).has_value()) << "at " << refused << " bytes";
    const auto parsed = parseFile(file, refused);
    ASSERT_FALSE(parsed.ok());
    // `refused` stays below 1 MiB here, so the whole-number division gives 0 and the expected
    // sentence ends in "0 MiB".
    EXPECT_EQ(
        parsed.error().message,
        "The file holds too many records and values to read at once: reading them would take more than " +
            std::to_string(refused / (1024 * 1024)) + " MiB.");
  }
}

} // namespace
} // namespace velmora::record
