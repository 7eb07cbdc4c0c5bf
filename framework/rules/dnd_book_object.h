#pragma once

// One built-in content item as a book lists it: its name and its content kind.

#include <string>

namespace quorin {

struct DnDBookObject {
  /// Display name of the item ("Hammock of Worlds"), compared exactly.
  std::string name;
  /// Content kind key: "background", "class", "feature", "item", "magicItem", "monster", "race",
  /// "spell", "subclass", "subrace" or "weapon".
  std::string type;

  /// The name followed by the readable kind in parentheses: "Hammock of Worlds (Magic Item)".
  std::string readable() const;
};

} // namespace quorin
