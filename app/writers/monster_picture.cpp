/*
 * Stores, links and deletes the pictures of monsters, each kept twice: as a JPEG file in the
 * documents folder and as a `Picture` record with the same bytes, joined by the record's url.
 * Replacing encodes the new image first, then deletes the old picture, inserts the new one and
 * posts the link to the main queue. File changes take effect at once, while record changes wait
 * for a save.
 */
#include "app/writers/monster_picture.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/view_context.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <QUuid>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace velmora {

namespace {

constexpr double bestQuality = 1.0;

// A failure is only logged, and the caller goes on to put the same bytes into the record. An
// unopened stream stays in a failed state, so the one check after writing covers a failed opening
// too.
void writeJpeg(const platform::foundation::Data& jpeg, const std::string& name) {
  const auto path = platform::foundation::documentsDirectory() / (name + ".jpg");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  if (!file) platform::foundation::log("could not save picture " + path.string());
}

std::string newPictureName() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
}

} // namespace

// Anything but one plain name could point outside the documents folder.
std::optional<std::filesystem::path> pictureFile(const std::optional<std::string>& url) {
  // A name that the cleaning would alter is rejected, not repaired, because the repaired name
  // could belong to another picture's file.
  if (!url || url->empty() || platform::foundation::safeFileName(*url) != *url) return std::nullopt;
  return platform::foundation::documentsDirectory() / (*url + ".jpg");
}

Picture* insertPicture(const platform::foundation::Data& jpeg, const std::string& monsterName) {
  const std::string name = newPictureName();
  writeJpeg(jpeg, name);
  auto* stored = viewContext().insert<Picture>();
  // Texts and data on a new record: nothing to refuse.
  platform::foundation::checkSucceeded(stored->setName(monsterName), "a new picture's name");
  platform::foundation::checkSucceeded(stored->setPictureData(jpeg), "a new picture's data");
  platform::foundation::checkSucceeded(stored->setUrl(name), "a new picture's file name");
  return stored;
}

void deletePicture(Picture& picture, bool save) {
  if (const auto file = pictureFile(picture.url())) {
    std::error_code error;
    // `remove` returns false without an error when the file does not exist, so both results are
    // tested. The record is deleted in either case.
    if (!std::filesystem::remove(*file, error) || error)
      platform::foundation::log("could not delete picture " + file->string());
  }
  if (auto deleted = viewContext().deleteObject(&picture); !deleted) {
    platform::foundation::log(deleted.error().message);
    return;
  }
  if (save) CoreDataStack::saveContext(); // a failed save is reported by the store
}

void storeMonsterPicture(CustomPMonster& monster, const std::string& monsterName,
                         const std::optional<platform::graphics::Image>& picture, bool pictureChanged) {
  if (!pictureChanged || !picture) return;
  const auto jpeg = picture->jpegData(bestQuality);
  if (!jpeg) return; // keep the old picture rather than leave the monster with none
  // Passing false leaves this deletion to be saved together with the rest of the monster's
  // changes.
  if (Picture* old = monster.picture()) deletePicture(*old, false);
  attachPictureOnMainQueue(insertPicture(*jpeg, monsterName), monster);
}

void attachPicture(Picture* picture, CustomPMonster& monster) {
  if (!picture) return;
  if (auto linked = monster.setPicture(picture); !linked) {
    platform::foundation::log(linked.error().message);
    return;
  }
  CoreDataStack::saveContext(); // a failed save is reported by the store
}

void attachPictureOnMainQueue(Picture* picture, CustomPMonster& monster) {
  // The task keeps a pointer and a reference, not copies, so both records must still exist when
  // the queue runs it.
  platform::services::MainQueue::main().async([picture, &monster] { attachPicture(picture, monster); });
}

} // namespace velmora
