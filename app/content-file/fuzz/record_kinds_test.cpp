#include "app/content-file/fuzz/record_kinds.h"

#include "app/content-file/codec/codec.h"
#include "app/content-file/codec/testing/committed_file.h"
#include "app/content-file/fuzz/record_corpus.h"
#include "app/content-file/records/dnd_import_selection_group.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace velmora;
using namespace velmora::record;
using velmora::record::testing::committedPath;
using velmora::record::testing::contentsOf;
namespace fs = std::filesystem;

fs::path corpus() {
  return committedPath("app/content-file/fuzz/corpus");
}

/// Every committed file of one corpus folder, by name.
std::map<std::string, std::string> filesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(corpus() / folder))
    files[entry.path().filename().string()] = contentsOf(entry.path());
  return files;
}

/// The kind a valid file's name starts with ("customArmor-3.json").
std::string kindOf(const std::string& fileName) {
  return fileName.substr(0, fileName.find('-'));
}

TEST(RecordCorpus, NoFileReadsBackDifferentlyAsAnyKind) {
  for (const std::string folder : {"valid", "malformed"}) {
    const auto files = filesIn(folder);
    EXPECT_FALSE(files.empty()) << folder;
    for (const auto& [name, text] : files)
      for (const RecordKind& kind : recordKinds())
        EXPECT_NE(kind.read(text), ReadOutcome::differs)
            << folder << "/" << name << " as " << kind.type.rawValue();
  }
}

TEST(RecordCorpus, ValidFilesReadAsTheirKindAndEveryKindHasSome) {
  const auto files = filesIn("valid");
  for (const RecordKind& kind : recordKinds()) {
    int read = 0;
    for (const auto& [name, text] : files) {
      if (kindOf(name) != kind.type.rawValue()) continue;
      EXPECT_EQ(kind.read(text), ReadOutcome::roundTrips) << name;
      ++read;
    }
    EXPECT_GT(read, 0) << "no valid file of " << kind.type.rawValue() << " (make generate writes them)";
  }
}

TEST(RecordCorpus, FilesMadeMalformedAreRefusedByTheKindTheyBreak) {
  for (const CorpusFile& file : malformedCorpusFiles()) {
    const std::string target = kindOf(file.name.substr(file.name.find('-') + 1));
    for (const RecordKind& kind : recordKinds()) {
      if (target != "any" && target != kind.type.rawValue()) continue;
      EXPECT_EQ(kind.read(file.text), ReadOutcome::refused) << file.name << " as " << kind.type.rawValue();
    }
  }
}

TEST(RecordCorpus, ACompendiumGroupTileIsNoSelectionGroup) {
  const std::string tile = contentsOf(corpus() / "valid" / "compendiumGroupDMS-tile.json");
  const auto asGroup = decodeFile<DnDImportSelectionGroup>(tile);
  ASSERT_FALSE(asGroup.ok());
  EXPECT_EQ(asGroup.error().message.rfind("icon: ", 0), 0u) << asGroup.error().message;

  // Its name and items alone would pass for a group: the tile's own keys are what tell them apart.
  for (const std::string key : {"icon", "color"}) {
    auto json = nlohmann::json::parse(tile);
    json.erase(key);
    EXPECT_FALSE(decodeFile<DnDImportSelectionGroup>(json.dump()).ok()) << "without " << key;
  }
  auto bare = nlohmann::json::parse(tile);
  bare.erase("icon");
  bare.erase("color");
  EXPECT_TRUE(decodeFile<DnDImportSelectionGroup>(bare.dump()).ok());
  bare["icon"] = nullptr;
  EXPECT_TRUE(decodeFile<DnDImportSelectionGroup>(bare.dump()).ok()) << "a null key counts as absent";
}

} // namespace
