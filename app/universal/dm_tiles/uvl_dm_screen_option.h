#pragma once

// One tile option of a DM screen: a standard tile named by its stored option, or one of the
// user's own tiles (at most one of the seven tile entities is set).

#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/forward.h"
#include "framework/models/vl_row.h"
#include "framework/rules/dnd_genasi_type.h"
#include "framework/rules/dnd_gender.h"
#include "platform/foundation/random_source.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

  /// Black for a user tile painted elf silver and for app-location and program tiles; white for
  /// every other tile.
  platform::graphics::Color textColor() const;
  /// A user tile's class emblem (none without its entity or for an index that names none); a
  /// standard tile's kind emblem (none for an unknown kind).
  std::optional<platform::graphics::Image> icon() const;
  /// The content kind of the user's tile entity; none without one.
  std::optional<UVLType> uvlType() const;
  /// The user's tile as a content object carrying this option; none without a tile entity.
  UVLObjectPtr uvlObject() const;

  /// The rows of a roll, information or class table: the built-in table the recovery name finds,
  /// or the user's table (a multi-tiered one as each tier's name row, its rows and a "\r\n" row
  /// between tiers). Empty for every other kind.
  std::vector<quorin::VLRow> rollTableRows() const;
  /// The tables the table alert shows: class tables but the fighter's and rogue's in two (rows 0 to
  /// 20 and 23 to 44), the built-in encounter distances in three (rows 0 to 5, 8 to 11, 14 to 17),
  /// every other option in one. A built-in table too short for its split is shown whole.
  std::vector<std::vector<quorin::VLRow>> tables() const;
  /// Space between those tables: 48 for the split ones, 8 otherwise.
  double tablePadding() const;
  /// One description per table shown, or the paragraphs of a simple text.
  std::vector<std::optional<std::string>> tableDescriptions() const;
  /// A glossary's titles: a built-in glossary's terms; "Additional Information" and one per row
  /// for the user's glossary.
  std::optional<std::vector<std::string>> glossaryTitles() const;
  /// A glossary's texts, each a list of one text, parallel to `glossaryTitles()`.
  std::optional<std::vector<std::vector<std::string>>> glossaryContents() const;
  /// The picture of the user's scrollable image.
  std::optional<platform::graphics::Image> scrollableImage() const;

  struct Roll {
    std::string text;
    std::int64_t number = 0;
    /// Several tiers were rolled and joined.
    bool combined = false;
  };
  /// A roll on a roll table: the built-in one, the user's table, or each tier of a multi-tiered
  /// table in turn ("name: result", joined by blank lines, number 0). None for other kinds.
  std::optional<Roll>
  roll(platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard()) const;

  /// A built-in genasi name table (it offers the four elements).
  bool isGenasiNameTable() const;
  /// Whether a built-in race name table asks for a gender; none for any other table.
  std::optional<bool> nameTableUsesGender() const;
  /// A name from a built-in race name table; none for any other option.
  std::optional<std::string> randomName(
      std::optional<quorin::DnDGender> gender, std::optional<quorin::DnDGenasiType> genasiType,
      platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard()) const;

  /// The `dmScreen` options of the roll-table objects whose trimmed, lower-cased name is one of
  /// `names`, in object order; handed to `completion` on a later turn of the main queue.
  static void findRollTableOptions(const UVLObjectList& objects, const std::vector<std::string>& names,
                                   std::function<void(std::vector<UVLDMScreenOption>)> completion);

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
