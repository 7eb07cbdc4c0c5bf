#pragma once

// The prompts that add rows to a table a creator builds (a feature's table, a DM screen's
// information table): "New Rows" asks for a number of empty rows or leads on to the paste prompt;
// the paste prompt takes the whole table as text, with a help alert of the format, and the rows the
// text gives replace the working rows or follow them, as the user answers. Every answer is carried
// out on a later turn of the main queue, and only while the creator still exists.

#include "framework/models/vl_row.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CreatorScreen;

/// The working rows of one creator's table and the page that lists them (refreshed after a change).
struct CreatorTableRows {
  CreatorScreen& creator;
  std::vector<quorin::VLRow>& rows;
  std::string pageKey;
};

/// The most rows one "New Rows" or "Duplicate" adds: a table's page lays out every row it holds.
inline constexpr std::int64_t kMostRowsAdded = 1'000;

/// "New Rows": the number typed (1 to `kMostRowsAdded`, else refused with that range named) adds that many
/// empty rows when the prompt closes ("Add", the done key, a tap outside); "Paste" opens the paste prompt
/// instead; the cancel icon only closes.
void showNewTableRowsPrompt(const CreatorTableRows& table);
/// Appends `count` rows of one empty full-width cell each; none, or fewer than one, adds nothing.
void appendEmptyTableRows(const CreatorTableRows& table, std::optional<std::int64_t> count);
/// "Copy/Paste": "Add" (or a tap outside) hands the text on to `offerPastedTableRows`; "Cancel"
/// drops it; the question mark shows the format's help over the prompt, which stays.
void showTablePastePrompt(const CreatorTableRows& table);
/// Asks whether the rows `text` gives replace the working rows or follow them; nothing is asked
/// when there is no text or no row in it.
void offerPastedTableRows(const CreatorTableRows& table, const std::optional<std::string>& text);

} // namespace velmora
