#pragma once

// One tile option of a DM screen: a standard tile named by its stored option, or one of the
// user's own tiles (at most one of the seven tile entities is set).

#include "app/universal/dm_tiles/dnd_dm_screen_tile_type.h"
#include "platform/graphics/color.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

class ScreenOption;
class CDMSInformationTable;
class CDMSRollTable;
class CDMSSimpleText;
class CDMSGlossaryDropdown;
class CDMSScrollableImage;
class CDMSPDFLocation;
class CDMSCompendiumGroup;

/// Holds references to stored entities owned by the store's view context; any may be null.
struct UVLDMScreenOption {
  bool isCustom = false;
  ScreenOption* screenOption = nullptr;
  CDMSInformationTable* customInformationTable = nullptr;
  CDMSRollTable* customRollTable = nullptr;
  CDMSSimpleText* customSimpleText = nullptr;
  CDMSGlossaryDropdown* customGlossaryDropdown = nullptr;
  CDMSScrollableImage* customScrollableImage = nullptr;
  CDMSPDFLocation* customPDFLocation = nullptr;
  CDMSCompendiumGroup* customCompendiumGroup = nullptr;

  /// The option a stored screen option stands for: a standard tile for an option neither custom
  /// nor user-made, else the user's tile its type names (the entity may be missing). None, with a
  /// console line, for no option; none for a custom option whose type names no user tile kind.
  static std::optional<UVLDMScreenOption> fromOption(ScreenOption* option);

  /// The tile's title: the stored option's name for a standard tile, the tile entity's name for
  /// the user's own; fixed error texts when they are missing.
  std::string name() const;
  /// The stored option's type when there is an option, else the kind of the tile entity; none
  /// without either.
  std::optional<DnDDMScreenTileType> tileType() const;
  /// Main and accent colour: a user tile's colour index, a standard tile's kind colours, the
  /// app's colour when the kind is unknown.
  std::pair<platform::graphics::Color, platform::graphics::Color> colors() const;

  /// Same name (trimmed, lower-cased) and same tile kind.
  friend bool operator==(const UVLDMScreenOption& lhs, const UVLDMScreenOption& rhs);
  /// The text equality and hashing go by: trimmed lower-cased name, "_", tile kind or "none".
  std::string identityKey() const;
};

} // namespace velmora

template <>
struct std::hash<velmora::UVLDMScreenOption> {
  std::size_t operator()(const velmora::UVLDMScreenOption& option) const noexcept {
    return std::hash<std::string>{}(option.identityKey());
  }
};
