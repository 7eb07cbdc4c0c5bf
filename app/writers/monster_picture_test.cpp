/*
 * Exercises storing, replacing and deleting monster pictures against a fresh store for each
 * scenario, looking at the record, the image file and the link. The link is posted to the main
 * queue, so tests run the queue by hand before they judge the final state. Reopening the store
 * separates what was saved from what was only changed in memory.
 */
#include "app/writers/monster_picture.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "platform/foundation/file_paths.h"
#include "platform/graphics/color.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace velmora;
using platform::graphics::Color;
using platform::graphics::Image;
using velmora::testing::ScopedStore;

// Unsaved changes count here: a picture deleted without saving is already absent from the result.
std::vector<Picture*> storedPictures() {
  return *CoreDataStack::persistentContainer().viewContext().fetch<Picture>(
      platform::store::FetchRequest{"Picture"});
}

// Builds the path without the name check of `pictureFile`, so the expectations do not lean on the
// code under test.
std::filesystem::path pictureFileOf(const std::string& url) {
  return platform::foundation::documentsDirectory() / (url + ".jpg");
}

// A file that cannot be opened yields empty data.
platform::foundation::Data pictureFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A monster whose stored picture has an image file of its own.
struct MonsterWithPicture {
  CustomPMonster* monster;
  Picture* picture;
};

// The setup ends with a save, so changes pending later come from the code under test. The
// temporary stream closes at the end of its statement, which puts the file's text on disk before
// it is used.
MonsterWithPicture monsterWithPicture(ScopedStore& store) {
  auto* monster = store.context().insert<CustomPMonster>();
  auto* picture = store.context().insert<Picture>();
  EXPECT_TRUE(picture->setUrl("OLD-PICTURE").ok());
  EXPECT_TRUE(picture->setName("Ogre").ok());
  EXPECT_TRUE(monster->setPicture(picture));
  std::ofstream(pictureFileOf("OLD-PICTURE")) << "old";
  EXPECT_TRUE(CoreDataStack::saveContext());
  return {monster, picture};
}

// Stands in for the next turn of the queue; until it runs, a newly stored picture is not linked.
void runMainQueue() {
  platform::services::MainQueue::main().runDueTasks();
}

// Covers the three combinations that must change nothing; the fourth, a changed picture with an
// image, replaces the old one. The queue is run as well, so a link posted by mistake would be
// noticed.
TEST(MonsterPicture, StoredPictureStaysUnlessAChangedPictureIsGiven) {
  struct Case {
    const char* what;
    std::optional<Image> picture;
    bool changed;
  };
  const std::vector<Case> cases{{"unchanged, with an image", Image::filled(Color(1, 0, 0, 1)), false},
                                {"changed, without an image", std::nullopt, true},
                                {"unchanged, without an image", std::nullopt, false}};
  for (const Case& kept : cases) {
    SCOPED_TRACE(kept.what);
    ScopedStore store;
    auto [monster, picture] = monsterWithPicture(store);
    storeMonsterPicture(*monster, "Ogre", kept.picture, kept.changed);
    runMainQueue();
    EXPECT_EQ(monster->picture(), picture);
    EXPECT_EQ(storedPictures().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(pictureFileOf("OLD-PICTURE")));
  }
}

TEST(MonsterPicture, ReplacedPictureLeavesOneRecordWhoseFileIsNamedByItsUrl) {
  ScopedStore store;
  auto [monster, old] = monsterWithPicture(store);
  storeMonsterPicture(*monster, "  Ogre Chief ", Image::filled(Color(0, 0.5, 0, 1)), true);
  EXPECT_EQ(monster->picture(), nullptr); // linked on the next turn of the main queue
  runMainQueue();

  ASSERT_EQ(storedPictures().size(), 1u);
  Picture* picture = monster->picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture, old);
  EXPECT_EQ(picture->name(), "  Ogre Chief ");
  const std::string url = picture->url().value_or("");
  // A UUID without braces has 32 hexadecimal digits and 4 hyphens, which makes 36 characters.
  EXPECT_EQ(url.size(), 36u);
  ASSERT_TRUE(picture->pictureData());
  EXPECT_TRUE(Image::fromData(*picture->pictureData()).has_value());
  // The file and the record must hold the same bytes, as both come from one encoding.
  EXPECT_EQ(pictureFileBytes(pictureFileOf(url)), *picture->pictureData());
  EXPECT_FALSE(std::filesystem::exists(pictureFileOf("OLD-PICTURE")));

  store.reopen(); // the link was saved
  EXPECT_EQ(storedPictures().size(), 1u);
  EXPECT_NE(storedPictures().front()->customMonster(), nullptr);
}

// Encoding comes before the deletion, so a failure there leaves the old record, file and link
// untouched.
TEST(MonsterPicture, PictureThatCannotBeEncodedKeepsTheOldOne) {
  ScopedStore store;
  auto [monster, old] = monsterWithPicture(store);
  storeMonsterPicture(*monster, "Ogre", Image(), true); // an empty image has no JPEG form
  runMainQueue();

  EXPECT_EQ(monster->picture(), old);
  EXPECT_EQ(storedPictures().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(pictureFileOf("OLD-PICTURE")));
}

TEST(MonsterPicture, DeletingRemovesOnlyAFileNamedByAPlainStemInTheDocuments) {
  ScopedStore store;
  const auto outside = store.folder() / "keep.jpg";
  const auto inside = pictureFileOf("INSIDE");
  // "../keep" climbs out of the documents folder. The last row is an absolute path without its
  // four characters ".jpg": joining an absolute path to a folder discards the folder, so adding
  // the extension again would hit the outside file exactly.
  for (const auto& [url, file, removed] : std::vector<std::tuple<std::string, std::filesystem::path, bool>>{
           {"INSIDE", inside, true},
           {"../keep", outside, false},
           {outside.string().substr(0, outside.string().size() - 4), outside, false}}) {
    SCOPED_TRACE(url);
    std::ofstream(file) << "image";
    auto* picture = store.context().insert<Picture>();
    EXPECT_TRUE(picture->setUrl(url).ok());
    deletePicture(*picture, false);
    EXPECT_EQ(std::filesystem::exists(file), !removed);
    EXPECT_TRUE(storedPictures().empty()); // the record goes either way
  }
}

// The image file goes at once in both passes, while the record's deletion stays pending until a
// save. Without one, the reopened store has its single picture record back.
TEST(MonsterPicture, DeletingSavesOnlyWhenAsked) {
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save);
    ScopedStore store;
    Picture* picture = monsterWithPicture(store).picture;

    deletePicture(*picture, save);
    EXPECT_FALSE(std::filesystem::exists(pictureFileOf("OLD-PICTURE")));
    EXPECT_TRUE(storedPictures().empty());
    EXPECT_EQ(store.context().hasChanges(), !save);

    store.reopen(); // an unsaved deletion is lost with the changes
    EXPECT_EQ(storedPictures().size(), save ? 0u : 1u);
  }
}

} // namespace
