#include "app/content-file/export/start_up_batch.h"

#include "app/content-codec/codec.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

const testing::KindFixture& fixtureOf(UVLType type) {
  const auto& fixtures = testing::kindFixtures();
  return *std::find_if(fixtures.begin(), fixtures.end(),
                       [&](const testing::KindFixture& fixture) { return fixture.kind == type; });
}

DnDImportBatch listing(std::vector<std::string> spells, std::vector<std::string> backgrounds = {}) {
  DnDImportBatch batch;
  for (std::string& name : spells)
    batch.spells.push_back({.name = std::move(name)});
  for (std::string& name : backgrounds)
    batch.backgrounds.push_back({.name = std::move(name)});
  return batch;
}

std::string batchFile(const DnDImportBatch& batch) {
  const auto json = DnDImporter::encodeBatch(batch);
  EXPECT_TRUE(json);
  return json ? DnDImporter::get(*json) : std::string();
}

/// What a rebuilt batch holds: its spells' and backgrounds' names, and how many records in all.
struct Rebuilt {
  std::vector<std::string> spells;
  std::vector<std::string> backgrounds;
  std::size_t total = 0;
  friend bool operator==(const Rebuilt&, const Rebuilt&) = default;
};

std::optional<Rebuilt> rebuiltOf(const std::optional<DnDImportBatch>& batch) {
  if (!batch) return std::nullopt;
  Rebuilt rebuilt;
  for (const auto& spell : batch->spells)
    rebuilt.spells.push_back(spell.name);
  for (const auto& background : batch->backgrounds)
    rebuilt.backgrounds.push_back(background.name);
  rebuilt.total = batch->totalCount();
  return rebuilt;
}

class StartUpBatch : public testing::FeatureCacheTest {
protected:
  UVLObjectPtr homeMade(UVLType type, const std::string& name) {
    const auto& fixture = fixtureOf(type);
    return fixture.homeMade(fixture.storeEntity(store, name));
  }
};

// The shipped file names what the new batch holds; the objects as they are now fill it, or nothing
// is made at all.
TEST_F(StartUpBatch, TheShippedNamesAreFoundAmongTheObjectsOrNothingIsMade) {
  const UVLObjectPtr ashBolt = homeMade(UVLType::spell, "Ash Bolt");
  const UVLObjectPtr ownFireball = homeMade(UVLType::spell, "Fireball");
  const UVLObjectPtr sailor = homeMade(UVLType::background, "Sailor");
  const UVLObjectPtr builtInFireball = fixtureOf(UVLType::spell).builtIn();
  const UVLObjectList homeMadeFirst{ashBolt, ownFireball, builtInFireball, sailor};
  const UVLObjectList builtInFirst{builtInFireball, ashBolt, ownFireball, sailor};

  DnDImportBatch unreadLists = listing({"Fireball", "Ash Bolt"});
  unreadLists.weapons.push_back({.name = "Harpoon"});
  unreadLists.monsters = std::vector<DnDImportCustomMonster>{{.name = "Reef Kraken"}};
  DnDImportCustomSpell spellFile{.name = "Ash Bolt"};

  struct Case {
    const char* name;
    std::optional<std::string> file; ///< none: the program ships no start-up file
    const UVLObjectList& objects;
    std::optional<Rebuilt> expected;
  };
  const std::vector<Case> cases{
      {"names match lower-cased and trimmed", batchFile(listing({" ash BOLT\n"}, {"sailor"})), homeMadeFirst,
       Rebuilt{{"Ash Bolt"}, {"Sailor"}, 2}},
      {"inner blanks are not folded", batchFile(listing({"Ash  Bolt"})), homeMadeFirst, std::nullopt},
      {"one unknown name makes nothing", batchFile(listing({"Ash Bolt", "Sea Glass"}, {"Sailor"})),
       homeMadeFirst, std::nullopt},
      {"a kind with no listed object makes nothing", batchFile(listing({}, {"Acolyte"})), homeMadeFirst,
       std::nullopt},
      {"file order, other lists not read", batchFile(unreadLists), homeMadeFirst,
       Rebuilt{{"Fireball", "Ash Bolt"}, {}, 2}},
      {"the first object of a name is taken", batchFile(listing({"Fireball"})), builtInFirst,
       Rebuilt{{}, {}, 0}},
      {"a name listed twice is written once", batchFile(listing({"Ash Bolt", "ASH BOLT"})), homeMadeFirst,
       Rebuilt{{"Ash Bolt"}, {}, 1}},
      {"empty lists make an empty batch", batchFile(listing({})), homeMadeFirst, Rebuilt{{}, {}, 0}},
      {"no start-up file", std::nullopt, homeMadeFirst, std::nullopt},
      {"an empty file", std::string(), homeMadeFirst, std::nullopt},
      {"a truncated file", batchFile(listing({"Ash Bolt"})).substr(0, 20), homeMadeFirst, std::nullopt},
      {"a file of another kind", record::encodeFile(spellFile), homeMadeFirst, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<fs::path> shipped;
    if (c.file) {
      shipped = store.folder() / "startUp_batch.quorin";
      std::ofstream(*shipped, std::ios::binary | std::ios::trunc) << *c.file;
    }
    platform::foundation::LogCapture log;
    EXPECT_EQ(rebuiltOf(makeStartUpBatch(shipped, c.objects)), c.expected);
    EXPECT_FALSE(log.contains("failed to open start up batch"));
  }
}

TEST_F(StartUpBatch, AFileThatCannotBeReadIsSaid) {
  const fs::path folder = store.folder() / "startUp_batch.quorin";
  fs::create_directories(folder);
  platform::foundation::LogCapture log;
  EXPECT_FALSE(makeStartUpBatch(folder, {homeMade(UVLType::spell, "Ash Bolt")}));
  EXPECT_TRUE(log.contains("failed to open start up batch"));
}

} // namespace
} // namespace velmora
