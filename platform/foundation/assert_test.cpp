#include "platform/foundation/assert.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

TEST(AssertTest, APassingCheckSaysNothing) {
  LogCapture log;
  EXPECT_TRUE(check(true, "never shown"));
  EXPECT_TRUE(log.lines().empty());
}

// Debug builds stop at the bug; release builds log it and let the caller take its safe path.
TEST(AssertTest, AFailingCheckStopsInDebugAndLogsInRelease) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#ifdef NDEBUG
  LogCapture log;
  EXPECT_FALSE(check(false, "unknown key \"nmae\""));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.lines()[0].starts_with("Programmer error: unknown key \"nmae\" ("));
  EXPECT_NE(log.lines()[0].find("assert_test.cpp:"), std::string::npos);
#else
  EXPECT_DEATH(check(false, "unknown key \"nmae\""),
               "Programmer error: unknown key \"nmae\" \\(.*assert_test.cpp:");
#endif
}

TEST(AssertTest, UnreachableStopsInEveryBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(unreachable("a case without a branch"), "Programmer error: a case without a branch");
}

} // namespace
} // namespace platform::foundation
