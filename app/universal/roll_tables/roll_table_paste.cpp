/*
 * Turns pasted text into roll table options, collecting a message for each entry it cannot read.
 * optionsFromPastedText cuts the text at the separators and tracks each entry's offset; readEntry
 * then yields either an option or a problem, and lineOf converts the offset into a line number for
 * the message. Rolls are not compared with a die or with each other here, so callers must do that
 * with the options they get.
 */
#include "app/universal/roll_tables/roll_table_paste.h"

#include "app/universal/roll_tables/inline_markers.h"
#include "app/universal/roll_tables/signed_whole_number.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

namespace text = platform::foundation;
using platform::foundation::log;

namespace {

/// The line (from 1) on which the entry's first visible character stands.
std::size_t lineOf(std::string_view pastedText, std::size_t entryOffset, std::string_view entry) {
  const std::string trimmed = text::trimmingWhitespaceAndNewlines(entry);
  const std::size_t inside = trimmed.empty() ? 0 : entry.find(trimmed);
  const std::string_view before = pastedText.substr(0, entryOffset + inside);
  return 1 + static_cast<std::size_t>(std::ranges::count(before, '\n'));
}

std::string problemAt(std::size_t line, std::string_view what) {
  return "Line " + std::to_string(line) + ": " + std::string(what);
}

/// The option of one entry, or the problem with it; nothing at all for a blank entry.
struct EntryReading {
  std::shared_ptr<VLCustomRollTableOption> option;
  std::string problem;
};

// `number` counts entries from 0 and is used only in the log; the user sees the line instead.
EntryReading readEntry(std::string_view entry, std::size_t number) {
  const std::vector<std::string> pieces =
      text::split(text::trimmingWhitespaceAndNewlines(entry), kDiceMarker);
  // Exactly one marker gives two pieces. "1###a###b" gives three and is refused, while "4###"
  // gives two and an empty result.
  if (pieces.size() != 2) {
    log("invalid line : " + std::to_string(number));
    return {nullptr, "write one roll, then ###, then the result (a result cannot hold ###)."};
  }
  std::string result = text::trimmingWhitespaceAndNewlines(pieces[1]);
  // Any dash counts as the range dash, so a negative roll cannot be written: "-3-5" splits into
  // three bounds and is refused.
  const std::vector<std::string> bounds = text::split(pieces[0], "-");
  if (bounds.size() == 2) {
    const auto lower = signedWholeNumber(text::trimmingWhitespaceAndNewlines(bounds[0]));
    const auto upper = signedWholeNumber(text::trimmingWhitespaceAndNewlines(bounds[1]));
    // Equal bounds are refused too, so "2-2" is a problem and a single roll has to be written as
    // "2".
    if (lower && upper && *lower < *upper)
      return {std::make_shared<VLCustomRollTableOption>(*lower, *upper, std::move(result), nullptr), {}};
    log("invalid result spread : " + bounds[0] + " !< " + bounds[1]);
    return {nullptr, "a range is two whole numbers with one dash, the first less than the second."};
  }
  if (bounds.size() == 1) {
    if (const auto single = signedWholeNumber(text::trimmingWhitespaceAndNewlines(bounds[0])))
      return {std::make_shared<VLCustomRollTableOption>(*single, std::nullopt, std::move(result), nullptr),
              {}};
    log("invalid result single : " + bounds[0]);
    return {nullptr, "the roll before ### must be a whole number."};
  }
  return {nullptr, "a roll is one whole number, or two joined by one dash."};
}

} // namespace

PastedOptions optionsFromPastedText(std::string_view pastedText) {
  PastedOptions read;
  std::size_t offset = 0;
  std::size_t number = 0;
  for (const std::string& entry : text::split(pastedText, kPastedEntrySeparator)) {
    const std::size_t entryOffset = offset;
    // Advances past the entry and the separator that split removed, keeping offsets true to the
    // pasted text. It must run before the blank check, or entries after a blank one would report
    // wrong lines.
    offset += entry.size() + kPastedEntrySeparator.size();
    if (text::trimmingWhitespaceAndNewlines(entry).empty()) {
      log("invalid line : " + std::to_string(number++));
      continue;
    }
    EntryReading reading = readEntry(entry, number++);
    // A problem is recorded and the loop goes on, so later entries are still read.
    if (reading.option)
      read.options.push_back(std::move(reading.option));
    else
      read.problems.push_back(problemAt(lineOf(pastedText, entryOffset, entry), reading.problem));
  }
  return read;
}

// The separators are spelled out in this text, so a change to the constants must be repeated here.
std::string pasteHelpText() {
  return "1️⃣ Separate different roll results using 3 ampersands on a SEPARATE line\r'&&&'\r\n\r\n"
         "2️⃣ Separate the roll required and the result of the roll by 3 pound symbols on the SAME "
         "line\r'###'"
         "\r\n\r\n"
         "3️⃣ If the roll required is a range, separate the numbers by 1 dash\r'-'\r\n\r\n"
         "4️⃣ If the roll is a range, make sure that the first number is less than the second number "
         "(example : ✅ 2-6, ❌ 6-2)\r\n\r\n"
         "⭐️ Full Example ⭐️\r\n1###A trick\r\n&&&\r\n2-6###A treat";
}

} // namespace velmora
