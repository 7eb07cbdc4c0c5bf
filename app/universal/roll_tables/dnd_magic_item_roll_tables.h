#pragma once

// The nine built-in magic-item treasure tables, A to I, each rolled with a d100. Fixed data, never
// stored nor edited.

#include "app/universal/roll_tables/mi_roll_item.h"
#include "framework/models/vl_row.h"
#include "framework/support/case_table.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class DnDMagicItemRollTables : public quorin::CaseTable<DnDMagicItemRollTables> {
public:
  enum Case : std::uint8_t {
#define DND_MAGIC_ITEM_ROLL_TABLE_CASE(name, ...) name,
#include "app/universal/roll_tables/dnd_magic_item_roll_tables.def"
  };

  constexpr DnDMagicItemRollTables(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDMagicItemRollTables, DnDMagicItemRollTables) = default;

  /// The rows in table order; every roll 1 to 100 lies in exactly one.
  const std::vector<miRollItem>& items() const;
  /// One row per item: the range ("1-50", "99") at three twelfths, the name at eleven; no header.
  std::vector<quorin::VLRow> rows() const;
  /// The item rolled (the last row holding the roll) and the d100 roll.
  std::pair<std::optional<miRollItem>, std::int64_t>
  roll(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
