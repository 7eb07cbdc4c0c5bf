#pragma once

// The built-in roll tables a DM screen shows as tiles: the chimera parts, tavern names, events,
// magic items, NPC traits, race names and madness. Each table builds its rows anew on request and
// rolls through the injectable random source.

#include "framework/models/vl_dice.h"
#include "framework/models/vl_row.h"
#include "framework/rules/dnd_genasi_type.h"
#include "framework/rules/dnd_gender.h"
#include "framework/support/case_table.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class DnDDMScreenRollTableTiles : public quorin::CaseTable<DnDDMScreenRollTableTiles> {
public:
  enum Case : std::uint8_t {
#define DND_DM_SCREEN_ROLL_TABLE_TILE(name, ...) name,
#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.def"
#undef DND_DM_SCREEN_ROLL_TABLE_TILE
  };

  /// What one roll gives: the text to show and the number rolled, when the table has one.
  struct Roll {
    std::string result;
    std::optional<std::int64_t> roll;
  };

  constexpr DnDDMScreenRollTableTiles(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDDMScreenRollTableTiles, DnDDMScreenRollTableTiles) = default;

  /// The tile's text and the name of a stored option.
  std::string title() const;
  /// The recovery name under which a stored option finds the table again.
  std::string tableKey() const;
  /// The column titles; none for the combined chimera table.
  std::vector<std::string> headers() const;
  /// One die of the table's faces; none for the tables that roll no die of their own.
  std::shared_ptr<quorin::VLDice> dice() const;

  /// The first case, in tile order, whose title, raw value or key equals the text, all lower-cased
  /// and compared whole; none for no text or no match.
  static std::optional<DnDDMScreenRollTableTiles> matching(const std::optional<std::string>& text);

  /// The header row first (the combined chimera table carries the header of each of its parts).
  std::vector<quorin::VLRow> tableRows() const;
  /// One roll; "error" and no number when the table has nothing to roll on. A table whose die is
  /// larger than its rows picks among the rows present.
  Roll
  roll(platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard()) const;
  /// A name from a race name table; "error" for any other table, for a gender given to a race
  /// without genders and for none given to a race with them. The genasi kind, or a random one
  /// without it, is read only by the genasi table.
  std::string randomName(
      std::optional<quorin::DnDGender> gender, std::optional<quorin::DnDGenasiType> genasiType,
      platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard()) const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
