#include "app/content-file/import/monster_pictures.h"

#include "app/store/core_data_stack.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/writers/monster_picture.h"
#include "platform/foundation/text.h"

namespace velmora {
namespace {

std::string pictureKey(std::string_view name) {
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
}

} // namespace

std::vector<std::string> MonsterPictureMatch::rows() const {
  std::vector<std::string> rows;
  for (const auto& [image, monster] : matched)
    rows.push_back("✅ " + monster->name());
  for (const auto& [image, name] : unmatched)
    rows.push_back("🛑 " + name);
  return rows;
}

MonsterPictureMatch matchMonsterPictures(const std::vector<NamedPicture>& pictures,
                                         const UVLMonsterList& monsters) {
  std::vector<std::string> keys;
  keys.reserve(monsters.size());
  for (const std::shared_ptr<UVLMonster>& monster : monsters)
    keys.push_back(pictureKey(monster->name()));
  MonsterPictureMatch match;
  for (const auto& [image, name] : pictures) {
    const auto found = std::ranges::find(keys, pictureKey(name));
    if (found == keys.end())
      match.unmatched.emplace_back(image, name);
    else
      match.matched.emplace_back(image, monsters[static_cast<std::size_t>(found - keys.begin())]);
  }
  return match;
}

void storeMonsterPictures(const MonsterPictureMatch& match) {
  for (const auto& [image, monster] : match.matched) {
    if (CustomPMonster* stored = monster->isCustom ? monster->customMonster : nullptr)
      storeMonsterPicture(*stored, monster->name(), image, true);
    else
      storeBuiltInMonsterPicture(monster->name(), image);
  }
  CoreDataStack::saveContext(); // a failed save is reported by the store
}

} // namespace velmora
