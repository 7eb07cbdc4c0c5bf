/*
 * Turns pasted text into table rows in two steps: parseInformationTableText cuts it into blocks,
 * and pastedTableRow makes each block a row or logs the first problem it meets and gives nothing.
 * No state passes from one block to the next.
 */
#include "app/universal/pasted_tables/information_table_text.h"

#include "framework/models/vl_entry.h"
#include "framework/models/vl_table_size.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

namespace foundation = platform::foundation;
using quorin::VLEntry;
using quorin::VLRow;
using quorin::VLTableSize;

// The width list in this text has to be kept in step with what getTableSizeFrom accepts. The full
// example must stay at the end, since the test parses everything from "Level###" onwards.
const char* const kInformationTablePasteHelp =
    "1️⃣ Separate different table rows using 3 ampersands on a SEPARATE line\r"
    "'&&&'\r\n"
    "\r\n"
    "2️⃣ Separate different table columns by 3 pound symbols on the SAME line\r"
    "'###'\r\n"
    "\r\n"
    "3️⃣ On the line right below the table column content, separate the widths of each column by 3 at "
    "symbols on the SAME line.\r\n"
    "'@@@'\r\n"
    "\r\n"
    "4️⃣ If you want the row to be bolded, add a third line below the table column width line; any word "
    "will do, such as 'bold'\r\n"
    "\r\n"
    "5️⃣ Make sure that the number of content columns is equal to the number of row widths.\r\n"
    "\r\n"
    "6️⃣ Each width is one of 1, 1.5, 2, 3, 4, 4.5, 5, 6, 7, 7.5, 8, 9, 10, 10.5, 11 or 12, in twelfths "
    "of "
    "the table width, written without spaces. A row fills the table when its widths add up to 12\r\n"
    "✅ 6 + 6 = 12\r\n"
    "❌ 4 + 5 + 10 != 12\r\n"
    "\r\n"
    "⭐️ Full Example ⭐️\r\n"
    "Level###Additional Spells\r\n"
    "3@@@9\r\n"
    "bold\r\n"
    "&&&\r\n"
    "3rd###Aura of vitality, Spirit Shroud*\r\n"
    "3@@@9\r\n"
    "&&&\r\n"
    "5th###Aura of life, Aura of purity\r\n"
    "3@@@9";

namespace {

// The text must read as a decimal and the number must then be a listed size: "4.50" passes as 4.5,
// while "2.5" is a number but not a listed size.
std::optional<VLTableSize> pastedTableWidth(const std::string& text) {
  auto value = foundation::parseDecimal(text);
  if (!value) return std::nullopt;
  return VLTableSize::actions{}.getTableSizeFrom(*value);
}

std::optional<VLRow> pastedTableRow(std::string_view block, std::size_t number) {
  // Trimming removes the line breaks around "&&&". Without it "\nc\n12" would have an empty first
  // line, and "c" would be read as the width.
  auto lines = foundation::split(foundation::trimmingWhitespaceAndNewlines(block), "\n");
  // An empty block, such as the one after a trailing "&&&", ends here too.
  if (lines.size() < 2) {
    foundation::log("invalid line : " + std::to_string(number));
    return std::nullopt;
  }
  auto texts = foundation::split(lines[0], "###");
  auto widthTexts = foundation::split(lines[1], "@@@");
  // Equal counts keep widthTexts[column] in range in the loop below.
  if (texts.size() != widthTexts.size()) {
    foundation::log("invalid content/spacing count : " + std::to_string(texts.size()) + " v " +
                    std::to_string(widthTexts.size()));
    return std::nullopt;
  }
  std::vector<std::shared_ptr<VLEntry>> entries;
  entries.reserve(texts.size());
  for (std::size_t column = 0; column < texts.size(); ++column) {
    auto width = pastedTableWidth(widthTexts[column]);
    // One bad width drops the whole row, including the cells already built.
    if (!width) {
      foundation::log("Invalid Row Width : " + widthTexts[column]);
      return std::nullopt;
    }
    entries.push_back(std::make_shared<VLEntry>(texts[column], *width));
  }
  // Line breaks at the end of the block were trimmed above, so they do not make a header by
  // themselves.
  return VLRow(std::move(entries), lines.size() > 2);
}

} // namespace

std::vector<VLRow> parseInformationTableText(std::string_view text) {
  std::vector<VLRow> rows;
  auto blocks = foundation::split(text, "&&&");
  for (std::size_t number = 0; number < blocks.size(); ++number) {
    if (auto row = pastedTableRow(blocks[number], number)) rows.push_back(std::move(*row));
  }
  return rows;
}

} // namespace velmora
