// Every public header of the four libraries, included together (the list is written at configure
// time), and each library's build of the kit reached through its own names in one program.
#include "every_library_header.h"

#include <string_view>

#include <gtest/gtest.h>

namespace {

struct KitBuild {
  std::string_view (*bundleIdentifier)();
  std::string_view expected;
};

TEST(LibraryHeadersTest, EachLibraryAnswersFromItsOwnKit) {
  const KitBuild builds[] = {
      {quorin::bundleIdentifier, "com.velmora.QuorinFramework"},
      {quorin_alert::bundleIdentifier, "com.velmora.QuorinAlert"},
      {vlo::bundleIdentifier, "com.velmora.VLOPages"},
      {vle::bundleIdentifier, "com.velmora.QuorinSheetElements"},
  };
  for (const KitBuild& build : builds) {
    EXPECT_EQ(build.bundleIdentifier(), build.expected);
  }
}

} // namespace
