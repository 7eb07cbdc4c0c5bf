#pragma once

// The pasted form of a roll table: entries apart by "&&&", each a roll ("4" or "2-6"), "###" and
// the result: "1###A trick&&&2-6###A treat". Pasted text is outside input: a malformed entry is
// reported by its line and never stops the others from being read.

#include "app/universal/roll_tables/vl_custom_roll_table_option.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kPastedEntrySeparator = "&&&";

struct PastedOptions {
  /// In entry order, none with a nested table.
  std::vector<std::shared_ptr<VLCustomRollTableOption>> options;
  /// One text per malformed entry, naming the line it starts on ("Line 3: …").
  std::vector<std::string> problems;
};

/// Reads every entry; blank entries (a trailing "&&&") are passed over without a problem.
PastedOptions optionsFromPastedText(std::string_view pastedText);

/// The help shown beside the paste prompt.
std::string pasteHelpText();

} // namespace velmora
