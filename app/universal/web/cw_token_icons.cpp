/*
 * Pairs each icon value with its framework picture and builds the shared list that ids index into.
 * An icon's numeric value is its position in the picture table, so the table and the enum must
 * keep the same order and length. The id functions take their bounds from that list, so they
 * follow the table's size.
 */
#include "app/universal/web/cw_token_icons.h"

#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using quorin::ZiVUzeri;

// The picture of each token icon, in id order: the framework's class emblems and adventure covers.
constexpr std::array<ZiVUzeri::Case, 25> kTokenIconPictures{
    ZiVUzeri::barbarian,
    ZiVUzeri::bard,
    ZiVUzeri::cleric,
    ZiVUzeri::druid,
    ZiVUzeri::fighter,
    ZiVUzeri::monk,
    ZiVUzeri::paladin,
    ZiVUzeri::ranger,
    ZiVUzeri::rogue,
    ZiVUzeri::sorcerer,
    ZiVUzeri::warlock,
    ZiVUzeri::wizard,
    ZiVUzeri::bloodHunter,
    ZiVUzeri::gunslinger,
    ZiVUzeri::curseOfStrahd,
    ZiVUzeri::dragonHeist,
    ZiVUzeri::dungeonOfTheMadMage,
    ZiVUzeri::hoardOfTheDragonQueen,
    ZiVUzeri::lostMineOfPhandelver,
    ZiVUzeri::princesOfTheApocalypse,
    ZiVUzeri::theRiseOfTiamat,
    ZiVUzeri::stormKingsThunder,
    ZiVUzeri::talesFromTheYawningPortal,
    ZiVUzeri::tombOfAnnihilation,
    ZiVUzeri::outOfTheAbyss,
};

} // namespace

platform::graphics::Image CWTokenIcons::icon() const {
  return ZiVUzeri(kTokenIconPictures[value_]).icon();
}

const std::vector<CWTokenIcons>& CWTokenIcons::all() {
  // Built on the first call and then kept, so the returned reference stays good between calls.
  static const std::vector<CWTokenIcons> icons = [] {
    std::vector<CWTokenIcons> made;
    for (std::size_t id = 0; id < kTokenIconPictures.size(); ++id)
      made.emplace_back(static_cast<Case>(id));
    return made;
  }();
  return icons;
}

std::vector<bool> CWTokenIcons::highlightStates() {
  return std::vector<bool>(all().size(), true);
}

std::optional<CWTokenIcons> CWTokenIcons::getIconFrom(std::int64_t id) {
  // Negative ids are turned away before the cast below, which would make -1 a huge index.
  if (id < 0 || id >= std::ssize(all())) {
    platform::foundation::log("no icon with id");
    return std::nullopt;
  }
  return all()[static_cast<std::size_t>(id)];
}

std::int64_t CWTokenIcons::clampedId(std::int64_t id) {
  // With 25 icons the range is 0 to 24: 30 becomes 24 and -3 becomes 0.
  return std::clamp<std::int64_t>(id, 0, std::ssize(all()) - 1);
}

} // namespace velmora
