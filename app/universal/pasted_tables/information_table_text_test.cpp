/*
 * Runs the parser over a table of pasted texts and compares both of its results, the rows and the
 * console lines left by dropped blocks. pastedRows first copies the parsed rows into plain
 * structs, which can be compared by value and printed on failure. A second test ties the help text
 * to the parser by parsing the example it ends with.
 */
#include "app/universal/pasted_tables/information_table_text.h"

#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::LogCapture;
using quorin::VLRow;

// Widths are compared exactly, which works because whole and half numbers are held by a double
// without rounding.
struct PastedCell {
  std::string text;
  double width;
  friend bool operator==(const PastedCell&, const PastedCell&) = default;
};

// Parsed rows reach their entries through pointers, and comparing those would compare addresses,
// so this copy holds the values themselves.
struct PastedRow {
  std::vector<PastedCell> cells;
  bool isHeader;
  friend bool operator==(const PastedRow&, const PastedRow&) = default;
};

struct PasteCase {
  const char* name;
  std::string text;
  std::vector<PastedRow> rows;
  /// The console lines the dropped blocks leave, in order.
  std::vector<std::string> console;
};

std::vector<PastedRow> pastedRows(const std::vector<VLRow>& rows) {
  std::vector<PastedRow> plain;
  for (const auto& row : rows) {
    PastedRow line{{}, row.isHeader};
    for (const auto& entry : row.entries)
      line.cells.push_back({entry->value(), entry->size().rawValue()});
    plain.push_back(line);
  }
  return plain;
}

// googletest finds this overload through the namespace of PastedRow, so it has to stay beside that
// type. Two cells print as [ "a":6 "b":6 ], with "header" in front for a header row.
void PrintTo(const PastedRow& row, std::ostream* out) {
  *out << (row.isHeader ? "header [" : "[");
  for (const auto& cell : row.cells)
    *out << " \"" << cell.text << "\":" << cell.width;
  *out << " ]";
}

const PastedRow kNameLevel{{{"Name", 6}, {"Level", 6}}, false};
const PastedRow kNameLevelHeader{{{"Name", 6}, {"Level", 6}}, true};

// Block numbers in the console lines count from 0 and include dropped blocks, so the empty block
// after one good block is number 1. Lines are split at "\n" alone: a "\r" before it stays in the
// text, which a cell tolerates but a width does not, as "6\r" is no number. In the last case the
// middle block has two cells and one width and is dropped, while "!" is a third line and makes the
// row of "d" a header.
const std::vector<PasteCase> kPasteCases = {
    {"two cells", "Name###Level\n6@@@6", {kNameLevel}, {}},
    {"third line makes a header, its text unused", "Name###Level\n6@@@6\nx", {kNameLevelHeader}, {}},
    {"many later lines still one header", "Name###Level\n6@@@6\nx\ny\n", {kNameLevelHeader}, {}},
    {"two blocks", "a###b\n6@@@6&&&c\n12", {{{{"a", 6}, {"b", 6}}, false}, {{{"c", 12}}, false}}, {}},
    {"blocks are trimmed at both ends",
     "  \n\tName###Level\n6@@@6 \n&&&\n c\n12\n\n",
     {kNameLevel, {{{"c", 12}}, false}},
     {}},
    {"single line dropped, others read",
     "only one line&&&Name###Level\n6@@@6",
     {kNameLevel},
     {"invalid line : 0"}},
    {"trailing separator gives a dropped empty block",
     "Name###Level\n6@@@6&&&",
     {kNameLevel},
     {"invalid line : 1"}},
    {"leading separator gives a dropped empty block",
     "&&&c\n12",
     {{{{"c", 12}}, false}},
     {"invalid line : 0"}},
    {"empty text", "", {}, {"invalid line : 0"}},
    {"count mismatch", "a###b###c\n4@@@8", {}, {"invalid content/spacing count : 3 v 2"}},
    {"width with a leading space", "a###b\n6@@@ 6", {}, {"Invalid Row Width :  6"}},
    {"half width not in the list", "a###b\n2.5@@@9.5", {}, {"Invalid Row Width : 2.5"}},
    {"width above twelve", "a\n13", {}, {"Invalid Row Width : 13"}},
    {"width zero", "a\n0", {}, {"Invalid Row Width : 0"}},
    {"width in words", "a\nsix", {}, {"Invalid Row Width : six"}},
    {"empty width", "a###b\n12@@@", {}, {"Invalid Row Width : "}},
    {"first bad width is the one told", "a###b###c\n4@@@x@@@y", {}, {"Invalid Row Width : x"}},
    {"decimal forms of a listed width",
     "a###b###c\n2.0@@@4.50@@@6",
     {{{{"a", 2}, {"b", 4.5}, {"c", 6}}, false}},
     {}},
    {"every half step",
     "a###b###c###d\n1.5@@@4.5@@@7.5@@@10.5",
     {{{{"a", 1.5}, {"b", 4.5}, {"c", 7.5}, {"d", 10.5}}, false}},
     {}},
    {"inner spaces of cells kept", "a ### b\n6@@@6", {{{{"a ", 6}, {" b", 6}}, false}}, {}},
    {"empty cells kept", "a######b\n4@@@4@@@4", {{{{"a", 4}, {"", 4}, {"b", 4}}, false}}, {}},
    {"carriage return stays in the last cell", "a###b\r\n6@@@6", {{{{"a", 6}, {"b\r", 6}}, false}}, {}},
    {"carriage return after a width that is not last in the block",
     "a###b\r\n6@@@6\r\nheader",
     {},
     {"Invalid Row Width : 6\r"}},
    {"a dropped block between good ones",
     "a\n12&&&b###c\n6&&&d\n12\n!",
     {{{{"a", 12}}, false}, {{{"d", 12}}, true}},
     {"invalid content/spacing count : 2 v 1"}},
};

TEST(ParseInformationTableText, EachPastedTextGivesItsRowsAndConsoleLines) {
  for (const auto& paste : kPasteCases) {
    // All cases share the same two checks, so the trace is what tells which case failed.
    SCOPED_TRACE(paste.name);
    // Made anew for each case and before the parser runs, so that the lines compared belong to
    // this text alone.
    LogCapture console;
    auto rows = parseInformationTableText(paste.text);
    EXPECT_EQ(pastedRows(rows), paste.rows);
    EXPECT_EQ(console.lines(), paste.console);
  }
}

TEST(ParseInformationTableText, TheHelpTextNamesWhatTheParserReadsAndItsExampleParses) {
  const std::string help = kInformationTablePasteHelp;
  for (const char* part : {"&&&", "###", "@@@", "third line", "1.5", "4.5", "7.5", "10.5", "12"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
  EXPECT_EQ(help.find("WHOLE NUMBER"), std::string::npos) << "half widths are read too";

  // The full example at the end of the help, typed line by line, gives its three rows.
  std::string example = help.substr(help.find("Level###"));
  // The parser splits at "\n" only. Left as it is, the first block would have the width "9\r"
  // above "bold" and be dropped, and the other rows would keep a "\r" in their last cell.
  example = platform::foundation::replacingOccurrences(example, "\r\n", "\n");
  LogCapture console;
  // Only the first row is a header, because of the line "bold" below its widths.
  EXPECT_EQ(pastedRows(parseInformationTableText(example)),
            (std::vector<PastedRow>{{{{"Level", 3}, {"Additional Spells", 9}}, true},
                                    {{{"3rd", 3}, {"Aura of vitality, Spirit Shroud*", 9}}, false},
                                    {{{"5th", 3}, {"Aura of life, Aura of purity", 9}}, false}}));
  EXPECT_TRUE(console.lines().empty());
}

} // namespace
} // namespace velmora
