#include "platform/services/file_watch.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform::services {
namespace {

class FileWatchTest : public ::testing::Test {
protected:
  std::filesystem::path path(const std::string& name) const {
    return std::filesystem::path(folder_.path().toStdString()) / name;
  }

  // Lets the event loop run until `done`, five seconds at most.
  static void processEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  // Until a watch on another file of the folder has seen `change` (both see it in the same turns),
  // then a few turns more: whether the watch on `announcements.json` was called for it.
  bool watchedFileCalledFor(const std::function<void()>& change) {
    int called = 0;
    int witnessed = 0;
    FileWatch watch(path("announcements.json"), [&] { ++called; });
    FileWatch witness(path("witness.json"), [&] { ++witnessed; });
    change();
    std::ofstream(path("witness.json")) << "seen";
    processEventsUntil([&] { return witnessed > 0; });
    for (int turn = 0; turn < 3; ++turn)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(witnessed, 0);
    return called > 0;
  }

  // What the process's descriptor `number` tells of itself; nothing where it closed meanwhile.
  static std::string fdinfo(const std::filesystem::path& number) {
    try {
      std::ifstream info(std::filesystem::path("/proc/self/fdinfo") / number);
      return std::string(std::istreambuf_iterator<char>(info), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
      return {};
    }
  }

  // The process's open watch descriptors that watch `folder`, told by the folder's inode in each
  // one's fdinfo: an ended watch of an earlier test may close as this one opens and hand its number on.
  static std::set<std::string> descriptorsWatching(const std::filesystem::path& folder) {
    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0) return {};
    std::ostringstream inode;
    inode << "ino:" << std::hex << folderStat.st_ino << ' ';
    std::set<std::string> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code failed;
      const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), failed);
      if (failed || target.string().find("inotify") == std::string::npos) continue;
      if (fdinfo(entry.path().filename()).find(inode.str()) != std::string::npos)
        open.insert(entry.path().filename().string());
    }
    return open;
  }

  QTemporaryDir folder_;
};

TEST_F(FileWatchTest, SeesItsFileChangeInEveryWayAndNoOtherFile) {
  struct Case {
    const char* change;
    bool existsBefore;
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& other)> make;
    bool called;
  };
  const Case cases[] = {
      {"written in place", true, [](const auto& file, const auto&) { std::ofstream(file) << "[]"; }, true},
      {"replaced by a file renamed over it", true,
       [](const auto& file, const auto& other) {
         std::ofstream(other) << "[]";
         std::filesystem::rename(other, file);
       },
       true},
      {"removed", true, [](const auto& file, const auto&) { std::filesystem::remove(file); }, true},
      {"made again", false, [](const auto& file, const auto&) { std::ofstream(file) << "[]"; }, true},
      {"another file of the folder written", true,
       [](const auto&, const auto& other) { std::ofstream(other) << "[]"; }, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.change);
    std::filesystem::remove(path("announcements.json"));
    if (one.existsBefore) std::ofstream(path("announcements.json")) << "[";
    EXPECT_EQ(watchedFileCalledFor([&] { one.make(path("announcements.json"), path("store.sqlite")); }),
              one.called);
  }
}

TEST_F(FileWatchTest, AnEndedWatchCallsNothingAndItsDescriptorIsClosed) {
  const std::filesystem::path folder = folder_.path().toStdString();
  int called = 0;
  auto watch = std::make_unique<FileWatch>(path("announcements.json"), [&] { ++called; });
  ASSERT_TRUE(watch->watching());
  ASSERT_EQ(descriptorsWatching(folder).size(), 1u);
  std::ofstream(path("announcements.json")) << "[]";
  watch.reset();
  processEventsUntil([&] { return descriptorsWatching(folder).empty(); });
  EXPECT_TRUE(descriptorsWatching(folder).empty());
  EXPECT_EQ(called, 0);
}

TEST_F(FileWatchTest, AFolderThatCannotBeWatchedLeavesTheWatchIdle) {
  FileWatch watch(path("missing") / "announcements.json", [] {});
  EXPECT_FALSE(watch.watching());
}

} // namespace
} // namespace platform::services
