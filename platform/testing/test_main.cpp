// The one entry point of every test program. Each run gets a fresh data folder of its own, removed
// at the end, so that nothing a test writes reaches the user's real one or another run's, and Qt's
// offscreen platform. Programs built with VELMORA_TEST_APPLICATION (QGuiApplication or
// QApplication) get that application object before any test runs: fonts, images and views need it.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>

#ifdef VELMORA_TEST_APPLICATION
#include VELMORA_TEST_APPLICATION_HEADER
#endif

namespace {

class TemporaryDataFolder {
public:
  TemporaryDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    setenv("VELMORA_DATA_DIR", path_.c_str(), 1);
  }
  ~TemporaryDataFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

  bool isValid() const { return !path_.empty(); }

private:
  std::filesystem::path path_;
};

bool isDeathTestChild(int argc, char** argv) {
  for (int index = 1; index < argc; ++index)
    if (std::string_view(argv[index]).starts_with("--gtest_internal_run_death_test")) return true;
  return false;
}

} // namespace

int main(int argc, char** argv) {
  // A death test's child runs main again and ends without returning here: it keeps its parent's
  // folder rather than leave one of its own behind.
  std::optional<TemporaryDataFolder> dataFolder;
  if (!isDeathTestChild(argc, argv) && !dataFolder.emplace().isValid()) {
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
