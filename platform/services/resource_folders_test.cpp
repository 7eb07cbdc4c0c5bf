/*
 * Checks that setting a folder again replaces the earlier one for that identifier alone, and that
 * `main()` answers with what was set under `mainIdentifier`.
 */
#include "platform/services/resource_folders.h"

#include <gtest/gtest.h>

namespace platform::services {
namespace {

TEST(ResourceFolders, EachIdentifierKeepsTheLastFolderItWasGiven) {
  EXPECT_TRUE(ResourceFolders::of("test.folders.unknown").empty());
  ResourceFolders::set("test.folders.first", "/shipped/first");
  ResourceFolders::set("test.folders.second", "/shipped/second");
  ResourceFolders::set("test.folders.first", "/shipped/again");
  EXPECT_EQ(ResourceFolders::of("test.folders.first"), "/shipped/again");
  EXPECT_EQ(ResourceFolders::of("test.folders.second"), "/shipped/second");

  // A copy, since `main()` returns a reference; the folder outlasts this test and is put back
  // below.
  const std::filesystem::path program = ResourceFolders::main();
  ResourceFolders::set(ResourceFolders::mainIdentifier, "/shipped/program");
  EXPECT_EQ(ResourceFolders::main(), "/shipped/program");
  ResourceFolders::set(ResourceFolders::mainIdentifier, program);
}

} // namespace
} // namespace platform::services
