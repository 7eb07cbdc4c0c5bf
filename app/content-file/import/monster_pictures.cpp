/*
 * Pairs pictures with monsters by name, then stores the paired ones in a single edit. Matching
 * changes nothing, so its result can be shown as rows before anything is stored. Storing touches
 * both the store and the picture files, so it remembers the files it wrote and those it replaced,
 * and deletes one of the two groups once the commit has succeeded or failed.
 */
#include "app/content-file/import/monster_pictures.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/store_edit.h"
#include "app/store/view_context.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/writers/monster_picture.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <filesystem>
#include <system_error>

namespace velmora {
namespace {

// Case and outer whitespace do not count: " Goblin" and "goblin" give the same key.
std::string pictureKey(std::string_view name) {
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
}

} // namespace

std::vector<std::string> MonsterPictureMatch::rows() const {
  std::vector<std::string> rows;
  // Shows the monster's own name, so a picture "goblin" matched to "Goblin" is listed as "Goblin".
  for (const auto& [image, monster] : matched)
    rows.push_back("✅ " + monster->name());
  for (const auto& [image, name] : unmatched)
    rows.push_back("🛑 " + name);
  return rows;
}

MonsterPictureMatch matchMonsterPictures(const std::vector<NamedPicture>& pictures,
                                         const UVLMonsterList& monsters) {
  // Runs parallel to monsters: a key's index is its monster's index, so the two must keep the same
  // order and length.
  std::vector<std::string> keys;
  keys.reserve(monsters.size());
  for (const std::shared_ptr<UVLMonster>& monster : monsters)
    keys.push_back(pictureKey(monster->name()));
  MonsterPictureMatch match;
  for (const auto& [image, name] : pictures) {
    // Finds the first monster with the key; later ones of the same name get no picture. Several
    // pictures may match the same monster.
    const auto found = std::ranges::find(keys, pictureKey(name));
    if (found == keys.end())
      match.unmatched.emplace_back(image, name);
    else
      match.matched.emplace_back(image, monsters[static_cast<std::size_t>(found - keys.begin())]);
  }
  return match;
}

platform::foundation::Status storeMonsterPictures(const MonsterPictureMatch& match) {
  StoreEdit edit("importing monster pictures", StoreEdit::OnFailure::dropChanges);
  if (!edit.ok()) return *edit.failure(); // an earlier change still waits and cannot be saved
  std::vector<std::filesystem::path> written;
  std::vector<std::filesystem::path> replaced;
  for (const auto& [image, monster] : match.matched) {
    const auto jpeg = image.jpegData(1.0);
    if (!jpeg) continue; // the monster keeps its picture rather than have none
    CustomPMonster* custom = monster->isCustom ? monster->customMonster : nullptr;
    // Looked up before the insert below, which adds a picture under the same name.
    Picture* old = custom ? custom->picture() : fetchPicture(monster->name());
    Picture* picture = insertPicture(*jpeg, monster->name());
    if (const auto file = pictureFile(picture->url())) written.push_back(*file);
    if (old) {
      // The path is taken while the old picture still exists, before deleteObject.
      if (const auto file = pictureFile(old->url())) replaced.push_back(*file);
      edit.change(viewContext().deleteObject(old));
    }
    // Other monsters have no link to set; their picture is looked up by name.
    if (custom) edit.change(custom->setPicture(picture));
  }
  const bool stored = edit.commit();
  // The files the store no longer names go: the old ones once the new are stored, else the new.
  for (const std::filesystem::path& file : stored ? replaced : written) {
    std::error_code error;
    // A file that was already gone makes remove return false without an error, and is logged too.
    // A failed deletion does not change the returned status.
    if (!std::filesystem::remove(file, error) || error)
      platform::foundation::log("could not delete picture " + file.string());
  }
  if (!stored) return *edit.failure();
  return {};
}

} // namespace velmora
