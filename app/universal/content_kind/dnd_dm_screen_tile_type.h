#pragma once

// The kinds of DM-screen tile, with the two colours each kind paints its tiles in.

#include "framework/look/zi_vu_zeri.h"
#include "framework/support/case_table.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

class DnDDMScreenTileType : public quorin::CaseTable<DnDDMScreenTileType> {
public:
  enum Case : std::uint8_t {
#define DND_DM_SCREEN_TILE_TYPE_CASE(name, ...) name,
#include "app/universal/content_kind/dnd_dm_screen_tile_type.def"
#undef DND_DM_SCREEN_TILE_TYPE_CASE
  };

  constexpr DnDDMScreenTileType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDDMScreenTileType, DnDDMScreenTileType) = default;

  /// One of the twelve class tables, `bardClass` to `rogueClass`.
  constexpr bool isClassTable() const {
    return value_ >= bardClass && value_ <= rogueClass;
  }

  /// The primary colour, then the secondary one.
  std::pair<platform::graphics::Color, platform::graphics::Color> colors() const;

  /// The emblem tiles of the kind show: the class's for a class table, the program's own picture
  /// of a book, chart, die, grid, pack or monster for the others.
  quorin::ZiVUzeri icon() const;

  /// The kind a stored type text names: the keys of older stores exactly ("tableReference",
  /// "monster", …), else the first raw value equal to the text once both are trimmed and
  /// lower-cased; none for no text or no match.
  static std::optional<DnDDMScreenTileType> fromString(const std::optional<std::string>& text);

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
