#pragma once

// The built-in DM-screen tiles that hold a short rules text: jumping, breath, concentration, a
// turn's options, surprise, squeezing and falling.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class DnDDMScreenSimpleTextTiles : public quorin::CaseTable<DnDDMScreenSimpleTextTiles> {
public:
  enum Case : std::uint8_t {
#define DND_DM_SCREEN_SIMPLE_TEXT_TILE(name, title) name,
#include "app/universal/dm_tiles/dnd_dm_screen_simple_text_tiles.def"
#undef DND_DM_SCREEN_SIMPLE_TEXT_TILE
  };

  constexpr DnDDMScreenSimpleTextTiles(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDDMScreenSimpleTextTiles, DnDDMScreenSimpleTextTiles) = default;

  std::string title() const;
  /// The recovery name of the tile's stored option: the raw value.
  std::string key() const {
    return rawValue();
  }
  /// The tile's paragraphs in reading order.
  std::vector<std::string> texts() const;
  /// The first tile whose title or raw value equals the text, both lower-cased and nothing
  /// trimmed; none for no text or no match.
  static std::optional<DnDDMScreenSimpleTextTiles> matching(const std::optional<std::string>& text);

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
