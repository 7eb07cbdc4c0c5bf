#include "app/content-file/export/homebrew_batch_export.h"

#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "framework/data/spells/dnd_spells.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

UVLObjectPtr homebrewSpellObject(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(stored->setName(name).ok());
  auto object = std::make_shared<UVLObject>(UVLType::spell);
  object->spell = UVLSpell{};
  object->spell->isCustom = true;
  object->spell->customSpell = stored;
  return object;
}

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
  DnDImportSingleton::shared() = {};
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

} // namespace
} // namespace velmora
