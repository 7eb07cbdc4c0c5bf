/*
 * Checks the committed corpus against the tables of record kinds and nested records. The helpers
 * load a corpus folder into a map of file name to text and take a kind's name from the file name;
 * the tests hand the texts to the readers and compare the outcome. Valid and nested files must
 * round-trip, generated malformed ones must be refused by the kind they target, and the full files
 * together must reach the readers named in the codec sources.
 */
#include "app/content-file/fuzz/record_kinds.h"

#include "app/content-file/codec/codec.h"
#include "app/content-file/codec/testing/committed_file.h"
#include "app/content-file/fuzz/record_corpus.h"
#include "app/content-file/records/dnd_import_selection_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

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
  // Keyed by bare file name, so the files are walked in name order. The directory iterator throws
  // when the folder is missing, which fails the test.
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
  for (const std::string folder : {"valid", "nested", "malformed"}) {
    const auto files = filesIn(folder);
    EXPECT_FALSE(files.empty()) << folder;
    for (const auto& [name, text] : files) {
      // A refusal passes here, since a file is also read as kinds it does not hold; only a
      // difference fails.
      for (const RecordKind& kind : recordKinds())
        EXPECT_NE(kind.read(text), ReadOutcome::differs)
            << folder << "/" << name << " as " << kind.type.rawValue();
      for (const NestedRecordKind& kind : nestedRecordKinds())
        EXPECT_NE(kind.read(text), ReadOutcome::differs) << folder << "/" << name << " as " << kind.name;
    }
  }
}

TEST(RecordCorpus, ValidFilesReadAsTheirKindAndEveryKindHasSome) {
  const auto files = filesIn("valid");
  for (const RecordKind& kind : recordKinds()) {
    // Counts the files named after this kind, so that a kind without a committed file fails rather
    // than passing unread.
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
    // Drops the first part of the name and takes the next: a name such as "cut-customArmor-3.json"
    // gives "customArmor-3.json" and then "customArmor". A target of "any" is tried with every
    // kind's reader.
    const std::string target = kindOf(file.name.substr(file.name.find('-') + 1));
    for (const RecordKind& kind : recordKinds()) {
      if (target != "any" && target != kind.type.rawValue()) continue;
      EXPECT_EQ(kind.read(file.text), ReadOutcome::refused) << file.name << " as " << kind.type.rawValue();
    }
  }
}

TEST(RecordCorpus, FilesOfRecordsThatAreNoKindReadAsTheirRecord) {
  const auto files = filesIn("nested");
  // One blank and one full file for each record: the count catches a stray file, the lookups below
  // a missing one.
  EXPECT_EQ(files.size(), 2 * nestedRecordKinds().size());
  for (const NestedRecordKind& kind : nestedRecordKinds()) {
    for (const char* seed : {"-blank.json", "-full.json"}) {
      const auto found = files.find(std::string(kind.name) + seed);
      ASSERT_NE(found, files.end()) << kind.name << seed << " (make generate writes it)";
      EXPECT_EQ(kind.read(found->second), ReadOutcome::roundTrips) << found->first;
    }
  }
}

/// Every record reader there is: the records whose reader one of records/record_codec_*.cpp makes.
std::set<std::string> everyRecordReader() {
  // Matches source text, so an instantiation counts only when written with this exact spacing. The
  // captured group is the qualified name, the form recordsInFullFile gives, which lets the two
  // sets be compared.
  static const std::regex instantiation(R"(template struct velmora::record::Value<(velmora::\w+)>;)");
  std::set<std::string> readers;
  for (const auto& entry : fs::directory_iterator(committedPath("app/content-file/records"))) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("record_codec_")) continue;
    const std::string text = contentsOf(entry.path());
    for (auto match = std::sregex_iterator(text.begin(), text.end(), instantiation);
         match != std::sregex_iterator(); ++match)
      readers.insert((*match)[1]);
  }
  return readers;
}

// The seeds reach every reader: reading a full file runs the reader of every record it holds,
// and the full files of the kinds and of the characters together hold every record.
TEST(RecordCorpus, TheSeedsReachEveryRecordReader) {
  const std::set<std::string> readers = everyRecordReader();
  // Guards against a pattern or folder that no longer matches: with no readers found, the
  // difference below would be empty and prove nothing.
  EXPECT_GT(readers.size(), 100u);
  std::set<std::string> reached;
  for (const RecordKind& kind : recordKinds())
    reached.merge(kind.recordsInFullFile());
  for (const NestedRecordKind& kind : nestedRecordKinds())
    reached.merge(kind.recordsInFullFile());
  std::vector<std::string> unreached;
  // Needs both ranges sorted, which std::set gives. Names reached but absent from the readers are
  // not reported.
  std::ranges::set_difference(readers, reached, std::back_inserter(unreached));
  EXPECT_EQ(unreached, std::vector<std::string>{})
      << reached.size() << " of " << readers.size() << " reached";
}

TEST(RecordCorpus, ACompendiumGroupTileIsNoSelectionGroup) {
  const std::string tile = contentsOf(corpus() / "valid" / "compendiumGroupDMS-tile.json");
  const auto asGroup = decodeFile<DnDImportSelectionGroup>(tile);
  ASSERT_FALSE(asGroup.ok());
  EXPECT_EQ(asGroup.error().message.rfind("icon: ", 0), 0u) << asGroup.error().message;

  // Its name and items alone would pass for a group: the tile's own keys are what tell them apart.
  for (const std::string key : {"icon", "color"}) {
    // Parsed afresh each time, so that one of the two keys is still there to cause the refusal.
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
