#pragma once

// The 25 icons a custom token of the character web can show. A token stores the icon's id, its
// position in `CWTokenIcons::all()`: the fourteen class emblems first, in the order of the class
// icon list, then eleven adventure covers.

#include "platform/graphics/image.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class CWTokenIcons {
public:
  enum Case : std::uint8_t {
    barbarian,
    bard,
    cleric,
    druid,
    fighter,
    monk,
    paladin,
    ranger,
    rogue,
    sorcerer,
    warlock,
    wizard,
    bloodhunter,
    gunslinger,
    curseOfStrahd,
    dragonHeist,
    dungeonOfTheMadMage,
    hoardOfTheDragonQueen,
    lostMineOfPhandelver,
    princesOfTheApocalyse,
    riseOfTiamat,
    stormsKingThunder,
    talesFromTheYawningPortal,
    tombOfAnnihilation,
    outOfTheAbyss,
  };

  constexpr CWTokenIcons(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  friend constexpr bool operator==(CWTokenIcons, CWTokenIcons) = default;

  /// The icon's id: its position in `all()`.
  std::int64_t id() const { return value_; }
  platform::graphics::Image icon() const;

  /// Every icon in id order.
  static const std::vector<CWTokenIcons>& all();
  /// One true (dimmed) per icon, the starting state of the icon grids.
  static std::vector<bool> highlightStates();
  /// The icon with that id; none (and "no icon with id") for any other id.
  static std::optional<CWTokenIcons> getIconFrom(std::int64_t id);
  /// A stored id made safe for indexing the icon grid: an id outside the list
  /// becomes the nearest end of it.
  static std::int64_t clampedId(std::int64_t id);

private:
  Case value_;
};

} // namespace velmora
