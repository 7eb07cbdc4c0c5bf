#pragma once

// One running copy of the program per data folder: two copies on one folder would both write its
// store. The first start takes a lock file in the folder and listens on a local socket in the
// folder itself, beside the lock; a later start on the same folder hands the files it was given to
// that copy and ends. Both are found through the folder, so a start that reaches it by another
// path (a link, a bind mount) or with another runtime folder meets the same copy. The lock is the
// system's lock on that file, which ends with the process that holds it: a lock file left by a
// killed copy, written on another machine, emptied or garbled, is taken over, with the socket.
// Other data folders have other locks and sockets and run side by side. Where the folder cannot
// hold a socket, the socket is in the user's runtime folder, named after the folder's path.
//
// The socket takes one message per connection: its length (four bytes, most significant first),
// then the JSON object {"open": [addresses]} holding local "file:" addresses only, and the name of
// the start's kept list under "kept". Anything else is dropped unanswered; nothing in a message is
// run. The running copy answers a message it took with one byte, so that a start says the files
// were handed over only when they arrived.
//
// No handed file is lost: a start first keeps its list in the folder (handed-over/, locked while
// the start lives). The copy that takes the message takes the list too, by renaming it, and removes
// it once its files were opened; a list that no copy took (the copy was stopped, or quit before it
// read the message) or that a copy took and did not open is opened by the next copy that holds the
// folder. So exactly one copy opens each file.
//
// Main thread only; handed-over files arrive through the event loop.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

class QObject;
class QSocketNotifier;
struct sockaddr_un;

namespace platform::services {

class SingleInstanceGuard {
public:
  /// Limits of one message: what a file manager hands over for a large selection, not more.
  static constexpr std::size_t kMaximumMessageBytes = std::size_t{1024} * 1024;
  static constexpr std::size_t kMaximumFiles = 1000;
  /// How long a start keeps trying to reach a copy that holds the folder. A copy that is still
  /// starting (its first launch updates the stored data) answers only once its event loop runs,
  /// which on a slow or busy machine takes several seconds.
  static constexpr std::chrono::milliseconds kHandOverTime{20000};

  enum class Outcome : std::uint8_t {
    /// This copy holds the folder; files that later starts hand over reach the handler.
    primary,
    /// The running copy took this start's files; this copy should end.
    handedOver,
    /// Another copy holds the folder but did not take the files in time.
    notAnswered,
    /// No lock can be made in the folder (not writable, no locks on its file system): copies
    /// could not be kept apart, so it cannot be used; `problem` says why.
    unusable,
  };
  /// Receives the "file:" addresses of one later start, in its order (none: it was started bare),
  /// or the files kept for this copy when it takes the folder; `opened` is called once they have
  /// been handed to the program's open, and only then are they forgotten.
  using FilesHandler =
      std::function<void(const std::vector<std::string>& fileUrls, std::function<void()> opened)>;

  /// Does nothing until `tryBecomePrimary`. `handOverTime` is how long a start tries.
  SingleInstanceGuard(std::filesystem::path dataFolder, FilesHandler handler,
                      std::chrono::milliseconds handOverTime = kHandOverTime);
  /// Gives the folder up when this copy held it.
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  /// Takes the folder, or hands `fileUrls` to the copy that holds it. A holder that hangs up
  /// without taking them is quitting: the start waits for its lock (and then runs with the files)
  /// or hands them to the copy that holds the folder next, until the hand-over time has passed.
  /// Once the folder is taken, the files kept for it reach the handler.
  Outcome tryBecomePrimary(const std::vector<std::string>& fileUrls);
  /// Why the folder is `unusable`, in a sentence for the user.
  const std::string& problem() const { return problem_; }

  /// The socket of a data folder, in the folder.
  static QString serverName(const std::filesystem::path& dataFolder);
  /// Where the socket is when the folder cannot hold one: the folder's canonical path hashed, in
  /// the user's runtime folder.
  static QString fallbackServerName(const std::filesystem::path& dataFolder);
  /// The folder where starts keep the files they hand over.
  static std::filesystem::path keptFolder(const std::filesystem::path& dataFolder);

  struct Handed {
    std::vector<std::string> fileUrls;
    /// The name of the start's kept list; empty when it kept none.
    std::string kept;
  };
  /// What a message body (after the length) hands over, or none when it is not of the shape above.
  static std::optional<Handed> filesInMessage(const QByteArray& body);

private:
  enum class Delivery : std::uint8_t { taken, noCopyListening, hungUp, notTaken };
  enum class LockAttempt : std::uint8_t { taken, held, impossible };

  QByteArray message(const std::vector<std::string>& fileUrls) const;
  /// Keeps `fileUrls` in the kept folder, locked while this start lives; false when it cannot.
  bool keep(const std::vector<std::string>& fileUrls);
  /// Forgets this start's kept list (its files are handed over, or it opens them itself).
  void forgetKept();
  /// Takes a start's kept list for this copy; false when there is none of that name.
  bool takeKept(const std::string& name, std::string& takenPath) const;
  /// Hands the kept lists that no living start or copy holds to the handler.
  void openLeftLists();
  void deliver(const std::vector<std::string>& fileUrls, std::string takenPath);

  LockAttempt takeLock();
  LockAttempt cannotLock(const std::filesystem::path& file, int error);
  void describeHolder() const;
  void listen();
  bool listenAt(const sockaddr_un& address, const std::string& path);
  void acceptConnections();
  void stopListening();
  Delivery handOver(const QByteArray& message, std::chrono::steady_clock::time_point deadline) const;

  std::filesystem::path dataFolder_;
  FilesHandler handler_;
  std::chrono::milliseconds handOverTime_;
  // This start's kept list while it hands its files over: the name and its locked descriptor.
  std::string keptName_;
  int kept_ = -1;
  // The lock file's descriptor while this copy holds the folder.
  int lock_ = -1;
  std::string problem_;
  // The listening socket, a plain Unix socket watched by the event loop: the program then loads no
  // network library.
  int serverSocket_ = -1;
  std::string serverPath_;
  std::unique_ptr<QSocketNotifier> serverWatch_;
  // The parent of the connections being read.
  std::unique_ptr<QObject> connections_;
};

} // namespace platform::services
