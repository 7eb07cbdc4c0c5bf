#include "platform/services/single_instance_guard.h"

#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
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

// A copy of the program that runs on a folder and keeps what later starts hand it.
struct RunningCopy {
  explicit RunningCopy(const std::filesystem::path& folder)
      : guard(folder, [this](const Files& files) { received.push_back(files); }) {}
  SingleInstanceGuard guard;
  std::vector<Files> received;
};

// Another start, on a thread of its own: it waits for the running copy's answer while the test's
// event loop lets that copy read.
Outcome startAgain(const std::filesystem::path& folder, const Files& files) {
  std::future<Outcome> outcome = std::async(std::launch::async, [&] {
    SingleInstanceGuard guard(folder, [](const Files&) {});
    return guard.tryBecomePrimary(files);
  });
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
    SingleInstanceGuard guard(pathOf(folder), [](const Files&) {});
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

// Only a living holder blocks the folder: a lock file left in any state is taken over, and the
// copy that takes it still keeps every later start out.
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
    RunningCopy copy(pathOf(folder));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(copy.guard.tryBecomePrimary({}), Outcome::primary);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(startAgain(pathOf(folder), {"file:///a.quorin"}), Outcome::handedOver);
    EXPECT_EQ(copy.received, (std::vector<Files>{{"file:///a.quorin"}}));
  }
}

TEST(SingleInstanceGuardTest, AFolderWhereNoLockCanBeMadeCannotBeUsed) {
  QTemporaryDir folder;
  std::filesystem::create_directory(pathOf(folder) / "instance.lock"); // a folder where the file should be
  foundation::LogCapture log;
  SingleInstanceGuard guard(pathOf(folder), [](const Files&) {});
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
    SingleInstanceGuard guard(pathOf(folder), [](const Files&) {});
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
