/*
 * Checks the picker lists and rows, then the batch export in both its forms: written at once, and
 * written beside the main queue. Each test opens a store of its own and builds objects from it.
 * The exporting tests also put the shared DnDImportSingleton back to its empty state and remove
 * the files they make, so one run cannot affect the next. The exports beside move forward only
 * when a test runs the main queue itself, which lets it stop between two turns.
 */
#include "app/content-file/export/homebrew_batch_export.h"

#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/compendium_groups.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "framework/data/spells/dnd_spells.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_off_thread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::services::MainQueue;
using platform::services::WorkOffThread;
using testing::ScopedStore;

// The object keeps a pointer to a record inserted in the store's context, so each test declares
// its store before its objects.
UVLObjectPtr homebrewSpellObject(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(stored->setName(name).ok());
  auto object = std::make_shared<UVLObject>(UVLType::spell);
  object->spell = UVLSpell{};
  object->spell->isCustom = true;
  object->spell->customSpell = stored;
  return object;
}

// Needs no store: `isCustom` and `customSpell` are left as UVLSpell starts them, and only the
// built-in spell is set.
UVLObjectPtr builtInSpellObject() {
  auto object = std::make_shared<UVLObject>(UVLType::spell);
  object->spell = UVLSpell{};
  object->spell->spell = quorin::DnDSpells::fireball;
  return object;
}

using velmora::record::testing::contentsOf;

TEST(HomebrewBatchExportTest, PickersOfferHomeMadeObjectsUnlessAllAreAsked) {
  ScopedStore store;
  const auto homeMade = homebrewSpellObject(store, "Ember Lance");
  const auto builtIn = builtInSpellObject();
  const UVLObjectList all = {builtIn, homeMade};
  // The lists hold shared pointers, so equality here means the very same objects in the same
  // order, not copies with equal content.
  EXPECT_EQ(batchExportObjects(all, false), UVLObjectList{homeMade});
  EXPECT_EQ(batchExportObjects(all, true), all);
  EXPECT_TRUE(canonBatchExportObjects(all).empty()) << "a home-made spell without a source is not canon";
  EXPECT_TRUE(batchPickerRows(batchExportObjects({builtIn}, false)).empty());
}

TEST(HomebrewBatchExportTest, ARowShowsTheNameKindAndSource) {
  ScopedStore store;
  const auto rows = batchPickerRows({homebrewSpellObject(store, "Ember Lance"), builtInSpellObject()});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].value, "Ember Lance");
  EXPECT_FALSE(rows[0].state);
  EXPECT_EQ(rows[0].shortCode, "S");
  EXPECT_EQ(rows[0].color, batchPickerColor());
  EXPECT_EQ(rows[0].subtitle, "Spell") << "no source type: the kind's label only";
  EXPECT_EQ(rows[1].subtitle, "Spell - D&D");
}

TEST(HomebrewBatchExportTest, OneObjectIsExportedAsABatchFile) {
  ScopedStore store;
  // Exporting writes the base name into this process-wide object, so the test starts from an empty
  // one and leaves an empty one.
  DnDImportSingleton::shared() = {};
  // Without a name the program's own base name is used. The date is added too, so only the start
  // of the file name can be checked.
  const auto file = exportBatch({homebrewSpellObject(store, "Ember Lance")}, std::nullopt, true, true);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->filename().string().starts_with("VelmoraDM Batch ")) << *file;
  const auto batch = DnDImporter::parseBatch(contentsOf(*file));
  ASSERT_TRUE(batch.record) << *batch.error;
  ASSERT_EQ(batch.record->spells.size(), 1u);
  EXPECT_EQ(batch.record->spells[0].name, "Ember Lance");
  std::filesystem::remove(*file);
  DnDImportSingleton::shared() = {};
}

// A group's items are found among every piece of content, a part a turn: the batch gathered over
// many turns and written on a thread beside is, byte for byte, the batch written at once.
TEST(HomebrewBatchExportTest, TheFileWrittenBesideTheMainQueueIsTheFileWrittenAtOnce) {
  ScopedStore store;
  DnDImportSingleton::shared() = {};
  UVLObjectList objects;
  for (const char* name : {"Ember Lance", "Frost Lance", "Tide Call"})
    objects.push_back(homebrewSpellObject(store, name));
  auto* group = store.context().insert<CDMSCompendiumGroup>();
  ASSERT_TRUE(group->setName("Lair").ok());
  // One item names a home-made spell that is also exported directly, the other a built-in spell
  // that is not in `objects`.
  for (const char* name : {"Tide Call", "Fireball"}) {
    auto* item = store.context().insert<CDMSCompendiumGroupItem>();
    ASSERT_TRUE(item->setName(name).ok());
    ASSERT_TRUE(item->setType("spell").ok());
    ASSERT_TRUE(item->setIsCustom(name != std::string("Fireball")).ok());
    ASSERT_TRUE(item->setGroup(group).ok());
  }
  objects.push_back(makeCompendiumGroupObject(group));
  ASSERT_TRUE(CoreDataStack::saveContext());

  // The date is left out, so both exports ask for the same file name however much time lies
  // between them.
  const auto atOnce = exportBatch(objects, "Hoard", true, false);
  ASSERT_TRUE(atOnce);
  const std::string expected = contentsOf(*atOnce);
  // Removed before the second export, which keeps existing files and so could not take this name
  // while the file is there.
  std::filesystem::remove(*atOnce);

  const auto owner = std::make_shared<int>(0);
  // The outer optional tells whether the callback ran, the inner one whether a file was written.
  std::optional<std::optional<std::filesystem::path>> written;
  exportBatchBeside(objects, "Hoard", true, false, owner,
                    [&written](std::optional<std::filesystem::path> file) { written = std::move(file); });
  // Has to carry the gathering turns, the writing and the callback through, since the result is
  // read right after it.
  EXPECT_TRUE(MainQueue::main().runUntilIdle());
  ASSERT_TRUE(written && *written);
  EXPECT_EQ(**written, *atOnce) << "the same name";
  EXPECT_EQ(contentsOf(**written), expected);
  std::filesystem::remove(**written);
  DnDImportSingleton::shared() = {};
}

// The screen that asked for the export is closed before its file is written or while it is: it is
// told nothing, and the writing, once begun, still ends.
TEST(HomebrewBatchExportTest, AScreenClosedDuringTheExportIsToldNothing) {
  ScopedStore store;
  const UVLObjectList objects = {homebrewSpellObject(store, "Ember Lance")};
  const std::filesystem::path file = platform::foundation::documentsDirectory() / "Closed.quorin";
  for (const bool writing : {false, true}) {
    SCOPED_TRACE(writing ? "closed while the file is written" : "closed before the writing");
    DnDImportSingleton::shared() = {};
    bool told = false;
    {
      // Holds the writing thread at its start until this scope ends, so the owner can be let go
      // while the writing is begun but not finished.
      const WorkOffThread::HeldStarts held;
      auto owner = std::make_shared<int>(0);
      exportBatchBeside(objects, "Closed", false, false, owner, [&told](auto) { told = true; });
      // Runs only in the second pass, until the writing has started; the limit of 100 turns keeps
      // a failure from looping forever. In the first pass no turn runs, so the export has gathered
      // its first share and its next step is still queued when the owner goes.
      for (int turn = 0; writing && WorkOffThread::runningCount() == 0 && turn < 100; ++turn)
        MainQueue::main().runDueTasks();
      if (writing) {
        WorkOffThread::waitForARunningWork();
        ASSERT_EQ(WorkOffThread::HeldStarts::waiting(), 1U) << "the writing did not start";
      }
      owner.reset();
    }
    // The queued step finds the owner gone and starts no writing in the first pass. In the second
    // the released thread writes its file, and only the callback is dropped.
    EXPECT_TRUE(MainQueue::main().runUntilIdle());
    EXPECT_FALSE(told);
    EXPECT_EQ(WorkOffThread::runningCount(), 0U);
    // Expected to be absent when `writing` is false and present when it is true.
    EXPECT_EQ(std::filesystem::exists(file), writing);
    std::filesystem::remove(file);
  }
  DnDImportSingleton::shared() = {};
}

} // namespace
} // namespace velmora
