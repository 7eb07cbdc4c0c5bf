#pragma once

// One running copy of the program per data folder: two copies on one folder would both write its
// store. The first start takes a lock file in the folder and listens on a local socket named after
// the folder; a later start on the same folder hands the files it was given to that copy and ends.
// The lock is the system's lock on that file, which ends with the process that holds it: a lock
// file left by a killed copy, written on another machine, emptied or garbled, is taken over, with
// the socket. Other data folders have other locks and sockets and run side by side.
//
// The socket takes one message per connection: its length (four bytes, most significant first),
// then the JSON object {"open": [addresses]} holding local "file:" addresses only. Anything else is
// dropped unanswered; nothing in a message is run. The running copy answers a message it took with
// one byte, so that a start says the files were handed over only when they arrived.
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
  /// Receives the "file:" addresses of one later start, in its order (none: it was started bare).
  using FilesHandler = std::function<void(const std::vector<std::string>& fileUrls)>;

  /// Does nothing until `tryBecomePrimary`.
  SingleInstanceGuard(std::filesystem::path dataFolder, FilesHandler handler);
  /// Gives the folder up when this copy held it.
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  /// Takes the folder, or hands `fileUrls` to the copy that holds it. A holder that hangs up
  /// without taking them is quitting: the start waits for its lock (and then runs with the files)
  /// or hands them to the copy that holds the folder next, until kHandOverTime has passed.
  Outcome tryBecomePrimary(const std::vector<std::string>& fileUrls);
  /// Why the folder is `unusable`, in a sentence for the user.
  const std::string& problem() const { return problem_; }

  /// The socket of a data folder: its canonical path hashed, in the user's runtime folder.
  static QString serverName(const std::filesystem::path& dataFolder);
  /// The addresses of a message body (after the length), or none when it is not of the shape
  /// above.
  static std::optional<std::vector<std::string>> filesInMessage(const QByteArray& body);

private:
  enum class Delivery : std::uint8_t { taken, noCopyListening, hungUp, notTaken };
  enum class LockAttempt : std::uint8_t { taken, held, impossible };

  static QByteArray message(const std::vector<std::string>& fileUrls);

  LockAttempt takeLock();
  LockAttempt cannotLock(const std::filesystem::path& file, int error);
  void describeHolder() const;
  void listen();
  void acceptConnections();
  void stopListening();
  Delivery handOver(const QByteArray& message, std::chrono::steady_clock::time_point deadline) const;

  std::filesystem::path dataFolder_;
  FilesHandler handler_;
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
