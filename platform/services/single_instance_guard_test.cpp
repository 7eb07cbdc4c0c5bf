#include "platform/services/single_instance_guard.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/foundation/log.h"

namespace platform::services {
namespace {

using Outcome = SingleInstanceGuard::Outcome;
using Files = std::vector<std::string>;

// A copy of the program that runs on a folder and keeps what later starts hand it; it opens them
// at once, unless told it quits before it opens anything.
struct RunningCopy {
  explicit RunningCopy(const std::filesystem::path& folder, bool opens = true,
                       std::chrono::milliseconds handOverTime = SingleInstanceGuard::kHandOverTime)
      : guard(
            folder,
            [this, opens](const Files& files, const std::function<void()>& opened) {
              received.push_back(files);
              if (opens) opened();
            },
            handOverTime) {}
  SingleInstanceGuard guard;
  std::vector<Files> received;
};

// Another start, on a thread of its own: it waits for the running copy's answer while the test's
// event loop lets that copy read, unless the copy is stopped.
Outcome startAgain(const std::filesystem::path& folder, const Files& files, bool copyRuns = true,
                   std::chrono::milliseconds handOverTime = SingleInstanceGuard::kHandOverTime) {
  std::future<Outcome> outcome = std::async(std::launch::async, [&] {
    SingleInstanceGuard guard(
        folder, [](const Files&, const std::function<void()>&) {}, handOverTime);
    return guard.tryBecomePrimary(files);
  });
  if (!copyRuns) return outcome.get();
  while (outcome.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  return outcome.get();
}

std::filesystem::path pathOf(const QTemporaryDir& folder) {
  return folder.path().toStdString();
}

TEST(SingleInstanceGuardTest, LaterStartsHandTheirFilesToTheRunningCopy) {
  QTemporaryDir folder;
  RunningCopy first(pathOf(folder));
  ASSERT_EQ(first.guard.tryBecomePrimary({}), Outcome::primary);

  EXPECT_EQ(startAgain(pathOf(folder), {"file:///home/dm/Goblins.quorin", "file:///home/dm/My%20Map.quorin"}),
            Outcome::handedOver);
  EXPECT_EQ(startAgain(pathOf(folder), {}), Outcome::handedOver); // a bare start still reaches it
  EXPECT_EQ(first.received,
            (std::vector<Files>{{"file:///home/dm/Goblins.quorin", "file:///home/dm/My%20Map.quorin"}, {}}));
}

TEST(SingleInstanceGuardTest, OtherDataFoldersRunSideBySide) {
  QTemporaryDir one;
  QTemporaryDir other;
  RunningCopy first(pathOf(one));
  RunningCopy second(pathOf(other));
  EXPECT_EQ(first.guard.tryBecomePrimary({}), Outcome::primary);
  EXPECT_EQ(second.guard.tryBecomePrimary({}), Outcome::primary);
  EXPECT_NE(SingleInstanceGuard::serverName(pathOf(one)), SingleInstanceGuard::serverName(pathOf(other)));
  EXPECT_NE(SingleInstanceGuard::fallbackServerName(pathOf(one)),
            SingleInstanceGuard::fallbackServerName(pathOf(other)));
}

TEST(SingleInstanceGuardTest, OneFolderByAnotherPathIsTheSameFolder) {
  QTemporaryDir folder;
  const std::filesystem::path real = pathOf(folder) / "data";
  std::filesystem::create_directory(real);
  std::filesystem::create_directory_symlink(real, pathOf(folder) / "link");
  RunningCopy first(real);
  ASSERT_EQ(first.guard.tryBecomePrimary({}), Outcome::primary);
  EXPECT_EQ(startAgain(pathOf(folder) / "link" / ".", {"file:///a.quorin"}), Outcome::handedOver);
}

TEST(SingleInstanceGuardTest, ACopyThatWasKilledDoesNotBlockTheNextStart) {
  QTemporaryDir folder;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SingleInstanceGuard guard(pathOf(folder), [](const Files&, const std::function<void()>&) {});
    // Ends without giving the folder up, as a killed copy does: the lock and the socket stay.
    _exit(guard.tryBecomePrimary({}) == Outcome::primary ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(std::filesystem::exists(pathOf(folder) / "instance.lock"));

  RunningCopy next(pathOf(folder));
  ASSERT_EQ(next.guard.tryBecomePrimary({}), Outcome::primary);
  EXPECT_EQ(startAgain(pathOf(folder), {"file:///a.quorin"}), Outcome::handedOver);
  EXPECT_EQ(next.received, (std::vector<Files>{{"file:///a.quorin"}}));
}

// Only a living holder blocks the folder: a lock file left in any state is taken over at the first
// try (the copy is given no time to wait for a holder), and it still keeps every later start out.
TEST(SingleInstanceGuardTest, LockFilesLeftInAnyStateAreTakenOver) {
  const std::string host = QSysInfo::machineHostName().toStdString();
  const std::vector<std::pair<const char*, std::string>> leftovers = {
      {"written on another machine", "4242\nVelmoraDM\nanother-machine\n"},
      {"empty", ""},
      {"garbage", std::string("\x7f\x00\xff garbage", 11)},
      {"naming a process that now runs a copy on another folder",
       std::to_string(::getpid()) + "\nVelmoraDM\n" + host + "\n"},
  };
  for (const auto& [what, contents] : leftovers) {
    SCOPED_TRACE(what);
    QTemporaryDir folder;
    std::ofstream(pathOf(folder) / "instance.lock", std::ios::binary) << contents;
    RunningCopy copy(pathOf(folder), true, std::chrono::milliseconds(0));
    ASSERT_EQ(copy.guard.tryBecomePrimary({}), Outcome::primary);
    EXPECT_EQ(startAgain(pathOf(folder), {"file:///a.quorin"}), Outcome::handedOver);
    EXPECT_EQ(copy.received, (std::vector<Files>{{"file:///a.quorin"}}));
  }
}

TEST(SingleInstanceGuardTest, AFolderWhereNoLockCanBeMadeCannotBeUsed) {
  QTemporaryDir folder;
  std::filesystem::create_directory(pathOf(folder) / "instance.lock"); // a folder where the file should be
  foundation::LogCapture log;
  SingleInstanceGuard guard(pathOf(folder), [](const Files&, const std::function<void()>&) {});
  EXPECT_EQ(guard.tryBecomePrimary({"file:///a.quorin"}), Outcome::unusable);
  EXPECT_NE(guard.problem().find("cannot be used"), std::string::npos) << guard.problem();
  EXPECT_NE(guard.problem().find("Is a directory"), std::string::npos) << guard.problem();
  EXPECT_FALSE(std::filesystem::exists(SingleInstanceGuard::serverName(pathOf(folder)).toStdString()));
}

// A copy on its way out holds the lock and takes the connection, then hangs up without answering
// and ends: the start waits for the lock and runs with its files instead of dropping them.
TEST(SingleInstanceGuardTest, AStartThatMeetsAQuittingCopyRunsWithItsFiles) {
  QTemporaryDir folder;
  const int lock = ::open((pathOf(folder) / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  QLocalServer quitting;
  ASSERT_TRUE(quitting.listen(SingleInstanceGuard::serverName(pathOf(folder))));
  // A thread of Qt's: the start becomes the running copy there and listens.
  Outcome outcome = Outcome::notAnswered;
  const std::unique_ptr<QThread> start(QThread::create([&] {
    SingleInstanceGuard guard(pathOf(folder), [](const Files&, const std::function<void()>&) {});
    outcome = guard.tryBecomePrimary({"file:///a.quorin"});
  }));
  start->start();
  ASSERT_TRUE(quitting.waitForNewConnection(5000));
  QLocalSocket* connection = quitting.nextPendingConnection();
  connection->waitForReadyRead(1000);
  connection->abort();
  quitting.close();
  ::close(lock);
  ASSERT_TRUE(start->wait(10000));
  EXPECT_EQ(outcome, Outcome::primary);
}

TEST(SingleInstanceGuardTest, OnlyTheUserCanReachTheRunningCopy) {
  QTemporaryDir folder;
  RunningCopy first(pathOf(folder));
  ASSERT_EQ(first.guard.tryBecomePrimary({}), Outcome::primary);
  const std::filesystem::path socket = SingleInstanceGuard::serverName(pathOf(folder)).toStdString();
  const std::filesystem::file_status status = std::filesystem::status(socket);
  EXPECT_EQ(status.type(), std::filesystem::file_type::socket);
  using std::filesystem::perms;
  EXPECT_EQ(status.permissions() & (perms::group_all | perms::others_all), perms::none);
}

TEST(SingleInstanceGuardTest, AGuardThatEndsGivesTheFolderUp) {
  QTemporaryDir folder;
  {
    RunningCopy first(pathOf(folder));
    ASSERT_EQ(first.guard.tryBecomePrimary({}), Outcome::primary);
  }
  EXPECT_FALSE(std::filesystem::exists(SingleInstanceGuard::serverName(pathOf(folder)).toStdString()));
  RunningCopy second(pathOf(folder));
  EXPECT_EQ(second.guard.tryBecomePrimary({}), Outcome::primary);
}

std::size_t keptLists(const std::filesystem::path& folder) {
  std::error_code error;
  std::size_t count = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(SingleInstanceGuard::keptFolder(folder), error))
    count += entry.is_regular_file() ? 1 : 0;
  return count;
}

// The socket is in the data folder, beside its lock: a start finds the copy through the folder
// whatever path or runtime folder it has, also when the folder's path is too long for a socket's
// address.
TEST(SingleInstanceGuardTest, TheCopyIsFoundThroughTheFolderItself) {
  QTemporaryDir base;
  const std::filesystem::path deep = pathOf(base) / std::string(60, 'd') / std::string(60, 'e');
  std::filesystem::create_directories(deep);
  for (const std::filesystem::path& folder : {pathOf(base), deep}) {
    SCOPED_TRACE(folder.string());
    RunningCopy first(folder);
    ASSERT_EQ(first.guard.tryBecomePrimary({}), Outcome::primary);
    EXPECT_EQ(std::filesystem::status(folder / "instance.socket").type(), std::filesystem::file_type::socket);
    EXPECT_EQ(startAgain(folder, {"file:///a.quorin"}), Outcome::handedOver);
    EXPECT_EQ(first.received, (std::vector<Files>{{"file:///a.quorin"}}));
    EXPECT_EQ(keptLists(folder), 0u);
  }
}

// A copy that does not answer (stopped, hung) gets the files once it runs again, and the start
// that gave up keeps them meanwhile; a copy that quits before it opened what it took, or before it
// read a start's message, leaves them to the next copy. Each file opens exactly once.
TEST(SingleInstanceGuardTest, HandedFilesOpenExactlyOnceWhateverTheCopyDoes) {
  constexpr std::chrono::milliseconds kBriefly{300};
  QTemporaryDir folder;
  {
    RunningCopy stopped(pathOf(folder));
    ASSERT_EQ(stopped.guard.tryBecomePrimary({}), Outcome::primary);
    EXPECT_EQ(startAgain(pathOf(folder), {"file:///late.quorin"}, false, kBriefly), Outcome::notAnswered);
    EXPECT_EQ(keptLists(pathOf(folder)), 1u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (stopped.received.empty() && std::chrono::steady_clock::now() < deadline)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(stopped.received, (std::vector<Files>{{"file:///late.quorin"}}));
    EXPECT_EQ(keptLists(pathOf(folder)), 0u);
  }
  {
    RunningCopy quitting(pathOf(folder), false);
    ASSERT_EQ(quitting.guard.tryBecomePrimary({}), Outcome::primary);
    EXPECT_TRUE(quitting.received.empty());
    EXPECT_EQ(startAgain(pathOf(folder), {"file:///taken.quorin"}), Outcome::handedOver);
    EXPECT_EQ(quitting.received, (std::vector<Files>{{"file:///taken.quorin"}}));
    // It quits here without opening them, and without reading the next start's message.
    EXPECT_EQ(startAgain(pathOf(folder), {"file:///unread.quorin"}, false, kBriefly), Outcome::notAnswered);
  }
  {
    RunningCopy next(pathOf(folder));
    ASSERT_EQ(next.guard.tryBecomePrimary({}), Outcome::primary);
    std::vector<Files> received = next.received;
    std::ranges::sort(received);
    EXPECT_EQ(received, (std::vector<Files>{{"file:///taken.quorin"}, {"file:///unread.quorin"}}));
    EXPECT_EQ(keptLists(pathOf(folder)), 0u);
  }
  RunningCopy last(pathOf(folder));
  ASSERT_EQ(last.guard.tryBecomePrimary({}), Outcome::primary);
  EXPECT_TRUE(last.received.empty());
}

// A start that finds the copy quitting and runs itself opens its own files: it leaves no list for
// the next copy to open again.
TEST(SingleInstanceGuardTest, AStartThatRunsItselfLeavesNoList) {
  QTemporaryDir folder;
  RunningCopy first(pathOf(folder));
  ASSERT_EQ(first.guard.tryBecomePrimary({"file:///own.quorin"}), Outcome::primary);
  EXPECT_TRUE(first.received.empty());
  EXPECT_EQ(keptLists(pathOf(folder)), 0u);
}

QByteArray framed(const QByteArray& body, quint32 length) {
  QByteArray header(4, '\0');
  qToBigEndian(length, header.data());
  return header + body;
}

QByteArray framed(const QByteArray& body) {
  return framed(body, static_cast<quint32>(body.size()));
}

TEST(SingleInstanceGuardTest, OnlyMessagesOfTheExpectedShapeAreTaken) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool taken;
  };
  const std::vector<Case> cases{
      {"files", framed(R"({"open":["file:///a.quorin"]})"), true},
      {"too long", framed("{}", SingleInstanceGuard::kMaximumMessageBytes + 1), false},
      {"empty", framed("", 0), false},
      {"not JSON", framed("rm -rf ~"), false},
      {"a list", framed(R"(["file:///a.quorin"])"), false},
      {"another key", framed(R"({"open":[],"run":"sh"})"), false},
      {"a path", framed(R"({"open":["/home/dm/a.quorin"]})"), false},
      {"a web address", framed(R"({"open":["https://example.com/a.quorin"]})"), false},
      {"another host", framed(R"({"open":["file://server/a.quorin"]})"), false},
      {"a number", framed(R"({"open":[7]})"), false},
      {"two messages", framed(R"({"open":[]})") + framed(R"({"open":[]})"), false},
      {"a kept list", framed(R"({"open":["file:///a.quorin"],"kept":"0a1b2c.json"})"), true},
      {"a kept path", framed(R"({"open":["file:///a.quorin"],"kept":"../instance.lock"})"), false},
      {"a kept number", framed(R"({"open":[],"kept":7})"), false},
  };
  QTemporaryDir folder;
  RunningCopy copy(pathOf(folder));
  ASSERT_EQ(copy.guard.tryBecomePrimary({}), Outcome::primary);
  foundation::LogCapture log;
  for (const Case& c : cases) {
    copy.received.clear();
    QLocalSocket socket;
    socket.connectToServer(SingleInstanceGuard::serverName(pathOf(folder)));
    ASSERT_TRUE(socket.waitForConnected(1000)) << c.what;
    socket.write(c.bytes);
    socket.flush();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (socket.state() == QLocalSocket::ConnectedState && std::chrono::steady_clock::now() < deadline)
      QCoreApplication::processEvents();
    EXPECT_NE(socket.state(), QLocalSocket::ConnectedState) << c.what << ": the connection was not ended";
    EXPECT_EQ(socket.readAll() == QByteArray(1, '\1'), c.taken) << c.what;
    EXPECT_EQ(copy.received.size(), c.taken ? 1U : 0U) << c.what;
  }
  EXPECT_EQ(startAgain(pathOf(folder), {"file:///b.quorin"}), Outcome::handedOver); // still listening
}

} // namespace
} // namespace platform::services
