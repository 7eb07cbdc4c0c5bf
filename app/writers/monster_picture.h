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

#include <optional>
#include <string>

namespace velmora {

/// Replaces the monster's picture with `picture` when `pictureChanged` and a picture is given;
/// `monsterName` (untrimmed) names the new record.
void storeMonsterPicture(CustomPMonster& monster, const std::string& monsterName,
                         const std::optional<platform::graphics::Image>& picture, bool pictureChanged);

/// Replaces the stored picture named `monsterName` (a built-in monster's, found by that name) with
/// `picture`, as above; saves. An image that cannot be encoded changes nothing.
void storeBuiltInMonsterPicture(const std::string& monsterName, const platform::graphics::Image& picture);

/// Links `picture` as the monster's picture and saves; no picture changes nothing.
void attachPicture(Picture* picture, CustomPMonster& monster);
/// `attachPicture` on the next turn of the main queue.
void attachPictureOnMainQueue(Picture* picture, CustomPMonster& monster);

/// Removes the picture's image file (a plain file stem inside the documents folder; any other
/// `url` removes no file) and deletes the record; saves the store only when `save` is true, so a
/// caller can store the deletion together with its own changes.
void deletePicture(Picture& picture, bool save);

} // namespace velmora
