#pragma once

// The built-in glossary dropdown tiles of the DM screen: a titled list of terms, each unfolding
// its rules text.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class DnDDMScreenDropdownTile : public quorin::CaseTable<DnDDMScreenDropdownTile> {
public:
  enum Case : std::uint8_t {
#define DND_DM_SCREEN_DROPDOWN_TILE(name, fixedProper) name,
#include "app/universal/dm_tiles/glossary/dnd_dm_screen_dropdown_tile.def"
#undef DND_DM_SCREEN_DROPDOWN_TILE
  };

  constexpr DnDDMScreenDropdownTile(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }
  friend constexpr bool operator==(DnDDMScreenDropdownTile, DnDDMScreenDropdownTile) = default;

  /// The raw value in capitalised words, "Actions in Combat" and "Schools of Magic" as written.
  const std::string& title() const {
    return displayName();
  }
  /// The terms, parallel to `contents()`.
  std::vector<std::string> names() const;
  std::vector<std::string> contents() const;

  /// Per case in order, its title and then its raw value, both lower-cased and untrimmed; none
  /// for no text or no match.
  static std::optional<DnDDMScreenDropdownTile> getTileFrom(const std::optional<std::string>& text);

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
