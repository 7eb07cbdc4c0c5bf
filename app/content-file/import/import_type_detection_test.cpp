#include "app/content-file/import/import_type_detection.h"

#include "app/content-file/codec/testing/committed_file.h"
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

std::string kindNamedBy(const std::string& fileName) {
  return fileName.substr(0, fileName.find('-'));
}

std::string corpusFile(const std::string& name) {
  return contentsOf(committedPath("app/content-file/fuzz/corpus/valid") / name);
}

std::vector<std::string> partsOf(const std::string& report) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = report.find("\r\n\r\n", start)) != std::string::npos; start = end + 4)
    parts.push_back(report.substr(start, end - start));
  parts.push_back(report.substr(start));
  return parts;
}

TEST(ImportTypeDetectionTest, EveryValidFileIsFoundAsItsKind) {
  // No kind is tried as a selection group: such a file fits another kind (a language) or none.
  const std::string neverFound = DnDImportType(DnDImportType::customSelectionGroup).rawValue();
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(committedPath("app/content-file/fuzz/corpus/valid"))) {
    const std::string name = entry.path().filename().string();
    const ImportTypeDetection detection = getTypeFrom(contentsOf(entry.path()));
    const std::string found = detection.kind ? detection.kind->rawValue() : "none";
    if (kindNamedBy(name) == neverFound) {
      EXPECT_NE(found, neverFound) << name;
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
  both.update(nlohmann::json::parse(corpusFile("campaign-blank.json")));
  EXPECT_EQ(getTypeFrom(both.dump()).kind, DnDImportType::batch);
  EXPECT_EQ(getTypeFrom(corpusFile("campaign-blank.json")).kind, DnDImportType::campaign);
}

TEST(ImportTypeDetectionTest, WhatIsNoContentFileGetsEveryKindsReasonInOrder) {
  const std::vector<std::string> notContent{"", "plain words", "[]", "{}", R"({"name": 7})"};
  for (const std::string& bytes : notContent) {
    platform::foundation::LogCapture log;
    const ImportTypeDetection detection = getTypeFrom(bytes);
    EXPECT_FALSE(detection.kind) << bytes;
    ASSERT_TRUE(detection.report) << bytes;
    const std::vector<std::string> parts = partsOf(*detection.report);
    ASSERT_EQ(parts.size(), 25U) << bytes;
    EXPECT_TRUE(parts.front().starts_with("Batch Parse: ")) << parts.front();
    EXPECT_TRUE(parts[12].starts_with("Eldritch Invo. Parse: ")) << parts[12];
    EXPECT_TRUE(parts.back().starts_with("Compendium Group Parse: ")) << parts.back();
    EXPECT_GT(parts.back().size(), std::string("Compendium Group Parse: ").size()) << "a reason follows";
    EXPECT_EQ(log.lines(), std::vector<std::string>{"getTypeFrom(data:) not found"});
  }
}

} // namespace
} // namespace velmora
