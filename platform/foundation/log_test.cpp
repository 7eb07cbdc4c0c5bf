#include "platform/foundation/log.h"

#include <thread>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

TEST(Log, WritesToStandardErrorWithoutACapture) {
  ::testing::internal::CaptureStderr();
  log("to the console");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to the console\n");
}

TEST(Log, CaptureCollectsLinesInsteadOfPrinting) {
  ::testing::internal::CaptureStderr();
  LogCapture capture;
  log("first");
  log("second");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(capture.contains("second"));
  EXPECT_FALSE(capture.contains("sec"));
  capture.clear();
  EXPECT_TRUE(capture.lines().empty());
}

TEST(Log, InnermostCaptureReceivesTheLines) {
  LogCapture outer;
  log("before");
  {
    LogCapture inner;
    log("inside");
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"inside"});
  }
  log("after");
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"before", "after"}));
}

TEST(Log, LinesFromManyThreadsAreAllKept) {
  LogCapture capture;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([] {
      for (int line = 0; line < 250; ++line)
        log("line");
    });
  }
  for (auto& thread : threads)
    thread.join();
  EXPECT_EQ(capture.lines().size(), 1000u);
}

} // namespace
} // namespace platform::foundation
