#pragma once

// The kind of a magic item. `magical` is the general kind: wondrous items and every magic item
// the built-in data names no more specific kind for.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class DnDMagicItemType : public CaseTable<DnDMagicItemType> {
public:
  enum Case : std::uint8_t {
#define DND_MAGIC_ITEM_TYPE_CASE(name, ...) name,
#include "framework/data/equipment/dnd_magic_item_type.def"
  };

  constexpr DnDMagicItemType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDMagicItemType, DnDMagicItemType) = default;

  /// "Armor", "Magical Item", "Potion" …
  std::string proper() const;

  struct actions {
    /// The display names of every kind in plain text order ("Magical Item" third).
    std::vector<std::string> names() const;
    /// The kind whose display name, then raw value, equals the text once apostrophes (' and ’)
    /// are removed, letters lower-cased and white space trimmed; none for no text or no match.
    std::optional<DnDMagicItemType> getMagicItemTypeFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// Every kind in declaration order.
    static const std::vector<DnDMagicItemType>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
