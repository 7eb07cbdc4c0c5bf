#pragma once

// Pictures brought in for monsters: each picture's name (its file name without the extension) is
// matched with the names of every monster, built-in and home-made, lower-cased and trimmed; the
// matched pictures then replace their monsters' pictures.

#include "app/universal/monsters/monster_lists.h"
#include "platform/foundation/expected.h"
#include "platform/graphics/image.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

using NamedPicture = std::pair<platform::graphics::Image, std::string>;

struct MonsterPictureMatch {
  /// In the order of the pictures.
  std::vector<std::pair<platform::graphics::Image, std::shared_ptr<UVLMonster>>> matched;
  /// The pictures named like no monster, in order.
  std::vector<NamedPicture> unmatched;

  /// "✅ <monster>" for each match, then "🛑 <picture name>" for each miss.
  std::vector<std::string> rows() const;
};

MonsterPictureMatch matchMonsterPictures(const std::vector<NamedPicture>& pictures,
                                         const UVLMonsterList& monsters);

/// Each matched picture replaces its monster's picture (its old record and file go), all in one
/// save. A save that fails gives its error and keeps nothing of them, in the store or its memory:
/// every monster keeps the picture it had, with its file.
platform::foundation::Status storeMonsterPictures(const MonsterPictureMatch& match);

} // namespace velmora
