// The one entry point of every test program. Each run gets a fresh data folder of its own, removed
// at the end, so that nothing a test writes reaches the user's real one or another run's, a
// temporary folder in memory where the system has one with room (platform/foundation/
// memory_scratch_folder.h), and Qt's offscreen platform. Programs built with
// VELMORA_TEST_APPLICATION (QGuiApplication or QApplication) get that application object before
// any test runs: fonts, images and views need it.

#include "platform/foundation/memory_scratch_folder.h"
#include "platform/foundation/temporary_data_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#ifdef VELMORA_TEST_APPLICATION
#include VELMORA_TEST_APPLICATION_HEADER
#endif

namespace {

bool isDeathTestChild(int argc, char** argv) {
  for (int index = 1; index < argc; ++index)
    if (std::string_view(argv[index]).starts_with("--gtest_internal_run_death_test")) return true;
  return false;
}

std::size_t threadsOfThisProcess() {
  std::error_code error;
  std::size_t count = 0;
  for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
       task.increment(error))
    ++count;
  return count;
}

// Qt's thread pools only tell their threads to stop and wait for them as the program ends; each
// thread frees Qt's data of it after that wait returns, and a process that ends meanwhile loses
// it, which the leak checker, run after this, reports. Registered before any pool exists, this runs
// after the pools are gone: it waits until the other threads have ended, or until none has ended
// for a while (threads of our own that live as long as the process).
void awaitEndingThreads() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kQuiet = std::chrono::milliseconds(200);
  std::size_t threads = threadsOfThisProcess();
  Clock::time_point lastEnded = Clock::now();
  while (threads > 1 && Clock::now() - lastEnded < kQuiet) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::size_t now = threadsOfThisProcess();
    if (now < threads) lastEnded = Clock::now();
    threads = now;
  }
}

} // namespace

int main(int argc, char** argv) {
  // A death test's child runs main again and ends without returning here: it keeps its parent's
  // folders rather than leave ones of its own behind. The data folder is made in the scratch one.
  const bool child = isDeathTestChild(argc, argv);
  std::atexit(awaitEndingThreads);
  std::optional<platform::foundation::MemoryScratchFolder> scratchFolder;
  if (!child) scratchFolder.emplace();
  std::optional<platform::foundation::TemporaryDataFolder> dataFolder;
  if (!child && !dataFolder.emplace().isValid()) {
    std::cerr << "Could not make a temporary data folder\n";
    return EXIT_FAILURE;
  }
  // Headless, also for tests that make their own application object.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#ifdef VELMORA_TEST_APPLICATION
  VELMORA_TEST_APPLICATION application(argc, argv);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
