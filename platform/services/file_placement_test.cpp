/*
 * Checks the numbered names on their own, then the search for a free name against a real temporary
 * folder, and last that the search gives up on an error that is no clash.
 */
#include "platform/services/file_placement.h"

#include <fstream>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform::services {
namespace {

TEST(FilePlacementTest, NumberGoesBeforeTheExtension) {
  struct Case {
    std::string fileName;
    std::int64_t number;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"Campaign.quorin", 1, "Campaign.quorin"},
      {"Campaign.quorin", 2, "Campaign 2.quorin"},
      {"Campaign.quorin", 13, "Campaign 13.quorin"},
      {"Notes", 2, "Notes 2"},
      {".quorin", 2, ".quorin 2"},       // a hidden file's dot is no extension
      {"map.tar.gz", 3, "map.tar 3.gz"}, // only the last extension moves
      {"Élan.pdf", 2, "Élan 2.pdf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numberedFileName(c.fileName, c.number), c.expected) << c.fileName << " " << c.number;
  }
}

// Answers file_exists for a taken name and otherwise leaves a real file behind, so that the next
// round finds that name taken too.
std::error_code createExclusively(const std::filesystem::path& path) {
  if (std::filesystem::exists(path)) return std::make_error_code(std::errc::file_exists);
  std::ofstream(path) << "new";
  return {};
}

TEST(FilePlacementTest, ClashesTakeTheNextFreeNameAndKeepOldFiles) {
  QTemporaryDir folder;
  const std::filesystem::path root = folder.path().toStdString();
  std::ofstream(root / "Map.png") << "old";
  std::ofstream(root / "Map 3.png") << "old three";

  std::vector<std::string> placed;
  // Each round starts again from number 1. The first stops at 2; the second passes 1, 2 and the
  // old 3 to reach 4; the third reaches 5.
  for (int round = 0; round < 3; ++round) {
    const PlacedFile file = placeWithoutReplacing(root, "Map.png", createExclusively);
    ASSERT_TRUE(file.path) << file.error;
    placed.push_back(file.path->filename().string());
  }
  EXPECT_EQ(placed, (std::vector<std::string>{"Map 2.png", "Map 4.png", "Map 5.png"}));
  // The second and third rounds both tried this name, so its old content shows that a clash left
  // it untouched.
  std::ifstream old(root / "Map 3.png");
  std::string content;
  std::getline(old, content);
  EXPECT_EQ(content, "old three");
}

TEST(FilePlacementTest, OtherErrorsStopAtOnce) {
  int attempts = 0;
  // The lambda touches no disk, so the folder need not exist; one attempt proves that the error
  // ended the loop.
  const PlacedFile file = placeWithoutReplacing("/nowhere", "a.txt", [&](const std::filesystem::path&) {
    ++attempts;
    return std::make_error_code(std::errc::permission_denied);
  });
  EXPECT_FALSE(file.path);
  EXPECT_FALSE(file.error.empty());
  EXPECT_EQ(attempts, 1);
}

} // namespace
} // namespace platform::services
