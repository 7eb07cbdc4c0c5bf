#include "app/content-file/fuzz/import_writes.h"

#include "app/content-codec/testing/committed_file.h"
#include "app/store/core_data_stack.h"
#include "app/universal/features/testing/feature_cache_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velmora::record::importWriteKinds;
using velmora::record::WriteOutcome;
using velmora::record::testing::committedPath;
using velmora::record::testing::contentsOf;

// Writing features refreshes the shared feature cache, which must not outlive the store.
class ImportWrites : public velmora::testing::FeatureCacheTest {
protected:
  /// The kinds whose writer the file reached, and any whose refusal changed the store.
  void writeEveryKind(const std::string& name, const std::string& bytes, std::vector<std::string>& changed,
                      std::size_t& refused, std::size_t& written) {
    for (const auto& kind : importWriteKinds()) {
      const WriteOutcome outcome = kind.write(bytes, fs::path(store.path()));
      if (outcome == WriteOutcome::refusedChanged) changed.push_back(name + " as " + kind.type.rawValue());
      refused += outcome == WriteOutcome::refusedUnchanged ? 1 : 0;
      written += outcome == WriteOutcome::written ? 1 : 0;
    }
  }
};

// The import fuzzer's committed corpus, replayed: every seed (valid, nested, malformed, and the files
// whose write the store refuses) goes through every writer the import has; each writable kind's seed is
// written, and nothing a writer refuses reaches the store.
TEST_F(ImportWrites, TheCorpusIsWrittenOrRefusedWithoutAChange) {
  std::vector<std::string> changed;
  std::size_t refused = 0;
  std::size_t written = 0;
  const fs::path corpus = committedPath("app/content-file/fuzz/corpus");
  std::size_t files = 0;
  for (const char* folder : {"valid", "nested", "malformed", "import"})
    for (const auto& entry : fs::directory_iterator(corpus / folder)) {
      writeEveryKind(std::string(folder) + "/" + entry.path().filename().string(), contentsOf(entry.path()),
                     changed, refused, written);
      ++files;
    }
  EXPECT_EQ(changed, std::vector<std::string>{});
  EXPECT_GE(written, importWriteKinds().size());
  EXPECT_GE(refused, 5u); // at least the import folder's files
  EXPECT_GT(files, 200u);
}

// Files the codec reads but the store cannot hold: each writer refuses, and the store's files stay
// byte for byte as they were.
TEST_F(ImportWrites, ARefusedWriteLeavesTheStoreAsItWas) {
  const std::vector<std::pair<const char*, const char*>> files = {
      {"a feature level past 16 bits",
       R"({"type": "leveledFeature", "name": "Far Reach", "level": 70000, "featureDescription": ""})"},
      {"an effect number past 16 bits",
       R"({"type": "noLevelFeature", "name": "Far Reach", "level": 0, "featureDescription": "",
           "newEffects": {"skills": [{"level": 99999}]}})"},
      {"a weapon cost past 32 bits",
       R"({"complexity": "martial", "costType": "Gold", "costValue": 1e12, "name": "Thorn Pike",
           "properties": "", "range": "melee", "weight": 9, "rarity": "common"})"},
      {"a deity colour past 16 bits",
       R"({"alignment": "", "color": 40000, "domains": [], "godOf": [], "isGoddess": false,
           "isRuler": false, "symbol": "", "name": "Tidemother", "pantheon": "", "additionalInfo": ""})"},
      {"a monster's armour class past 16 bits",
       R"({"name": "Reef Kraken", "monsterDescription": "", "race": "", "challengeRating": 1, "ac": 40000,
           "hp": 10, "movement": {"speed": 30, "climb": 0, "fly": 0, "hover": 0, "burrow": 0, "swim": 0},
           "stats": {"str": 10, "dex": 10, "con": 10, "int": 10, "wis": 10, "chr": 10}, "skills": {},
           "monsterTraits": [], "actions": [], "legendaryActions": [], "reactions": []})"},
      {"a monster's challenge rating below zero",
       R"({"name": "Reef Kraken", "monsterDescription": "", "race": "", "challengeRating": -5, "ac": 14,
           "hp": 10, "movement": {"speed": 30, "climb": 0, "fly": 0, "hover": 0, "burrow": 0, "swim": 0},
           "stats": {"str": 10, "dex": 10, "con": 10, "int": 10, "wis": 10, "chr": 10}, "skills": {},
           "monsterTraits": [], "actions": [], "legendaryActions": [], "reactions": []})"},
      {"a monster's challenge rating far past any rating",
       R"({"name": "Reef Kraken", "monsterDescription": "", "race": "", "challengeRating": 1e308, "ac": 14,
           "hp": 10, "movement": {"speed": 30, "climb": 0, "fly": 0, "hover": 0, "burrow": 0, "swim": 0},
           "stats": {"str": 10, "dex": 10, "con": 10, "int": 10, "wis": 10, "chr": 10}, "skills": {},
           "monsterTraits": [], "actions": [], "legendaryActions": [], "reactions": []})"},
  };
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    std::vector<std::string> changed;
    std::size_t refused = 0;
    std::size_t written = 0;
    writeEveryKind(name, text, changed, refused, written);
    EXPECT_EQ(changed, std::vector<std::string>{});
    EXPECT_GE(refused, 1u);
    EXPECT_EQ(written, 0u);
  }
}

} // namespace
