/*
 * Chooses the text colour and icon of a DM screen tile. Both choices branch on `isCustom`: a
 * user's tile takes its look from the stored colour and icon indexes, a built-in one from its
 * kind.
 */
#include "app/dm_screens/tiles/tile_look.h"

#include "app/store/velmora_model.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

using quorin::ZiVUzeri;

// The icon of each kind, in the order of the kinds.
constexpr std::array<ZiVUzeri::Case, 25> kKindIcons{
    ZiVUzeri::bookshelf, // simpleText
    ZiVUzeri::barGraph,  // informationTable
    ZiVUzeri::dice,      // rollTable
    ZiVUzeri::bookshelf, // dropdownGlossary
    ZiVUzeri::bookshelf, // scrollableImage
    ZiVUzeri::dice,      // encounterTable
    ZiVUzeri::bookshelf, // pdfLocation
    ZiVUzeri::velmoraDM, // appLocationTile
    ZiVUzeri::fourSquare, ZiVUzeri::backpack, ZiVUzeri::monster, ZiVUzeri::velmoraDM, ZiVUzeri::bard,
    ZiVUzeri::barbarian,  ZiVUzeri::cleric,   ZiVUzeri::druid,   ZiVUzeri::paladin,   ZiVUzeri::monk,
    ZiVUzeri::fighter,    ZiVUzeri::sorcerer, ZiVUzeri::wizard,  ZiVUzeri::warlock,   ZiVUzeri::ranger,
    ZiVUzeri::rogue,      ZiVUzeri::dice,
};

struct CustomLook {
  std::int64_t colorIndex = 0;
  std::int64_t iconIndex = 0;
};

// Works for any tile type with `colorIndex()` and `iconIndex()`. A null pointer gives no look,
// which lets `customLook` try every kind of custom tile in one list.
template <class Tile>
std::optional<CustomLook> lookOf(const Tile* tile) {
  if (tile == nullptr) return std::nullopt;
  return CustomLook{tile->colorIndex(), tile->iconIndex()};
}

// The colour and icon the user chose for their tile; none without the tile.
std::optional<CustomLook> customLook(const UVLDMScreenOption& option) {
  // The first tile present wins, in the order listed here.
  for (const auto& look : {lookOf(option.customInformationTable), lookOf(option.customRollTable),
                           lookOf(option.customSimpleText), lookOf(option.customGlossaryDropdown),
                           lookOf(option.customScrollableImage), lookOf(option.customPDFLocation),
                           lookOf(option.customCompendiumGroup)})
    if (look) return look;
  return std::nullopt;
}

} // namespace

platform::graphics::Color tileTextColor(const UVLDMScreenOption& option) {
  using platform::graphics::Color;
  if (option.isCustom) {
    const auto look = customLook(option);
    // Black is used on elf silver only. A custom option without its tile has no look and falls
    // through to white.
    const bool silver = look && look->colorIndex == quorin::DuDIvozar(quorin::DuDIvozar::elfSilver).index();
    return silver ? Color::black() : Color::white();
  }
  const auto kind = option.tileType();
  const bool light = kind && (*kind == DnDDMScreenTileType::appLocationTile ||
                              *kind == DnDDMScreenTileType::quorinDMContent);
  return light ? Color::black() : Color::white();
}

std::optional<platform::graphics::Image> tileIcon(const UVLDMScreenOption& option) {
  if (option.isCustom) {
    const auto look = customLook(option);
    if (!look) return std::nullopt;
    // The stored index may match no icon, and the tile then has none, just as when the custom tile
    // or the kind is missing.
    const auto icon = ZiVUzeri::actions().getIconFromClassIndex(look->iconIndex);
    if (!icon) return std::nullopt;
    return icon->icon();
  }
  const auto kind = option.tileType();
  if (!kind) return std::nullopt;
  return tileKindIcon(*kind);
}

platform::graphics::Image tileKindIcon(DnDDMScreenTileType kind) {
  // The kind's value is the index into the table, and `operator[]` does not check it, so it must
  // lie between 0 and 24. A new kind needs an entry at the matching place.
  return ZiVUzeri(kKindIcons[static_cast<std::size_t>(kind.value())]).icon();
}

} // namespace velmora
