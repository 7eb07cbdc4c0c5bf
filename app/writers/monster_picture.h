#pragma once

// The picture step of the monster writer: a changed picture is stored as a JPEG file in the
// documents folder, named by a new UUID with the extension jpg, and as a `Picture` record that is
// linked to the monster on the next turn of the main queue.
//
// The old picture goes only once the new one could be encoded: an image that cannot be encoded
// leaves the monster's picture as it was. Nothing here saves the record changes; the writer saves
// once at the end of the whole write (the posted link saves on its own).

#include "app/store/velmora_model.h"
#include "platform/graphics/image.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

/// Replaces the monster's picture with `picture` when `pictureChanged` and a picture is given;
/// `monsterName` (untrimmed) names the new record.
void storeMonsterPicture(CustomPMonster& monster, const std::string& monsterName,
                         const std::optional<platform::graphics::Image>& picture, bool pictureChanged);

/// Links `picture` as the monster's picture and saves; no picture changes nothing.
void attachPicture(Picture* picture, CustomPMonster& monster);
/// `attachPicture` on the next turn of the main queue.
void attachPictureOnMainQueue(Picture* picture, CustomPMonster& monster);

/// The image file of a stored picture's `url`: only a url that is one plain name, as the writer
/// makes them, names a file; none for any other.
std::optional<std::filesystem::path> pictureFile(const std::optional<std::string>& url);

/// The JPEG's copy under a new name in the documents folder and its record named `monsterName`,
/// neither linked nor saved.
Picture* insertPicture(const platform::foundation::Data& jpeg, const std::string& monsterName);

/// Removes the picture's image file (a plain file stem inside the documents folder; any other
/// `url` removes no file) and deletes the record; saves the store only when `save` is true, so a
/// caller can store the deletion together with its own changes.
void deletePicture(Picture& picture, bool save);

} // namespace velmora
