#pragma once

// Tracker rows of a content file whose monster the receiving compendium does not hold. Such a row
// is kept as a custom entry with its own name and numbers until the monster is imported; this
// tally says, per monster, how many
// rows stood in for it, for the message that closes the import. So are rows the file flags both a
// player character and a custom entry, which the tally names.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class MonsterStandIns {
public:
  /// Where a kept row stands: a session's tracker or a premade encounter.
  enum class Row : std::uint8_t { tracker, encounter };

  /// One row of `monster` (as the file names it) kept as a custom entry. Names that differ only in
  /// letter case are one monster, told as first met.
  void keep(std::string_view monster, Row row);
  /// A row named `name` that the file flags both a player character and a custom entry, kept as a
  /// custom entry.
  void keepAsCustomEntry(std::string_view name, Row row);
  bool empty() const { return missing_.empty() && doublyFlagged_.empty(); }
  /// One sentence per monster, in the order first met: "Bog Hag is not in your compendium: its 2
  /// tracker rows and 1 encounter row were kept as custom entries until you import it."; then one
  /// per kind of row for the rows flagged twice, naming them; empty when none stood in.
  std::string message() const;

private:
  struct Missing {
    std::string name;
    std::string key;
    int trackerRows = 0;
    int encounterRows = 0;
  };
  std::vector<Missing> missing_;
  std::vector<std::pair<std::string, Row>> doublyFlagged_;
};

} // namespace velmora
