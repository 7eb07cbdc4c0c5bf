/*
 * Checks detection on the committed corpus and on small JSON made in the tests, together with the
 * labels and universal kinds that go with a kind. The corpus test takes the expected kind from the
 * file name, so a new corpus file is covered once it is named properly. The hand-made inputs cover
 * what the corpus cannot settle: which kind wins when several fit, and what is reported when none
 * does.
 */
#include "app/content-file/import/import_type_detection.h"

#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/import/dnd_import_type_uvl_type.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {
namespace {

using record::testing::committedPath;
using record::testing::contentsOf;

// "batch-blank.json" gives "batch". A name without a hyphen comes back whole, because npos as a
// length means up to the end.
std::string kindNamedBy(const std::string& fileName) {
  return fileName.substr(0, fileName.find('-'));
}

using velmora::record::testing::corpusFile;

// Splits at the blank lines between reasons, stepping over the four separator characters each
// time. The text after the last separator is added separately, so a report without any gives one
// part.
std::vector<std::string> partsOf(const std::string& report) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = report.find("\r\n\r\n", start)) != std::string::npos; start = end + 4)
    parts.push_back(report.substr(start, end - start));
  parts.push_back(report.substr(start));
  return parts;
}

TEST(ImportTypeDetectionTest, EveryValidFileIsFoundAsItsKind) {
  // No kind is tried as a selection group, and none may take it for another kind (its name and
  // additional information would read as a language).
  const std::string neverFound = DnDImportType(DnDImportType::customSelectionGroup).rawValue();
  // Counted so that the test cannot pass on an empty directory, where the loop would check
  // nothing.
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(committedPath("app/content-file/fuzz/corpus/valid"))) {
    const std::string name = entry.path().filename().string();
    const ImportTypeDetection detection = getTypeFrom(contentsOf(entry.path()));
    const std::string found = detection.kind ? detection.kind->rawValue() : "none";
    if (kindNamedBy(name) == neverFound) {
      EXPECT_EQ(found, "none") << name;
      EXPECT_TRUE(detection.report) << name;
    } else {
      EXPECT_EQ(found, kindNamedBy(name)) << name;
      EXPECT_FALSE(detection.report) << name;
    }
    ++files;
  }
  EXPECT_GT(files, 25);
}

TEST(ImportTypeDetectionTest, AFileThatFitsSeveralKindsIsTheFirstTried) {
  // A batch's lists and a campaign's fields in one object: the batch is tried first.
  nlohmann::json both = nlohmann::json::parse(corpusFile("batch-blank.json"));
  // Adds the campaign's keys and overwrites those both files have, so the merged object still has
  // to decode as a batch.
  both.update(nlohmann::json::parse(corpusFile("campaign-blank.json")));
  EXPECT_EQ(getTypeFrom(both.dump()).kind, DnDImportType::batch);
  // Without the batch's keys the same campaign file is found as a campaign, so the result above
  // comes from the order of the slots.
  EXPECT_EQ(getTypeFrom(corpusFile("campaign-blank.json")).kind, DnDImportType::campaign);
}

TEST(ImportTypeDetectionTest, WhatIsNoContentFileGetsEveryKindsReasonInOrder) {
  // The first two are not JSON at all. The others parse, but as an array, an object without keys
  // and a name of the wrong type.
  const std::vector<std::string> notContent{"", "plain words", "[]", "{}", R"({"name": 7})"};
  for (const std::string& bytes : notContent) {
    // Created anew for each input, so that the captured lines belong to this one call.
    platform::foundation::LogCapture log;
    const ImportTypeDetection detection = getTypeFrom(bytes);
    EXPECT_FALSE(detection.kind) << bytes;
    ASSERT_TRUE(detection.report) << bytes;
    const std::vector<std::string> parts = partsOf(*detection.report);
    // One part per slot in the detection table. Adding or moving a kind there changes this number
    // or the positions checked below: index 12 is the thirteenth slot.
    ASSERT_EQ(parts.size(), 25U) << bytes;
    EXPECT_TRUE(parts.front().starts_with("Batch Parse: ")) << parts.front();
    EXPECT_TRUE(parts[12].starts_with("Eldritch Invo. Parse: ")) << parts[12];
    EXPECT_TRUE(parts.back().starts_with("Compendium Group Parse: ")) << parts.back();
    EXPECT_GT(parts.back().size(), std::string("Compendium Group Parse: ").size()) << "a reason follows";
    EXPECT_EQ(log.lines(), std::vector<std::string>{"getTypeFrom(data:) not found"});
  }
}

TEST(ImportTypeDetectionTest, ACompendiumGroupTileIsNeverTakenForASelectionGroup) {
  // Its items (name, type, isCustom) would read as selection items, its name and items as a group.
  const nlohmann::json tile = {
      {"name", "Goblin lair"},
      {"items",
       {{{"name", "Goblin"}, {"type", "monster"}, {"isCustom", false}},
        {{"name", "Fire Bolt"}, {"type", "spell"}, {"isCustom", true}}}},
      {"icon", 3},
      {"color", 5},
  };
  // The compendium group is the last slot tried, so this also shows that none of the 24 before it
  // accepts the tile.
  EXPECT_EQ(getTypeFrom(tile.dump()).kind, DnDImportType::compendiumGroupDMS);
  EXPECT_EQ(getTypeFrom(corpusFile("compendiumGroupDMS-tile.json")).kind, DnDImportType::compendiumGroupDMS);
}

TEST(ImportTypeDetectionTest, KindsHaveTheirNamesAndUniversalKinds) {
  struct Case {
    DnDImportType kind;
    std::string proper;
    std::optional<UVLType> uvlType;
  };
  // The first four have no universal kind. Campaign, session and batch get their label from the
  // raw value split into words, while the campaign character has a fixed one; the rest take the
  // universal kind's name.
  const std::vector<Case> cases = {
      {DnDImportType::campaign, "Campaign", std::nullopt},
      {DnDImportType::session, "Session", std::nullopt},
      {DnDImportType::batch, "Batch", std::nullopt},
      {DnDImportType::characterInfo, "DM Character", std::nullopt},
      {DnDImportType::customMonster, "Monster", UVLType::monster},
      {DnDImportType::rollTableDMS, "Roll table", UVLType::rollTable},
      {DnDImportType::glossaryDropdownDMS, "Glossary Dropdown", UVLType::dropdownGlossary},
      {DnDImportType::compendiumGroupDMS, "Compendium Group", UVLType::compendiumGroup},
      {DnDImportType::customFeature, "Feature/Feat", UVLType::feature},
      {DnDImportType::customSubrace, "Subrace", UVLType::subrace},
      {DnDImportType::customSubclass, "Subclass", UVLType::subclass},
      {DnDImportType::customEldritchInvocation, "Eldritch Invocation", UVLType::eldritchInvocation},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(proper(c.kind), c.proper) << c.kind.rawValue();
    EXPECT_EQ(uvlType(c.kind), c.uvlType) << c.kind.rawValue();
  }
  // Every kind that holds one item is labelled as that item's kind, and the item's kind is written
  // as a file of this kind.
  for (const DnDImportType kind : DnDImportType::allCases()) {
    const auto universal = uvlType(kind);
    if (!universal) continue;
    EXPECT_EQ(proper(kind), universal->proper()) << kind.rawValue();
    // The compendium group is left out because uvlType maps it by a rule of its own and not by
    // looking for a matching importType, so the way back need not lead to it.
    if (kind != DnDImportType::compendiumGroupDMS) {
      EXPECT_EQ(universal->importType(), kind) << kind.rawValue();
    }
  }
}

TEST(ImportTypeDetectionTest, AKindIsReadOnlyFromItsExactRawValue) {
  EXPECT_EQ(DnDImportType::fromRawValue("batch"), DnDImportType::batch);
  EXPECT_EQ(DnDImportType::fromRawValue("customSelectionGroup"), DnDImportType::customSelectionGroup);
  // Near misses: wrong case, a space on either side, an empty text and a display label in place of
  // a raw value.
  for (const char* text : {"Batch", " batch", "batch ", "", "Roll table"})
    EXPECT_FALSE(DnDImportType::fromRawValue(text)) << text;
}

} // namespace
} // namespace velmora
